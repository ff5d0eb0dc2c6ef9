# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the help names the controls as the programs show them: every text the
# pages in HELP_DIR mark as the programs' own (<span class="ui">) is one of the texts in
# the translation TS_FILE, or with ENGLISH set, one of its English source texts. A
# button renamed in the translation and not in the help would send a child looking for
# a button that is not there.
# With REFERENCE_DIR (the English help) set, the translation's index and contents
# (index.hhk, contents.hhc) are checked too: where an English entry names a control
# ("Check", "Exit (drill)": a source text, with or without a note in brackets), the
# translation's entries for the same place must name it by one of its translations.
# Prints one line per problem and a count; fails when there is any.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/HelpTexts.cmake)

# Letters written as &#NNN; (as the index and contents must write them), in UTF-8.
function(decoded text out)
    # Matched without the semicolon, which would split the list.
    string(REGEX MATCHALL "&#[0-9]+" references "${text}")
    list(REMOVE_DUPLICATES references)
    foreach(reference IN LISTS references)
        string(SUBSTRING "${reference}" 2 -1 code)
        if(code LESS 128)
            string(ASCII ${code} utf8)
        elseif(code LESS 2048)
            math(EXPR b1 "0xC0 | (${code} >> 6)")
            math(EXPR b2 "0x80 | (${code} & 63)")
            string(ASCII ${b1} ${b2} utf8)
        elseif(code LESS 65536)
            math(EXPR b1 "0xE0 | (${code} >> 12)")
            math(EXPR b2 "0x80 | ((${code} >> 6) & 63)")
            math(EXPR b3 "0x80 | (${code} & 63)")
            string(ASCII ${b1} ${b2} ${b3} utf8)
        else()
            math(EXPR b1 "0xF0 | (${code} >> 18)")
            math(EXPR b2 "0x80 | ((${code} >> 12) & 63)")
            math(EXPR b3 "0x80 | ((${code} >> 6) & 63)")
            math(EXPR b4 "0x80 | (${code} & 63)")
            string(ASCII ${b1} ${b2} ${b3} ${b4} utf8)
        endif()
        string(REPLACE "${reference};" "${utf8}" text "${text}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# An index or contents entry's name as a control's text, without the note in brackets that tells two like-named entries apart.
function(entry_text name out)
    plain("${name}" name)
    string(REGEX REPLACE " \\([^()]*\\)$" "" name "${name}")
    # Chinese writes the parenthesis full-width, with no space before it.
    string(REGEX REPLACE "（.*）$" "" name "${name}")
    normalized("${name}" name)
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The entries of an index or contents file as "place|name" items, names as controls' texts.
function(read_entries file out)
    set(entries "")
    if(EXISTS "${file}")
        file(READ "${file}" content)
        decoded("${content}" content)
        string(REPLACE ";" "," content "${content}")
        string(REGEX MATCHALL "<param name=\"Name\" value=\"[^\"]*\">[ \t\r\n]*<param name=\"Local\" value=\"[^\"]*\">"
            objects "${content}")
        foreach(object IN LISTS objects)
            string(REGEX REPLACE "^<param name=\"Name\" value=\"([^\"]*)\">.*<param name=\"Local\" value=\"([^\"]*)\">$"
                "\\2|\\1" entry "${object}")
            string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\1" place "${entry}")
            string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\2" name "${entry}")
            entry_text("${name}" name)
            list(APPEND entries "${place}|${name}")
        endforeach()
    endif()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

read_program_texts("${TS_FILE}" "${ENGLISH}")
set(known "${known_texts}")
file(READ "${TS_FILE}" ts)

# French writes a no-break space before : ! ? ; and inside « » (&nbsp; in the pages,
# &#160; in the index and contents), as its program texts do: a plain space would let a
# line begin with the sign.
string(REGEX MATCH "<TS[^>]* language=\"([^\"]*)\"" ignored "${ts}")
set(french FALSE)
if(CMAKE_MATCH_1 STREQUAL "fr")
    set(french TRUE)
endif()
function(check_french_spaces file)
    file(READ "${file}" raw)
    string(REPLACE ";" "<semicolon>" raw "${raw}")
    string(REGEX MATCHALL "[^ \t\r\n>]*[ \r\n](:|!|\\?|<semicolon>|»)|«[ \r\n][^ \t\r\n<]*" spaced "${raw}")
    get_filename_component(name "${file}" NAME)
    foreach(place IN LISTS spaced)
        string(REPLACE "<semicolon>" "(semicolon)" place "${place}")
        string(REGEX REPLACE "[\r\n]" " " place "${place}")
        list(APPEND problems "${name}: \"${place}\" needs a no-break space")
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB pages RELATIVE "${HELP_DIR}" "${HELP_DIR}/*.html")
list(SORT pages)
foreach(page IN LISTS pages)
    if(french)
        check_french_spaces("${HELP_DIR}/${page}")
    endif()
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

if(french)
    foreach(file IN ITEMS index.hhk contents.hhc)
        if(EXISTS "${HELP_DIR}/${file}")
            check_french_spaces("${HELP_DIR}/${file}")
        endif()
    endforeach()
endif()

if(REFERENCE_DIR AND NOT ENGLISH)
    read_control_translations("${TS_FILE}")
    set(sources "${control_sources}")

    foreach(file IN ITEMS index.hhk contents.hhc)
        read_entries("${REFERENCE_DIR}/${file}" english_entries)
        read_entries("${HELP_DIR}/${file}" translated_entries)
        foreach(entry IN LISTS english_entries)
            string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\1" place "${entry}")
            string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\2" name "${entry}")
            string(FIND "${sources}" "\n${name}\n" at)
            if(at EQUAL -1)
                continue() # a subject, not a control
            endif()
            string(MD5 key "${name}")
            set(wanted "${translations_${key}}")
            set(found FALSE)
            foreach(translated IN LISTS translated_entries)
                foreach(text IN LISTS wanted)
                    if(translated STREQUAL "${place}|${text}")
                        set(found TRUE)
                    endif()
                endforeach()
            endforeach()
            if(NOT found)
                list(JOIN wanted "\" or \"" names)
                list(APPEND problems "${file}: ${place} has no entry \"${names}\" for the control \"${name}\"")
            endif()
        endforeach()
    endforeach()
endif()

list(LENGTH problems count)
foreach(problem IN LISTS problems)
    message("${problem}")
endforeach()
message("Help terms: ${count} problems")
if(count GREATER 0)
    message(FATAL_ERROR "The help in ${HELP_DIR} names controls that ${TS_FILE} does not have.")
endif()
