#pragma once

#include <string>

#include "design/sky/dial_zone.h"

namespace design {

// The three boxes of one coordinate, as typed.
struct AngleTexts {
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

// Everything a design computes from: the site as typed and the time the dial
// reads.
struct DesignInputs {
  AngleTexts longitude;
  AngleTexts latitude;
  DialZone zone;
  // The place the site was chosen by ("Adelaide, South Australia,
  // Australia"), UTF-8, shown first in the drawing's caption; empty when the
  // coordinates were typed.
  std::string placeLabel = {};
};

}  // namespace design
