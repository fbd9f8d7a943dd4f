#include "design/faces/shadow_plane.h"

#include <algorithm>
#include <cmath>

#include "design/sky/deg_to_rad.h"

namespace design {

// The shadow's x is px - h (s.X)/(s.n), with px the point's own x and h
// its height over the face, so it lies right of the line x = c where
// s.((px - c) n - h X) >= 0, the sun being in front of the face; and so
// for the other edges. The four together hold only for a sun in front of
// the face: the left and right edges' sum is (right - left) s.n.
std::array<Vec3, 4> PlateEdgePlanes(const Plane& face, const Vec3& point, const PlateRect& plate) {
  const Vec3 r = point - face.origin;
  const double h = Dot(r, face.normal);
  const double px = Dot(r, face.xAxis);
  const double py = Dot(r, face.yAxis);
  return {
      (px - plate.left) * face.normal - h * face.xAxis,
      h * face.xAxis - (px - plate.right) * face.normal,
      (py - plate.bottom) * face.normal - h * face.yAxis,
      h * face.yAxis - (py - plate.top) * face.normal,
  };
}

std::vector<double> ShadowCuts(const SunPath& sun, const Plane& face, const Vec3& point,
                               const PlateRect& plate, double from, double to) {
  const std::array<Vec3, 4> edges = PlateEdgePlanes(face, point, plate);
  const Vec3 planes[] = {edges[0], edges[1], edges[2], edges[3], {0, 0, 1}, face.normal};
  std::vector<double> cuts{from, to};
  for (const Vec3& v : planes) {
    for (const double H : sun.SquareTo(v)) {
      if (H > from && H < to) cuts.push_back(H);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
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
