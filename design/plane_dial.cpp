/*
 * Lays out a dial on a plane face. Hour angles come from clock times through the zone and
 * longitude, and a clock time counts only when the sun can reach the face at it on the path
 * `equator`. The plate is sized from those angles first, and the hour and sub-hour lines are then
 * clipped to it. The substyle, the noon direction and where the gnomon starts all follow from the
 * style and the plate.
 */
#include "design/plane_dial.h"

#include "design/clock_direction.h"

namespace design {
namespace {

constexpr double kDegreesPerHour = 15;
constexpr int kMinutesPerDay = 24 * 60;

void TakeSunlit(PlaneDial& dial, const SunPath& equator, int hour, int minute, double longitude,
                const DialZone& zone, std::vector<PlaneHour>& into) {
  const double H = HourAngleAt(hour + minute / 60.0, zone, longitude);
  if (!SunCanShine(equator, dial.style.face.normal, H)) return;
  PlaneHour line{hour, minute, H, HourLine(dial.style, equator, H), std::nullopt};
  if (line.line) line.onPlate = ClipToPlate(*line.line, dial.plate.rect);
  into.push_back(line);
}

}  // namespace

double HourAngleAt(double clockHours, const DialZone& zone, double longitude) {
  // Fifteen degrees per hour from noon, less the longitude correction: clock 14:30 gives 37.5
  // minus the correction.
  return kDegreesPerHour * (clockHours - 12) - LongitudeCorrection(zone, longitude);
}

// Each minute of the day: a sun that reaches the face between them
// reaches it for less than a minute, too briefly to read a dial by.
bool SunEverShines(const FaceOrientation& orientation, double latitude) {
  const SunPath equator(latitude, 0);
  const Vec3 normal = FacePlane(orientation).normal;
  for (int minute = 0; minute < kMinutesPerDay; ++minute) {
    // `minute / 4 - 180` steps the hour angle a quarter degree at a time from -180, so minute 720
    // is noon at 0.
    if (SunCanShine(equator, normal, minute / 4.0 - 180)) return true;
  }
  return false;
}

PlaneDial LayOutPlaneDial(const FaceOrientation& orientation, double latitude, double longitude,
                          const DialZone& zone, int minuteStep) {
  PlaneDial dial{};
  dial.orientation = orientation;
  dial.style = StyleOn(FacePlane(orientation), latitude);
  const SunPath equator(latitude, 0);
  std::vector<double> plateTimes;
  for (int hour = 0; hour < 24; ++hour) {
    // A step of zero or less becomes 60, so then only the whole hours size the plate.
    for (int minute = 0; minute < 60; minute += minuteStep > 0 ? minuteStep : 60) {
      const double H = HourAngleAt(hour + minute / 60.0, zone, longitude);
      if (SunCanShine(equator, dial.style.face.normal, H)) plateTimes.push_back(H);
    }
  }
  dial.plate = PlaneDialPlate(dial.style, latitude, plateTimes);
  for (int hour = 0; hour < 24; ++hour) {
    TakeSunlit(dial, equator, hour, 0, longitude, zone, dial.hours);
    // The `minuteStep > 0` test keeps a zero step from looping forever; whole hours were taken
    // just above.
    for (int minute = minuteStep; minuteStep > 0 && minute < 60; minute += minuteStep) {
      TakeSunlit(dial, equator, hour, minute, longitude, zone, dial.subHours);
    }
  }
  const PlaneStyle& style = dial.style;
  if (style.substyle.x != 0 || style.substyle.y != 0) {
    dial.substyle = ClipToPlate({{0, 0}, style.substyle, style.parallel}, dial.plate.rect);
  }
  const std::optional<FaceLine> noon = HourLine(style, equator, 0);
  // Where no noon line exists, the substyle's direction stands for noon.
  dial.noon = noon ? noon->direction : style.substyle;
  if (!style.parallel && !dial.plate.holdsCentre && dial.substyle) {
    dial.gnomonFrom = dial.substyle->from.x * style.substyle.x +
                      dial.substyle->from.y * style.substyle.y;
  }
  return dial;
}

}  // namespace design
