#pragma once

#include <cmath>

namespace design {

// Whether std::hypot(dx, dy) > limit, mostly without calling it. The sum of
// the squares, rounded, is within a few units in the last place of the
// true square of the distance, and std::hypot within one unit of the true
// distance: outside a band of a billionth around the limit the sum alone
// says what std::hypot would, and only inside it (or for a NaN, or a limit
// whose square leaves the doubles' normal range) is std::hypot asked. The
// answer is std::hypot's in every case, so a chord accepted by it still is.
inline bool FartherThan(double dx, double dy, double limit) {
  constexpr double kBand = 1e-9;
  constexpr double kSmallest = 1e-150;
  constexpr double kLargest = 1e150;
  if (limit > kSmallest && limit < kLargest) {
    const double square = dx * dx + dy * dy;
    const double limitSquare = limit * limit;
    if (square < limitSquare * (1 - kBand)) return false;
    if (square > limitSquare * (1 + kBand)) return true;
  }
  return std::hypot(dx, dy) > limit;
}

}  // namespace design
