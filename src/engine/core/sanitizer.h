// What the sanitizer build needs of the program: nothing at all in other builds.
#pragma once

namespace ink {

/// Keeps every library that is loaded now mapped until the process ends. The leak check runs at exit, after SDL has
/// unloaded its graphics and system libraries; a library that is still mapped can be named in a suppression, one that
/// is gone shows as an unknown module that nothing can name.
void keep_libraries_for_the_leak_check();

}  // namespace ink
