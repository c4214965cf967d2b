# Each library exports only its own folder, so that a layer cannot include a
# header of one above it: such an include fails to compile.
#
# tsq_export_includes(<target> <path>...) makes build/<preset>/include/<target>/
# a folder of symbolic links, one per path and named like it, and that folder
# the target's PUBLIC include directory. Includes keep their spelling: a link
# "win" to src/platform/win serves #include "win/gdi.h". A path may be a single
# header (sondrik.h) when the rest of its folder is private.
function(tsq_export_includes target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Links of an earlier configuration go; removing a link never touches what
  # it points to.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(path IN LISTS ARGN)
    cmake_path(GET path FILENAME name)
    # Relative, so that the checkout with its build tree may move.
    file(RELATIVE_PATH relative ${root} ${path})
    file(CREATE_LINK ${relative} ${root}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
