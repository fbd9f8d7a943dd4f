/*
 * Passes every entity on to the wrapped sink unchanged and keeps the outline of each text at the
 * height it is drawn. Fits can then test a new outline against every text placed so far. Lines,
 * arcs and circles are not remembered, so texts are kept clear only of other texts.
 */
#include "design/marks/placed_texts.h"

#include "drawing/text_style.h"

namespace design {

void PlacedTexts::AddLine(double startX, double startY, double endX, double endY) {
  target_.AddLine(startX, startY, endX, endY);
}

void PlacedTexts::AddSubHourLine(double startX, double startY, double endX, double endY) {
  target_.AddSubHourLine(startX, startY, endX, endY);
}

void PlacedTexts::AddArc(double centreX, double centreY, double radius, double startAngle,
                         double endAngle) {
  target_.AddArc(centreX, centreY, radius, startAngle, endAngle);
}

void PlacedTexts::AddText(const std::string& text, double rotation, double x, double y) {
  // Plain texts use kTextHeight and mark texts kMarkTextHeight, so each remembered outline matches
  // the drawn text.
  Remember(drawing::OutlineOfText(text, drawing::kTextHeight, rotation, x, y));
  target_.AddText(text, rotation, x, y);
}

void PlacedTexts::AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                              double endY) {
  target_.AddMarkLine(kind, startX, startY, endX, endY);
}

void PlacedTexts::AddMarkCircle(drawing::MarkKind kind, double centreX, double centreY,
                                double radius) {
  target_.AddMarkCircle(kind, centreX, centreY, radius);
}

void PlacedTexts::AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation,
                              double x, double y) {
  Remember(drawing::OutlineOfText(text, drawing::kMarkTextHeight, rotation, x, y));
  target_.AddMarkText(kind, text, rotation, x, y);
}

bool PlacedTexts::Fits(const drawing::TextOutline& outline, const PlateRect& area) const {
  for (const drawing::Point& corner : outline) {
    if (!area.Holds(corner)) return false;
  }
  // The grid offers only nearby candidates, and each one is confirmed by an exact outline overlap
  // test.
  return !boxes_.AnyMeeting(drawing::BoxOf(outline), [&](std::size_t i) {
    return drawing::OutlinesOverlap(outline, outlines_[i]);
  });
}

void PlacedTexts::Remember(const drawing::TextOutline& outline) {
  // The outline and its box are added together, so the grid's index i names outlines_[i].
  outlines_.push_back(outline);
  boxes_.Add(drawing::BoxOf(outline));
}

}  // namespace design
