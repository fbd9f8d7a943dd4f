#include "platform/shared_library.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {

namespace {

std::string LoaderFailure(const char* fallback) {
  const char* words = dlerror();
  return words ? words : fallback;
}

}  // namespace

// RTLD_NODELETE: libraries built on GObject register their types for the
// life of the process and cannot be unloaded safely, so none is.
SharedLibrary::SharedLibrary(const std::string& soname)
    : handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (!handle_) failure_ = LoaderFailure("cannot open the library");
}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

std::string SharedLibrary::Path() const {
  link_map* map = nullptr;
  if (!handle_ || dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return {};
  return map->l_name;
}

void* SharedLibrary::Address(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address) failure_ = LoaderFailure("no such function");
  return address;
}

}  // namespace platform
