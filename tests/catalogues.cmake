# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue check brings a copy of each catalogue up to date with Qt's lupdate.
target_compile_definitions(tst_catalogues PRIVATE RIMWISE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
# The pseudo-translation's texts are checked by the same rules.
target_include_directories(tst_catalogues PRIVATE "${PROJECT_SOURCE_DIR}/tools/pseudo-translate")
