# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes one language's help from its sources: the pages for the browser, and the help
# file compiled from the same pages. Fails on any warning of the compiler, so that a page
# missing from the project or a broken link between pages stops the build instead of
# shipping.
#   CHMCMD          the CHM compiler
#   PROJECT_FILE    the .hhp project; the pages are read from its folder
#   OUTPUT          the .chm that the project names, written to the current folder
#   STAMP           the tool that sets the compile times in the file (tools/chm_stamp.cpp)
# Optional:
#   SHARED_DIR      the English help, whose files stand in for those the project's folder
#                   lacks: the style sheet, which every language shares, and a page
#                   forgotten in a translation (which the source check reports)
#   HTML_DIR        where to write the pages for the browser, with every other file the
#                   project compiles in (style sheet, pictures in images/)
#   LANGUAGE        the project's language as in LANGUAGES_FILE (en for English), and
#   LANGUAGES_FILE  the shipped languages and
#   NAMES_FILE      each language's name, which make the bar of languages; needed with
#                   HTML_DIR
#
# The sources leave to the build what is the same on every page or copied between pages.
# Each of these lines of a page stands for a part that is made here:
#   <!-- nav pages -->         the bar at the top: the contents, the previous and the
#                              next page in the order of contents.hhc, in the words of the
#                              folder's navigation.txt
#   <!-- nav languages -->     the bar of languages: the same page in every other
#                              language, each named in its own words (NAMES_FILE), in the
#                              order of LANGUAGES_FILE after English, linked for the layout
#                              of the build tree and of an install, where each language's
#                              pages lie in html/ (English) or <language>/html/
#   <!-- nav pages bottom -->  the bar at the bottom: the previous and the next page, each
#                              by the heading (<h1>) of that page
#   <!-- table CLASS of PAGE --> the table <table class="CLASS"> of another page of the
#                              same language, so that both pages show the same table
# The compiler reads a copy of the pages in chm/ of the current folder, changed for CHM
# viewers: they get no bar of languages, since inside one help file its links lead
# nowhere, and the character set is declared the older way that the viewers' HTML engines
# read.
#
# Built twice from the same pages, the file must come out the same, as Debian's
# reproducible builds expect. chmcmd stamps it with the time of day; under
# SOURCE_DATE_EPOCH that time is replaced by the source's. The projects turn off the
# binary index (Binary Index=No), whose map chmcmd starts with two bytes of uninitialised
# memory, different on every run; viewers then read the index from index.hhk, compiled in.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/HelpProjectFiles.cmake)
get_filename_component(source_dir "${PROJECT_FILE}" DIRECTORY)
get_filename_component(project_name "${PROJECT_FILE}" NAME)
set(stage "${CMAKE_CURRENT_BINARY_DIR}/chm")
file(REMOVE_RECURSE "${stage}")
tallowin_help_project_files("${PROJECT_FILE}" files)

# CHM viewers read the project's title, kept in the compiled file as the compiler found
# it, in the code page of the project's Language=. The project is written in UTF-8, so a
# title beyond ASCII (Справка Tallowin) is handed to the compiler in that code page.
function(copy_project path target)
    file(READ "${path}" project)
    string(REGEX MATCH "[^\t\r\n -~]" beyond_ascii "${project}")
    if(beyond_ascii STREQUAL "")
        file(COPY_FILE "${path}" "${target}")
        return()
    endif()
    tallowin_help_code_page("${path}" code_page)
    find_program(ICONV iconv)
    if(code_page STREQUAL "" OR NOT ICONV)
        message(FATAL_ERROR "${path} holds letters beyond ASCII, which need iconv and a code page known here for its Language= (add it to tallowin_help_code_page in HelpProjectFiles.cmake).")
    endif()
    execute_process(
        COMMAND "${ICONV}" -f UTF-8 -t "${code_page}" "${path}"
        OUTPUT_FILE "${target}"
        RESULT_VARIABLE result
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${path} cannot be written in its code page ${code_page}, in which CHM viewers read its title: ${errors}")
    endif()
endfunction()

# Where a file of the project is read from: its own folder, or else the shared one.
function(source_of file out)
    set(path "${source_dir}/${file}")
    if(NOT EXISTS "${path}" AND DEFINED SHARED_DIR AND EXISTS "${SHARED_DIR}/${file}")
        set(path "${SHARED_DIR}/${file}")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The words of the bars, in the folder's own language only: English words on a
# translated page would be worse than a build that stops.
set(words_file "${source_dir}/navigation.txt")
if(NOT EXISTS "${words_file}")
    message(FATAL_ERROR "${words_file} is missing: it holds the words of the bars at the top and bottom of each page (see navigation.txt of the English help).")
endif()
file(STRINGS "${words_file}" word_lines ENCODING UTF-8 REGEX "^[a-z]+:")
foreach(key IN ITEMS pages contents previous next languages)
    set(word_${key} "")
    foreach(line IN LISTS word_lines)
        if(line MATCHES "^${key}:[ \t]*(.*[^ \t])[ \t]*$")
            set(word_${key} "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(word_${key} STREQUAL "")
        message(FATAL_ERROR "${words_file} has no line \"${key}: ...\".")
    endif()
endforeach()

# The reading order: the pages of the contents, each where it first appears. The first is
# the contents page, which the bar at the top always links.
file(READ "${source_dir}/contents.hhc" contents)
string(REGEX MATCHALL "name=\"Local\" value=\"[^\"#]*" order "${contents}")
list(TRANSFORM order REPLACE "^.*value=\"" "")
list(REMOVE_DUPLICATES order)
list(LENGTH order order_length)
if(order_length EQUAL 0)
    message(FATAL_ERROR "${source_dir}/contents.hhc lists no page.")
endif()
list(GET order 0 home)

# The pages' headings, by which the bar at the bottom names the pages before and after.
foreach(file IN LISTS order)
    source_of("${file}" path)
    if(NOT EXISTS "${path}")
        continue() # the compiler and the source check report the missing page
    endif()
    file(READ "${path}" page)
    if(NOT page MATCHES "<h1[^>]*>([^<]*)</h1>")
        message(FATAL_ERROR "${path} has no heading <h1> in plain text, by which the pages beside it name it.")
    endif()
    set("heading_${file}" "${CMAKE_MATCH_1}")
endforeach()

# The bar of languages, with @PAGE@ for the page's name.
if(DEFINED HTML_DIR)
    if(NOT DEFINED LANGUAGE OR NOT DEFINED LANGUAGES_FILE OR NOT DEFINED NAMES_FILE)
        message(FATAL_ERROR "BuildHelp.cmake needs LANGUAGE, LANGUAGES_FILE and NAMES_FILE to write the pages into HTML_DIR.")
    endif()
    file(STRINGS "${LANGUAGES_FILE}" languages REGEX "^[A-Za-z_]+$")
    list(PREPEND languages en)
    file(STRINGS "${NAMES_FILE}" name_lines ENCODING UTF-8 REGEX "^[A-Za-z_]+[ \t]")
    set(language_bar "<nav class=\"languages\" aria-label=\"${word_languages}\">\n")
    foreach(language IN LISTS languages)
        set(name "")
        foreach(line IN LISTS name_lines)
            if(line MATCHES "^${language}[ \t]+(.*[^ \t])[ \t]*$")
                set(name "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        if(name STREQUAL "")
            message(FATAL_ERROR "${NAMES_FILE} has no name for ${language}, which the help's bar of languages shows.")
        endif()
        if(language STREQUAL LANGUAGE)
            string(APPEND language_bar "<span aria-current=\"true\">${name}</span>\n")
            continue()
        endif()
        if(LANGUAGE STREQUAL "en")
            set(link "../${language}/html/@PAGE@")
        elseif(language STREQUAL "en")
            set(link "../../html/@PAGE@")
        else()
            set(link "../../${language}/html/@PAGE@")
        endif()
        string(REPLACE "_" "-" tag "${language}")
        string(APPEND language_bar "<a href=\"${link}\" hreflang=\"${tag}\" lang=\"${tag}\">${name}</a>\n")
    endforeach()
    string(APPEND language_bar "</nav>\n")
endif()

# Replaces the line MARKER of the page at PATH with TEXT, which ends in a line break.
function(fill_marker path marker text page_var)
    set(page "${${page_var}}")
    string(FIND "${page}" "${marker}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${path} has no line ${marker}, where the build puts its part.")
    endif()
    string(REPLACE "${marker}\n" "${text}" page "${page}")
    set(${page_var} "${page}" PARENT_SCOPE)
endfunction()

set(arrow_back "<span aria-hidden=\"true\">←</span>")
set(arrow_on "<span aria-hidden=\"true\">→</span>")
foreach(file IN ITEMS "${project_name}" contents.hhc index.hhk ${files})
    get_filename_component(folder "${stage}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    source_of("${file}" path)
    set(for_browser FALSE)
    if(DEFINED HTML_DIR AND NOT file STREQUAL project_name AND NOT file MATCHES "\\.hh[ck]$")
        set(for_browser TRUE)
        get_filename_component(folder "${HTML_DIR}/${file}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
    endif()
    if(file STREQUAL project_name)
        copy_project("${path}" "${stage}/${file}")
        continue()
    endif()
    if(NOT file MATCHES "\\.html$")
        file(COPY_FILE "${path}" "${stage}/${file}")
        if(for_browser)
            file(COPY_FILE "${path}" "${HTML_DIR}/${file}")
        endif()
        continue()
    endif()
    file(READ "${path}" page)
    # A bar written by hand, as the pages once had them, would show twice or drift.
    if(page MATCHES "<nav class=\"(pages|languages)[ \"]")
        message(FATAL_ERROR "${path} holds a bar <nav class=\"${CMAKE_MATCH_1}\"> of its own: the build makes the bars where the page has the lines <!-- nav pages -->, <!-- nav languages --> and <!-- nav pages bottom -->.")
    endif()

    # A table shown on two pages is written on one of them.
    string(REGEX MATCHALL "<!-- table [a-z-]+ of [a-z-]+\\.html -->\n" copies "${page}")
    foreach(copy IN LISTS copies)
        string(REGEX MATCH "^<!-- table ([a-z-]+) of ([a-z-]+\\.html) -->" marker "${copy}")
        set(class "${CMAKE_MATCH_1}")
        source_of("${CMAKE_MATCH_2}" other_path)
        set(table "")
        if(EXISTS "${other_path}")
            file(READ "${other_path}" other)
            string(FIND "${other}" "<table class=\"${class}\">" start)
            if(start GREATER -1)
                string(SUBSTRING "${other}" ${start} -1 other)
                string(FIND "${other}" "</table>\n" length)
                if(length GREATER -1)
                    math(EXPR length "${length} + 9")
                    string(SUBSTRING "${other}" 0 ${length} table)
                endif()
            endif()
        endif()
        if(table STREQUAL "")
            message(FATAL_ERROR "${path} shows the table of class ${class} of ${CMAKE_MATCH_2}, but ${other_path} has no <table class=\"${class}\"> ending in </table>.")
        endif()
        fill_marker("${path}" "${marker}" "${table}" page)
    endforeach()

    list(FIND order "${file}" at)
    set(previous "")
    set(next "")
    if(at GREATER 0)
        math(EXPR other "${at} - 1")
        list(GET order ${other} previous)
    endif()
    math(EXPR other "${at} + 1")
    if(at GREATER -1 AND other LESS order_length)
        list(GET order ${other} next)
    endif()
    set(current "")
    if(file STREQUAL home)
        set(current " aria-current=\"page\"")
    endif()
    set(top "<nav class=\"pages\" aria-label=\"${word_pages}\">\n<a href=\"${home}\"${current}>${word_contents}</a>\n")
    set(bottom "<nav class=\"pages bottom\" aria-label=\"${word_pages}\">\n")
    if(NOT previous STREQUAL "")
        string(APPEND top "<a rel=\"prev\" href=\"${previous}\">${arrow_back} ${word_previous}</a>\n")
        string(APPEND bottom "<a rel=\"prev\" href=\"${previous}\">${arrow_back} ${heading_${previous}}</a>\n")
    endif()
    if(NOT next STREQUAL "")
        string(APPEND top "<a rel=\"next\" href=\"${next}\">${word_next} ${arrow_on}</a>\n")
        string(APPEND bottom "<a rel=\"next\" href=\"${next}\">${heading_${next}} ${arrow_on}</a>\n")
    endif()
    fill_marker("${path}" "<!-- nav pages -->" "${top}</nav>\n" page)
    fill_marker("${path}" "<!-- nav pages bottom -->" "${bottom}</nav>\n" page)
    # A marker written slightly wrong would stay a comment, and its part missing unseen.
    string(REPLACE "<!-- nav languages -->\n" "" rest "${page}")
    if(rest MATCHES "<!-- *(nav|table)[^>]*-->")
        message(FATAL_ERROR "${path} has the line ${CMAKE_MATCH_0}, which is none of the markers the build knows.")
    endif()

    if(for_browser)
        string(REPLACE "@PAGE@" "${file}" bar "${language_bar}")
        set(browser_page "${page}")
        fill_marker("${path}" "<!-- nav languages -->" "${bar}" browser_page)
        file(WRITE "${HTML_DIR}/${file}" "${browser_page}")
    endif()
    fill_marker("${path}" "<!-- nav languages -->" "" page)
    string(REPLACE "<meta charset=\"utf-8\">" "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
        page "${page}")
    file(WRITE "${stage}/${file}" "${page}")
endforeach()

execute_process(
    COMMAND "${CHMCMD}" "${stage}/${project_name}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
string(REGEX MATCHALL "[^\n]*(Warning|Error|[Ee]xception)[^\n]*" problems "${output}\n${errors}")
if(NOT result EQUAL 0 OR problems OR NOT EXISTS "${OUTPUT}")
    # chmcmd leaves an empty or partial file behind when it fails.
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "Building the help file failed (${CHMCMD} exit code ${result}):\n${output}\n${errors}")
endif()
file(SIZE "${OUTPUT}" size)
if(size EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${CHMCMD} wrote an empty help file:\n${output}\n${errors}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND "${STAMP}" "${OUTPUT}" "$ENV{SOURCE_DATE_EPOCH}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        file(REMOVE "${OUTPUT}")
        message(FATAL_ERROR "Setting the time in ${OUTPUT} to SOURCE_DATE_EPOCH failed.")
    endif()
endif()
