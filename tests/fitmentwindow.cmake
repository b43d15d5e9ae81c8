# SPDX-License-Identifier: GPL-3.0-or-later
# The fitment window's test compares the window's figures with what the built
# program's command line prints for the same pair and wheels.
add_dependencies(tst_fitmentwindow rimwise)
target_compile_definitions(tst_fitmentwindow PRIVATE RIMWISE_PROGRAM="$<TARGET_FILE:rimwise>")
