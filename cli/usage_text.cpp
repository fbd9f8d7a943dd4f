/*
 * Builds the --help, --version and try-help texts. HelpText writes fixed usage lines, then walks
 * kGroups in order. For each group it prints the option table's rows of that group through
 * OptionHelp, which lays each option's help beside or below its label at fixed columns, and it
 * ends each group with that group's note. The exit-status summary closes the text.
 */
#include "cli/usage_text.h"

#include <string_view>

#include "cli/version.h"
#include "options/options.h"

namespace cli {

using options::OptionGroup;
using options::OptionRow;
using options::OptionTable;

namespace {

// Where a help line's text begins, and where its continuation lines begin.
constexpr std::size_t kTextColumn = 28;
// Continuation lines sit two columns further in than the first help line.
constexpr std::size_t kContinuationColumn = 30;

// The titled groups of options, each followed by its closing note.
struct HelpGroup {
  OptionGroup group;
  const char* title;
  const char* note;
};

// This order is the order of sections in --help; a row whose group is not listed here is never
// printed. Program has no title, so its rows follow only a blank line.
constexpr HelpGroup kGroups[] = {
    {OptionGroup::Design, "Design:", ""},
    {OptionGroup::Site, "Site:",
     "West and north are positive; a '-' in the degrees makes a value east or south.\n"
     "A coordinate not given at all is 51:32:0 (latitude) or 0:0:0 (longitude);\n"
     "the parts of a given coordinate that are left out are 0. Numbers use '.' as\n"
     "their decimal point, whatever the locale, unless --locale-numbers is given.\n"},
    {OptionGroup::Time, "Time:", ""},
    {OptionGroup::Output, "Output:", ""},
    {OptionGroup::DialMaker, "For dial makers:", ""},
    {OptionGroup::WallBearing, "A wall's bearing from one shadow:",
     "An hour wrong on the clock is about 15 degrees wrong on the wall.\n"},
    {OptionGroup::Program, nullptr, ""},
};

// "  -o FILE", "  -v, --verbose" and "      --lat=DEGREES": long names line
// up whether or not a letter comes first.
std::string OptionColumn(const OptionRow& row) {
  // Six spaces take the place of "-x, " after the two-space indent.
  return (row.letter != 0 ? "  " : "      ") + OptionLabel(row);
}

// One option's lines: its help beside it, or below it when the option
// leaves no room.
std::string OptionHelp(const OptionRow& row) {
  std::string text;
  std::string line = OptionColumn(row);
  std::size_t column = kTextColumn;
  // Two spaces must separate label and help: a 26-character label still fits, while a 27-character
  // one goes on its own line and the help starts below it at column 30.
  if (line.size() + 2 > kTextColumn) {
    text = line + "\n";
    line.clear();
    column = kContinuationColumn;
  }
  std::string_view lines = row.help;
  for (;;) {
    const std::size_t end = lines.find('\n');
    // Pads with spaces up to the column; the check above keeps the label shorter than the column,
    // so this never cuts it.
    line.resize(column, ' ');
    line += lines.substr(0, end);
    text += line + "\n";
    if (end == std::string_view::npos) return text;
    // Each '\n' in the help starts a further line at the continuation column.
    lines.remove_prefix(end + 1);
    line.clear();
    column = kContinuationColumn;
  }
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: ziradadozo-rezudor-dxf [OPTION]... -o FILE\n"
      "  or:  ziradadozo-rezudor-dxf [OPTION]... --svg=FILE\n"
      "  or:  ziradadozo-rezudor-dxf [OPTION]... --pdf=FILE\n"
      "  or:  ziradadozo-rezudor-dxf [OPTION]... --points-csv=FILE\n"
      "  or:  ziradadozo-rezudor-dxf [OPTION]... --eot-csv\n"
      "  or:  ziradadozo-rezudor-dxf [OPTION]... --bearing-from-shadow=ANGLE --at=TIME\n"
      "Write the DXF drawing of a sundial for one site, on a level plate or on any\n"
      "wall or slope, its picture as SVG at true size, a PDF template to print at\n"
      "true size, the table of its points as CSV, or any of them together; all\n"
      "are written, or none. A FILE of - is standard output (for one of them).\n"
      "Or print the bearing a wall faces, from one shadow.\n";
  for (const HelpGroup& group : kGroups) {
    text += "\n";
    if (group.title != nullptr) text += std::string(group.title) + "\n";
    for (const OptionRow& row : OptionTable()) {
      if (row.group == group.group) text += OptionHelp(row);
    }
    text += group.note;
  }
  return text +
         "\n"
         "Exit status:\n"
         " 0  the drawing, or the wall's bearing, was written\n"
         " 1  the design was rejected or failed; the reason goes to standard error\n"
         " 2  the command line was not understood\n";
}

std::string VersionText() {
  // ZRD_VERSION is joined with the surrounding literals, so it has to be a string literal.
  return "ziradadozo-rezudor-dxf " ZRD_VERSION
         "\n"
         "Copyright (C) 2026 the Ziradadozo Rezudor Design authors.\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string TryHelpText() { return "Try 'ziradadozo-rezudor-dxf --help' for more information.\n"; }

}  // namespace cli
