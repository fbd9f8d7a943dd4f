#pragma once

#include <optional>
#include <vector>

#include "design/sky/dial_zone.h"
#include "design/faces/face_plane.h"
#include "design/faces/face_plate.h"
#include "design/faces/plane_style.h"
#include "drawing/face_points.h"

namespace design {

// One clock time's line on a face: the shadow of a thin style at that
// time, and the parts drawn on the plate: the line's own, or a thick
// style's edge's, two where the time's shadow falls under the gnomon;
// none for a sunlit time whose line misses the plate.
struct PlaneHour {
  int hour;
  int minute;
  double hourAngle;  // apparent, degrees, afternoon positive
  std::optional<FaceLine> line;
  std::vector<PlateSegment> parts;
};

// Everything a dial on any face is made of, as geometry in the face's
// frame in gnomon heights, for the drawing and for tables alike.
struct PlaneDial {
  FaceOrientation orientation;
  PlaneStyle style;
  FacePlate plate;
  // Each clock time at which the sun can shine on the face, in clock
  // order: whole hours, and the sub-hours asked for.
  std::vector<PlaneHour> hours;
  std::vector<PlaneHour> subHours;
  // The substyle's part on the plate; none for a style square to the face
  // or a substyle that misses the plate.
  std::optional<PlateSegment> substyle;
  // The direction of the line of apparent noon, where the meridian's plane
  // meets the face.
  drawing::Point noon;
  // How far along the substyle from the centre the gnomon's template
  // starts: 0, or where the substyle enters a plate that leaves the centre
  // off.
  double gnomonFrom;
  // A thick style: its thickness, and the unit vector across the gnomon
  // in the site's frame and on the face (x, y), from its first edge to its
  // second; the hour angle at which the sun crosses the gnomon's plane,
  // before which the first edge casts the shadow's edge.
  double thickness;
  Vec3 across;
  drawing::Point acrossOnFace;
  double split;
};

// The apparent hour angle at a clock time (hours, 14.5 is half past two)
// of a dial reading `zone` at `longitude` (west positive), the equation
// of time left out.
double HourAngleAt(double clockHours, const DialZone& zone, double longitude);

// Whether the sun shines on the face at some time of some day at
// `latitude`.
bool SunEverShines(const FaceOrientation& orientation, double latitude);

// The dial on the face at a site: latitude and longitude in degrees, north
// and west positive; `minuteStep` 0 or the minutes between sub-hour lines;
// a style `thickness` thick (gnomon heights), or 0.
// The plate grows to hold `curves` too where it has room (PlaneDialPlate).
PlaneDial LayOutPlaneDial(const FaceOrientation& orientation, double latitude, double longitude,
                          const DialZone& zone, int minuteStep, double thickness = 0,
                          const std::vector<drawing::Point>& curves = {});

// The dial's parts on its face for the points table: the plate's corners
// counter-clockwise from the bottom left, the centre (none for a style
// parallel to the face), the style from where it meets the face (a fin's
// point over the origin) to its far end, and the nodus `nodus` high.
drawing::FacePoints PlaneFacePoints(const PlaneDial& dial, std::optional<double> nodus);

}  // namespace design
