# Precompiled headers: the standard library, GoogleTest and Qt headers are parsed once
# for many sources instead of once per source. They only save time: every source still
# includes what it uses, and -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds the same
# programs without them.
#
# A precompiled header serves only sources compiled with the flags it was made with.
# Targets whose flags match share one (vorpane_share_pch), made by an otherwise empty
# host library: the plain libraries, and the Qt widget libraries (all Qt code compiles
# with -fPIC). A program of many QtTest classes makes its own (vorpane_precompile):
# QtTest's headers read the program's own build folder macro.
#
# The Qt header costs more to make than one source saves but pays back over many
# (scripts/build-times measures it); the GoogleTest headers save less than they cost to
# make, so the GoogleTest programs have none, and neither has the QtGui-only code.

set(VORPANE_PCH_std <algorithm> <array> <cstdint> <cstdio> <functional> <map> <memory>
  <set> <string> <utility> <vector>)
set(VORPANE_PCH_files <filesystem> <fstream> <sstream>)
set(VORPANE_PCH_qtgui <QByteArray> <QColor> <QDir> <QFile> <QFont> <QImage> <QPainter>
  <QPoint> <QRect> <QString>)
set(VORPANE_PCH_qtwidgets ${VORPANE_PCH_qtgui} <QApplication> <QFrame> <QLabel> <QMenu>
  <QMessageBox> <QMouseEvent> <QTimer> <QWidget>)
set(VORPANE_PCH_qttest <QtTest> <QSignalSpy> <QTemporaryDir>)

# vorpane_precompile(<target> <set>...): a precompiled header of target's own from the
# named header sets (std, files, qtgui, qtwidgets, qttest).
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

# _vorpane_pch_host(<name> LIBRARIES <library>... SETS <set>...): the host of a shared
# precompiled header, compiled as its users are (the libraries bring their flags).
function(_vorpane_pch_host name)
  cmake_parse_arguments(ARG "" "" "LIBRARIES;SETS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Hosts the shared precompiled header '${name}'.\n")
  add_library(vorpane_pch_${name} OBJECT ${source})
  target_link_libraries(vorpane_pch_${name} PRIVATE ${ARG_LIBRARIES})
  vorpane_precompile(vorpane_pch_${name} ${ARG_SETS})
endfunction()

_vorpane_pch_host(plain SETS std files)
if(TARGET Qt6::Widgets)
  _vorpane_pch_host(qt LIBRARIES Qt6::Widgets SETS std qtwidgets)
endif()

# vorpane_share_pch(<target> <host>): target uses the shared precompiled header plain
# (the standard library) or qt (plus Qt widgets).
function(vorpane_share_pch target host)
  if(NOT TARGET vorpane_pch_${host})
    message(FATAL_ERROR "vorpane_share_pch(${target}): no shared header '${host}'")
  endif()
  target_precompile_headers(${target} REUSE_FROM vorpane_pch_${host})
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
