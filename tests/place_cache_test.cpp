// The place index kept in the user's cache: read back only while it is
// whole and its gazetteer unchanged, and never a cause of anything a run
// says or writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "places/gazetteer.h"
#include "places/index_cache.h"
#include "places/place_index.h"
#include "run_tool.h"
#include "temp_folder.h"

namespace {

using places::Place;
using places::PlaceIndex;

// Tromsø, whose ø a query may type as "o", and Portland in the State of Maine, named by a region
// code in the first test: with only these two rows, any answer read back from the cache can only
// be one of them.
std::vector<Place> TwoTowns() {
  return {{"Tromsø", "Troms og Finnmark", "Norway", "Europe/Oslo", 69.6489, 18.9551, 52436, "NO"},
          {"Portland", "State of Maine", "United States of America", "America/New_York", 43.6574,
           -70.2589, 66881, "US"}};
}

// A stand-in for the gazetteer's library: only its file's stamp counts.
struct CachedTowns {
  // The library file is written before the cache because the cache is tied to that file's stamp;
  // the fault cases replace or remove it later to make the cache stale.
  CachedTowns() {
    WriteFile(library, "the gazetteer");
    places::WriteIndexCache(cache, PlaceIndex(TwoTowns()), library);
  }
  // The folder is declared first: members are initialised in declaration order, and the two paths
  // below call folder.File, so the folder must exist before they are set.
  TempFolder folder;
  std::string library = folder.File("libgazetteer.so.0");
  std::string cache = folder.File("cache/ziradadozo-rezudor/places.index");
};

TEST(PlaceCache, GivesBackTheIndexItKept) {
  const CachedTowns kept;
  // The read takes only the cache path, so the stamp it checks against must come from the cache
  // file itself.
  const std::optional<PlaceIndex> index = places::ReadIndexCache(kept.cache);
  ASSERT_TRUE(index.has_value());
  const Place* tromso = index->Best("Tromso");
  ASSERT_NE(tromso, nullptr);
  EXPECT_EQ(tromso->name, "Tromsø");
  EXPECT_EQ(tromso->countryCode, "NO");
  // The coordinates are compared exactly, so the cache must give back each double unchanged, not
  // rounded.
  EXPECT_EQ(tromso->latitude, 69.6489);
  EXPECT_EQ(tromso->longitude, 18.9551);
  EXPECT_EQ(tromso->population, 52436u);
  EXPECT_EQ(tromso->zone, "Europe/Oslo");
  // "ME" has to resolve to the State of Maine from the kept index alone, so the region codes come
  // back with the rows.
  const Place* portland = index->Best("Portland, ME");
  ASSERT_NE(portland, nullptr);
  EXPECT_EQ(portland->region, "State of Maine");
}

// Each fault gets a fresh CachedTowns, so no fault piles on an earlier one and each is the only
// thing wrong when the read is tried.
TEST(PlaceCache, IsIgnoredWhenTheGazetteerChangedOrTheFileIsDamaged) {
  const std::vector<std::pair<const char*, void (*)(const CachedTowns&)>> faults = {
      {"the gazetteer replaced",
       [](const CachedTowns& kept) { WriteFile(kept.library, "the gazetteer, updated"); }},
      {"the gazetteer removed",
       [](const CachedTowns& kept) { std::filesystem::remove(kept.library); }},
      {"a byte changed",
       [](const CachedTowns& kept) {
         std::string bytes = ReadFile(kept.cache);
         // XOR with 0x20 always changes the middle byte, so this is a one-byte change inside the
         // body, away from both ends of the file.
         bytes[bytes.size() / 2] ^= 0x20;
         WriteFile(kept.cache, bytes);
       }},
      {"cut short",
       [](const CachedTowns& kept) {
         const std::string bytes = ReadFile(kept.cache);
         // Only the last byte is dropped: a read that stops before the end of the data would miss
         // it.
         WriteFile(kept.cache, bytes.substr(0, bytes.size() - 1));
       }},
      {"empty", [](const CachedTowns& kept) { WriteFile(kept.cache, ""); }},
      {"a folder",
       [](const CachedTowns& kept) {
         // Here the cache path holds a directory, so opening it as a file fails rather than
         // reading nothing.
         std::filesystem::remove(kept.cache);
         std::filesystem::create_directory(kept.cache);
       }},
  };
  for (const auto& [fault, plant] : faults) {
    SCOPED_TRACE(fault);
    const CachedTowns kept;
    // This first read succeeds, so the failed read after plant comes from the fault and not from a
    // bad fixture.
    ASSERT_TRUE(places::ReadIndexCache(kept.cache).has_value());
    plant(kept);
    EXPECT_FALSE(places::ReadIndexCache(kept.cache).has_value());
  }
}

TEST(PlaceCache, IsNotWrittenWhereItCannotBeAndNothingIsSaid) {
  TempFolder folder;
  WriteFile(folder.File("a-file"), "");
  // The cache home is a regular file, so no folder can be made beneath it and the cache path
  // cannot be created.
  const std::string cache = places::IndexCacheFile(folder.File("a-file").c_str(), nullptr);
  places::WriteIndexCache(cache, PlaceIndex(TwoTowns()), folder.File("a-file"));
  EXPECT_FALSE(places::ReadIndexCache(cache).has_value());
  // One entry means the failed write left nothing beside a-file, and reaching this line means it
  // threw nothing.
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// The tool with its cache in `cacheHome`, what it drew as its output.
ToolRun PlaceRun(const std::string& cacheHome, const std::string& place) {
  TempFolder drawn;
  const std::string drawing = drawn.File("drawing");
  // The drawing path is shell-quoted so that the redirect sends the tool's standard output to one
  // file, whatever characters the temp path holds.
  const std::string toDrawing = std::string(">").append(ShellQuoted(drawing));
  ToolRun run = RunToolRedirected({"--place=" + place, "-o-"}, toDrawing, "C",
                                  "XDG_CACHE_HOME=" + ShellQuoted(cacheHome));
  // The tool wrote its drawing through "-o-" into the redirect, so out is read back from that
  // file.
  run.out = ReadFile(drawing);
  return run;
}

TEST(PlaceCache, LeavesWhatTheToolSaysAndDrawsAsItIs) {
  // One query carries a country code and one is a letter off Kathmandu; whatever each run does,
  // all four runs must agree.
  for (const std::string place : {"Paris, US", "Kathmadu"}) {
    SCOPED_TRACE(place);
    TempFolder home;
    const std::string cacheHome = home.File("cache");
    // The test finds the cache the same way the tool must when given XDG_CACHE_HOME, so the check
    // after the first run shows the tool wrote it there.
    const std::string cache = places::IndexCacheFile(cacheHome.c_str(), nullptr);
    const ToolRun cold = PlaceRun(cacheHome, place);
    ASSERT_TRUE(places::ReadIndexCache(cache).has_value());
    const ToolRun warm = PlaceRun(cacheHome, place);
    WriteFile(cache, "damaged");
    const ToolRun damaged = PlaceRun(cacheHome, place);
    // Made again in place of the damaged one.
    EXPECT_TRUE(places::ReadIndexCache(cache).has_value());
    WriteFile(home.File("a-file"), "");
    // A regular file used as the cache home means this run can neither read nor write a cache.
    const ToolRun unwritable = PlaceRun(home.File("a-file"), place);
    for (const ToolRun* run : {&warm, &damaged, &unwritable}) {
      EXPECT_EQ(run->exitCode, cold.exitCode);
      EXPECT_EQ(run->err, cold.err);
      EXPECT_EQ(run->out, cold.out);
    }
  }
}

TEST(PlaceCache, IsWhatTheToolSearches) {
  // A cache of the system's gazetteer that holds other towns: the tool
  // finds them, so it searched the cache and did not read the gazetteer.
  TempFolder home;
  // The cache is stamped against the system gazetteer's own file, so the tool takes it as current
  // even though it holds just two towns.
  places::WriteIndexCache(places::IndexCacheFile(home.Path().c_str(), nullptr),
                          PlaceIndex(TwoTowns()), places::GazetteerFile());
  const ToolRun run = PlaceRun(home.Path(), "Tromso");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const ToolRun elsewhere = PlaceRun(home.Path(), "Adelaide");
  // Exit code 1 is the tool's answer when no place matches, as for any unknown name.
  EXPECT_EQ(elsewhere.exitCode, 1);
  EXPECT_NE(elsewhere.err.find("no place matches \"Adelaide\""), std::string::npos)
      << elsewhere.err;
}

}  // namespace
