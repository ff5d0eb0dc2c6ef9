# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# How the programs are installed and packaged, and the tests that check an install and
# the Debian package. Included from the top-level CMakeLists.txt, so paths are the tree's.

if(TALLOWIN_TESTS)
    # Every file of the repository states its copyright and licence.
    add_test(NAME reuse_lint COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/scripts/reuse-lint" "${CMAKE_CURRENT_SOURCE_DIR}")
    set_tests_properties(reuse_lint PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

    # An installed program's view of its install folder, for the install test.
    add_executable(appdir_probe data/tests/appdir_probe.cpp)
    target_link_libraries(appdir_probe PRIVATE tallowin_common)

    set(validate_tree "")
    if(TALLOWIN_APPSTREAMCLI)
        set(validate_tree "${TALLOWIN_APPSTREAMCLI}")
    endif()
    add_test(NAME install_layout
        COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/data/tests/check_install.sh"
            "${CMAKE_COMMAND}" "${CMAKE_BINARY_DIR}" "$<TARGET_FILE:appdir_probe>" ${validate_tree})
    get_property(help_languages GLOBAL PROPERTY TALLOWIN_HELP_LANGUAGES)
    list(JOIN help_languages " " help_languages)
    set_tests_properties(install_layout PROPERTIES
        ENVIRONMENT "LC_ALL=C.UTF-8;TALLOWIN_HELP_LANGUAGES=${help_languages}" TIMEOUT 120)

    # The installed programs, started elsewhere, find and open the installed help file.
    add_test(NAME help_from_install
        COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/data/tests/check_help_installed.sh"
            "${CMAKE_COMMAND}" "${CMAKE_BINARY_DIR}")
    set_tests_properties(help_from_install PROPERTIES TIMEOUT 120 SKIP_REGULAR_EXPRESSION "SKIP:")

    find_program(TALLOWIN_DPKG_DEB dpkg-deb)
    if(TALLOWIN_DPKG_DEB)
        add_test(NAME debian_package
            COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/data/tests/check_deb.sh"
                "${CMAKE_CPACK_COMMAND}" "${CMAKE_BINARY_DIR}")
        set_tests_properties(debian_package PROPERTIES
            ENVIRONMENT "LC_ALL=C.UTF-8;TALLOWIN_HELP_LANGUAGES=${help_languages}" TIMEOUT 120
            FIXTURES_SETUP debian_package_built)
        find_program(TALLOWIN_LINTIAN lintian)
        if(TALLOWIN_LINTIAN)
            # Checks the package that debian_package built and left in debian-package/.
            add_test(NAME debian_package_lintian
                COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/data/tests/check_lintian.sh"
                    "${TALLOWIN_LINTIAN}" "${CMAKE_BINARY_DIR}/debian-package")
            set_tests_properties(debian_package_lintian PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300
                FIXTURES_REQUIRED debian_package_built)
        else()
            tallowin_add_skipped_test(debian_package_lintian "lintian (Debian package lintian) is not installed")
        endif()
    else()
        tallowin_add_skipped_test(debian_package "dpkg-deb is not installed")
    endif()
endif()

# The licences of everything installed, in Debian's machine-readable copyright format,
# and Debian's changelog for the package only. Both are made from files in data/debian
# whose own header lines ("#") are left out.
set(TALLOWIN_DEBIAN_DIR "${CMAKE_BINARY_DIR}/debian")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    data/debian/copyright.in data/debian/changelog LICENSES/CC-BY-SA-4.0.txt)
function(tallowin_read_without_comments file out)
    file(READ "${file}" text)
    string(PREPEND text "\n")
    string(REGEX REPLACE "\n#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "^\n" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

tallowin_read_without_comments("${CMAKE_CURRENT_SOURCE_DIR}/data/debian/copyright.in" copyright)
# Debian 13 and later carry this licence among their common ones; Debian 12 does not, so
# there the copyright file holds its text, each line indented, empty ones as " .".
if(EXISTS /usr/share/common-licenses/CC-BY-SA-4.0)
    string(CONCAT cc_by_sa " On Debian systems, the complete text of the Creative Commons\n"
        " Attribution-ShareAlike 4.0 International licence can be found in\n"
        " \"/usr/share/common-licenses/CC-BY-SA-4.0\".")
else()
    file(READ "${CMAKE_CURRENT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt" cc_by_sa)
    string(REPLACE "\t" "    " cc_by_sa "${cc_by_sa}")
    string(REGEX REPLACE "[ ]+\n" "\n" cc_by_sa "${cc_by_sa}")
    string(STRIP "${cc_by_sa}" cc_by_sa)
    string(REPLACE "\n" "\n " cc_by_sa " ${cc_by_sa}")
    # Twice, for runs of empty lines: each pass takes every other one.
    string(REPLACE "\n \n" "\n .\n" cc_by_sa "${cc_by_sa}")
    string(REPLACE "\n \n" "\n .\n" cc_by_sa "${cc_by_sa}")
endif()
string(REPLACE "@CC_BY_SA_4_0_TEXT@" "${cc_by_sa}" copyright "${copyright}")
file(WRITE "${TALLOWIN_DEBIAN_DIR}/copyright" "${copyright}")
install(FILES "${TALLOWIN_DEBIAN_DIR}/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tallowin")

tallowin_read_without_comments("${CMAKE_CURRENT_SOURCE_DIR}/data/debian/changelog" changelog)
file(WRITE "${TALLOWIN_DEBIAN_DIR}/changelog.Debian" "${changelog}")
find_program(TALLOWIN_GZIP gzip REQUIRED)
execute_process(
    COMMAND "${TALLOWIN_GZIP}" -9 -n -c "${TALLOWIN_DEBIAN_DIR}/changelog.Debian"
    OUTPUT_FILE "${TALLOWIN_DEBIAN_DIR}/changelog.Debian.gz"
    COMMAND_ERROR_IS_FATAL ANY)
install(FILES "${TALLOWIN_DEBIAN_DIR}/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tallowin" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES data/debian/lintian-overrides RENAME tallowin
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" COMPONENT debian EXCLUDE_FROM_ALL)

# The Debian package: both programs, the help file, the desktop files and the
# machine-wide settings file, installed under /usr and /etc.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowin)
set(CPACK_PACKAGE_VENDOR Zorvane)
set(CPACK_PACKAGE_CONTACT "Zorvane <info@zorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic games for learners: a table game and a sums drill")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Two small desktop games for children learning arithmetic.\n"
    "In the table game, tallowin-game, the player uncovers the hidden cells of\n"
    "an addition or multiplication table, one named value at a time.\n"
    "The drill, tallowin, asks written-out column additions and subtractions,\n"
    "long multiplications and long divisions with one or two digits hidden,\n"
    "answered by typing or from four choices, with an optional countdown.")
# Installs through DESTDIR with the real prefix, so that the machine-wide settings file
# goes to /etc and names /usr/share/tallowin rather than a staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zorvane <info@zorvane.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zorvane.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Qt libraries come from the shared-library scan; the platform plugins (without which
# no window opens), the fonts standing in for Times New Roman and a sans-serif font for the
# menus and message boxes, which take the desktop's font, are not libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core")
# The programs hand the help file to the desktop, which needs a CHM viewer to show it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm | kchmviewer, xdg-utils")
# An administrator may edit the machine-wide file; an upgrade must not overwrite it silently.
file(WRITE "${CMAKE_BINARY_DIR}/debian/conffiles" "/etc/xdg/Zorvane/Tallowin.reg\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/debian/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Everything a plain install puts in place, and the Debian-only files besides.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};Tallowin;ALL;/"
    "${CMAKE_BINARY_DIR};Tallowin;debian;/")
include(CPack)
