#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "temp_folder.h"

// What one run of the command-line tool did.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted.append("'\\''");
    else quoted.push_back(c);
  }
  quoted.push_back('\'');
  return quoted;
}

// The command-line tool: as built, or the copy that ZRD_CLI_PATH in the
// environment names (tests/run-unprivileged.sh makes one that an
// unprivileged user may reach).
inline std::string ToolPath() {
  const char* copy = std::getenv("ZRD_CLI_PATH");
  return copy != nullptr && *copy != '\0' ? copy : ZRD_CLI_PATH;
}

// Runs the built ziradadozo-rezudor-dxf with `args` under `locale`,
// capturing standard error; the shell text `stdoutRedirection` sends
// standard output elsewhere (">/dev/full", ">&-" to close it). `wrapper`,
// a shell text, runs the tool under another program (strace).
inline ToolRun RunToolRedirected(const std::vector<std::string>& args,
                                 const std::string& stdoutRedirection,
                                 const std::string& locale = "C", const std::string& wrapper = "") {
  TempFolder streams;
  std::string command = std::string("LC_ALL=") + ShellQuoted(locale) + " " + wrapper + " " +
                        ShellQuoted(ToolPath());
  for (const std::string& arg : args) command.append(" ").append(ShellQuoted(arg));
  command.append(" ").append(stdoutRedirection);
  command.append(" 2>").append(streams.File("err")).append(" </dev/null");
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFile(streams.File("err"));
  return run;
}

// Runs the built ziradadozo-rezudor-dxf with `args`, under `locale` when one
// is given, capturing both output streams; standard output goes to
// `stdoutPath` instead when one is given.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& locale = "C",
                       const std::string& stdoutPath = "") {
  TempFolder streams;
  const std::string out = stdoutPath.empty() ? streams.File("out") : stdoutPath;
  ToolRun run = RunToolRedirected(args, std::string(">").append(ShellQuoted(out)), locale);
  run.out = ReadFile(streams.File("out"));
  return run;
}
