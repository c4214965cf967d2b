# Builds the program as a new user's first build does (scripts/run): a fresh
# build tree, configured from the sources, and only the target `tessaric` built
# in it. The Xvfb tests start that tree's program, so that whatever it reads at
# run time and its target does not build shows as a fault there.
#
# cmake -DSOURCE_DIR=... -DTREE=... -DINITIAL_CACHE=... -DGENERATOR=... -DJOBS=...
#       -P build_program_alone.cmake
foreach(variable SOURCE_DIR TREE INITIAL_CACHE GENERATOR JOBS)
  if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
    message(FATAL_ERROR "build_program_alone: ${variable} is not given")
  endif()
endforeach()
# The tree is removed first; refuse anything but a folder of that name.
get_filename_component(name "${TREE}" NAME)
if(NOT name MATCHES "_program_alone$")
  message(FATAL_ERROR "build_program_alone: will not remove ${TREE}")
endif()

file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -C ${INITIAL_CACHE} -S ${SOURCE_DIR} -B ${TREE}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target tessaric -j ${JOBS} COMMAND_ERROR_IS_FATAL ANY)
