# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs' texts as the help checks compare them with the pages: read from a
# translation (.ts), with entities resolved and spacing evened out on both sides alike.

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
    string(ASCII 194 160 no_break_space)
    string(REPLACE "&nbsp;" "${no_break_space}" text "${text}") # as the pages write it
    string(REPLACE "&#xa0;" "${no_break_space}" text "${text}") # as lupdate writes it
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets known_texts to every text of the translation ts_file, one a line between line
# breaks ("\nPrüfen\n..."), or with english set, every English source text.
function(read_program_texts ts_file english)
    file(READ "${ts_file}" ts)
    plain("${ts}" ts)
    if(english)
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
    set(known_texts "${known}" PARENT_SCOPE)
endfunction()

# Sets control_sources to the English source texts of the controls in ts_file, one a line
# between line breaks, and for each one translations_<MD5 of the source> to the list of
# its translations. The texts that only a screen reader says name no control.
function(read_control_translations ts_file)
    file(READ "${ts_file}" ts)
    plain("${ts}" ts)
    string(REPLACE "</context>" "</context>;" contexts "${ts}")
    set(shown "")
    foreach(context IN LISTS contexts)
        if(NOT context MATCHES "<name>(SpokenText|TableGrid|[a-z:]*QuestionArea)</name>")
            string(APPEND shown "${context}")
        endif()
    endforeach()
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]+>[^<]*</[a-z]+>[^<]*)*<translation>[^<]*</translation>"
        pairs "${shown}")
    set(sources "\n")
    set(keys "")
    foreach(pair IN LISTS pairs)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" source "${pair}")
        string(REGEX REPLACE "^.*<translation>([^<]*)</translation>$" "\\1" translation "${pair}")
        normalized("${source}" source)
        normalized("${translation}" translation)
        string(MD5 key "${source}")
        list(APPEND "translations_${key}" "${translation}")
        list(APPEND keys "${key}")
        string(APPEND sources "${source}\n")
    endforeach()
    list(REMOVE_DUPLICATES keys)
    foreach(key IN LISTS keys)
        set("translations_${key}" "${translations_${key}}" PARENT_SCOPE)
    endforeach()
    set(control_sources "${sources}" PARENT_SCOPE)
endfunction()
