# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the words under and behind the help's pictures: where a figure's caption or a
# picture's alt text names a control or a message of the programs, in quotation marks
# (“Options”, „Optionen“, «&nbsp;Options&nbsp;», «Настройки», "Options") or, in a
# caption, as <span class="ui">, the name is one of the texts in the translation TS_FILE,
# or with ENGLISH set, one of its English source texts. Captions and alt texts are written
# with the pictures and are easily left behind when a control is renamed: a reader who
# cannot see the picture then hears of a button that is not there.
# With REFERENCE_DIR (the English help) set, each figure is also compared with the English
# one that shows the same picture on the same page: every control the English caption or
# alt text names must be named, by one of its translations, in the translation's caption
# or alt text too.
# Prints one line per problem and a count; fails when there is any.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/HelpTexts.cmake)

string(ASCII 1 open)
string(ASCII 2 close)
string(ASCII 3 figure_end)
string(ASCII 4 straight_quote) # &quot; until the attributes are read
string(ASCII 194 160 no_break_space)

# The names a text (with its entities resolved) quotes, as a list. The quotation marks of the help's languages become
# one opening and one closing mark first, so that a name is whatever lies between them;
# German closes with the mark English opens with, which a text with „ shows.
function(quoted_names text out)
    string(REPLACE "${straight_quote}" "\"" text "${text}")
    set(names "")
    string(REGEX MATCHALL "<span class=\"ui\">[^<]*</span>" spans "${text}")
    foreach(span IN LISTS spans)
        string(REGEX REPLACE "^<span class=\"ui\">([^<]*)</span>$" "\\1" name "${span}")
        normalized("${name}" name)
        list(APPEND names "${name}")
    endforeach()
    string(REGEX REPLACE "<[^>]*>" "" text "${text}")
    string(FIND "${text}" "„" german)
    string(REPLACE "„" "${open}" text "${text}")
    string(REPLACE "«" "${open}" text "${text}")
    string(REPLACE "»" "${close}" text "${text}")
    string(REPLACE "”" "${close}" text "${text}")
    if(german EQUAL -1)
        string(REPLACE "“" "${open}" text "${text}")
    else()
        string(REPLACE "“" "${close}" text "${text}")
    endif()
    string(REGEX REPLACE "\"([^\"]*)\"" "${open}\\1${close}" text "${text}")
    string(REGEX MATCHALL "${open}[^${open}${close}]*${close}" found "${text}")
    foreach(item IN LISTS found)
        string(REPLACE "${open}" "" name "${item}")
        string(REPLACE "${close}" "" name "${name}")
        string(REPLACE "${no_break_space}" " " name "${name}")
        normalized("${name}" name)
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The figures of a page as "picture|what" items, what being "alt" or "caption", each with
# the names its text quotes in a variable named by the page, picture and what.
function(read_figures file prefix out)
    set(items "")
    file(READ "${file}" html)
    string(REPLACE "&quot;" "${straight_quote}" html "${html}")
    plain("${html}" html)
    string(REPLACE "</figure>" "${figure_end}" html "${html}")
    string(REGEX MATCHALL "<figure>[^${figure_end}]*${figure_end}" figures "${html}")
    foreach(figure IN LISTS figures)
        if(NOT figure MATCHES "<img [^>]*src=\"([^\"]*)\"")
            continue()
        endif()
        set(picture "${CMAKE_MATCH_1}")
        set(alt "")
        if(figure MATCHES "<img [^>]*alt=\"([^\"]*)\"")
            set(alt "${CMAKE_MATCH_1}")
        endif()
        set(caption "")
        if(figure MATCHES "<figcaption>(.*)</figcaption>")
            set(caption "${CMAKE_MATCH_1}")
        endif()
        foreach(what IN ITEMS alt caption)
            quoted_names("${${what}}" names)
            string(MD5 key "${prefix}|${picture}|${what}")
            set("names_${key}" "${names}" PARENT_SCOPE)
            list(APPEND items "${picture}|${what}")
        endforeach()
    endforeach()
    set(${out} "${items}" PARENT_SCOPE)
endfunction()

function(describe what picture out)
    if(what STREQUAL "alt")
        set(${out} "the alt text of ${picture}" PARENT_SCOPE)
    else()
        set(${out} "the caption of ${picture}" PARENT_SCOPE)
    endif()
endfunction()

read_program_texts("${TS_FILE}" "${ENGLISH}")
if(REFERENCE_DIR AND NOT ENGLISH)
    read_control_translations("${TS_FILE}")
endif()

set(problems "")
file(GLOB pages RELATIVE "${HELP_DIR}" "${HELP_DIR}/*.html")
list(SORT pages)
foreach(page IN LISTS pages)
    read_figures("${HELP_DIR}/${page}" "page" figures)
    foreach(figure IN LISTS figures)
        string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\1" picture "${figure}")
        string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\2" what "${figure}")
        describe("${what}" "${picture}" where)
        string(MD5 key "page|${figure}")
        set(names "${names_${key}}")
        foreach(name IN LISTS names)
            string(FIND "${known_texts}" "\n${name}\n" at)
            if(at EQUAL -1)
                list(APPEND problems "${page}: ${where} names \"${name}\", which is not a text of the programs")
            endif()
        endforeach()
    endforeach()

    if(NOT REFERENCE_DIR OR ENGLISH OR NOT EXISTS "${REFERENCE_DIR}/${page}")
        continue()
    endif()
    read_figures("${REFERENCE_DIR}/${page}" "english" english_figures)
    foreach(figure IN LISTS english_figures)
        string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\1" picture "${figure}")
        string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\2" what "${figure}")
        describe("${what}" "${picture}" where)
        string(MD5 english_key "english|${figure}")
        string(MD5 key "page|${figure}")
        set(translated "${names_${key}}")
        foreach(name IN LISTS names_${english_key})
            string(FIND "${control_sources}" "\n${name}\n" at)
            if(at EQUAL -1)
                continue() # a message only a screen reader says, or no text of a control
            endif()
            string(MD5 source_key "${name}")
            set(wanted "${translations_${source_key}}")
            set(found FALSE)
            foreach(text IN LISTS wanted)
                if(text IN_LIST translated)
                    set(found TRUE)
                endif()
            endforeach()
            if(NOT found)
                list(JOIN wanted "\" or \"" names)
                list(APPEND problems
                    "${page}: ${where} does not name the control \"${name}\" as the program does (\"${names}\")")
            endif()
        endforeach()
    endforeach()
endforeach()

list(LENGTH problems count)
foreach(problem IN LISTS problems)
    message("${problem}")
endforeach()
message("Help captions: ${count} problems")
if(count GREATER 0)
    message(FATAL_ERROR "The pictures' captions and alt texts in ${HELP_DIR} name controls as ${TS_FILE} does not.")
endif()
