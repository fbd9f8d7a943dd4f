#pragma once

#include <optional>

#include "design/faces/dial_plane.h"
#include "design/faces/shadow_plane.h"

namespace design {

// A face's place in the sky, both in degrees.
struct FaceOrientation {
  double facing;
  double tilt;
};

// The face a dial plane stands for at `latitude` (north positive). A tilt
// alone, and a polar face, look toward the equator (south at the equator
// itself); an equatorial face looks toward the elevated pole (north at
// the equator), tilted so that it lies square to the earth's axis.
FaceOrientation ResolvePlane(const DialPlane& plane, double latitude);

// Whether the drawing keeps the level dial's own path: a face given by a
// facing and tilt that lies level. A polar or equatorial face always takes
// the general engine, even where it lies level.
bool TakesLevelPath(const DialPlane& plane, double latitude);

// The face's plane through the site's origin, in the drawing's frame: the
// normal is the outward perpendicular, y runs up the slope (on a wall,
// toward the sky) and x to the right as a person sees the face from the
// front. A level face (tilt 0) keeps the frame of its facing: y away from
// the bearing it faces.
Plane FacePlane(const FaceOrientation& face);

}  // namespace design
