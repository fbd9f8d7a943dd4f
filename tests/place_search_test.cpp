// The place search on the system's gazetteer: each town found as a person
// there would type it, with the coordinates and zone they expect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "places/gazetteer.h"
#include "places/place_index.h"
#include "places/search_fold.h"

namespace {

using places::GazetteerIndex;
using places::Place;

// One expected answer for a query typed as a person would type it.
struct Town {
  const char* query;
  const char* name;
  const char* country;
  // Degrees north and east, as a map gives them.
  double latitude;
  // East is positive here, the opposite of the tool's --long, where Adelaide is given as
  // -138.59863.
  double longitude;
  const char* zone;
};

TEST(PlaceSearch, FindsEachTownAsAPersonThereTypesIt) {
  const Town towns[] = {
      {"Kathmandu", "Kathmandu", "Nepal", 27.7017, 85.3206, "Asia/Kathmandu"},
      {"Adelaide", "Adelaide", "Australia", -34.9287, 138.5986, "Australia/Adelaide"},
      {"St. John's", "St. John's", "Canada", 47.5649, -52.7093, "America/St_Johns"},
      {"St Johns, Newfoundland", "St. John's", "Canada", 47.5649, -52.7093, "America/St_Johns"},
      {"Kolkata", "Kolkata", "India", 22.5626, 88.3630, "Asia/Kolkata"},
      {"Reykjavík", "Reykjavik", "Iceland", 64.1355, -21.8954, "Atlantic/Reykjavik"},
      {"Zürich", "Zurich", "Switzerland", 47.3667, 8.55, "Europe/Zurich"},
      {"zurich", "Zurich", "Switzerland", 47.3667, 8.55, "Europe/Zurich"},
      {"Sao Paulo", "São Paulo", "Brazil", -23.5475, -46.6361, "America/Sao_Paulo"},
      {"SÃO PAULO", "São Paulo", "Brazil", -23.5475, -46.6361, "America/Sao_Paulo"},
      // The southern and the eastern hemisphere together.
      {"Wellington", "Wellington", "New Zealand", -41.2866, 174.7756, "Pacific/Auckland"},
      {"Portland, Maine", "Portland", "United States of America", 43.6574, -70.2589,
       "America/New_York"},
      {"Portland, Oregon", "Portland", "United States of America", 45.5235, -122.6762,
       "America/Los_Angeles"},
      // Letters that carry no separable accent, typed without it or with.
      {"Tromso", "Tromsø", "Norway", 69.6489, 18.9551, "Europe/Oslo"},
      {"Łódź", "Lodz", "Poland", 51.7706, 19.4739, "Europe/Warsaw"},
      // A country's ISO code; a region's code, tried before a country's.
      {"Paris, US", "Paris", "United States of America", 33.6609, -95.5555, "America/Chicago"},
      {"Paris, fr", "Paris", "France", 48.8534, 2.3488, "Europe/Paris"},
      {"Portland, US", "Portland", "United States of America", 45.5235, -122.6762,
       "America/Los_Angeles"},
      {"Portland, ME", "Portland", "United States of America", 43.6574, -70.2589,
       "America/New_York"},
      {"Podgorica, ME", "Podgorica", "Montenegro", 42.4411, 19.2636, "Europe/Podgorica"},
      {"Sydney, NSW", "Sydney", "Australia", -33.8678, 151.2073, "Australia/Sydney"},
      // Nothing but the beginning of a name: the most populous that has it.
      {"Kathm", "Kathmandu", "Nepal", 27.7017, 85.3206, "Asia/Kathmandu"},
  };
  for (const Town& town : towns) {
    SCOPED_TRACE(town.query);
    // Best gives a pointer into the index, or null when nothing matches.
    const Place* found = GazetteerIndex().Best(town.query);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, town.name);
    EXPECT_EQ(found->country, town.country);
    // Allowing 0.01 degrees, about a kilometre of latitude, lets Portland, Oregon match whether
    // its latitude reads 45.5234, as the tool lists it, or 45.5235.
    EXPECT_NEAR(found->latitude, town.latitude, 0.01);
    EXPECT_NEAR(found->longitude, town.longitude, 0.01);
    EXPECT_EQ(found->zone, town.zone);
  }
}

TEST(PlaceSearch, AnExactNameBeatsAMorePopulousTownThatBeginsWithIt) {
  // Porto Alegre has five times Porto's people; Porto is Porto.
  const Place* porto = GazetteerIndex().Best("porto");
  ASSERT_NE(porto, nullptr);
  EXPECT_EQ(porto->name, "Porto");
  EXPECT_EQ(porto->country, "Portugal");
  // "porto a" still finds Porto Alegre: a query may stop partway through a later word of a name.
  EXPECT_EQ(GazetteerIndex().Best("porto a")->name, "Porto Alegre");
}

TEST(PlaceSearch, ListsEveryTownThatBeginsWithTheQueryMostPopulousFirst) {
  const auto portlands = GazetteerIndex().Matches("Portland");
  ASSERT_GE(portlands.size(), 3u);
  // Pairs are checked as i and i + 1, so each row is compared with the next: populations must not
  // rise down the list, and every name must begin with the query.
  for (std::size_t i = 0; i + 1 < portlands.size(); ++i) {
    EXPECT_GE(portlands[i]->population, portlands[i + 1]->population);
    EXPECT_TRUE(portlands[i]->name.starts_with("Portland")) << portlands[i]->name;
  }
  EXPECT_EQ(portlands.front()->region, "Oregon");
  // The second argument caps the list, so three or more Portlands come back as two.
  EXPECT_EQ(GazetteerIndex().Matches("Portland", 2).size(), 2u);
  // A region in the query narrows the list to the one town in that region.
  const auto maine = GazetteerIndex().Matches("Portland, Maine");
  ASSERT_EQ(maine.size(), 1u);
  EXPECT_EQ(maine.front()->region, "State of Maine");
}

TEST(PlaceSearch, FindsNothingForANameNoTownHasAndOffersTheNearest) {
  // The four queries are a misspelled name, a known name with an unknown qualifier, punctuation
  // alone, and letters that begin no town's name.
  for (const char* query : {"Adelaidr", "Portland, Mars", "...", "zzzzqqq"}) {
    SCOPED_TRACE(query);
    EXPECT_EQ(GazetteerIndex().Best(query), nullptr);
    EXPECT_TRUE(GazetteerIndex().Matches(query).empty());
  }
  // The misspelled name is one edit from Adelaide, which comes first among at most three offered
  // names.
  const auto nearest = GazetteerIndex().NearestNames("Adelaidr", 3);
  ASSERT_FALSE(nearest.empty());
  EXPECT_EQ(nearest.front(), "Adelaide");
  // No name lies near zzzzqqq, so nothing is offered.
  EXPECT_TRUE(GazetteerIndex().NearestNames("zzzzqqq", 3).empty());
}

TEST(SearchFold, IgnoresCaseAccentsAndPunctuationOnBothSides) {
  const std::pair<const char*, const char*> same[] = {
      {"Zürich", "zurich"},       {"ZÜRICH", "zurich"},      {"São Paulo", "sao paulo"},
      {"München", "munchen"},     {"Straße", "strasse"},     {"St. John's", "st johns"},
      {"St John’s", "st johns"},  {"  Winston-Salem ", "winston salem"},
      {"Reykjavík", "reykjavik"}, {"Ｔｏｋｙｏ", "tokyo"},
      {"Tromsø", "tromso"},       {"ŁÓDŹ", "lodz"},          {"Ærøskøbing", "aeroskobing"},
      {"Œuvre", "oeuvre"},        {"Đakovo", "dakovo"},      {"Þórshöfn", "thorshofn"},
      {"Kırşehir", "kirsehir"},
  };
  // The folds go beyond stripping accents: ß becomes ss, Æ ae, Þ th, dotless ı i, full-width
  // letters plain ones, both apostrophes vanish, a hyphen becomes a space, and outer spaces are
  // trimmed.
  for (const auto& [text, folded] : same) EXPECT_EQ(places::SearchFold(text), folded) << text;
}

TEST(Gazetteer, SaysWhichLibraryIsMissing) {
  try {
    // Reading a library that does not exist must throw PlaceSearchFailure; returning normally
    // fails the test.
    places::ReadGazetteer("libzrd-no-such-gazetteer.so.0");
    FAIL() << "a missing library was read";
  } catch (const places::PlaceSearchFailure& failure) {
    // The message must say both that places cannot be searched and which library was missing.
    const std::string message = failure.what();
    EXPECT_NE(message.find("cannot search places"), std::string::npos) << message;
    EXPECT_NE(message.find("libzrd-no-such-gazetteer.so.0"), std::string::npos) << message;
  }
}

}  // namespace
