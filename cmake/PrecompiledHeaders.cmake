# Precompiled headers: the standard library, GoogleTest and Qt headers are parsed once per
# target (or once per group of test programs) instead of once per source file. They only
# save time: every source still includes what it uses, and configuring with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds the same programs without them.

set(VORPANE_PCH_std <algorithm> <array> <cstdint> <cstdio> <functional> <map> <memory>
  <set> <string> <utility> <vector>)
set(VORPANE_PCH_files <filesystem> <fstream> <sstream>)
set(VORPANE_PCH_gtest <gtest/gtest.h> <gmock/gmock.h>)
set(VORPANE_PCH_qtgui <QByteArray> <QColor> <QDir> <QFile> <QFont> <QImage> <QPainter>
  <QPoint> <QRect> <QString>)
set(VORPANE_PCH_qtwidgets ${VORPANE_PCH_qtgui} <QApplication> <QFrame> <QLabel> <QMenu>
  <QMessageBox> <QMouseEvent> <QTimer> <QWidget>)
set(VORPANE_PCH_qttest <QtTest> <QSignalSpy> <QTemporaryDir>)

# vorpane_precompile(<target> <set>...): precompiles the named header sets (std, files,
# gtest, qtgui, qtwidgets, qttest) for target's C++ sources.
function(vorpane_precompile target)
  set(headers "")
  foreach(set IN LISTS ARGN)
    if(NOT DEFINED VORPANE_PCH_${set})
      message(FATAL_ERROR "vorpane_precompile(${target}): no header set '${set}'")
    endif()
    list(APPEND headers ${VORPANE_PCH_${set}})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# ccache caches the sources that use a precompiled header only when told that the
# header's macros and time stamps may be trusted, and (GCC) when the preprocessed text
# names the header. A ccache launcher therefore runs with that setting added to the
# user's own.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} --get-config sloppiness
                  OUTPUT_VARIABLE vorpane_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE vorpane_ccache_result)
  if(NOT vorpane_ccache_result EQUAL 0)
    set(vorpane_sloppiness "")
  endif()
  string(REPLACE "," ";" vorpane_sloppiness "${vorpane_sloppiness}")
  list(APPEND vorpane_sloppiness pch_defines time_macros)
  list(REMOVE_DUPLICATES vorpane_sloppiness)
  list(REMOVE_ITEM vorpane_sloppiness "")
  list(JOIN vorpane_sloppiness "," vorpane_sloppiness)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${vorpane_sloppiness} ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
endif()
