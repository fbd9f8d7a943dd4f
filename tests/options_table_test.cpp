// The option table against everything that lists the options: the parser,
// --help, the man page, the bash completion and the fuzzer's dictionary and
// seeds. Each must hold every option of the table and no other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/usage_text.h"
#include "options/options.h"
#include "run_tool.h"
#include "temp_folder.h"
#include "zones/zone_names.h"

namespace {

const std::string kSourceDir = ZRD_TEST_DATA "/../..";

std::set<std::string> Labels() {
  std::set<std::string> labels;
  for (const options::OptionRow& row : options::OptionTable()) {
    labels.insert(options::OptionLabel(row));
  }
  return labels;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::set<std::string> Words(std::string_view text) {
  std::set<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

// The refusal of `args`, or "" when they are accepted.
std::string Refusal(const std::vector<std::string>& args) {
  try {
    options::ParseOptions(args);
    return "";
  } catch (const options::UsageError& error) {
    return error.what();
  }
}

// What the bash completion offers for the last of `words`.
std::set<std::string> Completions(const std::vector<std::string>& words) {
  TempFolder folder;
  std::string script = "source " + ShellQuoted(ZRD_BASH_COMPLETION) +
                       "\ncompopt() { :; }\nCOMP_WORDS=(ziradadozo-rezudor-dxf";
  for (const std::string& word : words) script.append(" ").append(ShellQuoted(word));
  script +=
      ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n_ziradadozo_rezudor_dxf\n"
      "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  WriteFile(folder.File("complete.sh"), script);
  std::string command = "bash ";
  command.append(folder.File("complete.sh")).append(" >").append(folder.File("out"));
  command.append(" 2>&1");
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder.File("out"));
  return Words(ReadFile(folder.File("out")));
}

TEST(OptionTable, ParserTakesAValueExactlyWhereTheTableGivesOne) {
  for (const options::OptionRow& row : options::OptionTable()) {
    SCOPED_TRACE(options::OptionLabel(row));
    if (!row.name.empty()) {
      const std::string name = "--" + std::string(row.name);
      if (row.metavar.empty()) {
        EXPECT_EQ(Refusal({name + "=x"}), "option '" + name + "' doesn't allow an argument");
      } else if (!row.valueWhenLeftOut.empty()) {
        EXPECT_EQ(Refusal({name, "--svg=dial.svg"}), "");
      } else {
        EXPECT_EQ(Refusal({name}), "option '" + name + "' requires an argument");
      }
    }
    if (row.letter != 0) {
      const std::string letter(1, row.letter);
      if (row.metavar.empty()) {
        EXPECT_EQ(Refusal({"-" + letter, "--bogus"}), "unrecognized option '--bogus'");
      } else {
        EXPECT_EQ(Refusal({"-" + letter}), "option requires an argument -- '" + letter + "'");
      }
    }
  }
}

TEST(OptionTable, HelpListsEveryOption) {
  std::set<std::string> listed;
  for (const std::string& line : Lines(cli::HelpText())) {
    if (line.rfind("  -", 0) != 0 && line.rfind("      --", 0) != 0) continue;
    const std::size_t start = line.find('-');
    listed.insert(line.substr(start, line.find("  ", start) - start));
  }
  EXPECT_EQ(listed, Labels());
}

// help2man makes the page from --help: each option is a tagged paragraph,
// as is each exit status.
TEST(OptionTable, ManPageListsEveryOption) {
  const std::string page = ZRD_TOOL_MAN_PAGE;
  if (page.empty() || !std::filesystem::exists(page)) GTEST_SKIP() << "no man page built";
  TempFolder folder;
  const std::string command = "gzip -dc " + ShellQuoted(page) + " >" + folder.File("page");
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<std::string> lines = Lines(ReadFile(folder.File("page")));
  std::set<std::string> tags;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != ".TP") continue;
    std::string tag;
    const std::string& troff = lines[i + 1];
    for (std::size_t at = 0; at < troff.size(); ++at) {
      if (troff[at] != '\\') {
        tag += troff[at];
      } else if (troff.compare(at, 2, "\\-") == 0) {
        tag += '-';
        ++at;
      } else {
        // A font change such as \fB, or an italic correction \, or \/.
        at += troff.compare(at, 2, "\\f") == 0 ? 2 : 1;
      }
    }
    if (tag.rfind("-", 0) == 0) tags.insert(tag);
  }
  EXPECT_EQ(tags, Labels());
}

TEST(OptionTable, CompletionOffersEveryOption) {
  std::set<std::string> expected;
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.letter != 0) expected.insert(std::string("-") + row.letter);
    if (!row.name.empty()) {
      expected.insert("--" + std::string(row.name) + (row.metavar.empty() ? "" : "="));
      if (!row.valueWhenLeftOut.empty()) expected.insert("--" + std::string(row.name));
    }
  }
  EXPECT_EQ(Completions({"-"}), expected);
}

// A FILE is completed as a file name; other values as the table suggests,
// each of which the parser takes.
TEST(OptionTable, CompletionOffersEachOptionsValues) {
  TempFolder folder;
  WriteFile(folder.File("dial.dxf"), "");
  for (const options::OptionRow& row : options::OptionTable()) {
    if (row.metavar.empty()) continue;
    SCOPED_TRACE(options::OptionLabel(row));
    const std::string option =
        row.name.empty() ? std::string("-") + row.letter : "--" + std::string(row.name);
    const bool file = row.metavar == "FILE";
    std::set<std::string> expected =
        file ? std::set<std::string>{folder.File("dial.dxf")} : Words(row.suggestions);
    if (!row.suggestionsCommand.empty()) {
      // The system's zone names, less those --zone refuses: each is taken.
      for (const std::string& name : zones::ZoneNames()) {
        if (name.find("GMT+") == std::string::npos && name.find("GMT-") == std::string::npos) {
          expected.insert(name);
        }
      }
      EXPECT_GT(expected.size(), 400u);
    }
    const std::string start = file ? folder.File("di") : "";
    EXPECT_EQ(Completions({option, start}), expected);
    if (!row.name.empty()) {
      // Bash splits "--svg=x" into "--svg", "=" and "x".
      EXPECT_EQ(Completions({option, "=", start}), expected);
    }
    // A size of the analemmatic dial is taken on that dial.
    const bool sizesAnalemmatic = row.name == "ellipse-width" || row.name == "person-height";
    for (const std::string& value : expected) {
      if (file) continue;
      std::vector<std::string> args = {option + "=" + value, "--svg=dial.svg"};
      if (sizesAnalemmatic) args.push_back("--dial=analemmatic");
      EXPECT_EQ(Refusal(args), "") << value;
    }
  }
}

std::vector<std::string> Arguments(const std::string& seed) {
  std::vector<std::string> args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = seed.find('\0', start);
    args.push_back(seed.substr(start, end - start));
    if (end == std::string::npos) return args;
    start = end + 1;
  }
}

bool Names(const std::string& arg, const options::OptionRow& row) {
  if (row.letter != 0 && arg == std::string("-") + row.letter) return true;
  const std::string name = "--" + std::string(row.name);
  return !row.name.empty() && (arg == name || arg.rfind(name + "=", 0) == 0);
}

// The dictionary has every option's name, and the seeds, each a command
// line the parser takes, use every option, so that a short run reaches all.
// The fuzzer runs in the source folder, where the seeds' designs lie.
TEST(OptionTable, FuzzerDictionaryAndSeedsHoldEveryOption) {
  const std::filesystem::path testFolder = std::filesystem::current_path();
  std::filesystem::current_path(kSourceDir);
  const std::string dictionary = ReadFile("fuzz/dictionaries/options.dict");
  std::vector<std::vector<std::string>> seeds;
  const std::string seedFolder = "fuzz/corpus/options";
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder)) {
    seeds.push_back(Arguments(ReadFile(entry.path())));
    EXPECT_EQ(Refusal(seeds.back()), "") << entry.path();
  }
  for (const options::OptionRow& row : options::OptionTable()) {
    SCOPED_TRACE(options::OptionLabel(row));
    const std::string word = row.name.empty() ? std::string("-") + row.letter
                             : row.metavar.empty() ? "--" + std::string(row.name)
                                                    : "--" + std::string(row.name) + "=";
    EXPECT_NE(dictionary.find("\"" + word + "\""), std::string::npos);
    bool used = false;
    for (const std::vector<std::string>& seed : seeds) {
      for (const std::string& arg : seed) used = used || Names(arg, row);
    }
    EXPECT_TRUE(used);
  }
  std::filesystem::current_path(testFolder);
}

}  // namespace
