# A content root is a folder with "content", "baked" and "manifest" in it. Programs look for theirs in ../share, seen
# from their own folder, in the build tree and once installed alike.
add_subdirectory(tools/bake)
include(cmake/Bake.cmake)

function(inkbeast_content_root target name source)
  set(root ${CMAKE_BINARY_DIR}/share/${name})
  file(MAKE_DIRECTORY ${root}/baked)
  file(CREATE_LINK ${source} ${root}/content SYMBOLIC)
  inkbeast_bake(${target} ${source} ${root}/baked)

  # The game reads most files only when it needs them. By this list it notices a missing one as it starts.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.yaml)
  list(TRANSFORM files PREPEND content/)
  foreach(output IN LISTS ${target}_outputs)
    file(RELATIVE_PATH output ${root} ${output})
    list(APPEND files ${output})
  endforeach()
  list(JOIN files "\n" manifest)
  file(WRITE ${root}/manifest "${manifest}\n")
endfunction()

inkbeast_content_root(baked inkbeast ${PROJECT_SOURCE_DIR}/content)
inkbeast_content_root(baked_fixtures fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/content)

install(DIRECTORY content DESTINATION share/inkbeast FILES_MATCHING PATTERN "*.yaml")
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/inkbeast/baked DESTINATION share/inkbeast)
install(FILES ${CMAKE_BINARY_DIR}/share/inkbeast/manifest DESTINATION share/inkbeast)
