# SPDX-License-Identifier: GPL-3.0-or-later
# The equivalent-size finder's tests once more at scale factor 2.
if(TARGET tst_equivalentswindow)
    add_test(NAME tst_equivalentswindow_scale2 COMMAND tst_equivalentswindow)
    set_tests_properties(tst_equivalentswindow_scale2 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=;QT_SCALE_FACTOR=2"
        TIMEOUT 600)
endif()
