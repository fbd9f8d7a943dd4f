#pragma once

#include <array>
#include <optional>
#include <vector>

#include "design/faces/plate_trace.h"
#include "design/sky/sky_vector.h"
#include "design/sky/sun_direction.h"
#include "drawing/point.h"

namespace design {

// A dial's face: a point of it, the unit normal on the side it faces, and
// two unit axes in it, square to each other, that give the drawing's x and
// y. All in the site's frame (east, north, up).
struct Plane {
  Vec3 origin;
  Vec3 normal;
  Vec3 xAxis;
  Vec3 yAxis;
};

// Where the shadow of `point` falls on the face, in the face's x and y,
// for a sun in the unit direction `sun`: the point moved away from the sun
// until it meets the face. There is no shadow when the sun is below the
// horizon, behind the face or grazing it, or when the point lies behind
// the face. Inline: a trace asks for thousands.
inline std::optional<drawing::Point> ShadowOnPlane(const Plane& face, const Vec3& point,
                                                   const Vec3& sun) {
  const double toward = Dot(sun, face.normal);
  if (sun.up <= 0 || toward <= 0) return std::nullopt;
  const double height = Dot(point - face.origin, face.normal);
  if (height < 0) return std::nullopt;
  const Vec3 onFace = point - (height / toward) * sun - face.origin;
  return drawing::Point{Dot(onFace, face.xAxis), Dot(onFace, face.yAxis)};
}

// The four planes through `point` and the lines of the plate's edges
// (left, right, bottom, top), each given by its normal on the plate's side:
// the point's shadow lies on the plate exactly when the sun's direction s
// has Dot(s, n) >= 0 for all four.
std::array<Vec3, 4> PlateEdgePlanes(const Plane& face, const Vec3& point, const PlateRect& plate);

// The cuts TraceOnPlate needs to follow the shadow of `point` on `face`
// over the hour angles from `from` to `to` (degrees, within -180 to 180):
// the two ends and every hour angle between them at which the shadow meets
// the line of one of the plate's edges, or begins or ends (the sun
// crossing the horizon or the face's plane). As the sun's path is a circle
// each of these is where the sun crosses a plane through the site, found
// in closed form, so no piece of the shadow on the plate is missed however
// short.
std::vector<double> ShadowCuts(const SunPath& sun, const Plane& face, const Vec3& point,
                               const PlateRect& plate, double from, double to);

// The horizontal plate in the drawing's frame: the origin at the foot of
// the style, y along the noon line toward the elevated pole, x to the
// right of it, the face looking up. A northern plate has x east and y
// north; a southern one, drawn with its noon line up too, x west and y
// south.
Plane HorizontalPlate(double latitude);

// The point of the style above the point (across, along) of the plate, in
// drawing units: a style of no thickness has across 0; a thick style's
// edges stand at across -t/2 and t/2. The style rises from the origin at
// the latitude's angle, so the point stands along * tan|latitude| high.
Vec3 StylePoint(double latitude, double along, double across);

}  // namespace design
