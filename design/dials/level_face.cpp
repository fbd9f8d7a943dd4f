/*
 * Builds the level dial's plate, centre, style and optional nodus in the drawing frame, with
 * heights scaled by tan|latitude|.
 */
#include "design/dials/level_face.h"

#include <cmath>

#include "design/sky/deg_to_rad.h"
#include "design/faces/plate_geometry.h"

namespace design {

drawing::FacePoints HorizontalFacePoints(double latitude, std::optional<double> nodus) {
  // At latitude 45 or -45, rise is 1, so the style's end stands kPlateTop high.
  const double rise = std::tan(std::fabs(latitude) * DegToRad);
  drawing::FacePoints face;
  face.plate = {{-kPlateHalfWidth, kPlateBottom},
                {kPlateHalfWidth, kPlateBottom},
                {kPlateHalfWidth, kPlateTop},
                {-kPlateHalfWidth, kPlateTop}};
  face.center = drawing::Point{0, 0};
  face.styleFoot = {0, 0, 0};
  face.styleEnd = {0, kPlateTop, kPlateTop * rise};
  if (nodus) face.nodus = drawing::SpacePoint{0, *nodus, *nodus * rise};
  return face;
}

}  // namespace design
