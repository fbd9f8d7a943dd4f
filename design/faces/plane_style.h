#pragma once

#include <optional>

#include "design/faces/shadow_plane.h"
#include "design/sky/sky_vector.h"
#include "design/sky/sun_direction.h"
#include "drawing/point.h"

namespace design {

// A point in a face's frame: x and y on the face, z its height above it.
struct FacePoint {
  double x;
  double y;
  double z;
};

// A line on a face: a ray from `through` along `direction` (a unit vector),
// or, when `whole`, the line through it both ways.
struct FaceLine {
  drawing::Point through;
  drawing::Point direction;
  bool whole;
};

// The earth's axis as a style standing on a face, in the unit of the
// gnomon's height: its far end stands 1 above the face.
struct PlaneStyle {
  // The face, its origin where the style meets it (the centre of the hour
  // lines), or, for a style parallel to the face, under the style.
  Plane face;
  // The style's unit direction from the face toward its far end.
  Vec3 along;
  // The earth's axis makes less than 1e-9 (as a sine) with the face: the
  // hour lines are parallel, the gnomon a fin.
  bool parallel;
  // The style's angle with the face, degrees.
  double height;
  // The substyle's unit direction on the face, from the centre toward the
  // far end's foot; (0, 0) for a style square to the face.
  drawing::Point substyle;
  // Where the style meets the face (for a fin, its point over the origin)
  // and its far end.
  FacePoint foot;
  FacePoint end;

  // The point of the style at `share` of the way from its foot to its far
  // end, in the site's frame: a nodus `share` high.
  Vec3 PointAt(double share) const;
  // A point of the site's frame in the face's.
  FacePoint InFace(const Vec3& point) const;
};

// The style along the earth's axis on `face` (its origin ignored), at
// `latitude` degrees, north positive.
PlaneStyle StyleOn(const Plane& face, double latitude);

// Whether the sun at apparent hour angle `hourAngle` can shine on a face
// of outward normal `normal` on some day: above the horizon and in front
// of the face for some declination within the obliquity of the
// ecliptic. `equator` is the sun's path at declination 0.
bool SunCanShine(const SunPath& equator, const Vec3& normal, double hourAngle);

// The shadow of the style at apparent hour angle `hourAngle`, whenever the
// sun is in front of the face: the ray from the centre, or, for a
// parallel style, the whole line. The same on every day. None when a fin's
// shadow lies at infinity (the sun in the face's plane at declination 0).
std::optional<FaceLine> HourLine(const PlaneStyle& style, const SunPath& equator, double hourAngle);

// The angle of a direction on the face, degrees counter-clockwise from +x,
// 0 up to 360.
double FaceAngle(drawing::Point direction);

// The angle between two lines' directions, 0 to 90 degrees.
double AngleBetweenLines(drawing::Point a, drawing::Point b);

}  // namespace design
