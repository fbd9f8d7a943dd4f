// Writes the tool's bash completion script, made from its option table, to
// the file named on the command line; the build installs what it writes.
#include <cstdio>
#include <exception>

#include "cli/bash_completion.h"
#include "platform/atomic_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  try {
    platform::ReplaceFileAtomically(argv[1], cli::BashCompletionScript());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
