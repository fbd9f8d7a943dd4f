// Every test program keeps the programs' cache in a folder of its own,
// made before main and removed at its end, so that no test writes into the
// user's cache nor finds what another run left there.
#include <stdlib.h>

#include "temp_folder.h"

namespace {

struct CacheHome {
  CacheHome() { ::setenv("XDG_CACHE_HOME", folder.Path().c_str(), 1); }
  TempFolder folder;
};

const CacheHome kCacheHome;

}  // namespace
