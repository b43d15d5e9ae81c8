# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped sizing.txt is exactly what the generator writes.
add_test(NAME sizing_generator_reproduces_file
         COMMAND gensizing --check "${PROJECT_SOURCE_DIR}/assets/sizing.txt")
