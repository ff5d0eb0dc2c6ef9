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
