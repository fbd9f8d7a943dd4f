// The world's zones: tzdata's list read as it is written, the names offered
// for a mistyped one, and a name's two clocks as GLib reads them from the
// system's database, at fixed moments so that the answers stay put.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "zones/nearest_names.h"
#include "zones/zone_names.h"
#include "zones/zone_offsets.h"

namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;
using namespace std::chrono_literals;

TEST(ZoneNames, AreTheZonesAndLinksOfTheList) {
  const std::string list =
      "# version 2025b\n"
      "R NZ 1974 o - N Su>=1 2s 1 D\n"
      "Z Pacific/Auckland 11:39:4 - LMT 1868 N 2\n"
      "12 NZ NZ%sT\n"
      "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\n"
      "L Pacific/Auckland NZ\n"
      "L Asia/Kolkata Asia/Calcutta\n"
      "Z\tEurope/Paris 0:9:21 - LMT 1891 Mar 16\n";
  EXPECT_EQ(zones::ReadZoneNames(list),
            (std::vector<std::string>{"Asia/Calcutta", "Asia/Kolkata", "Europe/Paris", "NZ",
                                      "Pacific/Auckland"}));
}

TEST(ZoneNames, ComeFromTheSystemsList) {
  const std::vector<std::string>& names = zones::ZoneNames();
  for (const char* name : {"Asia/Kolkata", "Europe/Paris", "America/St_Johns",
                           "Australia/Lord_Howe", "Asia/Calcutta", "UTC"}) {
    EXPECT_TRUE(zones::IsZoneName(name, names)) << name;
  }
  for (const char* name : {"Mars/Olympus", "UTC+3", "/usr/share/zoneinfo/UTC", "posix/UTC",
                           "europe/paris", "Asia/Kolkata "}) {
    EXPECT_FALSE(zones::IsZoneName(name, names)) << name;
  }
}

TEST(NearestNames, OfferTheNamesAFewEditsAway) {
  const std::vector<std::string>& names = zones::ZoneNames();
  struct Case {
    const char* query;
    std::vector<std::string> nearest;
  };
  const Case cases[] = {
      {"Europe/Pari", {"Europe/Paris"}},
      {"europe/paris", {"Europe/Paris"}},
      {"Kolkata", {"Asia/Kolkata"}},
      {"America/St_Jons", {"America/St_Johns"}},
      {"Mars/Olympus", {}},
      {"lat", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(zones::NearestNames(c.query, names), c.nearest) << c.query;
}

// From the start of 2026.
constexpr sys_seconds kFrom{sys_days{2026y / 1 / 1}};

TEST(ZoneOffsets, AreTheLowerAndHigherOffsetsOfTheYear) {
  struct Case {
    const char* name;
    zones::ZoneOffsets offsets;
  };
  const Case cases[] = {
      {"Asia/Kolkata", {330, 330}},
      {"Asia/Kathmandu", {345, 345}},
      {"America/St_Johns", {-210, -150}},
      {"Australia/Adelaide", {570, 630}},
      // Half an hour of summer time.
      {"Australia/Lord_Howe", {630, 660}},
      {"Pacific/Chatham", {765, 825}},
      {"Europe/Paris", {60, 120}},
      // The database marks Dublin's winter as its daylight saving time, and
      // Casablanca's Ramadan hour: the offsets still give winter as standard
      // in Dublin; Casablanca keeps UTC+1 all but five weeks of the year.
      {"Europe/Dublin", {0, 60}},
      {"Africa/Casablanca", {60, 0}},
      {"Atlantic/Reykjavik", {0, 0}},
      {"Pacific/Kiritimati", {840, 840}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zones::ZoneOffsetsOf(c.name, kFrom), c.offsets) << c.name;
  }
}

// Whatever the month a run starts in, the twelve months from it give a
// zone the same two clocks: the one it keeps more than three quarters of
// them first (Casablanca's UTC+1, the hour behind only about Ramadan),
// else the lower.
TEST(ZoneOffsets, AreTheSameFromEveryMonthOfTheYear) {
  using std::chrono::month;
  using std::chrono::year;
  struct Case {
    const char* name;
    zones::ZoneOffsets offsets;
  };
  const Case cases[] = {
      {"Africa/Casablanca", {60, 0}},
      {"Europe/Dublin", {0, 60}},
      {"Europe/Paris", {60, 120}},
      {"America/New_York", {-300, -240}},
      {"Australia/Sydney", {600, 660}},
  };
  for (const Case& c : cases) {
    for (int y = 2026; y <= 2030; y += 4) {
      for (unsigned m = 1; m <= 12; ++m) {
        const sys_seconds from{sys_days{year{y} / month{m} / 1}};
        EXPECT_EQ(zones::ZoneOffsetsOf(c.name, from), c.offsets) << c.name << " " << y << "-" << m;
      }
    }
  }
}

// Mexico City kept summer time until October 2022: the year read is the one
// from the moment given.
TEST(ZoneOffsets, AreThoseOfTheTwelveMonthsFromTheMomentGiven) {
  const zones::ZoneOffsets before =
      zones::ZoneOffsetsOf("America/Mexico_City", sys_seconds{sys_days{2021y / 6 / 1}});
  EXPECT_EQ(before, (zones::ZoneOffsets{-360, -300}));
  EXPECT_EQ(zones::ZoneOffsetsOf("America/Mexico_City", kFrom), (zones::ZoneOffsets{-360, -360}));
}

// A clock reading is placed by the zone's rules for its own day, the clocks'
// changes included: Paris in 2026 went to summer time at 02:00 on 29 March
// and back at 03:00 on 25 October.
TEST(ZoneOffsets, AtAClockReadingAreThatDaysOwn) {
  using std::chrono::local_days;
  using std::chrono::local_seconds;
  struct Case {
    const char* name;
    local_seconds clock;
    int minutes;
  };
  const Case cases[] = {
      {"Europe/Paris", local_days{2026y / 1 / 15} + 12h, 60},
      {"Europe/Paris", local_days{2026y / 7 / 1} + 12h, 120},
      {"Europe/Paris", local_days{2026y / 3 / 29} + 1h + 59min, 60},
      {"Europe/Paris", local_days{2026y / 3 / 29} + 3h, 120},
      {"Europe/Paris", local_days{2026y / 10 / 25} + 2h + 30min, 60},
      {"Australia/Lord_Howe", local_days{2026y / 1 / 15} + 12h, 660},
      {"Australia/Lord_Howe", local_days{2026y / 7 / 1} + 12h, 630},
      {"Asia/Kathmandu", local_days{2026y / 7 / 1} + 12h, 345},
      {"America/St_Johns", local_days{2026y / 1 / 15} + 12h, -210},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zones::ZoneOffsetAtClockTime(c.name, c.clock), c.minutes)
        << c.name << " " << c.clock.time_since_epoch().count();
  }
}

}  // namespace
