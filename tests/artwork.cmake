# SPDX-License-Identifier: GPL-3.0-or-later
# The committed pictures are what the artwork generator draws.
if(TARGET artgen)
    add_test(NAME artwork_generator_reproduces_pictures
             COMMAND artgen --check "${PROJECT_SOURCE_DIR}/assets/pictures")
    set_tests_properties(artwork_generator_reproduces_pictures PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE="
        TIMEOUT 600)
endif()
