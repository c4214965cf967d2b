# Warnings for our own targets: -Wall -Wextra and a few that catch real faults.
add_library(tsq_warnings INTERFACE)
target_compile_options(tsq_warnings INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough)
