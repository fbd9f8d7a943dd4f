#pragma once

#include <string>

#include "design/sky/dial_zone.h"
#include "design/marks/placed_texts.h"

namespace design {

// Whether the drawing names its site and clock: when the clock was chosen
// by a zone's name or is not whole hours from Greenwich, or the site by a
// place. A whole-hour zone and local apparent time draw what they always
// drew.
bool WantsSiteCaption(const DialZone& zone, const std::string& placeLabel);

// The caption's text: the place if any, the coordinates as the drawing's
// angles with their hemispheres' letters, and the clock the dial reads:
// `Adelaide, South Australia, Australia  34'55'43.32" S  138'35'54.96" E
// Australia/Adelaide (UTC+9:30)`. Latitude north and longitude west
// positive, in degrees. With `degreeSign` the angles read 34°55'43.32",
// as on the faces other than the level plate.
std::string SiteCaptionText(double latitude, double longitude, const DialZone& zone,
                            const std::string& placeLabel,
                            bool degreeSign = false);

// The caption at the text height below the plate's "Dial" caption, its
// left end under the border's, moved down until it stands clear of every
// text placed before it.
void DrawSiteCaption(PlacedTexts& sink, const std::string& text);

// The same with its left end at `left`, from the height `top` down.
void DrawSiteCaptionFrom(PlacedTexts& sink, const std::string& text, double left, double top);

}  // namespace design
