# Debug information as each build needs it. The optimised build (default
# preset) keeps full debug information for the program and its libraries; the
# test programs, benchmarks and build tools there carry line tables and function
# names only (-g1): enough for a backtrace with file and line, and a third less
# compile time than -g. The sanitizer build (Debug) keeps full -g everywhere,
# for its stack traces and for a debugger on what it finds.
#
# tsq_line_tables_only() applies to the targets of the calling folder and the
# folders below it.
macro(tsq_line_tables_only)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endmacro()
