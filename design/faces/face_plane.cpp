#include "design/faces/face_plane.h"

#include <cmath>

#include "design/sky/deg_to_rad.h"

namespace design {
namespace {

constexpr double kSouth = 180;
constexpr double kNorth = 0;

// The pole above the horizon; at the equator the north one.
bool NorthernSky(double latitude) { return latitude >= 0; }

}  // namespace

FaceOrientation ResolvePlane(const DialPlane& plane, double latitude) {
  const double towardEquator = NorthernSky(latitude) ? kSouth : kNorth;
  const double towardPole = NorthernSky(latitude) ? kNorth : kSouth;
  switch (plane.kind) {
    case PlaneKind::Polar:
      return {towardEquator, std::fabs(latitude)};
    case PlaneKind::Equatorial:
      return {towardPole, 90 - std::fabs(latitude)};
    case PlaneKind::Given:
      break;
  }
  return {plane.facing.value_or(towardEquator), plane.tilt.value_or(90)};
}

bool TakesLevelPath(const DialPlane& plane, double latitude) {
  return plane.kind == PlaneKind::Given && ResolvePlane(plane, latitude).tilt == 0;
}

// The outward normal leans from the zenith toward the bearing by the
// tilt; y is the face's line of steepest ascent, and x = y x n is the
// right hand of a person looking at the face (along -n) with y up.
Plane FacePlane(const FaceOrientation& face) {
  const double sinA = std::sin(face.facing * DegToRad);
  const double cosA = std::cos(face.facing * DegToRad);
  const double sinZ = std::sin(face.tilt * DegToRad);
  const double cosZ = std::cos(face.tilt * DegToRad);
  const Vec3 normal{sinZ * sinA, sinZ * cosA, cosZ};
  const Vec3 y{-cosZ * sinA, -cosZ * cosA, sinZ};
  const Vec3 x{y.north * normal.up - y.up * normal.north, y.up * normal.east - y.east * normal.up,
               y.east * normal.north - y.north * normal.east};
  return {{0, 0, 0}, normal, x, y};
}

}  // namespace design
