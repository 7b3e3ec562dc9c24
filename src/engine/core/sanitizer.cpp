#include "engine/core/sanitizer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

/// What the system's libraries keep until exit, by library. The game's own code has no suppression.
extern "C" const char* __lsan_default_suppressions() {
  // SDL's session-bus connection: the bus library keeps a buffer that it never hands back.
  return "leak:libdbus-1.so\n";
}

/// A quit with nothing to report says nothing.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace ink {

void keep_libraries_for_the_leak_check() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace ink
