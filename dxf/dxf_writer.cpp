#include "dxf/dxf_writer.h"

#include <cmath>
#include <stdexcept>

#include "drawing/text_code_points.h"
#include "drawing/text_style.h"
#include "dxf/number_forms.h"

namespace dxf {
namespace {

// A text as DXF TEXT holds it, showing the characters given. "%%" starts
// a code there ("%%d" is a degree sign, "%%u" an underline, "%%nnn" a
// character by number) and "^" a control ("^J" a line break); "%%%" is a
// percent sign and "^ " a caret, so a percent sign that another follows
// and every caret are written so. The degree sign is the %%d that every
// CAD program reads; each other character beyond ASCII is the escape
// \U+XXXX that CAD programs show as that character, so that the file stays
// ASCII. The escape has four digits: a character beyond them is "?".
constexpr char32_t kDegreeSign = 0xB0;

// Whether `c` is written as a code that begins with a percent sign.
bool StartsWithPercent(char32_t c) { return c == '%' || c == kDegreeSign; }

std::string EscapedText(const std::string& text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const std::u32string points = drawing::CodePoints(text);
  std::string escaped;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (c == '^') {
      escaped += "^ ";
    } else if (c == '%' && i + 1 < points.size() && StartsWithPercent(points[i + 1])) {
      escaped += "%%%";
    } else if (c < 0x80) {
      escaped += static_cast<char>(c);
    } else if (c == kDegreeSign) {
      escaped += "%%d";
    } else if (c > 0xFFFF) {
      escaped += '?';
    } else {
      escaped += "\\U+";
      for (int shift = 12; shift >= 0; shift -= 4) escaped += kHex[(c >> shift) & 0xF];
    }
  }
  return escaped;
}

// Whether an ASCII text holds what DXF TEXT reads as a code.
bool HoldsCodes(std::string_view text) {
  return text.find('^') != std::string_view::npos || text.find("%%") != std::string_view::npos;
}

// Views rather than C strings: a drawing with every mark names its layers a
// few thousand times.
constexpr std::string_view kLayer = "SUNDIAL";
// The sub-hour lines, so that a CAD user can hide or restyle them at once.
constexpr std::string_view kSubHourLayer = "MINUTES";
constexpr std::string_view kColour = "5";
constexpr std::string_view kCentred = "1";

// Each kind of mark on a layer of its own; the date lines of the second
// half of the year in red, the rest in the drawing's blue.
struct MarkStyle {
  std::string_view layer;
  std::string_view colour;
};

MarkStyle StyleOf(drawing::MarkKind kind) {
  switch (kind) {
    case drawing::MarkKind::DatesFirstHalf:
      return {"DATES", kColour};
    case drawing::MarkKind::DatesSecondHalf:
      return {"DATES", "1"};
    case drawing::MarkKind::Analemma:
      return {"ANALEMMA", kColour};
    case drawing::MarkKind::DualNumerals:
      return {"DUAL_NUMERALS", kColour};
    case drawing::MarkKind::Nodus:
      break;
  }
  return {"NODUS", kColour};
}

// A number the file cannot hold stops the run, as the picture's does: CAD
// programs read no "inf" or "nan", and a drawing scaled beyond the largest
// double would hold them.
double Finite(double value) {
  if (!std::isfinite(value)) throw std::domain_error("the drawing holds a number out of range");
  return value;
}

void Group(LineBuffer& lines, std::string_view code, std::string_view value) {
  lines.Add(code, value);
}

void EntityStart(LineBuffer& lines, std::string_view type, std::string_view layer = kLayer,
                 std::string_view colour = kColour) {
  Group(lines, " 0", type);
  Group(lines, " 8", layer);
  Group(lines, "62", colour);
}

void WriteDxfHeader(LineBuffer& lines) {
  Group(lines, "999", "DXF File Produced by Quennet's Ziradadozo Rezudor Program");
  Group(lines, "999", "Copyright (c) 2026 The Ziradadozo Rezudor Design developers");
  Group(lines, "999", "e-mail: design@ziradadozo-rezudor.example");
}

void WriteEntitiesStart(LineBuffer& lines) {
  Group(lines, " 0", "SECTION");
  Group(lines, " 2", "ENTITIES");
}

// $INSUNITS codes of the DXF format.
const char* InsUnits(drawing::LengthUnit unit) {
  switch (unit) {
    case drawing::LengthUnit::Inch:
      return "1";
    case drawing::LengthUnit::Centimetre:
      return "5";
    case drawing::LengthUnit::Millimetre:
      break;
  }
  return "4";
}

// The drawing's unit, for CAD programs to insert and plot it at size.
// $MEASUREMENT 1 makes a metric drawing use metric hatch and line-type
// files; inches are the format's default.
void WriteUnitsHeader(LineBuffer& lines, drawing::LengthUnit unit) {
  Group(lines, " 0", "SECTION");
  Group(lines, " 2", "HEADER");
  Group(lines, " 9", "$INSUNITS");
  Group(lines, "70", InsUnits(unit));
  if (unit != drawing::LengthUnit::Inch) {
    Group(lines, " 9", "$MEASUREMENT");
    Group(lines, "70", "1");
  }
  Group(lines, " 0", "ENDSEC");
}

// The entities' section's end and the file's.
constexpr std::string_view kDxfFooter = " 0\r\nENDSEC\r\n 0\r\nEOF\r\n";

}  // namespace

void DxfWriter::LineRecord(std::string_view layer, double startX, double startY, double endX,
                           double endY, std::string_view colour) {
  // A chain's next line starts where the last one ended: its start's texts
  // are those already written.
  const bool fromLastEnd = lastEnd_ && lastEnd_->x == startX && lastEnd_->y == startY;
  drawing::NumberText startXText, startYText;
  if (!fromLastEnd) {
    startXText = LengthText(startX);
    startYText = LengthText(startY);
  }
  FormattedPoint end{endX, endY, LengthText(endX), LengthText(endY)};
  DxfLines.AddAll(" 0", "LINE", " 8", layer, "62", colour, "10",
                  fromLastEnd ? lastEnd_->xText : startXText, "20",
                  fromLastEnd ? lastEnd_->yText : startYText, "11", end.xText, "21", end.yText);
  lastEnd_ = end;
}

drawing::NumberText DxfWriter::LengthText(double drawingUnits) const {
  if (!gnomonLength_) return CoordinateText(Finite(drawingUnits));
  return CoordinateText(Finite(drawingUnits * gnomonLength_->value));
}

drawing::NumberText DxfWriter::TextHeight(double height, const char* heightText) const {
  if (!gnomonLength_) return drawing::NumberText(heightText);
  return LengthText(height);
}

void DxfWriter::AddLine(double startX, double startY, double endX, double endY) {
  LineRecord(kLayer, startX, startY, endX, endY, kColour);
}

void DxfWriter::AddSubHourLine(double startX, double startY, double endX, double endY) {
  LineRecord(kSubHourLayer, startX, startY, endX, endY, kColour);
}

void DxfWriter::AddArc(double centreX, double centreY, double radius, double startAngle,
                       double endAngle) {
  EntityStart(DxfLines, "ARC");
  Group(DxfLines, "10", LengthText(centreX).View());
  Group(DxfLines, "20", LengthText(centreY).View());
  Group(DxfLines, "40", LengthText(radius).View());
  Group(DxfLines, "50", CoordinateText(Finite(startAngle)).View());
  Group(DxfLines, "51", CoordinateText(Finite(endAngle)).View());
}

void DxfWriter::AddText(const std::string& text, double rotation, double x, double y) {
  EntityStart(DxfLines, "TEXT");
  TextRecord(TextHeight(drawing::kTextHeight, drawing::kTextHeightText).View(), text, rotation, x,
             y);
}

void DxfWriter::AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                            double endY) {
  const MarkStyle style = StyleOf(kind);
  LineRecord(style.layer, startX, startY, endX, endY, style.colour);
}

void DxfWriter::AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                              double radius) {
  const MarkStyle style = StyleOf(kind);
  EntityStart(DxfLines, "CIRCLE", style.layer, style.colour);
  Group(DxfLines, "10", LengthText(centreX).View());
  Group(DxfLines, "20", LengthText(centreY).View());
  Group(DxfLines, "40", LengthText(radius).View());
}

void DxfWriter::AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation,
                            double x, double y) {
  const MarkStyle style = StyleOf(kind);
  EntityStart(DxfLines, "TEXT", style.layer, style.colour);
  TextRecord(TextHeight(drawing::kMarkTextHeight, drawing::kMarkTextHeightText).View(), text,
             rotation, x, y);
}

void DxfWriter::TextRecord(std::string_view height, const std::string& text, double rotation,
                           double x, double y) {
  Group(DxfLines, "40", height);
  Group(DxfLines, "50", FormatGeneral(Finite(rotation)));
  Group(DxfLines, "72", kCentred);
  // Nearly every text is ASCII, written as it is.
  if (drawing::IsAscii(text) && !HoldsCodes(text)) {
    Group(DxfLines, "1", text);
  } else {
    Group(DxfLines, "1", EscapedText(text));
  }
  // Centred, the text gives its point twice: formatted once.
  const drawing::NumberText xText = LengthText(x);
  const drawing::NumberText yText = LengthText(y);
  DxfLines.AddAll("10", xText, "20", yText, "11", xText, "21", yText);
}

void DxfWriter::WriteFileStart() {
  WriteDxfHeader(DxfLines);
  if (gnomonLength_) WriteUnitsHeader(DxfLines, gnomonLength_->unit);
  WriteEntitiesStart(DxfLines);
}

std::optional<std::string_view> DxfWriter::BytesInPlace() const {
  return DxfLines.TextFollowedBy(kDxfFooter);
}

std::string DxfWriter::Bytes() const { return std::string(*BytesInPlace()); }

}  // namespace dxf
