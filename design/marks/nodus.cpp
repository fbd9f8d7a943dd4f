#include "design/marks/nodus.h"

#include <cmath>
#include <optional>

#include "design/marks/date_lines.h"
#include "design/sky/declination_sets.h"

namespace design {
namespace {

// The noon shadow of a nodus at S = 1: a shadow of the style scales with
// the nodus's distance from the foot, so S follows by division.
std::optional<double> NoonY(double latitude, double declination) {
  const std::optional<drawing::Point> p = NodusShadow(latitude, declination, 0, 1, 0);
  if (!p) return std::nullopt;
  return p->y;
}

}  // namespace

double DefaultNodus(double latitude, const std::vector<double>& declinations) {
  const double winter = latitude < 0 ? DialObliquity() : -DialObliquity();
  std::optional<double> deepest;
  if (std::fabs(latitude) + DialObliquity() < 90) {
    deepest = NoonY(latitude, winter);
  } else {
    for (const double declination : declinations) {
      const std::optional<double> y = NoonY(latitude, declination);
      if (y && (!deepest || *y > *deepest)) deepest = y;
    }
  }
  return deepest ? kDeepestNoonY / *deepest : 1;
}

}  // namespace design
