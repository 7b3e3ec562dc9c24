// How the game begins, for the program and for the tools that run it.
#pragma once

namespace ink {

/// Reads the settings and assets and asks for the first scene. Throws a ContentError when they are faulty.
void start_game();

}  // namespace ink
