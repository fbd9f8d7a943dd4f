/*
 * Builds a bash completion script as text from the shared option table. BashCompletionScript walks
 * the rows once, joining every row's typed forms into one word list and adding a case arm for each
 * row that takes a value; the fixed head, the word-splitting step and the catch-all tail wrap
 * those pieces. The finished script completes option names from that list and, after an option
 * that takes a value, offers file names or suggested words.
 */
#include "cli/bash_completion.h"

#include <string_view>

#include "options/options.h"

namespace cli {

using options::OptionRow;
using options::OptionTable;

namespace {

// How the option is typed on the command line: "-o", "--zone=", "--dst",
// "--analemma --analemma=".
std::string TypedForms(const OptionRow& row) {
  std::string forms;
  if (row.letter != 0) forms.append("-").push_back(row.letter);
  if (!row.name.empty()) {
    if (!forms.empty()) forms.push_back(' ');
    forms.append("--").append(row.name);
    // An option whose value may be left out is offered both ways.
    if (!row.valueWhenLeftOut.empty()) forms.append(" --").append(row.name);
    // The trailing '=' is what lets the tail's compopt -o nospace keep the cursor right after it
    // when it is the only match.
    if (!row.metavar.empty()) forms.push_back('=');
  }
  return forms;
}

// The option's names as a case pattern: "-o", "--svg", "-v | --verbose".
std::string CasePattern(const OptionRow& row) {
  std::string pattern;
  if (row.letter != 0) pattern.append("-").push_back(row.letter);
  if (!row.name.empty()) {
    if (!pattern.empty()) pattern.append(" | ");
    pattern.append("--").append(row.name);
  }
  return pattern;
}

// Picks one arm by precedence: a FILE metavar gives file names, a suggestions command gives the
// fixed words plus that command's output at completion time, and plain suggestions give the fixed
// words alone.
std::string CaseArm(const OptionRow& row) {
  const std::string head = "    " + CasePattern(row) + ")\n";
  if (row.metavar == "FILE") {
    return head + "      compopt -o filenames\n      COMPREPLY=($(compgen -f -- \"$cur\"))\n      ;;\n";
  }
  if (!row.suggestionsCommand.empty()) {
    return head + "      COMPREPLY=($(compgen -W \"" + std::string(row.suggestions) + " $(" +
           std::string(row.suggestionsCommand) + ")\" -- \"$cur\"))\n      ;;\n";
  }
  if (!row.suggestions.empty()) {
    return head + "      COMPREPLY=($(compgen -W \"" + std::string(row.suggestions) +
           "\" -- \"$cur\"))\n      ;;\n";
  }
  // A value with nothing to suggest: offer no options in its place.
  return "    " + CasePattern(row) + ") ;;\n";
}

constexpr std::string_view kHead = R"(# Bash completion for ziradadozo-rezudor-dxf, made from its option table:
# its options, the values some of them suggest, and file names after each
# option that names a FILE.
_ziradadozo_rezudor_dxf() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
)";

constexpr std::string_view kSplitWords = R"(
  # Bash splits "--zone=-5" into "--zone", "=" and "-5".
  if [[ $cur == = ]]; then
    cur=""
  elif [[ $prev == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD-2]}
  elif [[ $cur == --*=* ]]; then
    prev=${cur%%=*}
    cur=${cur#*=}
  fi

  COMPREPLY=()
  case $prev in
)";

constexpr std::string_view kTail = R"(    *)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
      fi
      ;;
  esac
}
complete -F _ziradadozo_rezudor_dxf ziradadozo-rezudor-dxf
)";

}  // namespace

std::string BashCompletionScript() {
  std::string options;
  std::string arms;
  for (const OptionRow& row : OptionTable()) {
    if (!options.empty()) options.push_back(' ');
    options += TypedForms(row);
    // Only options taking a value get an arm; after any other option $prev falls to the tail's *)
    // arm, which offers option names.
    if (!row.metavar.empty()) arms += CaseArm(row);
  }
  std::string script(kHead);
  script.append("  local options=\"").append(options).append("\"\n");
  script.append(kSplitWords).append(arms).append(kTail);
  return script;
}

}  // namespace cli
