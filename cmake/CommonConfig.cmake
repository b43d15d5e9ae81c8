# SPDX-License-Identifier: GPL-3.0-or-later
# Build settings shared by every target of the project.
add_library(rimwise_build_settings INTERFACE)
target_compile_features(rimwise_build_settings INTERFACE cxx_std_17)
target_compile_options(rimwise_build_settings INTERFACE -Wall -Wextra)
target_compile_definitions(rimwise_build_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_USE_QSTRINGBUILDER
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
)

option(RIMWISE_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
if(RIMWISE_SANITIZE)
    target_compile_options(rimwise_build_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(rimwise_build_settings INTERFACE -fsanitize=address,undefined)
endif()
