# Builds a small project again and again: what is baked must mirror the content as files and rows come and go.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/CMakeLists.txt "
  cmake_minimum_required(VERSION 3.25)
  project(follows NONE)
  add_executable(bake IMPORTED)
  set_target_properties(bake PROPERTIES IMPORTED_LOCATION \"${BAKE}\")
  include(\"${MODULE}\")
  inkbeast_bake(baked content baked)")

function(expect_baked)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE baked RELATIVE ${WORK}/build/baked ${WORK}/build/baked/*)
  if(NOT baked STREQUAL ARGN)
    message(FATAL_ERROR "expected ${ARGN}\nbut baked ${baked}")
  endif()
endfunction()

set(beep "{layers: [[0, 0, synth 0.1 sine 440]]}\n")
file(WRITE ${WORK}/content/sounds/kept.yaml "one: ${beep}two: ${beep}")
file(WRITE ${WORK}/content/sounds/lost.yaml "three: ${beep}")
execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${WORK} -B ${WORK}/build COMMAND_ERROR_IS_FATAL ANY)
expect_baked(sounds/kept.stamp sounds/kept/one.wav sounds/kept/two.wav sounds/lost.stamp sounds/lost/three.wav)

file(WRITE ${WORK}/content/sounds/kept.yaml "one: ${beep}")
file(REMOVE ${WORK}/content/sounds/lost.yaml)
file(WRITE ${WORK}/content/art/ui/icons.seals.yaml "fire: {frame: round, colour: ember, glyph: 火}")
expect_baked(art/ui/icons.index art/ui/icons.png sounds/kept.stamp sounds/kept/one.wav)

file(REMOVE ${WORK}/content/art/ui/icons.seals.yaml)
expect_baked(sounds/kept.stamp sounds/kept/one.wav)
