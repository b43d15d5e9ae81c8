# SPDX-License-Identifier: GPL-3.0-or-later
# The sharing tests compare what the window saves with what the built program's
# command line prints for the same pair.
add_dependencies(tst_sharing rimwise)
target_compile_definitions(tst_sharing PRIVATE RIMWISE_PROGRAM="$<TARGET_FILE:rimwise>")
