/*
 * Builds the rich-text guide to building the dial that has been drawn. HowToBuildText chooses
 * between the ground-layout text for an analemmatic dial and the print-and-assemble text for any
 * other. When the drawing has face points, it appends three paragraphs: where the gnomon stands,
 * the nodus, and how to set the face. A design with a face (a wall or a slope) goes through
 * FaceGnomon and FaceSetting; a level dial goes through LevelGnomon and LevelSetting. Points are
 * measured in gnomon lengths and are scaled into the gnomon's own unit for printing; angles are
 * printed to one decimal with a degree sign.
 */
#include "maker/build_guide.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "design/faces/shadow_bearing.h"
#include "maker/drawn_design.h"

namespace maker {
namespace {

// Converts the radians that atan2 returns into the degrees the guide prints.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
// Shorter than this, in gnomon lengths, a substyle is a point: the style
// stands square to the face.
constexpr double kNoLength = 1e-9;

// The start of every guide except the analemmatic one; the gnomon, nodus and setting paragraphs
// are appended after it.
constexpr char kPrintAndAssemble[] =
    "<p><b>Print</b> the dial at true size and, before cutting anything, measure the check "
    "bar on the first page with a ruler: it must be exactly as long as it says (100 mm or "
    "4 in). If it is not, the printer scaled the pages: print again with scaling off.</p>"
    "<p><b>Assemble</b> the pages as the assembly key on the first page shows, laying each "
    "page's edge on its neighbour's overlap line.</p>";

// The whole guide for an analemmatic dial: HowToBuildText returns it alone, with no gnomon or face
// paragraphs.
constexpr char kLayOutOnTheGround[] =
    "<p><b>Lay out</b> the dial on the ground with a tape, from the layout plan that Export "
    "writes as PDF. Mark the <b>north-south line</b> by the sun (the shadow of an upright "
    "pole at local apparent noon) or a surveyed bearing, not a compass; its middle is the "
    "<b>centre</b>. Set out each hour mark by its distances east and north of the centre "
    "from the plan's table (negative: west and south), and the date scale along the "
    "north-south line.</p>"
    "<p><b>To read the time</b>, stand upright on the scale at the day's date: your "
    "shadow crosses the ellipse at the hour.</p>";

// Starts with a space because it is spliced into the gnomon paragraph just before that paragraph's
// closing tag.
constexpr char kThickGnomon[] =
    " The gnomon is thick: it stands between the two feet drawn for it, and each edge "
    "casts the shadow of its own half of the day.";

// Starts with a space because it is spliced into the hang-the-plate paragraph just before that
// paragraph's closing tag.
constexpr char kMeasureTheWall[] =
    " Find a wall's facing with <b>Measure the wall\u2026</b>: hold a level board square "
    "against the wall with a pin upright on it, mark the tip of the pin's shadow and note "
    "the clock time.";

// One decimal place: 51.53 prints as "51.5°".
QString Degrees(double degrees) {
  return QString::number(degrees, 'f', 1) + QStringLiteral("\u00b0");
}

// A length in gnomon lengths, in the unit the gnomon's length is given in.
QString Length(double units, const drawing::PrintLength& gnomon) {
  // Scales a length in gnomon lengths by the gnomon's value. For example, 0.5 with a 100 mm gnomon
  // prints "50.0 mm". The unit is converted by data and size because a string_view need not end in
  // NUL.
  const std::string_view unit = drawing::UnitSymbol(gnomon.unit);
  return QString::number(units * gnomon.value, 'f', 1) + QLatin1Char(' ') +
         QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

// The straight-line distance in three dimensions, in the same units as the points (gnomon
// lengths).
double Distance(const drawing::SpacePoint& a, const drawing::SpacePoint& b) {
  return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

// Empty for a thin gnomon, so callers can append it without testing.
QString Thick(const DrawnDesign& drawn) {
  return drawn.thickStyle ? QString::fromUtf8(kThickGnomon) : QString();
}

// The hemisphere comes from the latitude's sign; a latitude of exactly 0 counts as north.
QString Pole(const DrawnDesign& drawn) {
  return drawn.latitude >= 0 ? QStringLiteral("north") : QStringLiteral("south");
}

// On a level dial the style's angle to the plate equals the latitude. styleEnd.z is the far end's
// height in gnomon lengths, which Length scales.
QString LevelGnomon(const DrawnDesign& drawn, const drawing::FacePoints& face) {
  return QStringLiteral(
             "<p><b>Place the gnomon</b> on the meridian: the plate's middle line, from the "
             "centre where the hour lines meet toward the top edge. On a dial that reads a "
             "zone's clock this is not the 12 o'clock line, which stands off the meridian by "
             "the longitude's difference from the zone's. The gnomon stands upright on the "
             "plate; its style, the sloping edge, rises from the centre toward the %1 pole at "
             "%2 to the plate, the latitude, and its far end stands %3 above the plate.%4</p>")
      .arg(Pole(drawn), Degrees(std::fabs(drawn.latitude)),
           Length(face.styleEnd.z, drawn.gnomonLength), Thick(drawn));
}

// The directions swap by hemisphere: north of the equator the line points to true north and the
// noon sun stands due south; south of it, the reverse.
QString LevelSetting(const DrawnDesign& drawn) {
  const bool north = drawn.latitude >= 0;
  return QStringLiteral(
             "<p><b>Set the plate level</b>, its middle line pointing to true %1, not to the "
             "magnetic pole: mark the shadow of a plumb line at local apparent noon, when the "
             "sun stands due %2, or correct a compass by the magnetic declination of the "
             "place.</p>")
      .arg(north ? QStringLiteral("north") : QStringLiteral("south"),
           north ? QStringLiteral("south") : QStringLiteral("north"));
}

// acrossX and alongY are the style's horizontal and vertical offsets on the face from foot to end,
// and run is the substyle's length in the face plane. Three cases follow: a face with no centre
// gets a fin, a style square to the face gets a rod, and any other style stands on a substyle.
QString FaceGnomon(const DrawnDesign& drawn, const drawing::FacePoints& face) {
  const drawing::SpacePoint& foot = face.styleFoot;
  const drawing::SpacePoint& end = face.styleEnd;
  const double acrossX = end.x - foot.x;
  const double alongY = end.y - foot.y;
  const double run = std::hypot(acrossX, alongY);
  // A negative horizontal offset puts the substyle to the left.
  const QString side = acrossX < 0 ? QStringLiteral("left") : QStringLiteral("right");
  // With no centre where the hour lines meet, the style runs parallel to the face. The fin's line
  // rises at atan2(|alongY|, |acrossX|), so offsets of 1 and 1 give 45.0°, and its height above
  // the face is foot.z.
  if (!face.center) {
    return QStringLiteral(
               "<p><b>Place the gnomon</b>, a fin standing square to the face, on the line "
               "drawn for it, which rises %1 from the horizontal. Its edge, the style, runs "
               "parallel to the face %2 from it, pointing to the %3 pole, and the hour lines "
               "run parallel to it.%4</p>")
        .arg(Degrees(std::atan2(std::fabs(alongY), std::fabs(acrossX)) * kDegreesPerRadian),
             Length(foot.z, drawn.gnomonLength), Pole(drawn), Thick(drawn));
  }
  // The substyle is shorter than kNoLength, so the style stands square to the face and the centre
  // holds a rod.
  if (run < kNoLength) {
    return QStringLiteral(
               "<p><b>Place the gnomon</b>, a rod square to the face, at the centre where the "
               "hour lines meet; it points to the %1 pole, its tip %2 from the face.</p>")
        .arg(Pole(drawn), Length(end.z, drawn.gnomonLength));
  }
  // The substyle's angle is measured from the vertical: atan2(|acrossX|, |alongY|). For example,
  // acrossX −0.2 and alongY −1 give 11.3°, to the left of the line straight down. The style's
  // angle to the face is atan2 of its rise over run.
  return QStringLiteral(
             "<p><b>Place the gnomon</b> square to the face on the substyle: the line from "
             "the centre where the hour lines meet, %1 to the %2 of the line straight %3 from "
             "the centre. Its edge, the style, makes %4 with the face and points to the %5 "
             "pole; its far end stands %6 from the face. Where the centre lies off the plate, "
             "the caption gives its place.%7</p>")
      .arg(Degrees(std::atan2(std::fabs(acrossX), std::fabs(alongY)) * kDegreesPerRadian), side,
           alongY < 0 ? QStringLiteral("down") : QStringLiteral("up"),
           Degrees(std::atan2(end.z - foot.z, run) * kDegreesPerRadian), Pole(drawn),
           Length(end.z, drawn.gnomonLength), Thick(drawn));
}

// The facing is printed in degrees from true north, followed by the nearest compass point's name.
QString FaceSetting(const design::FaceOrientation& face) {
  const std::string_view point = design::NearestCompassPoint(face.facing);
  const QString facing = Degrees(face.facing) + QStringLiteral(" from true north (") +
                         QString::fromUtf8(point.data(), static_cast<qsizetype>(point.size())) +
                         QLatin1Char(')');
  // A tilt within kNoLength of 90° is named as a wall; any other tilt is printed as a slope.
  const QString where =
      std::fabs(face.tilt - 90) < kNoLength
          ? QStringLiteral("a wall that faces %1").arg(facing)
          : QStringLiteral("a face tilted %1 from level that faces %2")
                .arg(Degrees(face.tilt), facing);
  return QStringLiteral(
             "<p><b>Hang the plate</b> on %1, as the preview shows it: its top edge up, its "
             "sides square to the level.%2</p>")
      .arg(where, QString::fromUtf8(kMeasureTheWall));
}

// Empty when the drawing has no nodus. Otherwise it gives the nodus's distance along the style
// from its foot and its height above the face, both scaled to the gnomon's unit.
QString Nodus(const DrawnDesign& drawn, const drawing::FacePoints& face) {
  if (!face.nodus) return {};
  return QStringLiteral(
             "<p><b>The nodus</b>, the point whose shadow reads the date lines and the "
             "analemma, is the point of the style %1 along it from its foot, %2 from the "
             "face; mark it with a notch or a bead.</p>")
      .arg(Length(Distance(face.styleFoot, *face.nodus), drawn.gnomonLength),
           Length(face.nodus->z, drawn.gnomonLength));
}

}  // namespace

// Without face points the guide stops after printing and assembly. With them, the paragraphs
// always run in this order: gnomon, nodus, setting.
QString HowToBuildText(const DrawnDesign& drawn) {
  if (drawn.analemmatic) return QString::fromUtf8(kLayOutOnTheGround);
  QString text = QString::fromUtf8(kPrintAndAssemble);
  const std::optional<drawing::FacePoints>& face = drawn.drawing.Face();
  if (!face) return text;
  if (drawn.face) {
    text += FaceGnomon(drawn, *face) + Nodus(drawn, *face) + FaceSetting(*drawn.face);
  } else {
    text += LevelGnomon(drawn, *face) + Nodus(drawn, *face) + LevelSetting(drawn);
  }
  return text;
}

}  // namespace maker
