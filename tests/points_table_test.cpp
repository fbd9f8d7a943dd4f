// The points table lists the very lines the drawing holds: the tool writes
// a DXF and the table in one run, and every hour line's ends and every
// vertex of a date line or an analemma must be a LINE entity of the DXF,
// piece by piece, in order.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/number_forms.h"
#include "points/points_table.h"
#include "run_tool.h"
#include "temp_folder.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// An entity of the DXF: a LINE with its coordinates as the file writes
// them, or a TEXT with its text.
struct DxfLine {
  std::string type;
  std::string layer;
  std::string x1, y1, x2, y2;
  std::string text;
};

std::vector<DxfLine> DxfLines(const std::string& dxf) {
  std::vector<std::string> lines = Split(dxf, '\n');
  // The DXF's lines end in CR LF.
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  std::vector<DxfLine> found;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string code = lines[i].substr(lines[i].find_first_not_of(' '));
    const std::string& value = lines[i + 1];
    if (code == "0") {
      found.push_back({value, "", "", "", "", "", ""});
      continue;
    }
    if (found.empty()) continue;
    DxfLine& entity = found.back();
    if (code == "8") entity.layer = value;
    if (code == "10") entity.x1 = value;
    if (code == "20") entity.y1 = value;
    if (code == "11") entity.x2 = value;
    if (code == "21") entity.y2 = value;
    if (code == "1") entity.text = value;
  }
  return found;
}

// The DXF's lines of one layer joined into chains, each line that starts
// where the one before it ended going on the same chain.
using Chain = std::vector<std::pair<std::string, std::string>>;
std::vector<Chain> DxfChains(const std::vector<DxfLine>& lines, const std::string& layer) {
  std::vector<Chain> chains;
  for (const DxfLine& line : lines) {
    if (line.type != "LINE" || line.layer != layer) continue;
    const std::pair<std::string, std::string> start{line.x1, line.y1};
    if (chains.empty() || chains.back().back() != start) chains.push_back({start});
    chains.back().push_back({line.x2, line.y2});
  }
  return chains;
}

struct Row {
  std::string element, name;
  int part;
  double x, y;
  std::string z;
};

double Number(const std::string& text) {
  double value = NAN;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << "'" << text << "'";
  // The shortest text that reads back as this double, and no other.
  EXPECT_EQ(points::ShortestNumber(value), text);
  return value;
}

std::vector<Row> CsvRows(const std::string& csv, const std::string& header) {
  std::vector<std::string> lines = Split(csv, '\n');
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), header);
  EXPECT_EQ(lines.back(), "") << "the table ends with a line end";
  EXPECT_EQ(csv.find('\r'), std::string::npos);
  std::vector<Row> rows;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string> fields = Split(lines[i], ',');
    EXPECT_EQ(fields.size(), 6u) << lines[i];
    if (fields.size() != 6) continue;
    rows.push_back({fields[0], fields[1], std::stoi(fields[2]), Number(fields[3]),
                    Number(fields[4]), fields[5]});
  }
  return rows;
}

// A line of the table, named: its pieces as the DXF would write them.
struct TableLine {
  std::string element, name;
  std::vector<Chain> pieces;
};

std::vector<TableLine> TableLines(const std::vector<Row>& rows) {
  std::vector<TableLine> lines;
  for (const Row& row : rows) {
    if (row.element != "hour" && row.element != "date" && row.element != "analemma") continue;
    EXPECT_EQ(row.z, "") << row.element << " " << row.name;
    if (lines.empty() || lines.back().element != row.element || lines.back().name != row.name) {
      lines.push_back({row.element, row.name, {}});
    }
    std::vector<Chain>& pieces = lines.back().pieces;
    EXPECT_TRUE(row.part == static_cast<int>(pieces.size()) ||
                row.part + 1 == static_cast<int>(pieces.size()))
        << row.element << " " << row.name << " part " << row.part;
    if (row.part == static_cast<int>(pieces.size())) pieces.emplace_back();
    pieces.back().push_back({dxf::FormatCoordinate(row.x), dxf::FormatCoordinate(row.y)});
  }
  return lines;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  double latitude;
  const char* unit;
  double scale;
  bool nodus;
};

const Case kCases[] = {
    {"default site", {}, 51 + 32.0 / 60, "", 1, false},
    {"every mark, thick style",
     {"--minutes=15", "--style-thickness=0.03", "--date-lines=months", "--analemma=hours"},
     51 + 32.0 / 60, "", 1, true},
    {"south, printed in mm",
     {"--lat=-33.9", "--long=-18.4", "--zone=2", "--date-lines=zodiac", "--analemma",
      "--gnomon-length=150mm"},
     -33.9, "_mm", 150, true},
    {"midnight sun, inches",
     {"--lat=75", "--minutes=30", "--date-lines=solstices", "--gnomon-length=4in",
      "--style-thickness=1mm"},
     75, "_in", 4, true},
};

TEST(PointsTable, ListsTheLinesTheDrawingHolds) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", folder.File("dial.dxf"), "--points-csv=" + folder.File("p.csv")});
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string unit = c.unit;
    const std::vector<Row> rows = CsvRows(ReadFile(folder.File("p.csv")),
                                          "element,name,part,x" + unit + ",y" + unit + ",z" + unit);
    const std::vector<DxfLine> dxf = DxfLines(ReadFile(folder.File("dial.dxf")));

    // The rows come grouped, in this order.
    const std::vector<std::string> order = {"plate", "center", "style", "nodus",
                                            "hour",  "date",   "analemma"};
    std::size_t group = 0;
    for (const Row& row : rows) {
      while (group < order.size() && order[group] != row.element) ++group;
      ASSERT_LT(group, order.size()) << row.element << " out of order";
    }

    // The plate's corners, the centre at the origin, the style rising from
    // it to the gnomon's far end over the plate's top edge.
    std::map<std::string, std::vector<Row>> parts;
    for (const Row& row : rows) parts[row.element].push_back(row);
    ASSERT_EQ(parts["plate"].size(), 4u);
    for (const Row& corner : parts["plate"]) {
      EXPECT_EQ(std::fabs(corner.x), 0.5 * c.scale);
      EXPECT_TRUE(corner.y == -0.25 * c.scale || corner.y == c.scale) << corner.y;
    }
    ASSERT_EQ(parts["center"].size(), 1u);
    EXPECT_EQ(parts["center"][0].x, 0);
    EXPECT_EQ(parts["center"][0].y, 0);
    ASSERT_EQ(parts["style"].size(), 2u);
    EXPECT_EQ(parts["style"][0].z, "0");
    EXPECT_EQ(parts["style"][1].y, c.scale);
    EXPECT_NEAR(Number(parts["style"][1].z), std::tan(std::fabs(c.latitude) * M_PI / 180) * c.scale,
                1e-12 * c.scale);
    EXPECT_EQ(parts["nodus"].size(), c.nodus ? 1u : 0u);

    // Each hour line is one piece (two under a thick style's noon) of two
    // ends, and a LINE of the drawing's own layer or the sub-hours'.
    std::set<std::pair<Chain::value_type, Chain::value_type>> drawn;
    for (const DxfLine& line : dxf) {
      if (line.type == "LINE" && (line.layer == "SUNDIAL" || line.layer == "MINUTES")) {
        drawn.insert({{line.x1, line.y1}, {line.x2, line.y2}});
      }
    }
    std::set<std::string> wholeHours;
    std::size_t subHourLines = 0;
    std::map<std::string, std::vector<Chain>> byElement;
    for (const TableLine& line : TableLines(rows)) {
      if (line.element != "hour") {
        byElement[line.element].insert(byElement[line.element].end(), line.pieces.begin(),
                                       line.pieces.end());
        continue;
      }
      ASSERT_EQ(line.name.size(), 5u);
      if (line.name.substr(3) == "00") wholeHours.insert(line.name);
      for (const Chain& piece : line.pieces) {
        ASSERT_EQ(piece.size(), 2u) << line.name;
        EXPECT_EQ(drawn.count({piece[0], piece[1]}), 1u) << line.name;
        if (line.name.substr(3) != "00") ++subHourLines;
      }
    }
    // As many as the angle table has rows.
    std::size_t tableRows = 0;
    for (const DxfLine& entity : dxf) {
      const std::size_t n = entity.text.size();
      if (entity.type == "TEXT" && n > 3 && (entity.text.substr(n - 3) == " am" || entity.text.substr(n - 3) == " pm")) {
        ++tableRows;
      }
    }
    EXPECT_EQ(wholeHours.size(), tableRows);
    EXPECT_EQ(subHourLines, DxfChains(dxf, "MINUTES").size());

    // The date lines are the DXF's, chain for chain; the analemmas are its
    // chains before the month ticks.
    EXPECT_EQ(byElement["date"], DxfChains(dxf, "DATES"));
    const std::vector<Chain> analemma = DxfChains(dxf, "ANALEMMA");
    const std::vector<Chain>& listed = byElement["analemma"];
    ASSERT_LE(listed.size(), analemma.size());
    EXPECT_EQ(listed, std::vector<Chain>(analemma.begin(), analemma.begin() + listed.size()));
    for (std::size_t i = listed.size(); i < analemma.size(); ++i) {
      EXPECT_EQ(analemma[i].size(), 2u) << "only the month ticks are left out";
    }
  }
}

// A wall's table is its drawing too: every hour line a LINE of the DXF, the
// date lines and the analemmas its chains, the centre where the style
// meets the face and the style's far end 1 above it (the wall's unit).
TEST(PointsTable, IsTheLinesOfAWallsDrawing) {
  TempFolder folder;
  const ToolRun run = RunTool({"--facing=200", "--tilt=70", "--minutes=30",
                               "--style-thickness=0.03", "--date-lines=months",
                               "--analemma=hours", "-o", folder.File("wall.dxf"),
                               "--points-csv=" + folder.File("wall.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Row> rows = CsvRows(ReadFile(folder.File("wall.csv")), "element,name,part,x,y,z");
  const std::vector<DxfLine> dxf = DxfLines(ReadFile(folder.File("wall.dxf")));

  std::map<std::string, std::vector<Row>> parts;
  for (const Row& row : rows) parts[row.element].push_back(row);
  ASSERT_EQ(parts["center"].size(), 1u);
  EXPECT_EQ(parts["center"][0].x, 0);
  EXPECT_EQ(parts["center"][0].y, 0);
  ASSERT_EQ(parts["style"].size(), 2u);
  EXPECT_EQ(Number(parts["style"][0].z), 0);
  EXPECT_NEAR(Number(parts["style"][1].z), 1, 1e-12);
  EXPECT_EQ(parts["nodus"].size(), 1u);

  std::set<std::pair<Chain::value_type, Chain::value_type>> drawn;
  for (const DxfLine& line : dxf) {
    if (line.type == "LINE" && (line.layer == "SUNDIAL" || line.layer == "MINUTES")) {
      drawn.insert({{line.x1, line.y1}, {line.x2, line.y2}});
    }
  }
  std::map<std::string, std::vector<Chain>> byElement;
  std::size_t hourPieces = 0;
  for (const TableLine& line : TableLines(rows)) {
    if (line.element != "hour") {
      byElement[line.element].insert(byElement[line.element].end(), line.pieces.begin(),
                                     line.pieces.end());
      continue;
    }
    for (const Chain& piece : line.pieces) {
      ASSERT_EQ(piece.size(), 2u) << line.name;
      EXPECT_EQ(drawn.count({piece[0], piece[1]}), 1u) << line.name;
      ++hourPieces;
    }
  }
  EXPECT_GT(hourPieces, 8u);
  EXPECT_EQ(byElement["date"], DxfChains(dxf, "DATES"));
  const std::vector<Chain> analemma = DxfChains(dxf, "ANALEMMA");
  const std::vector<Chain>& listed = byElement["analemma"];
  ASSERT_LE(listed.size(), analemma.size());
  EXPECT_EQ(listed, std::vector<Chain>(analemma.begin(), analemma.begin() + listed.size()));
}

}  // namespace

namespace {

const std::string kPrefix = "ziradadozo-rezudor-dxf: ";
const std::string kTryHelp = "Try 'ziradadozo-rezudor-dxf --help' for more information.\n";

// The table alone is a run of its own, and goes to standard output as the
// drawings do: once, and never under two names.
TEST(PointsTable, IsOneOutputOfTheRun) {
  TempFolder folder;
  const ToolRun alone = RunTool({"--points-csv=-"});
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_EQ(alone.out.rfind("element,name,part,x,y,z\nplate,,0,-0.5,-0.25,\n", 0), 0u);
  EXPECT_EQ(alone.err, "");

  const std::string same = folder.File("same");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--points-csv=-", "-o", "-"}, "-o and --points-csv cannot both be standard output"},
      {{"--points-csv=" + same, "--svg=" + same}, "--svg and --points-csv name the same file"},
      {{"--points-csv=-", "--eot-csv"}, "--eot-csv and --points-csv both write to standard output"},
      {{"--points-csv="}, "--points-csv needs a file name"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, kPrefix + c.message + "\n" + kTryHelp);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(folder.EntryCount(), 0u);
}

// A coordinate that comes out as minus zero is written 0: a wall in the
// south facing north-west by west has its style's foot at -0 depth.
TEST(PointsTable, WritesNoMinusZero) {
  const ToolRun run = RunTool({"--lat=-36", "--facing=321", "--points-csv=-"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\nstyle,,0,0,0,0\n"), std::string::npos) << run.out;
  for (const std::string& row : Split(run.out, '\n')) {
    for (const std::string& field : Split(row, ',')) EXPECT_NE(field, "-0") << row;
  }
}

}  // namespace
