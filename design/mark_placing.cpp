#include "design/mark_placing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/deg_to_rad.h"
#include "design/plate_geometry.h"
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

// Points every kStationStep along the chains, in their order.
std::vector<Station> Stations(const std::vector<Polyline>& chains) {
  std::vector<Station> stations;
  for (const Polyline& chain : chains) {
    double carried = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const double dx = chain[i].x - chain[i - 1].x;
      const double dy = chain[i].y - chain[i - 1].y;
      const double length = std::hypot(dx, dy);
      if (length == 0) continue;
      // The chord's one direction, worked out only for a chord that
      // carries a station: an arc tangent costs more than the rest.
      if (carried < length) {
        const double direction = Degrees(dx, dy);
        for (double s = carried; s < length; s += kStationStep) {
          stations.push_back(
              {{chain[i - 1].x + dx * s / length, chain[i - 1].y + dy * s / length}, direction});
        }
      }
      carried = std::fmod(carried - length, kStationStep);
      if (carried < 0) carried += kStationStep;
    }
  }
  return stations;
}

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
  std::vector<Station> stations = Stations(chains);
  if (fromLastEnd) std::reverse(stations.begin(), stations.end());
  const double offset = drawing::HalfDepth(kHeight) + kLabelGap;
  for (const PlateRect& area : {areas.plate, areas.border}) {
    // Along the line where it finds room; level, a little further off it,
    // where a short piece of line leaves no room along it.
    for (const bool level : {false, true}) {
      for (const Station& station : stations) {
        const double rotation = level ? 0 : Readable(station.direction);
        const Point up = Up(rotation);
        const double away = level ? offset + kLabelGap : offset;
        for (const double side : {1.0, -1.0}) {
          const Point centre{station.point.x + side * away * up.x,
                             station.point.y + side * away * up.y};
          if (TryMarkText(sink, kind, text, rotation, centre, area)) return;
        }
      }
    }
  }
}

}  // namespace design
