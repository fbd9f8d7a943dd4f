/*
 * Turns the drawing's entities into SVG text as they arrive. Each Add method appends one element
 * to a buffer chosen by its kind: plain strokes, sub-hour strokes, texts, or one of the
 * per-MarkKind arrays. Each also widens extent_ by the entity's bounds. Nothing is written out
 * until Bytes, which sizes the picture from extent_ and wraps each buffer in a <g> carrying its
 * stroke or fill style, in a fixed order. Coordinates stay in drawing units. Only the width and
 * height, and the stroke widths and dashes divided by the gnomon length in millimetres, tie the
 * picture to paper, and every y is negated as it is written.
 */
#include "svg/svg_document.h"

#include <cmath>

#include "drawing/text_style.h"
#include "drawing/arc_geometry.h"
#include "drawing/ink.h"
#include "svg/svg_number.h"
#include "svg/xml_escape.h"

namespace svg {
namespace {

// Texts are set at a large font size and scaled down to drawing::kTextHeight: some
// renderers keep font sizes and glyph advances in coarse steps and garble a
// font only a fraction of a unit high.
constexpr double kGlyphScale = 0.001;
// The view box runs along a grid of this step, in drawing units, so that
// its numbers and the picture's size stay short.
constexpr double kViewBoxStep = 0.01;

// "#0000FF".
std::string HexColour(const drawing::Rgb& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "#";
  // kDigits is indexed by byte / 16 and byte % 16, so each part must round to 0..255, about 0 to
  // 1. For example, 0.5 gives lround(127.5) = 128, written "80", and 1.0 gives 255, written "FF".
  for (const double part : {colour.red, colour.green, colour.blue}) {
    const long byte = std::lround(part * 255);
    hex += kDigits[byte / 16];
    hex += kDigits[byte % 16];
  }
  return hex;
}

// The picture's y points down, the drawing's up.
double Flipped(double y) { return -y; }

// Paths and text positions go through here, so their y is negated in one place; x is written as it
// stands.
std::string PointText(double x, double y) { return SvgNumber(x) + " " + SvgNumber(Flipped(y)); }

// Writes a leading space before name="value", so calls chain onto an open tag, or onto an empty
// string that is later spliced after one.
void Attribute(std::string& element, const char* name, const std::string& value) {
  element += ' ';
  element += name;
  element += "=\"";
  element += value;
  element += '"';
}

// Numbers go through SvgNumber: plain decimals with at most 10 decimals, throwing for infinity or
// NaN.
void Attribute(std::string& element, const char* name, double value) {
  Attribute(element, name, SvgNumber(value));
}

// An SVG arc segment to `to`, turning the drawing's way: counter-clockwise
// on paper is the negative sense once y points down.
std::string ArcSegment(double radius, double sweep, drawing::Point to) {
  const std::string r = SvgNumber(radius);
  // The large-arc flag is 1 only above 180 degrees, so a half turn of exactly 180 gets 0. The
  // sweep flag is always 0, which, with y pointing down, draws the drawing's counter-clockwise
  // turn.
  return " A " + r + " " + r + " 0 " + (sweep > 180 ? "1" : "0") + " 0 " + PointText(to.x, to.y);
}

// A full turn cannot be one SVG arc, whose end would equal its start, so
// it is drawn as two halves.
std::string ArcPath(double centreX, double centreY, double radius, double startAngle,
                    double endAngle, double sweep) {
  const drawing::Point from = drawing::PointOnCircle(centreX, centreY, radius, startAngle);
  std::string path = "M " + PointText(from.x, from.y);
  // A sweep of exactly 360 goes through the point opposite the start, at startAngle + 180, and
  // then back to from.
  if (sweep == 360) {
    path += ArcSegment(radius, 180, drawing::PointOnCircle(centreX, centreY, radius, startAngle + 180));
    return path + ArcSegment(radius, 180, from);
  }
  // Otherwise there is a single segment, ending at the end angle's point; the sweep decides its
  // large-arc flag.
  return path + ArcSegment(radius, sweep, drawing::PointOnCircle(centreX, centreY, radius, endAngle));
}

// The element has no style of its own: it takes its stroke from the group Bytes puts it in, and
// both y values are negated.
std::string LineElement(double startX, double startY, double endX, double endY) {
  std::string element = "<line";
  Attribute(element, "x1", startX);
  Attribute(element, "y1", Flipped(startY));
  Attribute(element, "x2", endX);
  Attribute(element, "y2", Flipped(endY));
  return element + "/>\n";
}

std::string StrokeGroup(double widthMm, const drawing::PrintLength& gnomonLength,
                        const std::string& body, const std::string& extra = {},
                        const drawing::Rgb& colour = drawing::kDrawingInk) {
  std::string style;
  Attribute(style, "fill", "none");
  Attribute(style, "stroke", HexColour(colour));
  Attribute(style, "stroke-width", widthMm / drawing::Millimetres(gnomonLength));
  Attribute(style, "stroke-linecap", "round");
  return "<g" + extra + style + ">\n" + body + "</g>\n";
}

// font-size is the wanted height divided by kGlyphScale, and each TextElement scales back by
// kGlyphScale. For example, a height of 0.03 units is set at 30 and prints 0.03 high.
std::string TextGroup(double height, const std::string& body, const std::string& extra = {},
                      const drawing::Rgb& colour = drawing::kDrawingInk) {
  std::string style;
  Attribute(style, "fill", HexColour(colour));
  Attribute(style, "font-family", "sans-serif");
  Attribute(style, "font-size", height / kGlyphScale);
  Attribute(style, "text-anchor", "middle");
  return "<g" + extra + style + ">\n" + body + "</g>\n";
}

// SVG applies the last transform listed first, so glyphs are shrunk, then turned, then moved to
// the point. The rotation is negated because y is flipped, so a counter-clockwise angle stays
// counter-clockwise on paper. A zero rotation writes no rotate.
std::string TextElement(const std::string& text, double rotation, double x, double y) {
  std::string transform = "translate(" + PointText(x, y) + ")";
  if (rotation != 0) transform += " rotate(" + SvgNumber(-rotation) + ")";
  transform += " scale(" + SvgNumber(kGlyphScale) + ")";
  std::string element = "<text";
  Attribute(element, "transform", transform);
  return element + ">" + EscapeXml(text) + "</text>\n";
}

// Bytes passes indices 0 to kMarkKinds - 1 here, so MarkKind's values must run over that range.
drawing::MarkKind KindAt(std::size_t kind) { return static_cast<drawing::MarkKind>(kind); }

// A mark kind's group: its id, as a CAD layer would name it, and dashes
// `dashUnits` long where the kind has them.
std::string MarkGroupAttributes(std::size_t kind, const char* part, double dashUnits) {
  // kIds is indexed by kind, so its names must follow drawing::MarkKind's order, one per kind.
  // part is appended to the name: kind 2 with "-lines" gives "analemma-lines". A dash array is
  // written only for a dashed kind with positive dashUnits, so text groups, called with 0, never
  // get one.
  static constexpr const char* kIds[] = {"dates-first-half", "dates-second-half", "analemma",
                                         "dual-numerals", "nodus"};
  std::string attributes;
  Attribute(attributes, "id", std::string(kIds[kind]) + part);
  if (drawing::DashedMark(KindAt(kind)) && dashUnits > 0) {
    Attribute(attributes, "stroke-dasharray", dashUnits);
  }
  return attributes;
}

}  // namespace

// Lines and arcs share one buffer, in the order drawn, and both ends of each line widen the
// extent.
void SvgDocument::AddLine(double startX, double startY, double endX, double endY) {
  strokes_ += LineElement(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

// These lines are kept apart so Bytes can give them a thinner stroke, and drop their group when
// there are none.
void SvgDocument::AddSubHourLine(double startX, double startY, double endX, double endY) {
  subHourStrokes_ += LineElement(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void SvgDocument::AddArc(double centreX, double centreY, double radius, double startAngle,
                         double endAngle) {
  // The sweep is the counter-clockwise turn from start to end. It sets the path's flags, and it is
  // given to IncludeArc so the box follows the arc drawn.
  const double sweep = drawing::CounterClockwiseSweep(startAngle, endAngle);
  std::string element = "<path";
  Attribute(element, "d", ArcPath(centreX, centreY, radius, startAngle, endAngle, sweep));
  strokes_ += element + "/>\n";
  extent_.IncludeArc(centreX, centreY, radius, startAngle, sweep);
}

void SvgDocument::AddText(const std::string& text, double rotation, double x, double y) {
  texts_ += TextElement(text, rotation, x, y);
  // The box is estimated at kTextHeight, the same height TextGroup sets, so the view box holds the
  // glyphs as printed.
  extent_.IncludeText(text, drawing::kTextHeight, rotation, x, y);
}

void SvgDocument::AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                              double endY) {
  // The kind's value indexes the per-kind buffers, so each kind's lines land in their own group.
  markStrokes_[static_cast<std::size_t>(kind)] += LineElement(startX, startY, endX, endY);
  extent_.Include(startX, startY);
  extent_.Include(endX, endY);
}

void SvgDocument::AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                                double radius) {
  std::string element = "<circle";
  Attribute(element, "cx", centreX);
  Attribute(element, "cy", Flipped(centreY));
  Attribute(element, "r", radius);
  markStrokes_[static_cast<std::size_t>(kind)] += element + "/>\n";
  // A circle is an arc sweeping a full 360 degrees from 0.
  extent_.IncludeArc(centreX, centreY, radius, 0, 360);
}

void SvgDocument::AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation,
                              double x, double y) {
  markTexts_[static_cast<std::size_t>(kind)] += TextElement(text, rotation, x, y);
  extent_.IncludeText(text, drawing::kMarkTextHeight, rotation, x, y);
}

std::string SvgDocument::SizeAttributes() const {
  drawing::DrawingExtent box = extent_;
  // An empty drawing is still given a box, around the origin, so the picture has a size.
  if (box.Empty()) box.Include(0, 0);
  box.Grow(drawing::kPictureMargin);
  // The box is snapped outward to the grid in the flipped frame, with top taken from -MaxY and
  // bottom from -MinY. For example, x from -1.234 to 2.0 gives left = floor(-123.4) = -124 and
  // columns = 200 + 124 = 324. That is a view box from -1.24, 3.24 wide, which at a 100 mm gnomon
  // is 324 mm.
  const double left = std::floor(box.MinX() / kViewBoxStep);
  const double top = std::floor(-box.MaxY() / kViewBoxStep);
  const double columns = std::ceil(box.MaxX() / kViewBoxStep) - left;
  const double rows = std::ceil(-box.MinY() / kViewBoxStep) - top;
  const std::string unit(drawing::UnitSymbol(gnomonLength_.unit));
  std::string attributes;
  // SvgSize trims the binary noise the product leaves, so a width of 324 mm is not written with a
  // tail of 9s.
  Attribute(attributes, "width", SvgSize(columns * kViewBoxStep * gnomonLength_.value) + unit);
  Attribute(attributes, "height", SvgSize(rows * kViewBoxStep * gnomonLength_.value) + unit);
  Attribute(attributes, "viewBox",
            SvgNumber(left * kViewBoxStep) + " " + SvgNumber(top * kViewBoxStep) + " " +
                SvgNumber(columns * kViewBoxStep) + " " + SvgNumber(rows * kViewBoxStep));
  return attributes;
}

std::string SvgDocument::Bytes() const {
  std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The size attributes come from extent_, so Bytes may be called at any time and reflects every
  // entity added so far.
  file += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + SizeAttributes() + ">\n";

  // Later groups paint over earlier ones. The plain strokes group is written even when empty,
  // while sub-hour strokes are written only when there are some.
  file += StrokeGroup(drawing::kPrintedLineWidthMm, gnomonLength_, strokes_);
  if (!subHourStrokes_.empty()) {
    file += StrokeGroup(drawing::kPrintedSubHourLineWidthMm, gnomonLength_, subHourStrokes_);
  }

  // Dashes of the same length on paper, whatever the gnomon length.
  const double dash = drawing::kMarkDashMm / drawing::Millimetres(gnomonLength_);
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    if (markStrokes_[kind].empty()) continue;
    // Mark lines use the sub-hour width and their kind's ink, under an id ending "-lines".
    file += StrokeGroup(drawing::kPrintedSubHourLineWidthMm, gnomonLength_, markStrokes_[kind],
                        MarkGroupAttributes(kind, "-lines", dash), drawing::InkOf(KindAt(kind)));
  }

  // Texts come after every stroke group, so they are painted above the lines.
  file += TextGroup(drawing::kTextHeight, texts_);
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    if (markTexts_[kind].empty()) continue;
    // Mark texts pass a dash of 0, so their group gets no dash array.
    file += TextGroup(drawing::kMarkTextHeight, markTexts_[kind],
                      MarkGroupAttributes(kind, "-texts", 0), drawing::InkOf(KindAt(kind)));
  }
  return file + "</svg>\n";
}

}  // namespace svg
