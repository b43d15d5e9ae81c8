# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, run as a user runs it: the built program in its own process
# with no display, compared with the expected output in cli/expected (which the
# package check uses too).
add_executable(tst_commandline "${CMAKE_CURRENT_LIST_DIR}/cli/tst_commandline.cpp")
target_link_libraries(tst_commandline PRIVATE Qt6::Core Qt6::Test rimwise_build_settings)
target_compile_definitions(tst_commandline PRIVATE
    RIMWISE_PROGRAM="$<TARGET_FILE:rimwise>"
    RIMWISE_CLI_EXPECTED="${CMAKE_CURRENT_LIST_DIR}/cli/expected"
    RIMWISE_VERSION="${PROJECT_VERSION}")
add_dependencies(tst_commandline rimwise)
add_test(NAME tst_commandline COMMAND tst_commandline)
set_tests_properties(tst_commandline PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;LANGUAGE=" TIMEOUT 600)

# The command line's folder names no GUI or widget header either.
add_test(NAME cli_includes_no_gui
         COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${PROJECT_SOURCE_DIR}/src/cli
                 -P ${PROJECT_SOURCE_DIR}/tools/checks/core-includes.cmake)
