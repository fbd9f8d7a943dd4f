#pragma once

#include "design/faces/plate_trace.h"
#include "design/faces/shadow_plane.h"
#include "design/sky/sky_vector.h"

namespace design {

// The face the nodus's marks are cast on and the gnomon that casts them:
// the face's plane and plate, the nodus on the style, and, on a thick
// style, the nodus on each of its edges. The sun crosses the gnomon's own
// plane at the hour angle `split` (degrees; 0, noon, on the level dial)
// and half a day later: from split - 180 to split the shadow's edge is
// cast by `firstEdge`, from split to split + 180 by `secondEdge`.
struct CastFace {
  Plane plane;
  PlateRect plate;
  Vec3 nodus;
  Vec3 firstEdge;
  Vec3 secondEdge;
  double split;

  // The nodus that casts at hour angle H: the style's own on a thin
  // style, else the edge whose half of the day H lies in.
  const Vec3& CasterAt(double H, bool thick) const;
};

// The level dial's: its plate, the nodus above (0, S) of the noon line
// and the edges of a style `thickness` thick, split at noon.
CastFace LevelCastFace(double latitude, double nodus, double thickness);

}  // namespace design
