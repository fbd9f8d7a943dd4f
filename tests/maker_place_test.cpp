// The dial maker's search for a town: nothing read at start-up, the list
// as the name is typed, and the site filled from the town chosen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <string>

#include "maker_test_support.h"

namespace {

using design_file::Design;

// Whether the gazetteer's library is loaded into this process.
bool GazetteerLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("libgeonames") != std::string::npos) return true;
  }
  return false;
}

// The value of `key` in `design`, or "" when it holds none.
std::string ValueOf(const Design& design, std::string_view key) {
  for (const design_file::DesignValue& value : design) {
    if (value.key == key) return value.value;
  }
  return "";
}

class MakerPlace : public MakerTest {
 protected:
  // Types `text` into the place field and waits for the list of towns.
  QAbstractItemModel* Offered(const QString& text) {
    Type("Place", text);
    QCompleter* completer = Find<QLineEdit>("Place")->findChild<QCompleter*>();
    EXPECT_NE(completer, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return completer->popup()->isVisible(); }, 20000));
    return completer->completionModel();
  }

  void ChooseFirst() {
    QCompleter* completer = Find<QLineEdit>("Place")->findChild<QCompleter*>();
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
  }
};

TEST_F(MakerPlace, StartsWithoutReadingTheGazetteer) {
  OpenWindow();
  QApplication::processEvents();
  EXPECT_FALSE(GazetteerLoaded());
}

TEST_F(MakerPlace, OffersTheTownsAsTheNameIsTypedAndFillsTheSiteOfTheOneChosen) {
  maker::MakerWindow& window = OpenWindow();
  window.show();
  QAbstractItemModel* towns = Offered(QStringLiteral("adel"));
  ASSERT_GE(towns->rowCount(), 2);
  EXPECT_EQ(towns->index(0, 0).data().toString(),
            QStringLiteral("Adelaide, South Australia, Australia"));
  EXPECT_EQ(towns->index(1, 0).data().toString(),
            QStringLiteral("Adelaide Hills, South Australia, Australia"));
  ChooseFirst();
  EXPECT_EQ(Find<QLineEdit>("Place")->text(), QStringLiteral("Adelaide, South Australia, Australia"));
  EXPECT_EQ(Find<QLineEdit>("Latitude")->text(), QStringLiteral("34.92866"));
  EXPECT_EQ(Find<QComboBox>("LatitudeSide")->currentText(), QStringLiteral("S"));
  EXPECT_EQ(Find<QLineEdit>("Longitude")->text(), QStringLiteral("138.59863"));
  EXPECT_EQ(Find<QComboBox>("LongitudeSide")->currentText(), QStringLiteral("E"));
  EXPECT_TRUE(window.Form().Valid());
  const Design design = window.Form().CurrentDesign();
  EXPECT_EQ(ValueOf(design, "lat"), "-34.92866");
  EXPECT_EQ(ValueOf(design, "long"), "-138.59863");
  EXPECT_EQ(ValueOf(design, "place"), "Adelaide, South Australia, Australia");
  EXPECT_EQ(ValueOf(design, "zone"), "Australia/Adelaide");
  EXPECT_EQ(ValueOf(design, "zone-offsets"), "+9:30,+10:30");

  // Typing over the town's name keeps its site and clock and drops its name.
  Offered(QStringLiteral("zür"));
  const Design typedOver = window.Form().CurrentDesign();
  EXPECT_EQ(ValueOf(typedOver, "lat"), "-34.92866");
  EXPECT_EQ(ValueOf(typedOver, "zone"), "Australia/Adelaide");
  EXPECT_EQ(ValueOf(typedOver, "place"), "");
}

TEST_F(MakerPlace, SaysWhenNoTownHasTheNameAndOffersTheNearest) {
  maker::MakerWindow& window = OpenWindow();
  window.show();
  Offered(QStringLiteral("adelaide"));
  ChooseFirst();
  Find<QCheckBox>("SummerTime")->setChecked(true);
  ASSERT_TRUE(window.Form().Valid());
  // A name misspelt after a town was chosen: said under the field, and the
  // form refused, so that Adelaide's site does not pass for Kathmandu's.
  QAbstractItemModel* nearest = Offered(QStringLiteral("Kathmadu"));
  const QString noMatch =
      QStringLiteral("no place matches \"Kathmadu\"; the nearest names: Kathmandu");
  QLabel* message = Find<QLabel>("PlaceMessage");
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->text(), noMatch);
  EXPECT_FALSE(window.Form().Valid());
  EXPECT_EQ(window.Form().Refusal("place"), noMatch);
  ASSERT_GE(nearest->rowCount(), 1);
  EXPECT_EQ(nearest->index(0, 0).data().toString(),
            QStringLiteral("Kathmandu, Bagmati Province, Nepal"));
  ChooseFirst();
  EXPECT_FALSE(message->isVisible());
  // Kathmandu keeps no summer time: Adelaide's is not kept for it.
  EXPECT_FALSE(Find<QCheckBox>("SummerTime")->isChecked());
  EXPECT_TRUE(window.Form().Valid());
  EXPECT_EQ(ValueOf(window.Form().CurrentDesign(), "zone"), "Asia/Kathmandu");

  // A name near none, then the field cleared: a design without a town.
  Type("Place", QStringLiteral("Qqqxzz"));
  EXPECT_EQ(message->text(), QStringLiteral("no place matches \"Qqqxzz\""));
  EXPECT_FALSE(window.Form().Valid());
  Type("Place", QString());
  EXPECT_FALSE(message->isVisible());
  EXPECT_TRUE(window.Form().Valid());
}

TEST_F(MakerPlace, ShowsADesignsPlaceAsItsLabelAndGivesItBack) {
  maker::MakerWindow& window = OpenWindow();
  const Design garden = {{"lat", "40"},          {"long", "-20"},  {"place", "Our garden"},
                         {"zone", "1"},          {"dst", "false"}, {"paper", "a4"},
                         {"eot-table", "false"}, {"dual-numerals", "false"}};
  window.Form().Show(garden);
  EXPECT_EQ(Find<QLineEdit>("Place")->text(), QStringLiteral("Our garden"));
  EXPECT_EQ(window.Form().CurrentDesign(), garden);
}

}  // namespace
