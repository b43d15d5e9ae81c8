# SPDX-License-Identifier: GPL-3.0-or-later
# The core library names no GUI or widget header.
add_test(NAME core_includes_no_gui
         COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${PROJECT_SOURCE_DIR}/src/core
                 -P ${PROJECT_SOURCE_DIR}/tools/checks/core-includes.cmake)
