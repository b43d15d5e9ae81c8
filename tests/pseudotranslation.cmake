# SPDX-License-Identifier: GPL-3.0-or-later
# The pseudo-translation: every text of the source lengthened by about a third,
# to see where a translation will not fit before the translators are done.
#
#   cmake --build build --target pseudo_translation
#   RIMWISE_LAYOUT_CATALOGUE=build/pseudo/rimwise_pseudo.qm build/tests/tst_translatedlayouts
set(pseudo_tool_dir "${PROJECT_SOURCE_DIR}/tools/pseudo-translate")
add_executable(pseudotranslate "${pseudo_tool_dir}/pseudotranslate.cpp" "${pseudo_tool_dir}/pseudotext.h")
target_link_libraries(pseudotranslate PRIVATE Qt6::Core rimwise_build_settings)

set(pseudo_dir "${CMAKE_BINARY_DIR}/pseudo")
add_custom_target(pseudo_translation
    COMMAND ${CMAKE_COMMAND} -E make_directory "${pseudo_dir}"
    COMMAND ${CMAKE_COMMAND} -E remove -f "${pseudo_dir}/rimwise_source.ts"
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete -extensions cpp,h
            -target-language de "${PROJECT_SOURCE_DIR}/src" -ts "${pseudo_dir}/rimwise_source.ts"
    COMMAND pseudotranslate "${pseudo_dir}/rimwise_source.ts" "${pseudo_dir}/rimwise_pseudo.ts"
    COMMAND Qt6::lrelease -silent "${pseudo_dir}/rimwise_pseudo.ts" -qm "${pseudo_dir}/rimwise_pseudo.qm"
    DEPENDS pseudotranslate
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Writing the pseudo-translation build/pseudo/rimwise_pseudo.qm"
    VERBATIM)

# The layout test applies the same lengthening to every text at run time.
target_include_directories(tst_translatedlayouts PRIVATE "${pseudo_tool_dir}")
