#include "design/marks/mark_placing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "design/sky/deg_to_rad.h"
#include "design/faces/plate_geometry.h"
#include "drawing/text_style.h"

namespace design {
namespace {

using drawing::MarkKind;
using drawing::Point;

constexpr double kHeight = drawing::kMarkTextHeight;
// Labels stand this far clear of their line, and are tried every
// kStationStep along it.
constexpr double kLabelGap = 0.006;
constexpr double kStationStep = 0.01;

double Degrees(double dx, double dy) { return std::atan2(dy, dx) * 180 / std::numbers::pi; }

// The same direction turned, if need be, so that a text along it reads
// from left to right.
double Readable(double degrees) {
  while (degrees > 90) degrees -= 180;
  while (degrees <= -90) degrees += 180;
  return degrees;
}

Point Up(double rotation) {
  return {-std::sin(rotation * DegToRad), std::cos(rotation * DegToRad)};
}

// A point along a chain and the chain's direction there.
struct Station {
  Point point;
  double direction;
};

// A chord that carries a station, the first `carried` along it.
struct Chord {
  Point from;
  double dx;
  double dy;
  double length;
  double carried;
};

// The chords of the chains that carry a station, in their order, one at a
// time: a label mostly finds its room at one of the first stations, and
// the chords beyond it need not be measured.
class CarryingChords {
 public:
  explicit CarryingChords(const std::vector<Polyline>& chains) : chains_(chains) {}

  std::optional<Chord> Next() {
    while (chain_ < chains_.size()) {
      const Polyline& chain = chains_[chain_];
      if (index_ >= chain.size()) {
        ++chain_;
        index_ = 1;
        carried_ = 0;
        continue;
      }
      const Point from = chain[index_ - 1];
      const double dx = chain[index_].x - from.x;
      const double dy = chain[index_].y - from.y;
      ++index_;
      const double length = std::hypot(dx, dy);
      if (length == 0) continue;
      const Chord chord{from, dx, dy, length, carried_};
      carried_ = std::fmod(carried_ - length, kStationStep);
      if (carried_ < 0) carried_ += kStationStep;
      if (chord.carried < length) return chord;
    }
    return std::nullopt;
  }

 private:
  const std::vector<Polyline>& chains_;
  std::size_t chain_ = 0;
  std::size_t index_ = 1;
  double carried_ = 0;
};

// A chord's stations, every kStationStep from its first, with its one
// direction.
void AppendStations(const Chord& chord, std::vector<Station>& out) {
  const double direction = Degrees(chord.dx, chord.dy);
  for (double s = chord.carried; s < chord.length; s += kStationStep) {
    out.push_back({{chord.from.x + chord.dx * s / chord.length,
                    chord.from.y + chord.dy * s / chord.length},
                   direction});
  }
}

// Points every kStationStep along the chains, in their order or from their
// last end, worked out as far as they are asked for: an arc tangent per
// chord costs more than trying the first few places.
class Stations {
 public:
  Stations(const std::vector<Polyline>& chains, bool fromLastEnd)
      : chords_(chains), fromLastEnd_(fromLastEnd) {
    // From the last end every chord must be measured to know where its
    // stations fall; only their directions and points wait.
    if (fromLastEnd_) {
      while (const std::optional<Chord> chord = chords_.Next()) backward_.push_back(*chord);
    }
  }

  std::optional<Station> At(std::size_t k) {
    while (made_.size() <= k && MakeMore()) {
    }
    if (k >= made_.size()) return std::nullopt;
    return made_[k];
  }

 private:
  bool MakeMore() {
    if (!fromLastEnd_) {
      const std::optional<Chord> chord = chords_.Next();
      if (chord) AppendStations(*chord, made_);
      return chord.has_value();
    }
    if (backward_.empty()) return false;
    const auto first = static_cast<std::ptrdiff_t>(made_.size());
    AppendStations(backward_.back(), made_);
    backward_.pop_back();
    std::reverse(made_.begin() + first, made_.end());
    return true;
  }

  CarryingChords chords_;
  bool fromLastEnd_;
  std::vector<Chord> backward_;
  std::vector<Station> made_;
};

}  // namespace

PlateRect BorderRect() { return {-kBorderHalfWidth, kBorderHalfWidth, kBorderBottom, kBorderTop}; }

bool TryMarkText(PlacedTexts& sink, MarkKind kind, const std::string& text, double rotation,
                 Point centre, const PlateRect& area) {
  const drawing::TextTurn turn(rotation);
  const Point at = drawing::InsertionForCentre(centre, kHeight, turn);
  if (!sink.Fits(drawing::OutlineOfText(text, kHeight, turn, at.x, at.y), area)) return false;
  sink.AddMarkText(kind, text, rotation, at.x, at.y);
  return true;
}

void DrawChains(PlacedTexts& sink, MarkKind kind, const std::vector<Polyline>& chains) {
  for (const Polyline& chain : chains) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      sink.AddMarkLine(kind, chain[i - 1].x, chain[i - 1].y, chain[i].x, chain[i].y);
    }
  }
}

LabelAreas LevelLabelAreas() { return {HorizontalPlateRect(), BorderRect()}; }

void LabelAlong(PlacedTexts& sink, MarkKind kind, const std::string& text,
                const std::vector<Polyline>& chains, bool fromLastEnd, const LabelAreas& areas) {
  Stations stations(chains, fromLastEnd);
  const double offset = drawing::HalfDepth(kHeight) + kLabelGap;
  for (const PlateRect& area : {areas.plate, areas.border}) {
    // Along the line where it finds room; level, a little further off it,
    // where a short piece of line leaves no room along it.
    for (const bool level : {false, true}) {
      for (std::size_t k = 0; const std::optional<Station> station = stations.At(k); ++k) {
        const double rotation = level ? 0 : Readable(station->direction);
        const Point up = Up(rotation);
        const double away = level ? offset + kLabelGap : offset;
        for (const double side : {1.0, -1.0}) {
          const Point centre{station->point.x + side * away * up.x,
                             station->point.y + side * away * up.y};
          if (TryMarkText(sink, kind, text, rotation, centre, area)) return;
        }
      }
    }
  }
}

}  // namespace design
