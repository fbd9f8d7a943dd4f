// The dial maker's Plane group: its presets, the facing's compass point
// kept in step with its number, and a wall measured from one shadow.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "maker_test_support.h"

namespace {

using design_file::Design;

// The design's keys of the face alone.
Design FaceOf(const Design& design) {
  Design face;
  for (const design_file::DesignValue& value : design) {
    if (value.key == "facing" || value.key == "tilt" || value.key == "plane") {
      face.push_back(value);
    }
  }
  return face;
}

struct PresetCase {
  const char* preset;
  Design face;
  // Whether the facing and the tilt may be typed.
  bool typed;
};

void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.preset; }

class MakerPreset : public MakerTest, public ::testing::WithParamInterface<PresetCase> {};

const PresetCase kPresets[] = {
    {"Horizontal", {}, true},
    {"Vertical", {{"tilt", "90"}}, true},
    {"Polar", {{"plane", "polar"}}, false},
    {"Equatorial", {{"plane", "equatorial"}}, false},
    {"East", {{"facing", "90"}, {"tilt", "90"}}, true},
    {"West", {{"facing", "270"}, {"tilt", "90"}}, true},
};

// A preset replaces whatever face was typed before it.
TEST_P(MakerPreset, SetsTheControlsOfItsFace) {
  const PresetCase& c = GetParam();
  maker::MakerWindow& window = OpenWindow();
  Type("Facing", QStringLiteral("200"));
  Type("Tilt", QStringLiteral("45"));
  auto* preset = Find<QComboBox>("PlanePreset");
  ASSERT_EQ(preset->currentText(), QStringLiteral("Other"));
  preset->setCurrentIndex(preset->findText(QLatin1String(c.preset)));
  EXPECT_EQ(FaceOf(window.Form().CurrentDesign()), c.face);
  EXPECT_EQ(preset->currentText(), QLatin1String(c.preset));
  EXPECT_EQ(Find<QLineEdit>("Facing")->isEnabled(), c.typed);
  EXPECT_EQ(Find<QLineEdit>("Tilt")->isEnabled(), c.typed);
  EXPECT_TRUE(window.Form().Valid());
  EXPECT_TRUE(window.isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(Presets, MakerPreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.preset); });

TEST_F(MakerTest, TheFacingAndItsCompassPointKeepInStep) {
  maker::MakerWindow& window = OpenWindow();
  auto* point = Find<QComboBox>("FacingPoint");
  auto* preset = Find<QComboBox>("PlanePreset");
  point->setCurrentIndex(point->findText(QStringLiteral("SSW")));
  EXPECT_EQ(Find<QLineEdit>("Facing")->text(), QStringLiteral("202.5"));
  EXPECT_EQ(preset->currentText(), QStringLiteral("Other"));
  Type("Facing", QStringLiteral("90"));
  EXPECT_EQ(point->currentText(), QStringLiteral("E"));
  Type("Tilt", QStringLiteral("90"));
  EXPECT_EQ(preset->currentText(), QStringLiteral("East"));
  Type("Facing", QStringLiteral("100"));
  EXPECT_EQ(point->currentText(), QString());
  EXPECT_EQ(preset->currentText(), QStringLiteral("Other"));
  EXPECT_EQ(FaceOf(window.Form().CurrentDesign()), (Design{{"facing", "100"}, {"tilt", "90"}}));
  // A polar face has its own facing: the fields wait until another face
  // is chosen.
  preset->setCurrentIndex(preset->findText(QStringLiteral("Polar")));
  EXPECT_EQ(Find<QLineEdit>("Facing")->text(), QString());
  EXPECT_EQ(point->currentText(), QString());
  preset->setCurrentIndex(preset->findText(QStringLiteral("Other")));
  EXPECT_TRUE(Find<QLineEdit>("Facing")->isEnabled());
  EXPECT_EQ(FaceOf(window.Form().CurrentDesign()), Design{});
}

struct ShadowCase {
  const char* name;
  const char* angle;
  QDateTime moment;
  // What the dialog shows: the facing and its compass point, or the tool's
  // reason for the same shadow in the window's words.
  const char* shown;
  // The facing it fills; empty for none.
  const char* facing;
};

void PrintTo(const ShadowCase& c, std::ostream* out) { *out << c.name; }

class MakerShadow : public MakerTest, public ::testing::WithParamInterface<ShadowCase> {};

// On local apparent time the sun stands due south at noon, so a shadow 20
// degrees to the right of the wall's square line means a wall turned 20
// degrees east of south.
const ShadowCase kShadows[] = {
    {"known_shadow_at_apparent_noon", "20", QDateTime(QDate(2025, 6, 21), QTime(12, 0), Qt::UTC),
     "Facing 160.0\u00b0 (SSE)", "160.0"},
    {"sun_below_the_horizon", "20", QDateTime(QDate(2025, 12, 21), QTime(0, 0), Qt::UTC),
     "the sun is below the horizon at that moment: no shadow falls to measure; check the date, "
     "the time and Time zone",
     ""},
    {"angle_out_of_range", "95", QDateTime(QDate(2025, 6, 21), QTime(12, 0), Qt::UTC),
     "Shadow's angle takes an angle in degrees more than -90 and less than 90, not '95'", ""},
};

// The site and the clock are the form's; a polar face gives way to the
// wall measured, and a shadow that gives no bearing fills nothing.
TEST_P(MakerShadow, MeasuringTheWallFillsTheFacingTheShadowGives) {
  const ShadowCase& c = GetParam();
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"plane", "polar"}, {"zone", "LAT"}});
  QString shown;
  bool okEnabled = false;
  WhenModalShows([&](QWidget* modal) {
    modal->findChild<QLineEdit*>(QStringLiteral("ShadowAngle"))->setText(QLatin1String(c.angle));
    modal->findChild<QDateTimeEdit*>(QStringLiteral("ShadowMoment"))->setDateTime(c.moment);
    shown = modal->findChild<QLabel*>(QStringLiteral("WallBearing"))->text();
    QPushButton* ok = modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    okEnabled = ok->isEnabled();
    ok->click();
  });
  Find<QPushButton>("MeasureWall")->click();

  EXPECT_EQ(shown, QString::fromUtf8(c.shown));
  EXPECT_EQ(okEnabled, *c.facing != '\0');
  const Design face = FaceOf(window.Form().CurrentDesign());
  if (*c.facing != '\0') {
    EXPECT_EQ(face, (Design{{"facing", c.facing}}));
    EXPECT_TRUE(window.isWindowModified());
  } else {
    EXPECT_EQ(face, (Design{{"plane", "polar"}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Shadows, MakerShadow, ::testing::ValuesIn(kShadows),
                         [](const auto& info) { return std::string(info.param.name); });

// A shadow typed and cancelled is offered again, to be put right rather
// than typed anew.
TEST_F(MakerTest, MeasuringTheWallAgainOffersTheShadowLastTyped) {
  OpenWindow();
  const QDateTime moment(QDate(2025, 6, 21), QTime(15, 30), Qt::UTC);
  WhenModalShows([&](QWidget* modal) {
    modal->findChild<QLineEdit*>(QStringLiteral("ShadowAngle"))->setText(QStringLiteral("-12.5"));
    modal->findChild<QDateTimeEdit*>(QStringLiteral("ShadowMoment"))->setDateTime(moment);
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  Find<QPushButton>("MeasureWall")->click();
  QString angle;
  QDateTime shownMoment;
  WhenModalShows([&](QWidget* modal) {
    angle = modal->findChild<QLineEdit*>(QStringLiteral("ShadowAngle"))->text();
    shownMoment = modal->findChild<QDateTimeEdit*>(QStringLiteral("ShadowMoment"))->dateTime();
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  Find<QPushButton>("MeasureWall")->click();
  EXPECT_EQ(angle, QStringLiteral("-12.5"));
  EXPECT_EQ(shownMoment, moment);
}

}  // namespace
