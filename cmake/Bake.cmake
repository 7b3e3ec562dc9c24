# inkbeast_bake(<target> <content dir> <baked dir>)
#
# Adds a target that bakes every sheet, score and sound table of the content, one command a source, and
# leaves the files that it makes in <target>_outputs.
function(inkbeast_bake target content baked)
  get_filename_component(content "${content}" ABSOLUTE)
  get_filename_component(baked "${baked}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${content}"
    "${content}/art/*.svg" "${content}/art/*.seals.yaml" "${content}/art/*.gather.yaml" "${content}/music/*.abc"
    "${content}/sounds/*.yaml")

  set(all_outputs)
  set(sound_folders)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "(\\.seals|\\.gather)?\\.[a-z]+$" "" stem "${source}")
    set(stem "${baked}/${stem}")
    if(source MATCHES "^art/")
      set(outputs "${stem}.png" "${stem}.index")
    elseif(source MATCHES "^music/")
      set(outputs "${stem}.ogg")
    else()
      set(outputs "${stem}.stamp")
      list(APPEND sound_folders "${stem}")
    endif()
    # A gathered sheet reads other tables, and templates, which the baker lists as it bakes.
    set(depfile)
    set(listed)
    if(source MATCHES "\\.gather\\.yaml$")
      set(depfile "${CMAKE_CURRENT_BINARY_DIR}/bake-depends/${source}.d")
      set(listed DEPFILE "${depfile}")
    endif()
    add_custom_command(OUTPUT ${outputs}
      COMMAND bake "${content}/${source}" "${stem}" ${depfile}
      DEPENDS bake "${content}/${source}"
      ${listed}
      COMMENT "Baking ${source}"
      VERBATIM)
    list(APPEND all_outputs ${outputs})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${all_outputs})
  set(${target}_outputs ${all_outputs} PARENT_SCOPE)

  # Removing a source runs CMake again, and takes away what was baked from it.
  file(MAKE_DIRECTORY "${baked}")
  file(GLOB_RECURSE present "${baked}/art/*" "${baked}/music/*" "${baked}/sounds/*")
  foreach(file IN LISTS present)
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT file IN_LIST all_outputs AND NOT folder IN_LIST sound_folders)
      file(REMOVE "${file}")
    endif()
  endforeach()
endfunction()
