# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCORE_DIR=<src/core> -P core-includes.cmake
# Fails when a file of the core library includes a Qt GUI or widget header, or
# reaches a project header outside the core by a relative path. The include
# roots keep project headers out; this catches Qt's own module-qualified
# headers (<QtGui/QColor>, <QtWidgets/...>), which the Qt include root would
# still find.
file(GLOB_RECURSE files "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp" "${CORE_DIR}/*.in")
set(bad "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "Qt(Gui|Widgets|Svg|PrintSupport|OpenGL)/"
           OR line MATCHES "<Q(Widget|Application|GuiApplication|Color|Image|Pixmap|Painter|Font|Palette|Icon)[>A-Za-z]"
           OR line MATCHES "\"\\.\\./")
            list(APPEND bad "${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(bad)
    list(JOIN bad "\n" bad)
    message(FATAL_ERROR "core files that name a GUI header or leave the core:\n${bad}")
endif()
list(LENGTH files count)
message(STATUS "${count} core files include no GUI or widget header")
