# SPDX-License-Identifier: GPL-3.0-or-later
# Installation layout and the Debian package.
#
#   /usr/lib/rimwise/rimwise      the program
#   /usr/lib/rimwise/sizing.txt   its size data, read from the program's own folder
#   /usr/bin/rimwise              symbolic link to ../lib/rimwise/rimwise
#   /usr/share/applications/rimwise.desktop
#   /usr/share/metainfo/org.example.rimwise.metainfo.xml
#   /usr/share/mime/packages/rimwise-vehicle.xml   the vehicle file's type (*.rimwise)
#   /usr/share/icons/hicolor/<N>x<N>/apps/rimwise.png
#   /usr/share/doc/rimwise/copyright   the licence, in Debian's machine-readable format
#
# `cpack` in the build folder writes rimwise_<version>_<arch>.deb;
# tools/check-package.sh builds and checks it.

set(RIMWISE_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
# The component id of the AppStream metadata, on the reserved example.org domain:
# Rimwise has no web site of its own.
set(RIMWISE_APPSTREAM_ID "org.example.rimwise")
set(RIMWISE_HOMEPAGE "https://rimwise.example.org/")

# The program folder. The program finds sizing.txt beside its executable, and
# the executable's real path is used, so the link in bin/ keeps working.
install(TARGETS rimwise RUNTIME DESTINATION lib/rimwise)
install(FILES "${PROJECT_SOURCE_DIR}/assets/sizing.txt" DESTINATION lib/rimwise)

set(rimwise_link "${CMAKE_CURRENT_BINARY_DIR}/packaging/rimwise")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(CREATE_LINK "../lib/rimwise/rimwise" "${rimwise_link}" SYMBOLIC)
install(FILES "${rimwise_link}" DESTINATION bin)

install(FILES "${RIMWISE_PACKAGING_DIR}/rimwise.desktop" DESTINATION share/applications)
# The vehicle file's type, so that a file manager opens a .rimwise file with Rimwise.
install(FILES "${RIMWISE_PACKAGING_DIR}/rimwise-vehicle.xml" DESTINATION share/mime/packages)
install(FILES "${RIMWISE_PACKAGING_DIR}/rimwise.metainfo.xml"
        DESTINATION share/metainfo RENAME "${RIMWISE_APPSTREAM_ID}.metainfo.xml")
# Every Debian package states its copyright and licence here (GPL-3.0-or-later,
# the full text in LICENSE at the top of the source).
install(FILES "${RIMWISE_PACKAGING_DIR}/copyright" DESTINATION share/doc/rimwise)

# Width and height of a PNG picture from its header; 0 0 when it is no PNG.
function(rimwise_png_size file out_width out_height)
    set(width 0)
    set(height 0)
    file(READ "${file}" header LIMIT 24 HEX)
    string(LENGTH "${header}" length)
    if(length EQUAL 48)
        # An 8-byte signature, the IHDR chunk's length and type, then the
        # width and height as 32-bit big-endian numbers.
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 24 8 chunk)
        if(signature STREQUAL "89504e470d0a1a0a" AND chunk STREQUAL "49484452")
            string(SUBSTRING "${header}" 32 8 width_hex)
            string(SUBSTRING "${header}" 40 8 height_hex)
            math(EXPR width "0x${width_hex}")
            math(EXPR height "0x${height_hex}")
        endif()
    endif()
    set(${out_width} ${width} PARENT_SCOPE)
    set(${out_height} ${height} PARENT_SCOPE)
endfunction()

# The program's icon at every size drawn: assets/pictures/icon_<N>.png and
# icon.png, each installed under the size its header gives. Only square icons
# of the theme's usual sizes are used; the first file of a size wins, so the
# sized files are preferred to icon.png.
file(GLOB rimwise_icons CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/pictures/icon_*.png")
if(EXISTS "${PROJECT_SOURCE_DIR}/assets/pictures/icon.png")
    list(APPEND rimwise_icons "${PROJECT_SOURCE_DIR}/assets/pictures/icon.png")
endif()
set(rimwise_icon_sizes 16 22 24 32 48 64 96 128 192 256 512)
set(RIMWISE_INSTALLED_ICON_SIZES "")
foreach(icon IN LISTS rimwise_icons)
    # A redrawn icon may change size: read its header again at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${icon}")
    rimwise_png_size("${icon}" width height)
    get_filename_component(icon_name "${icon}" NAME)
    if(NOT width EQUAL height OR NOT width IN_LIST rimwise_icon_sizes)
        message(STATUS "Packaging: ${icon_name} (${width}x${height}) is not a square icon of a usual size; not installed")
    elseif(width IN_LIST RIMWISE_INSTALLED_ICON_SIZES)
        message(STATUS "Packaging: ${icon_name}: an icon of ${width}x${height} is already installed")
    else()
        list(APPEND RIMWISE_INSTALLED_ICON_SIZES ${width})
        install(FILES "${icon}" DESTINATION "share/icons/hicolor/${width}x${height}/apps"
                RENAME rimwise.png)
    endif()
endforeach()
if(NOT RIMWISE_INSTALLED_ICON_SIZES)
    message(STATUS "Packaging: no program icon in assets/pictures yet")
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rimwise)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Rimwise developers")
set(CPACK_PACKAGE_CONTACT "Rimwise developers <rimwise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compare a new tire size with the one on a vehicle")
set(CPACK_PACKAGE_DESCRIPTION
"Rimwise compares the tire size on a vehicle now with a size being considered.
It shows both tires' diameter, section width, tread width and section height
with their differences and clearances, draws both tires and wheels to one
scale, compares the indicated with the actual speed and engine speed, and
lists the cautions that apply to the change.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RIMWISE_HOMEPAGE}")
# Libraries come from dpkg-shlibdeps (Qt's platform and picture plugins come
# with libqt6gui6); named here is what the program uses without linking to it:
# the fonts its windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Rimwise's own catalogues are compiled into the program; Qt's, for the
# standard dialogs in German, French and Spanish, come from this package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

# Fuzz targets (a separate clang build with RIMWISE_FUZZ=ON, see tools/fuzz.sh),
# and in every test build the replay of their seeds and regression inputs.
add_subdirectory(tests/fuzz)
