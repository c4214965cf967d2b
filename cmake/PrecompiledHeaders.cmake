# Precompiled headers for Clang (the sanitizer preset): the standard library,
# Qt and GoogleTest are parsed once per target instead of once per source.
# Parsing them is most of a source's compile time: a test source that took
# 7.5 processor seconds takes 4 with them.
#
# GCC (the default preset) compiles without: its precompiled header of the
# same headers is 90 to 190 MB, restored in full at every compile, and that
# cost as much system time as it saved in parsing.
#
# tsq_precompile_headers(<target> [QT] [TESTS]) gives <target> a precompiled
# header of the standard headers our sources use most; with QT also Qt's
# (only for targets that link tsq_qt: Qt stays private to the window layer, and
# a layer that cannot include Qt must not see it through its precompiled
# header either); with TESTS also GoogleTest's and GoogleMock's. Only system
# headers go in: our own headers would let a source compile without including
# what it uses, and the include checks would no longer see the includes.
set(TSQ_PCH_STANDARD
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <optional> <string> <string_view> <utility> <vector>)
set(TSQ_PCH_QT <QApplication> <QCoreApplication> <QEvent> <QImage> <QPainter> <QPoint> <QRect> <QString> <QWidget>)
set(TSQ_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

function(tsq_precompile_headers target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 PCH "QT;TESTS" "" "")
  set(headers ${TSQ_PCH_STANDARD})
  if(PCH_QT)
    list(APPEND headers ${TSQ_PCH_QT})
  endif()
  if(PCH_TESTS)
    list(APPEND headers ${TSQ_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # A source compiled with options of its own (the fuzz targets' coverage,
  # -fsanitize=fuzzer-no-link) cannot use the target's precompiled header:
  # Clang refuses it. Its options are set later in the folder, so look at the end.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL tsq_skip_precompiled_headers_of_own_options [[${target}]])")
endfunction()

function(tsq_skip_precompiled_headers_of_own_options target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(options)
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
