# Each library exports only its own folder, so that a layer cannot include a
# header of one above it: such an include fails to compile.
#
# tsq_export_includes(<target> [PREFIX <folder>] <path>...) makes
# build/<preset>/include/<target>/ a folder of symbolic links, one per path and
# named like it, and that folder the target's PUBLIC include directory.
# Includes keep their spelling: a link "win" to src/platform/win serves
# #include "win/gdi.h". A path may be a single header (sondrik.h) when the rest
# of its folder is private. With PREFIX the links lie in that sub-folder, so
# that a library can export some headers of a folder another library shares
# ("frame/globals.h" without "frame/app.h").
function(tsq_export_includes target)
  cmake_parse_arguments(PARSE_ARGV 1 EXPORT "" "PREFIX" "")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Links of an earlier configuration go; removing a link never touches what
  # it points to.
  file(REMOVE_RECURSE ${root})
  set(folder ${root})
  if(EXPORT_PREFIX)
    set(folder ${root}/${EXPORT_PREFIX})
  endif()
  file(MAKE_DIRECTORY ${folder})
  foreach(path IN LISTS EXPORT_UNPARSED_ARGUMENTS)
    cmake_path(GET path FILENAME name)
    # Relative, so that the checkout with its build tree may move.
    file(RELATIVE_PATH relative ${folder} ${path})
    file(CREATE_LINK ${relative} ${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
