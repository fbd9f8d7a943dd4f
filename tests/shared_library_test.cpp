/*
 * Opens the C library by name and calls strlen through a pointer typed from its own declaration,
 * then checks that a missing library or symbol gives null and a Failure text that names it.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SharedLibrary, CallsAFunctionTypedFromItsHeader) {
  platform::SharedLibrary c("libc.so.6");
  ASSERT_TRUE(c.IsOpen()) << c.Failure();
  // decltype gives strlen's exact pointer type, so the call needs no cast.
  auto length = c.Function<decltype(&std::strlen)>("strlen");
  ASSERT_NE(length, nullptr) << c.Failure();
  EXPECT_EQ(length("nodus"), 5u);
}

TEST(SharedLibrary, SaysWhyALibraryOrAFunctionIsMissing) {
  platform::SharedLibrary missing("libzrd-no-such-library.so.0");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_NE(missing.Failure().find("libzrd-no-such-library.so.0"), std::string::npos);
  EXPECT_EQ(missing.Function<void (*)()>("anything"), nullptr);

  platform::SharedLibrary c("libc.so.6");
  EXPECT_EQ(c.Function<void (*)()>("zrd_no_such_function"), nullptr);
  EXPECT_NE(c.Failure().find("zrd_no_such_function"), std::string::npos);
}

}  // namespace
