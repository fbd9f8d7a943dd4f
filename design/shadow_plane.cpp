/*
 * Projects points along the sun's direction onto a dial face and gives them in the face's own
 * axes; the horizontal plate turns its axes half around south of the equator.
 */
#include "design/shadow_plane.h"

#include <cmath>

#include "design/deg_to_rad.h"

namespace design {

std::optional<drawing::Point> ShadowOnPlane(const Plane& face, const Vec3& point, const Vec3& sun) {
  const double toward = Dot(sun, face.normal);
  if (sun.up <= 0 || toward <= 0) return std::nullopt;
  const double height = Dot(point - face.origin, face.normal);
  if (height < 0) return std::nullopt;
  // Moving height / toward lengths of sun away from the sun brings the point onto the face.
  const Vec3 onFace = point - (height / toward) * sun - face.origin;
  return drawing::Point{Dot(onFace, face.xAxis), Dot(onFace, face.yAxis)};
}

Plane HorizontalPlate(double latitude) {
  const double sign = latitude < 0 ? -1 : 1;
  return {{0, 0, 0}, {0, 0, 1}, {sign, 0, 0}, {0, sign, 0}};
}

Vec3 StylePoint(double latitude, double along, double across) {
  const Plane plate = HorizontalPlate(latitude);
  const double height = along * std::tan(std::fabs(latitude) * DegToRad);
  return along * plate.yAxis + across * plate.xAxis + height * plate.normal;
}

}  // namespace design
