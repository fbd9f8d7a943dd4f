/*
 * Chooses which gnomon point casts at an hour angle, and builds the level dial's cast face.
 */
#include "design/faces/cast_face.h"

#include <cmath>

namespace design {

const Vec3& CastFace::CasterAt(double H, bool thick) const {
  if (!thick) return nodus;
  // std::remainder folds H - split into [-180, 180]: with split 0, H 350 gives -10, so firstEdge
  // casts.
  return std::remainder(H - split, 360.0) < 0 ? firstEdge : secondEdge;
}

CastFace LevelCastFace(double latitude, double nodus, double thickness) {
  return {HorizontalPlate(latitude),
          HorizontalPlateRect(),
          StylePoint(latitude, nodus, 0),
          StylePoint(latitude, nodus, -thickness / 2),
          StylePoint(latitude, nodus, thickness / 2),
          0};
}

}  // namespace design
