#pragma once

#include <string>
#include <vector>

#include "design_file/design_document.h"

namespace options {

struct ParseState;

// What a design may hold, from the option table: every option marked
// InDesign::Yes under its long name, a flag as true or false, and each
// value checked as the tool checks it, refused in the tool's words: on its
// own, then beside the design's other values (a nodus against the
// gnomon's length). A value that clashes with one of the command line's is
// the command line's usage error.
const design_file::Vocabulary& DesignVocabulary();

// The command-line words that give a design's values, in its order: a
// flag's word when it is true, "--KEY=VALUE" for every other value.
std::vector<std::string> DesignWords(const design_file::Design& design);

// The design in `fileName` as the command-line words that give it, to
// stand before the command line's own, which then override them. A
// coordinate the command line gives in any form is left out, so that
// --lat-deg replaces the design's lat rather than clashing with it; so
// does a face: --facing or --tilt replaces the design's plane, --plane its
// facing and tilt. Throws
// design_file::DesignFileError, and UsageError for a design's coordinate
// with --locale-numbers, whose separator is not a design's ".".
std::vector<std::string> DesignArguments(const std::string& fileName,
                                         const ParseState& commandLine);

}  // namespace options
