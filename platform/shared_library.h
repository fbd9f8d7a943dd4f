#pragma once

#include <string>

namespace platform {

// A system library opened only when a run needs it, so that a program's
// start-up does not pay for it otherwise. The functions are looked up by
// name and typed from the library's own header (`decltype(&function)`), so
// a call through them has the signature the header declares.
class SharedLibrary {
 public:
  // Opens `soname` (e.g. "libglib-2.0.so.0") by the system's search rules.
  explicit SharedLibrary(const std::string& soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool IsOpen() const { return handle_ != nullptr; }
  // Why the library could not be opened or a function not found: the
  // loader's own words.
  const std::string& Failure() const { return failure_; }
  // The file the loader opened for it, as found on its search path; empty
  // when the library is not open.
  std::string Path() const;

  // The function `name` as the pointer type `F`, or null (and Failure() says
  // why) when the library is not open or lacks it.
  template <typename F>
  F Function(const char* name) {
    return reinterpret_cast<F>(Address(name));
  }

 private:
  void* Address(const char* name);

  void* handle_ = nullptr;
  std::string failure_;
};

}  // namespace platform
