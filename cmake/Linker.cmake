# The linker: LLVM's lld (scripts/packages) links the test programs, each with
# its debug information, in less than half the time of GNU ld. A machine
# without it links with the compiler's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TSQ_LINKER_LLD)
if(TSQ_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()
