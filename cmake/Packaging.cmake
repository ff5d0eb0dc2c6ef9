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
            ENVIRONMENT "LC_ALL=C.UTF-8;TALLOWIN_HELP_LANGUAGES=${help_languages}" TIMEOUT 120)
    else()
        tallowin_add_skipped_test(debian_package "dpkg-deb is not installed")
    endif()
endif()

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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
# The programs hand the help file to the desktop, which needs a CHM viewer to show it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm | kchmviewer, xdg-utils")
# An administrator may edit the machine-wide file; an upgrade must not overwrite it silently.
file(WRITE "${CMAKE_BINARY_DIR}/debian/conffiles" "/etc/xdg/Zorvane/Tallowin.reg\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/debian/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
