/*
 * Chooses the x offsets an hour line of direction H starts from, by which half of the dial it
 * falls on.
 */
#include "design/faces/style_feet.h"

namespace design {

std::vector<double> StyleFeet(double H, double thickness) {
  if (thickness == 0) return {0};
  const double half = thickness / 2;
  // Exactly at 90 or 270 both faces cast, so thickness 0.02 gives feet -0.01 and 0.01.
  if (H == 90 || H == 270) return {-half, half};
  if (H > 90 && H < 270) return {-half};
  return {half};
}

}  // namespace design
