# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The pages a help project compiles in: the entries of its [FILES] section.
function(tallowin_help_project_files project_file out_var)
    file(STRINGS "${project_file}" project_lines)
    set(files "")
    set(in_files_section FALSE)
    foreach(line IN LISTS project_lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^\\[(.*)\\]$")
            set(in_files_section FALSE)
            if(CMAKE_MATCH_1 STREQUAL "FILES")
                set(in_files_section TRUE)
            endif()
        elseif(in_files_section AND NOT line STREQUAL "")
            list(APPEND files "${line}")
        endif()
    endforeach()
    set(${out_var} "${files}" PARENT_SCOPE)
endfunction()

# The Windows code page in which CHM viewers read the project's title: that of its
# Language=, or empty for a language not listed here.
function(tallowin_help_code_page project_file out_var)
    set(code_pages
        0x407 CP1252 0x409 CP1252 0x809 CP1252 0x40c CP1252 0xc0a CP1252 0x416 CP1252 0x410 CP1252
        0x413 CP1252 0x41d CP1252 0x415 CP1250 0x419 CP1251 0x41f CP1254 0x804 CP936)
    file(STRINGS "${project_file}" language_lines REGEX "^Language=")
    set(code_page "")
    if(language_lines MATCHES "^Language=(0x[0-9a-fA-F]+)")
        string(TOLOWER "${CMAKE_MATCH_1}" language)
        list(FIND code_pages "${language}" at)
        if(at GREATER -1)
            math(EXPR at "${at} + 1")
            list(GET code_pages ${at} code_page)
        endif()
    endif()
    set(${out_var} "${code_page}" PARENT_SCOPE)
endfunction()
