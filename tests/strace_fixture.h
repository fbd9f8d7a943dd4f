#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// Tests that watch a save's system calls through strace. Where strace is
// missing or may not trace, they skip and say why; under CI (CI=true), which
// installs strace, that is a failure, so that no check of the saves goes
// quietly unrun.
class StraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0) return;
    const char* why =
        "strace is not installed or may not trace here (it needs ptrace); "
        "scripts/install-deps.sh installs it";
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::strcmp(ci, "true") == 0) GTEST_FAIL() << why << ", and CI must run these";
    GTEST_SKIP() << why;
  }
};
