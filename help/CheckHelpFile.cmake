# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the compiled help file HELP_FILE against its sources in HELP_DIR with the
# CHM lister CHMLS: every compiled-in file is inside, and the table of contents and
# the index that a viewer shows hold the same entries as their sources.

cmake_minimum_required(VERSION 3.25)

set(problems "")

execute_process(
    COMMAND "${CHMLS}" --name-only list "${HELP_FILE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE listing
    ERROR_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CHMLS} cannot list ${HELP_FILE} (exit code ${result})")
endif()
string(REPLACE "\n" ";" inside "${listing}")

include(${CMAKE_CURRENT_LIST_DIR}/HelpProjectFiles.cmake)
tallowin_help_project_files("${HELP_DIR}/tallowin.hhp" pages)
set(expected contents.hhc index.hhk ${pages})
# The system file carries the title and default page; the other is the full-text search.
list(APPEND expected "#SYSTEM" "$FIftiMain")
foreach(file IN LISTS expected)
    if(NOT "/${file}" IN_LIST inside)
        list(APPEND problems "${file} is not in ${HELP_FILE}")
    endif()
endforeach()
# No binary index: chmcmd writes it with bytes that differ from run to run, so the help
# file would never build the same twice; viewers read index.hhk instead.
if("/$WWKeywordLinks/BTree" IN_LIST inside)
    list(APPEND problems "${HELP_FILE} has a binary index, which does not build the same twice (set Binary Index=No in its project)")
endif()

# The title, as the viewers read it: in the code page of the project's language.
file(STRINGS "${HELP_DIR}/tallowin.hhp" title_lines ENCODING UTF-8 REGEX "^Title=")
string(REGEX REPLACE "^Title=" "" title "${title_lines}")
tallowin_help_code_page("${HELP_DIR}/tallowin.hhp" code_page)
string(REGEX MATCH "[^ -~]" beyond_ascii "${title}")
if(code_page STREQUAL "" AND beyond_ascii STREQUAL "")
    set(code_page ASCII) # the same in every code page
endif()
find_program(ICONV iconv)
set(scratch_for_title "${CMAKE_CURRENT_BINARY_DIR}/help-file-check")
if(DEFINED SCRATCH_DIR)
    set(scratch_for_title "${SCRATCH_DIR}")
endif()
file(MAKE_DIRECTORY "${scratch_for_title}")
if(title STREQUAL "")
    list(APPEND problems "${HELP_DIR}/tallowin.hhp has no Title=")
elseif(code_page STREQUAL "" OR NOT ICONV)
    list(APPEND problems "the title of ${HELP_FILE} cannot be checked: no iconv, or no code page known for its language")
else()
    file(WRITE "${scratch_for_title}/title.txt" "${title}")
    execute_process(
        COMMAND "${ICONV}" -f UTF-8 -t "${code_page}" "${scratch_for_title}/title.txt"
        OUTPUT_FILE "${scratch_for_title}/title.bin"
        RESULT_VARIABLE result)
    file(REMOVE "${scratch_for_title}/system.bin")
    execute_process(
        COMMAND "${CHMLS}" extract "${HELP_FILE}" "/#SYSTEM" "${scratch_for_title}/system.bin"
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0 OR NOT EXISTS "${scratch_for_title}/system.bin")
        list(APPEND problems "the title of ${HELP_FILE} cannot be read")
    else()
        file(READ "${scratch_for_title}/title.bin" wanted HEX)
        file(READ "${scratch_for_title}/system.bin" system HEX)
        # The title's record: its bytes and the zero that ends them.
        string(FIND "${system}" "${wanted}00" at)
        if(at EQUAL -1)
            list(APPEND problems "${HELP_FILE} is not titled \"${title}\" in its code page ${code_page}, as viewers read it")
        endif()
    endif()
endif()

function(locals_of file out)
    file(READ "${file}" text)
    string(REGEX MATCHALL "name=\"Local\" value=\"[^\"]*\"" found "${text}")
    list(TRANSFORM found REPLACE "^.*value=\"([^\"]*)\"$" "\\1")
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(scratch "${CMAKE_CURRENT_BINARY_DIR}/help-file-check")
if(DEFINED SCRATCH_DIR)
    set(scratch "${SCRATCH_DIR}")
endif()
file(MAKE_DIRECTORY "${scratch}")
foreach(part IN ITEMS toc index)
    if(part STREQUAL "toc")
        set(source "${HELP_DIR}/contents.hhc")
    else()
        set(source "${HELP_DIR}/index.hhk")
    endif()
    file(REMOVE "${scratch}/${part}.txt")
    execute_process(
        COMMAND "${CHMLS}" extract${part} "${HELP_FILE}" "${scratch}/${part}.txt"
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS "${scratch}/${part}.txt")
        list(APPEND problems "the ${part} cannot be read back from ${HELP_FILE}")
        continue()
    endif()
    locals_of("${scratch}/${part}.txt" compiled)
    locals_of("${source}" written)
    if(NOT compiled STREQUAL written)
        list(JOIN compiled " " compiled)
        list(JOIN written " " written)
        list(APPEND problems "the ${part} in ${HELP_FILE} differs from ${source}: it links ${compiled} where the source links ${written}")
    endif()
endforeach()

list(LENGTH problems count)
foreach(problem IN LISTS problems)
    message("${problem}")
endforeach()
message("Help file: ${count} problems")
if(count GREATER 0)
    message(FATAL_ERROR "${HELP_FILE} does not hold what its sources say.")
endif()
