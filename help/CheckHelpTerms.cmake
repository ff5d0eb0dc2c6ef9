# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the help names the controls as the programs show them: every text the
# pages in HELP_DIR mark as the programs' own (<span class="ui">) is one of the texts in
# the translation TS_FILE, or with ENGLISH set, one of its English source texts. A
# button renamed in the translation and not in the help would send a child looking for
# a button that is not there.
# Prints one line per problem and a count; fails when there is any.

cmake_minimum_required(VERSION 3.25)

# Spaces and line breaks count as one space; the texts' own ends are not compared.
function(normalized text out)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The characters behind the entities, except <, which would end an element early.
# Semicolons and brackets would split or glue CMake's lists; none is in a control's name,
# so they become commas and parentheses in the texts on both sides alike.
function(plain text out)
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${TS_FILE}" ts)
plain("${ts}" ts)
if(ENGLISH)
    string(REGEX MATCHALL "<source>[^<]*</source>" items "${ts}")
else()
    string(REGEX MATCHALL "<(translation|numerusform)>[^<]*</(translation|numerusform)>" items "${ts}")
endif()
set(known "\n")
foreach(item IN LISTS items)
    string(REGEX REPLACE "^<[a-z]+>([^<]*)</[a-z]+>$" "\\1" text "${item}")
    normalized("${text}" text)
    string(APPEND known "${text}\n")
endforeach()

set(problems "")
file(GLOB pages RELATIVE "${HELP_DIR}" "${HELP_DIR}/*.html")
list(SORT pages)
foreach(page IN LISTS pages)
    file(READ "${HELP_DIR}/${page}" html)
    plain("${html}" html)
    string(REGEX MATCHALL "<span class=\"ui\">[^<]*</span>" spans "${html}")
    foreach(span IN LISTS spans)
        string(REGEX REPLACE "^<span class=\"ui\">([^<]*)</span>$" "\\1" text "${span}")
        normalized("${text}" text)
        # A sign such as the ? button; a word in another script (Cyrillic, Chinese) is
        # no sign, so only plain ASCII without a letter is passed over.
        if(NOT text MATCHES "[A-Za-z]" AND text MATCHES "^[ -~]*$")
            continue()
        endif()
        string(FIND "${known}" "\n${text}\n" at)
        if(at EQUAL -1)
            list(APPEND problems "${page}: \"${text}\" is not a text of the programs")
        endif()
    endforeach()
endforeach()

list(LENGTH problems count)
foreach(problem IN LISTS problems)
    message("${problem}")
endforeach()
message("Help terms: ${count} problems")
if(count GREATER 0)
    message(FATAL_ERROR "The help in ${HELP_DIR} names controls that ${TS_FILE} does not have.")
endif()
