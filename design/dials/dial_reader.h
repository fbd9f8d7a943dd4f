#pragma once

#include <optional>

#include "design/dials/analemmatic_dial.h"
#include "design/dials/ground_length.h"

namespace analemmatic {

// M, the drawing's unit, in the unit the dial's size was given in.
struct DialScale {
  double units;
  GroundUnit unit;
};

// A document that needs the dial as data beside its drawing (a table of
// the marks' places): told the dial before it is drawn.
class DialReader {
 public:
  virtual ~DialReader() = default;
  virtual void TakeDial(const AnalemmaticDial& dial, const std::optional<DialScale>& scale) = 0;
};

}  // namespace analemmatic
