# AddressSanitizer + UndefinedBehaviorSanitizer for every target of the tree.
if(TSQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TSQ_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TSQ_FUZZ needs Clang (libFuzzer)")
endif()
