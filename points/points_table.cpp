/*
 * Collects the segments of a drawn dial by the line they belong to and writes them, together with
 * the plate, center, style and nodus, as CSV rows. SetLineMeaning selects or creates the current
 * line, and every Add call before the next SetLineMeaning goes to that line. A segment continuing
 * the previous one extends its piece; otherwise it starts a new piece. Bytes writes the face, then
 * the hour, date and analemma lines, each row holding element, name, piece number and coordinates
 * scaled by the gnomon length.
 */
#include "points/points_table.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace points {
namespace {

// This expects 0 to 99. For example, 7 gives "07".
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string ClockName(int hour, int minute) { return TwoDigits(hour) + ":" + TwoDigits(minute); }

// A name as one CSV field: quoted, its quotes doubled, when it holds a
// separator, a quote or a line end.
std::string Field(const std::string& text) {
  // For example, a"b becomes "a""b" with the outer quotes added.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

// std::to_chars with no format gives the shortest text that reads back to the same double, for
// example 0.1 as "0.1". 32 characters hold any such text.
std::string ShortestNumber(double value) {
  std::array<char, 32> text{};
  // Adding 0 turns -0 into 0, which reads no differently.
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value + 0.0).ptr;
  return std::string(text.data(), end);
}

void PointsTable::SetLineMeaning(const drawing::LineMeaning& meaning) {
  using Kind = drawing::LineMeaning::Kind;
  // Resetting first means that under Kind::None the segments that follow are dropped.
  current_.reset();
  if (meaning.kind == Kind::None) return;
  // Every kind other than Dates is named by hour and minute.
  const bool clock = meaning.kind != Kind::Dates;
  const std::string element = meaning.kind == Kind::ClockTime ? "hour"
                              : meaning.kind == Kind::Dates  ? "date"
                                                             : "analemma";
  const std::string name = clock ? ClockName(meaning.hour, meaning.minute) : meaning.dates;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].element == element && lines_[i].name == name) current_ = i;
  }
  if (current_) return;
  // A line is added only when none matches its element and name, so each pair appears once and the
  // loop above finds at most one match.
  current_ = lines_.size();
  // `clockMinutes` orders the lines in Bytes. For example, 14:30 gives 14 × 60 + 30 = 870, while
  // dates get 0.
  lines_.push_back({element, name, clock ? meaning.hour * 60 + meaning.minute : 0, {}});
}

// A segment that starts where the last one ended goes on its piece; any
// other starts a piece of its own.
void PointsTable::Take(double startX, double startY, double endX, double endY) {
  if (!current_) return;
  std::vector<Piece>& pieces = lines_[*current_].pieces;
  // Coordinates must match exactly. A start that is off even slightly begins a new piece.
  const bool continues = !pieces.empty() && pieces.back().back().x == startX &&
                         pieces.back().back().y == startY;
  if (!continues) pieces.push_back({{startX, startY}});
  pieces.back().push_back({endX, endY});
}

void PointsTable::AddLine(double startX, double startY, double endX, double endY) {
  Take(startX, startY, endX, endY);
}

void PointsTable::AddSubHourLine(double startX, double startY, double endX, double endY) {
  Take(startX, startY, endX, endY);
}

void PointsTable::AddMarkLine(drawing::MarkKind, double startX, double startY, double endX,
                              double endY) {
  Take(startX, startY, endX, endY);
}

std::string PointsTable::Bytes() const {
  // Without a gnomon length, coordinates stay in gnomon units and the columns carry no unit
  // suffix. With one, every coordinate is multiplied by its value, and the headers become, for
  // example, "x_" followed by the unit's symbol.
  const double scale = gnomonLength_ ? gnomonLength_->value : 1;
  std::string unit;
  if (gnomonLength_) unit.append("_").append(drawing::UnitSymbol(gnomonLength_->unit));
  std::string text = "element,name,part,x" + unit + ",y" + unit + ",z" + unit + "\n";
  const auto row = [&](const std::string& element, const std::string& name, std::size_t part,
                       double x, double y, const std::optional<double>& z) {
    text += element + "," + Field(name) + "," + std::to_string(part) + "," +
            ShortestNumber(x * scale) + "," + ShortestNumber(y * scale) + "," +
            (z ? ShortestNumber(*z * scale) : "") + "\n";
  };
  if (face_) {
    for (const drawing::Point& corner : face_->plate) row("plate", "", 0, corner.x, corner.y, {});
    if (face_->center) row("center", "", 0, face_->center->x, face_->center->y, {});
    // Both ends of the style are written, each with its height as z.
    for (const drawing::SpacePoint& p : {face_->styleFoot, face_->styleEnd}) {
      row("style", "", 0, p.x, p.y, p.z);
    }
    if (face_->nodus) row("nodus", "", 0, face_->nodus->x, face_->nodus->y, face_->nodus->z);
  }
  // The hours in the day's order, sub-hour lines among them; dates and
  // analemmas as drawn.
  std::vector<const Line*> ordered;
  for (const char* element : {"hour", "date", "analemma"}) {
    const std::size_t first = ordered.size();
    for (const Line& line : lines_) {
      if (line.element == element) ordered.push_back(&line);
    }
    // Only this element's lines are sorted, from `first` on. Dates all hold 0 minutes, so the
    // stable sort keeps them in the order they were drawn.
    std::stable_sort(ordered.begin() + first, ordered.end(), [](const Line* a, const Line* b) {
      return a->clockMinutes < b->clockMinutes;
    });
  }
  for (const Line* line : ordered) {
    // Pieces are numbered from 0 in the order they were started, so rows with the same part number
    // form one connected run of points.
    for (std::size_t part = 0; part < line->pieces.size(); ++part) {
      for (const drawing::Point& p : line->pieces[part]) {
        row(line->element, line->name, part, p.x, p.y, {});
      }
    }
  }
  return text;
}

}  // namespace points
