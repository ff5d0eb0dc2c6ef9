# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the list of shipped languages and the translated files agree both ways: each
# listed language has its programs' texts and its help, and no texts or help are there
# for a language the list leaves out (which would be built or installed by nobody).
#   cmake -DLANGUAGES_FILE=i18n/languages.txt -DI18N_DIR=i18n -DHELP_DIR=help -P CheckLanguageList.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${LANGUAGES_FILE}" languages REGEX "^[A-Za-z_]+$")
set(problems 0)
foreach(language IN LISTS languages)
    if(NOT EXISTS "${I18N_DIR}/tallowin_${language}.ts")
        message("Listed, but no texts: ${I18N_DIR}/tallowin_${language}.ts is missing")
        math(EXPR problems "${problems} + 1")
    endif()
    if(NOT EXISTS "${HELP_DIR}/${language}/tallowin.hhp")
        message("Listed, but no help: ${HELP_DIR}/${language}/tallowin.hhp is missing")
        math(EXPR problems "${problems} + 1")
    endif()
endforeach()
file(GLOB ts_files RELATIVE "${I18N_DIR}" "${I18N_DIR}/tallowin_*.ts")
foreach(ts IN LISTS ts_files)
    string(REGEX REPLACE "^tallowin_(.*)\\.ts$" "\\1" language "${ts}")
    # English is the code's own language: its file holds only the plural forms.
    if(NOT language IN_LIST languages AND NOT language STREQUAL "en")
        message("Texts for a language not in ${LANGUAGES_FILE}: ${ts}")
        math(EXPR problems "${problems} + 1")
    endif()
endforeach()
file(GLOB help_projects RELATIVE "${HELP_DIR}" "${HELP_DIR}/*/tallowin.hhp")
foreach(project IN LISTS help_projects)
    get_filename_component(language "${project}" DIRECTORY)
    if(NOT language IN_LIST languages)
        message("Help for a language not in ${LANGUAGES_FILE}: ${HELP_DIR}/${project}")
        math(EXPR problems "${problems} + 1")
    endif()
endforeach()
if(problems GREATER 0)
    message(FATAL_ERROR "Language list: ${problems} problems")
endif()
message("Language list: ${languages}")
