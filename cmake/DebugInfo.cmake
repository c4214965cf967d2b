# Debug information as each build needs it. The optimised build (default
# preset, RelWithDebInfo) carries line tables and function names only (-g1):
# enough for a backtrace with file and line, at a quarter less compile time
# than -g. The sanitizer build (Debug) keeps full -g, for its stack traces and
# for a debugger on what it finds: it is the build to debug in.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
