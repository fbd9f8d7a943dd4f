#include "design/dials/plane_dial.h"

#include <cmath>

#include "design/marks/clock_direction.h"

namespace design {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr int kMinutesPerDay = 24 * 60;

// Within this of the split, degrees, the shadow falls under the gnomon.
constexpr double kUnderTheGnomon = 1e-9;

// The edges of a thick style that cast a line at hour angle H: -1 the
// first, 1 the second, both when the sun stands in the gnomon's plane.
std::vector<double> CastingEdges(const PlaneDial& dial, double H) {
  const double since = std::remainder(H - dial.split, 360.0);
  if (std::fabs(since) < kUnderTheGnomon) return {-1, 1};
  return {since < 0 ? -1.0 : 1.0};
}

void TakeSunlit(PlaneDial& dial, const SunPath& equator, int hour, int minute, double longitude,
                const DialZone& zone, std::vector<PlaneHour>& into) {
  const double H = HourAngleAt(hour + minute / 60.0, zone, longitude);
  if (!SunCanShine(equator, dial.style.face.normal, H)) return;
  PlaneHour line{hour, minute, H, HourLine(dial.style, equator, H), {}};
  if (line.line) {
    const std::vector<double> edges =
        dial.thickness > 0 ? CastingEdges(dial, H) : std::vector<double>{0};
    for (const double edge : edges) {
      FaceLine shifted = *line.line;
      shifted.through.x += edge * dial.thickness / 2 * dial.acrossOnFace.x;
      shifted.through.y += edge * dial.thickness / 2 * dial.acrossOnFace.y;
      if (const auto part = ClipToPlate(shifted, dial.plate.rect)) line.parts.push_back(*part);
    }
  }
  into.push_back(line);
}

// Across the gnomon: square to the style and to the face's normal (for a
// rod square to the face, along x). The sun crosses the gnomon's plane
// where it is square to that, going from its second edge's side to its
// first's: the first edge then casts the shadow's edge until it returns.
void PlaceGnomonEdges(PlaneDial& dial, const SunPath& equator) {
  const PlaneStyle& style = dial.style;
  const Plane& face = style.face;
  const Vec3 n = face.normal;
  const Vec3& a = style.along;
  Vec3 across{a.north * n.up - a.up * n.north, a.up * n.east - a.east * n.up,
              a.east * n.north - a.north * n.east};
  const double length = std::sqrt(Dot(across, across));
  across = length < 1e-9 ? face.xAxis : (1 / length) * across;
  dial.split = 0;
  for (const double H : equator.SquareTo(across)) {
    if (Dot(equator.At(H + 1e-3), across) < 0) dial.split = H;
  }
  dial.across = across;
  dial.acrossOnFace = {Dot(across, face.xAxis), Dot(across, face.yAxis)};
}

}  // namespace

double HourAngleAt(double clockHours, const DialZone& zone, double longitude) {
  return kDegreesPerHour * (clockHours - 12) - LongitudeCorrection(zone, longitude);
}

// Each minute of the day: a sun that reaches the face between them
// reaches it for less than a minute, too briefly to read a dial by.
bool SunEverShines(const FaceOrientation& orientation, double latitude) {
  const SunPath equator(latitude, 0);
  const Vec3 normal = FacePlane(orientation).normal;
  for (int minute = 0; minute < kMinutesPerDay; ++minute) {
    if (SunCanShine(equator, normal, minute / 4.0 - 180)) return true;
  }
  return false;
}

PlaneDial LayOutPlaneDial(const FaceOrientation& orientation, double latitude, double longitude,
                          const DialZone& zone, int minuteStep, double thickness,
                          const std::vector<drawing::Point>& curves) {
  PlaneDial dial{};
  dial.orientation = orientation;
  dial.style = StyleOn(FacePlane(orientation), latitude);
  dial.thickness = thickness;
  const SunPath equator(latitude, 0);
  PlaceGnomonEdges(dial, equator);
  std::vector<double> plateTimes;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute<60; minute += minuteStep> 0 ? minuteStep : 60) {
      const double H = HourAngleAt(hour + minute / 60.0, zone, longitude);
      if (SunCanShine(equator, dial.style.face.normal, H)) plateTimes.push_back(H);
    }
  }
  dial.plate = PlaneDialPlate(dial.style, latitude, plateTimes, curves);
  for (int hour = 0; hour < 24; ++hour) {
    TakeSunlit(dial, equator, hour, 0, longitude, zone, dial.hours);
    for (int minute = minuteStep; minuteStep > 0 && minute < 60; minute += minuteStep) {
      TakeSunlit(dial, equator, hour, minute, longitude, zone, dial.subHours);
    }
  }
  const PlaneStyle& style = dial.style;
  if (style.substyle.x != 0 || style.substyle.y != 0) {
    dial.substyle = ClipToPlate({{0, 0}, style.substyle, style.parallel}, dial.plate.rect);
  }
  const std::optional<FaceLine> noon = HourLine(style, equator, 0);
  dial.noon = noon ? noon->direction : style.substyle;
  // A substyle that only touches the plate touches it at the far end's
  // foot, which the plate always holds.
  if (!style.parallel && !dial.plate.holdsCentre) {
    dial.gnomonFrom =
        dial.substyle
            ? dial.substyle->from.x * style.substyle.x + dial.substyle->from.y * style.substyle.y
            : std::hypot(style.end.x, style.end.y);
  }
  return dial;
}

drawing::FacePoints PlaneFacePoints(const PlaneDial& dial, std::optional<double> nodus) {
  const PlateRect& r = dial.plate.rect;
  const PlaneStyle& style = dial.style;
  drawing::FacePoints face;
  face.plate = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
  if (!style.parallel) face.center = drawing::Point{0, 0};
  face.styleFoot = {style.foot.x, style.foot.y, style.foot.z};
  face.styleEnd = {style.end.x, style.end.y, style.end.z};
  if (nodus) {
    const FacePoint at = style.InFace(style.PointAt(*nodus));
    face.nodus = drawing::SpacePoint{at.x, at.y, at.z};
  }
  return face;
}

}  // namespace design
