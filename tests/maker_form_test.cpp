// The dial maker's form: what each control makes of the design, and the
// tool's reasons for a value it refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "maker/zone_list.h"
#include "maker_test_support.h"

namespace {

using design_file::Design;

// One design shown in the form, with the text each site control must show for it and the Plane
// group's preset and compass point.
struct MappingCase {
  const char* name;
  Design design;
  // What the site's controls show for it.
  const char* latitude;
  const char* latitudeSide;
  const char* longitude;
  const char* longitudeSide;
  // What the Plane group shows for it: the preset the face makes, and the
  // compass point of its facing, if it is one.
  const char* preset = "Horizontal";
  // These defaults let designs without plane keys list only the four site strings.
  const char* facingPoint = "";
};

// Prints only the case's name in googletest's failure messages.
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

// Adds the mapping parameter to MakerTest's window and widget lookups.
class MakerFormMapping : public MakerTest, public ::testing::WithParamInterface<MappingCase> {};

// Each design is in the form's own order with its own spellings, so that
// showing it and reading it back gives every key and value again.
const MappingCase kMappingCases[] = {
    {"new_design",
     {{"lat", "51:32:0"},
      {"long", "0:0:0"},
      {"zone", "0"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "51:32:0", "N", "0:0:0", "W"},
    {"south_east_every_dial_option",
     {{"lat", "-33.8688"},
      {"long", "-151.2093"},
      {"zone", "10"},
      {"dst", "true"},
      {"paper", "letter"},
      {"gnomon-length", "2.5in"},
      {"minutes", "15"},
      {"style-thickness", "3mm"},
      {"eot-table", "true"},
      {"date-lines", "zodiac"},
      {"nodus", "60mm"},
      {"analemma", "hours"},
      {"dual-numerals", "true"}},
     "33.8688", "S", "151.2093", "E"},
    {"north_west_dms_local_apparent_time",
     {{"lat", "38:53:0"},
      {"long", "77:2:0"},
      {"zone", "LAT"},
      {"dst", "false"},
      {"paper", "a3"},
      {"gnomon-length", "15cm"},
      {"minutes", "5"},
      {"style-thickness", "0.03"},
      {"eot-table", "false"},
      {"date-lines", "months"},
      {"nodus", "0.6"},
      {"analemma", "noon"},
      {"dual-numerals", "false"}},
     "38:53:0", "N", "77:2:0", "W"},
    {"no_zone_chosen",
     {{"lat", "0"},
      {"long", "180"},
      {"zone", "none"},
      {"dst", "true"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"date-lines", "solstices"},
      {"dual-numerals", "false"}},
     "0", "N", "180", "W"},
    // A zone's name keeps the offsets the design was saved with.
    {"named_zone_with_its_kept_offsets",
     {{"lat", "-31.5553"},
      {"long", "-159.0821"},
      {"zone", "Australia/Lord_Howe"},
      {"zone-offsets", "+10:30,+11"},
      {"dst", "true"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "true"}},
     "31.5553", "S", "159.0821", "E"},
    {"offset_with_minutes",
     {{"lat", "27.7172"},
      {"long", "-85.324"},
      {"zone", "+5:45"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "27.7172", "N", "85.324", "E"},
    {"whole_hour_past_the_windows_list",
     {{"lat", "1.87"},
      {"long", "157.43"},
      {"zone", "+14"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "1.87", "N", "157.43", "W"},
    {"declining_reclining_wall_on_a_compass_point",
     {{"lat", "51.5"},
      {"long", "0.1"},
      {"facing", "202.5"},
      {"tilt", "80"},
      {"zone", "0"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"date-lines", "zodiac"},
      {"dual-numerals", "false"}},
     "51.5", "N", "0.1", "W", "Other", "SSW"},
    {"wall_between_the_points",
     {{"lat", "40"},
      {"long", "0:0:0"},
      {"facing", "128.7"},
      {"zone", "0"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "40", "N", "0:0:0", "W", "Other", ""},
    {"west_wall",
     {{"lat", "40"},
      {"long", "0:0:0"},
      {"facing", "270"},
      {"tilt", "90"},
      {"zone", "0"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "40", "N", "0:0:0", "W", "West", "W"},
    {"southern_wall_facing_the_equator",
     {{"lat", "-33.9"},
      {"long", "-18.4"},
      {"tilt", "90"},
      {"zone", "2"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "33.9", "S", "18.4", "E", "Vertical", ""},
    {"polar_face",
     {{"lat", "45"},
      {"long", "0:0:0"},
      {"plane", "polar"},
      {"zone", "LAT"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "45", "N", "0:0:0", "W", "Polar", ""},
    {"equatorial_face_in_the_south",
     {{"lat", "-35"},
      {"long", "0:0:0"},
      {"plane", "equatorial"},
      {"zone", "0"},
      {"dst", "false"},
      {"paper", "a4"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "35", "S", "0:0:0", "W", "Equatorial", ""},
    {"analemmatic_for_a_person",
     {{"lat", "40"},
      {"long", "74"},
      {"zone", "-5"},
      {"dst", "true"},
      {"paper", "letter"},
      {"dial", "analemmatic"},
      {"person-height", "5.5ft"},
      {"minutes", "15"},
      {"eot-table", "true"},
      {"date-lines", "zodiac"},
      {"dual-numerals", "true"}},
     "40", "N", "74", "W"},
    {"analemmatic_of_a_width",
     {{"lat", "-26"},
      {"long", "-28"},
      {"zone", "2"},
      {"dst", "false"},
      {"paper", "a4"},
      {"dial", "analemmatic"},
      {"ellipse-width", "2.5m"},
      {"eot-table", "false"},
      {"dual-numerals", "false"}},
     "26", "S", "28", "E"},
};

// Both directions are checked: the widgets show the expected text, and CurrentDesign must equal
// the input key for key and in order. A negative latitude shows S. A negative longitude shows E,
// and a positive or zero one shows W, so "-151.2093" shows 151.2093 E and "0:0:0" shows W.
TEST_P(MakerFormMapping, ShowsADesignAndReadsTheSameDesignBack) {
  const MappingCase& c = GetParam();
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show(c.design);
  EXPECT_EQ(Find<QLineEdit>("Latitude")->text(), QLatin1String(c.latitude));
  EXPECT_EQ(Find<QComboBox>("LatitudeSide")->currentText(), QLatin1String(c.latitudeSide));
  EXPECT_EQ(Find<QLineEdit>("Longitude")->text(), QLatin1String(c.longitude));
  EXPECT_EQ(Find<QComboBox>("LongitudeSide")->currentText(), QLatin1String(c.longitudeSide));
  // A facing of 202.5 gives the Other preset with point SSW, 128.7 gives no point, and 270 with
  // tilt 90 gives West.
  EXPECT_EQ(Find<QComboBox>("PlanePreset")->currentText(), QLatin1String(c.preset));
  EXPECT_EQ(Find<QComboBox>("FacingPoint")->currentText(), QLatin1String(c.facingPoint));
  EXPECT_TRUE(window.Form().Valid());
  EXPECT_EQ(window.Form().CurrentDesign(), c.design);
}

INSTANTIATE_TEST_SUITE_P(Designs, MakerFormMapping, ::testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new window's design must equal the first mapping case, so that case also serves as the
// defaults.
TEST_F(MakerTest, ANewWindowShowsTheToolsOwnDesign) {
  maker::MakerWindow& window = OpenWindow();
  EXPECT_EQ(window.Form().CurrentDesign(), kMappingCases[0].design);
}

// A design need not use the form's spellings: each value is shown as the
// tool reads it, and read back in the form's.
TEST_F(MakerTest, ShowsAValueWrittenAnotherWayAsTheToolReadsIt) {
  // Each value is normalised: "+40" becomes "40", "SSW" becomes "202.5", "090.0" becomes "90",
  // "-05" becomes "-5", "015" becomes "15", and an empty analemma becomes "noon". Keys not given
  // are filled with the defaults, in the form's order.
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"lat", "+40"},
                      {"facing", "SSW"},
                      {"tilt", "090.0"},
                      {"zone", "-05"},
                      {"minutes", "015"},
                      {"analemma", ""}});
  const Design design = window.Form().CurrentDesign();
  EXPECT_EQ(design, (Design{{"lat", "40"},
                            {"long", "0:0:0"},
                            {"facing", "202.5"},
                            {"tilt", "90"},
                            {"zone", "-5"},
                            {"dst", "false"},
                            {"paper", "a4"},
                            {"minutes", "15"},
                            {"eot-table", "false"},
                            {"analemma", "noon"},
                            {"dual-numerals", "false"}}));
}

TEST_F(MakerTest, ShowsAHemisphereLetterOnItsSideList) {
  maker::MakerWindow& window = OpenWindow();
  // A hemisphere letter after the number, in either case and with or without a space, moves to the
  // side list. South and east turn into a minus sign in the design, so "138.5986 e" is read back
  // as "-138.5986".
  window.Form().Show({{"lat", "34.9287S"}, {"long", "138.5986 e"}});
  EXPECT_EQ(Find<QLineEdit>("Latitude")->text(), QStringLiteral("34.9287"));
  EXPECT_EQ(Find<QComboBox>("LatitudeSide")->currentText(), QStringLiteral("S"));
  EXPECT_EQ(Find<QLineEdit>("Longitude")->text(), QStringLiteral("138.5986"));
  EXPECT_EQ(Find<QComboBox>("LongitudeSide")->currentText(), QStringLiteral("E"));
  const Design design = window.Form().CurrentDesign();
  EXPECT_EQ(design[0], (design_file::DesignValue{"lat", "-34.9287"}));
  EXPECT_EQ(design[1], (design_file::DesignValue{"long", "-138.5986"}));
}

// The world's zones join the list when it is first opened, not while the
// maker starts; a name chosen keeps the offsets it was listed with.
TEST_F(MakerTest, OffersTheWorldsZonesByNameOnceTheListIsOpened) {
  maker::MakerWindow& window = OpenWindow();
  auto* zone = Find<maker::ZoneList>("Zone");
  // Before the list is opened it holds 27 entries; AddWorldZones brings it past 400.
  EXPECT_EQ(zone->count(), 27);
  zone->AddWorldZones();
  EXPECT_GT(zone->count(), 400);
  const int kolkata = zone->findText(QStringLiteral("Asia/Kolkata   UTC+5:30"));
  ASSERT_GE(kolkata, 0);
  // An entry reads as the name, three spaces and its UTC offset, with the summer offset added only
  // where it differs.
  EXPECT_GE(zone->findText(QStringLiteral("Australia/Lord_Howe   UTC+10:30, summer UTC+11")), 0);
  zone->setCurrentIndex(kolkata);
  const Design design = window.Form().CurrentDesign();
  EXPECT_EQ(design[2], (design_file::DesignValue{"zone", "Asia/Kolkata"}));
  // The zone's name and its offsets are separate keys. Kolkata's two offsets are both "+5:30",
  // which is why summer time is refused for it.
  EXPECT_EQ(design[3], (design_file::DesignValue{"zone-offsets", "+5:30,+5:30"}));
  // Kolkata keeps one offset all year: summer time is refused.
  Find<QCheckBox>("SummerTime")->setChecked(true);
  EXPECT_EQ(window.Form().Refusal("dst"),
            QStringLiteral("Summer time: Asia/Kolkata keeps UTC+5:30 all year and has no summer "
                           "time"));
}

// A key whose value means its option is not given shows the form's
// "None" (or automatic) choice, and the design read back leaves it out.
TEST_F(MakerTest, ShowsAValueThatMeansAbsentAsTheOptionLeftOut) {
  // Each of these values means the option is not given, so the design read back must match the
  // defaults without any of these keys.
  maker::MakerWindow& window = OpenWindow();
  window.Form().Show({{"minutes", "off"},
                      {"style-thickness", "none"},
                      {"date-lines", "off"},
                      {"nodus", "auto"},
                      {"analemma", "off"},
                      {"gnomon-length", "none"},
                      {"zone-offsets", "none"},
                      {"facing", "auto"},
                      {"tilt", "auto"},
                      {"plane", "none"}});
  EXPECT_EQ(window.Form().CurrentDesign(), kMappingCases[0].design);
}

// The user's edits, control by control, become the design's keys.
TEST_F(MakerTest, EachControlGivesItsKey) {
  maker::MakerWindow& window = OpenWindow();
  // From the expected design: side index 1 is S for latitude and E for longitude (both negative),
  // Zone item 13 is "1", Minutes item 2 is "20", DateLines item 3 is "months", Analemma item 1 is
  // "noon", GnomonUnit item 1 is cm and Paper item 2 is a3.
  Type("Latitude", QStringLiteral("40:26:46"));
  Find<QComboBox>("LatitudeSide")->setCurrentIndex(1);
  Type("Longitude", QStringLiteral("3.7"));
  Find<QComboBox>("LongitudeSide")->setCurrentIndex(1);
  Find<QComboBox>("Zone")->setCurrentIndex(13);
  Find<QCheckBox>("SummerTime")->setChecked(true);
  Find<QComboBox>("Minutes")->setCurrentIndex(2);
  Type("StyleThickness", QStringLiteral("2mm"));
  Find<QComboBox>("DateLines")->setCurrentIndex(3);
  // NodusChoice item 1 lets the Nodus field supply the value typed next.
  Find<QComboBox>("NodusChoice")->setCurrentIndex(1);
  Type("Nodus", QStringLiteral("0.5"));
  Find<QComboBox>("Analemma")->setCurrentIndex(1);
  Find<QCheckBox>("CorrectionTable")->setChecked(true);
  Find<QCheckBox>("DualNumerals")->setChecked(true);
  Type("GnomonLength", QStringLiteral("120"));
  Find<QComboBox>("GnomonUnit")->setCurrentIndex(1);
  Find<QComboBox>("Paper")->setCurrentIndex(2);
  EXPECT_EQ(window.Form().CurrentDesign(), (Design{{"lat", "-40:26:46"},
                                                   {"long", "-3.7"},
                                                   {"zone", "1"},
                                                   {"dst", "true"},
                                                   {"paper", "a3"},
                                                   {"gnomon-length", "120cm"},
                                                   {"minutes", "20"},
                                                   {"style-thickness", "2mm"},
                                                   {"eot-table", "true"},
                                                   {"date-lines", "months"},
                                                   {"nodus", "0.5"},
                                                   {"analemma", "noon"},
                                                   {"dual-numerals", "true"}}));
  EXPECT_TRUE(window.Form().Valid());
}

// One edit the form must refuse, with the key it is refused under and the reason as the window
// words it.
struct RefusalCase {
  const char* name;
  // The edit: a field and its text, or a list and its item.
  const char* control;
  const char* text;
  // Minus one means the text is typed into the field; zero or more means that item is chosen in
  // the list.
  int item;
  // The design's key marked, and the tool's reason as the window says it:
  // the field by the label of its row, the units as the form offers them.
  const char* key;
  const char* shown;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class MakerFormRefusal : public MakerTest, public ::testing::WithParamInterface<RefusalCase> {};

// The last case picks Zone item 26 (local apparent time). That leaves the Dual numerals box, which
// the test checks beforehand, without a clock, so it is refused under dual-numerals.
const RefusalCase kRefusalCases[] = {
    {"latitude_no_number", "Latitude", "fifty", -1, "lat",
     "Latitude: \"fifty\" is not a number"},
    {"latitude_past_the_pole", "Latitude", "95", -1, "lat",
     "Latitude must be +89.999 to -89.999 degrees"},
    {"latitude_minutes_with_sign", "Latitude", "51:-3", -1, "lat",
     "Latitude takes a sign before the degrees only, not '51:-3'"},
    {"longitude_past_the_date_line", "Longitude", "181", -1, "long",
     "Longitude must be +180 to -180 degrees"},
    {"thickness_without_known_unit", "StyleThickness", "3furlongs", -1, "style-thickness",
     "Style thickness takes a positive number, with a unit mm, cm or in, or without one in "
     "drawing units, such as 3mm or 0.03, not '3furlongs'"},
    {"thickness_wider_than_the_plate", "StyleThickness", "2", -1, "style-thickness",
     "Style thickness must be more than 0 and less than the plate's width, 1 drawing unit (the "
     "gnomon's length)"},
    {"gnomon_length_zero", "GnomonLength", "0", -1, "gnomon-length",
     "Gnomon length takes a positive number, such as 100 or 2.5, in the unit chosen beside it "
     "(mm, cm or in), not '0mm'"},
    {"gnomon_length_past_a_kilometre", "GnomonLength", "2000000", -1, "gnomon-length",
     "Gnomon length must be from 0.001mm to 1000000mm (1 km), not '2000000mm'"},
    {"nodus_past_the_gnomon", "Nodus", "1.5", -1, "nodus",
     "Nodus must be more than 0 and at most 1 gnomon length (the gnomon's length, Gnomon length "
     "on paper)"},
    {"nodus_longer_than_the_gnomon_on_paper", "Nodus", "200mm", -1, "nodus",
     "Nodus must be more than 0 and at most 1 gnomon length (the gnomon's length, Gnomon length "
     "on paper)"},
    {"facing_all_the_way_round", "Facing", "360", -1, "facing",
     "Facing takes a bearing in degrees from 0 up to but not including 360, or a compass point "
     "N, NNE, NE, ENE, E, ESE, SE, SSE, S, SSW, SW, WSW, W, WNW, NW or NNW, not '360'"},
    {"facing_no_compass_point", "Facing", "SX", -1, "facing",
     "Facing takes a bearing in degrees from 0 up to but not including 360, or a compass point "
     "N, NNE, NE, ENE, E, ESE, SE, SSE, S, SSW, SW, WSW, W, WNW, NW or NNW, not 'SX'"},
    {"tilt_upside_down", "Tilt", "180", -1, "tilt",
     "Tilt takes the face's angle from the horizontal in degrees, from 0 (level) up to but not "
     "including 180 (90 is a wall), not '180'"},
    {"dual_numerals_without_a_clock", "Zone", "", 26, "dual-numerals",
     "Dual numerals needs a clock: a dial on local apparent time (Time zone Local Apparent Time "
     "(LAT)) reads none"},
};

// The label of the form's row that holds `control`.
QString RowLabelOf(QWidget* control) {
  // Walks up from the control. For each ancestor whose parent uses a QFormLayout, it asks that
  // layout for the ancestor's label, so a field wrapped in a row's container still finds its row's
  // label. It returns an empty string when no form row holds it.
  for (QWidget* inner = control; inner->parentWidget() != nullptr;
       inner = inner->parentWidget()) {
    auto* form = qobject_cast<QFormLayout*>(inner->parentWidget()->layout());
    if (form == nullptr) continue;
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(inner))) return label->text();
  }
  return {};
}

TEST_P(MakerFormRefusal, MarksTheFieldWithTheToolsReasonInTheFormsWords) {
  const RefusalCase& c = GetParam();
  maker::MakerWindow& window = OpenWindow();
  ErrorCapture errors;
  // A nodus of 0.6 and Dual numerals checked give the nodus and dual-numerals cases a valid
  // starting point to break; the ASSERT confirms that.
  Find<QComboBox>("NodusChoice")->setCurrentIndex(1);
  Type("Nodus", QStringLiteral("0.6"));
  Find<QCheckBox>("DualNumerals")->setChecked(true);
  ASSERT_TRUE(window.Form().Valid());

  if (c.item >= 0) Find<QComboBox>(c.control)->setCurrentIndex(c.item);
  else Type(c.control, QString::fromUtf8(c.text));

  EXPECT_FALSE(window.Form().Valid());
  const QString shown = window.Form().Refusal(c.key);
  EXPECT_EQ(shown, QString::fromUtf8(c.shown));
  // The form rewords the tool's reason, so an option spelled "--name" must never reach the user.
  EXPECT_FALSE(shown.contains(QLatin1String("--"))) << shown.toStdString();
  // A list edit marks the Dual numerals box, not the list. The row-label prefix is only checked
  // for typed fields.
  QWidget* marked = c.item >= 0 ? static_cast<QWidget*>(Find<QCheckBox>("DualNumerals"))
                                : Find<QWidget>(c.control);
  if (c.item < 0) {
    EXPECT_FALSE(RowLabelOf(marked).isEmpty());
    EXPECT_TRUE(shown.startsWith(RowLabelOf(marked))) << shown.toStdString();
  }
  // The mark is the reason as a tooltip plus a style sheet; a refused form also disables Export,
  // and no error box is shown.
  EXPECT_EQ(marked->toolTip(), shown);
  EXPECT_FALSE(marked->styleSheet().isEmpty());
  EXPECT_FALSE(MenuAction(QStringLiteral("&Export…"))->isEnabled());
  EXPECT_TRUE(errors.Shown().isEmpty());
}

// An analemmatic dial's sizes are named by their rows too.
TEST_F(MakerTest, AnAnalemmaticDialsRefusedSizeNamesItsField) {
  maker::MakerWindow& window = OpenWindow();
  // Item 1 of DialKind is the analemmatic dial.
  Find<QComboBox>("DialKind")->setCurrentIndex(1);
  for (const auto& [field, key, label] :
       {std::tuple{"EllipseWidth", "ellipse-width", "Width"},
        std::tuple{"PersonHeight", "person-height", "Person's height"}}) {
    SCOPED_TRACE(key);
    // Each size is cleared after its check, so the next size is judged without the previous one's
    // refused value.
    Type(field, QStringLiteral("0"));
    const QString shown = window.Form().Refusal(key);
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(label) + QLatin1String(" takes a length")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1String("--"))) << shown.toStdString();
    Type(field, QString());
  }
}

// The tool keeps its own words for the same values.
TEST(ToolRefusal, KeepsTheToolsOwnWords) {
  // The tool names options as "--lat" and "--gnomon-length" and mentions "none", while the form's
  // reasons for the same values name rows and the unit beside the field.
  EXPECT_EQ(ToolReason({"--lat=fifty", "--svg=-"}), "--lat: \"fifty\" is not a number");
  EXPECT_EQ(ToolReason({"--gnomon-length=0mm", "--svg=-"}),
            "--gnomon-length takes a positive number and a unit mm, cm or in, such as 100mm or "
            "2.5in, or none, not '0mm'");
}

INSTANTIATE_TEST_SUITE_P(Values, MakerFormRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixing the text must clear the tooltip and style sheet and enable Export again.
TEST_F(MakerTest, AFieldPutRightLosesItsMarkAndExportComesBack) {
  OpenWindow();
  Type("Latitude", QStringLiteral("fifty"));
  ASSERT_FALSE(MenuAction(QStringLiteral("&Export…"))->isEnabled());
  Type("Latitude", QStringLiteral("50"));
  EXPECT_TRUE(Find<QLineEdit>("Latitude")->toolTip().isEmpty());
  EXPECT_TRUE(Find<QLineEdit>("Latitude")->styleSheet().isEmpty());
  EXPECT_TRUE(MenuAction(QStringLiteral("&Export…"))->isEnabled());
}

// The list beside a coordinate gives its sign: a sign typed in the field
// too would read the value the other way round.
TEST_F(MakerTest, ASignTypedBesideTheSideListIsRefused) {
  maker::MakerWindow& window = OpenWindow();
  // The leading space in " +40:30" shows that the sign is found after blanks. Typing "3" after
  // each entry must clear the refusal, so the next entry starts from a valid form.
  for (const auto& [field, key, text] :
       {std::tuple{"Longitude", "long", "-3"}, std::tuple{"Longitude", "long", "+3"},
        std::tuple{"Latitude", "lat", " +40:30"}, std::tuple{"Latitude", "lat", "-40"}}) {
    SCOPED_TRACE(text);
    Type(field, QString::fromUtf8(text));
    EXPECT_EQ(window.Form().Refusal(key),
              QStringLiteral("%1: the list beside the field gives the side (%2): type the "
                             "degrees without a sign")
                  .arg(QLatin1String(field),
                       QLatin1String(key == std::string_view("lat") ? "N or S" : "E or W")));
    EXPECT_FALSE(MenuAction(QStringLiteral("&Export…"))->isEnabled());
    Type(field, QStringLiteral("3"));
    EXPECT_TRUE(window.Form().Refusal(key).isEmpty());
  }
}

// Choosing an analemmatic dial hides the Plane group and what needs a
// gnomon, shows its sizes, and leaves the hidden values out of the design.
TEST_F(MakerTest, AnAnalemmaticDialShowsItsOwnControls) {
  maker::MakerWindow& window = OpenWindow();
  // isVisible is true only when the widget's window is shown as well, so the window must be shown
  // before visibility can be checked.
  window.show();
  // These gnomon values are filled in before the switch, so the test shows that hidden controls
  // are left out of the design even when they hold text.
  Type("StyleThickness", QStringLiteral("0.02"));
  Type("GnomonLength", QStringLiteral("150"));
  Find<QComboBox>("DialKind")->setCurrentIndex(1);
  EXPECT_FALSE(Find<QWidget>("PlanePreset")->isVisible());
  EXPECT_FALSE(Find<QLineEdit>("StyleThickness")->isVisible());
  EXPECT_FALSE(Find<QComboBox>("Analemma")->isVisible());
  EXPECT_FALSE(Find<QLineEdit>("GnomonLength")->isVisible());
  EXPECT_TRUE(Find<QLineEdit>("EllipseWidth")->isVisible());
  EXPECT_TRUE(Find<QLineEdit>("PersonHeight")->isVisible());
  Type("EllipseWidth", QStringLiteral("3"));
  const design_file::Design design = window.Form().CurrentDesign();
  EXPECT_TRUE(window.Form().Valid());
  const auto valueOf = [&design](const std::string& key) -> std::string {
    for (const design_file::DesignValue& value : design) {
      if (value.key == key) return value.value;
    }
    return "(none)";
  };
  EXPECT_EQ(valueOf("dial"), "analemmatic");
  // A width typed without a unit is read back with "m".
  EXPECT_EQ(valueOf("ellipse-width"), "3m");
  EXPECT_EQ(valueOf("style-thickness"), "(none)");
  EXPECT_EQ(valueOf("gnomon-length"), "(none)");
  // Both sizes are refused, with the tool's reason in the form's words.
  Type("PersonHeight", QStringLiteral("1.7"));
  EXPECT_FALSE(window.Form().Valid());
  EXPECT_NE(window.Form().Refusal("ellipse-width").toStdString().find("Person's height"),
            std::string::npos);
  // Returning to the first dial kind brings the gnomon controls back and makes the form valid
  // again, since the two analemmatic sizes no longer count.
  Find<QComboBox>("DialKind")->setCurrentIndex(0);
  EXPECT_TRUE(Find<QWidget>("PlanePreset")->isVisible());
  EXPECT_TRUE(Find<QLineEdit>("GnomonLength")->isVisible());
  EXPECT_FALSE(Find<QLineEdit>("EllipseWidth")->isVisible());
  EXPECT_TRUE(window.Form().Valid());
}

}  // namespace
