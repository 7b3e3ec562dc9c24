# Every library comes from the system; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(PNG REQUIRED)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(engine_libraries
  PkgConfig::SDL PNG::PNG box2d::box2d spdlog::spdlog yaml-cpp nlohmann_json::nlohmann_json ZLIB::ZLIB
  Threads::Threads)
find_file(INKBEAST_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lxgw-wenkai TTF REQUIRED)
find_file(INKBEAST_FALLBACK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
set(engine_definitions)
# The desktop-pet overlay on an X server.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xext)
  list(APPEND engine_libraries PkgConfig::X11)
  list(APPEND engine_definitions INKBEAST_X11)
endif()
set_source_files_properties(src/engine/ui/font.cpp PROPERTIES COMPILE_DEFINITIONS
  "INKBEAST_FONT=\"${INKBEAST_FONT}\";INKBEAST_FALLBACK_FONT=\"${INKBEAST_FALLBACK_FONT}\"")
