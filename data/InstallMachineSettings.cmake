# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the machine-wide settings file of an install, whose AppPath names the folder of
# the help file. It runs at install time, so the file names the prefix that is really
# installed to (`cmake --install --prefix`, or the package build's /usr), and DESTDIR is honoured.
#   TALLOWIN_SYSCONFDIR, TALLOWIN_DATADIR  as configured: relative to the prefix, or absolute
#   TALLOWIN_SCRATCH_DIR                   a build-tree folder for the file on its way
#   TALLOWIN_SETTINGS_FILE_HEADER          the first line of a settings file

cmake_minimum_required(VERSION 3.25)

set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${prefix}")
    get_filename_component(prefix "${prefix}" ABSOLUTE BASE_DIR "$ENV{PWD}")
endif()
string(REGEX REPLACE "/+$" "" prefix "${prefix}")

# A system install under /usr keeps its configuration in /etc, where the programs look
# by default ($XDG_CONFIG_DIRS, /etc/xdg). Everywhere else (/usr/local, a home folder,
# /opt/...) it goes under the prefix itself: the programs also look in etc/xdg beside
# their own bin folder, and nowhere else would they find it.
if(IS_ABSOLUTE "${TALLOWIN_SYSCONFDIR}")
    set(sysconfdir "${TALLOWIN_SYSCONFDIR}")
elseif(prefix STREQUAL "/usr")
    set(sysconfdir "/${TALLOWIN_SYSCONFDIR}")
else()
    set(sysconfdir "${prefix}/${TALLOWIN_SYSCONFDIR}")
endif()

if(IS_ABSOLUTE "${TALLOWIN_DATADIR}")
    set(help_folder "${TALLOWIN_DATADIR}/tallowin")
else()
    set(help_folder "${prefix}/${TALLOWIN_DATADIR}/tallowin")
endif()

# The settings file quotes strings: a backslash or a double quote inside is escaped.
set(app_path "${help_folder}")
string(REPLACE "\\" "\\\\" app_path "${app_path}")
string(REPLACE "\"" "\\\"" app_path "${app_path}")

# One scratch file per destination, so that installs to different places from one
# build tree (as the tests do) never share it.
string(MD5 destination "$ENV{DESTDIR}|${prefix}")
set(scratch "${TALLOWIN_SCRATCH_DIR}/${destination}")
file(WRITE "${scratch}/Tallowin.reg"
    "${TALLOWIN_SETTINGS_FILE_HEADER}\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
    "\"AppPath\"=\"${app_path}\"\n")
file(INSTALL DESTINATION "${sysconfdir}/xdg/Zorvane" TYPE FILE FILES "${scratch}/Tallowin.reg")
