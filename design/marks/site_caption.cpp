/*
 * Builds the site caption from the place label, latitude and longitude, and the clock of a
 * GMT-offset zone. It places the caption below the Dial caption, stepping down half a line at a
 * time until it clears every text placed so far.
 */
#include "design/marks/site_caption.h"

#include <cmath>
#include <limits>

#include "design/faces/plate_geometry.h"
#include "drawing/angle_text.h"
#include "drawing/text_outline.h"
#include "drawing/text_style.h"

namespace design {
namespace {

// The "Dial" caption's line, and the step between the captions' lines.
constexpr double kDialCaptionY = -0.5;
constexpr double kLineStep = 0.2;
constexpr int kMostTries = 20;

std::string Coordinate(double angle, char positive, char negative, bool degreeSign) {
  const double size = std::fabs(angle);
  return (degreeSign ? drawing::FormatDegrees(size) : drawing::FormatDms(size)) + " " +
         (angle < 0 ? negative : positive);
}

// The second clock of a zone is its summer time, except where a zone keeps
// the higher offset most of the year and the lower one for a few weeks.
std::string SecondClock(const DialZone& zone) {
  // A negative summer shift means the second clock is the lower offset.
  return zone.summerShiftMinutes < 0 ? "the other clock" : "summer time";
}

std::string ClockText(const DialZone& zone) {
  const std::string utc = std::string("UTC").append(OffsetText(zone.ClockMinutes()));
  // Without a name the text is the UTC offset, plus the second clock in brackets when daylight
  // saving applies. With a name, the name leads and the rest goes in brackets.
  if (zone.name.empty()) return zone.daylightSaving ? utc + " (" + SecondClock(zone) + ")" : utc;
  return zone.name + " (" + (zone.daylightSaving ? SecondClock(zone) + ", " : "") + utc + ")";
}

}  // namespace

bool WantsSiteCaption(const DialZone& zone, const std::string& placeLabel) {
  return !placeLabel.empty() || ZoneNeedsCaption(zone);
}

std::string SiteCaptionText(double latitude, double longitude, const DialZone& zone,
                            const std::string& placeLabel, bool degreeSign) {
  std::string text = placeLabel.empty() ? "" : placeLabel + "  ";
  // Longitude is west positive, so it is negated: 3 becomes -3, which reads W.
  text += Coordinate(latitude, 'N', 'S', degreeSign) + "  " +
          Coordinate(-longitude, 'E', 'W', degreeSign);
  if (zone.kind == DialZone::Kind::GmtOffset) text += "  " + ClockText(zone);
  return text;
}

void DrawSiteCaption(PlacedTexts& sink, const std::string& text) {
  // Starts one line below the Dial caption, at y = -0.7, flush with the border's left side.
  DrawSiteCaptionFrom(sink, text, -kBorderHalfWidth, kDialCaptionY - kLineStep);
}

void DrawSiteCaptionFrom(PlacedTexts& sink, const std::string& text, double left, double top) {
  constexpr double kEverywhere = std::numeric_limits<double>::infinity();
  const PlateRect anywhere{-kEverywhere, kEverywhere, -kEverywhere, kEverywhere};
  const drawing::OutlineBox box =
      drawing::BoxOf(drawing::OutlineOfText(text, drawing::kTextHeight, 0, 0, 0));
  // The box is measured at the origin, so subtracting box.left puts the text's left edge at
  // `left`.
  const double x = left - box.left;
  double y = top;
  // At most 19 places are tried; if none fits, the text is still added 19 half-steps below `top`.
  for (int tries = 1; tries < kMostTries; ++tries) {
    if (sink.Fits(drawing::OutlineOfText(text, drawing::kTextHeight, 0, x, y), anywhere)) break;
    y -= kLineStep / 2;
  }
  sink.AddText(text, 0, x, y);
}

}  // namespace design
