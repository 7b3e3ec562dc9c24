# A content root is a folder with "content" and "baked" in it. Programs look for theirs in ../share, seen from
# their own folder, in the build tree and once installed alike.
add_subdirectory(tools/bake)
include(cmake/Bake.cmake)

function(inkbeast_content_root target name source)
  set(root ${CMAKE_BINARY_DIR}/share/${name})
  file(MAKE_DIRECTORY ${root}/baked)
  file(CREATE_LINK ${source} ${root}/content SYMBOLIC)
  inkbeast_bake(${target} ${source} ${root}/baked)
endfunction()

inkbeast_content_root(baked inkbeast ${PROJECT_SOURCE_DIR}/content)
inkbeast_content_root(baked_fixtures fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/content)

install(DIRECTORY content DESTINATION share/inkbeast FILES_MATCHING PATTERN "*.yaml")
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/inkbeast/baked DESTINATION share/inkbeast)
