# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails on a translation that a player would see in English or not at all: an entry
# marked unfinished, an empty one, or one for a text the code no longer has.
#   -DTS_FILES=a.ts,b.ts   the files to check
#   -DLUPDATE=... -DSOURCE_LIST=... -DWORK_DIR=...   optional: first bring copies of the
#       files up to date with the code, so that a text missing from them counts too

string(REPLACE "," ";" ts_files "${TS_FILES}")
set(failures "")

foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    set(checked "${ts}")
    if(LUPDATE)
        file(MAKE_DIRECTORY "${WORK_DIR}")
        set(checked "${WORK_DIR}/${name}")
        file(COPY_FILE "${ts}" "${checked}")
        # English's file holds only the texts with a singular and a plural.
        set(plural_only "")
        if(name MATCHES "_en\\.ts$")
            set(plural_only -pluralonly)
        endif()
        execute_process(
            COMMAND "${LUPDATE}" -silent -locations none ${plural_only} "@${SOURCE_LIST}" -ts "${checked}"
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "lupdate failed on ${name}")
        endif()
    endif()

    file(READ "${checked}" content)
    # Each message on its own list item; semicolons in texts must not split them.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "</message>" "</message>;" messages "${content}")
    foreach(message IN LISTS messages)
        if(NOT message MATCHES "<message")
            continue()
        endif()
        set(fault "")
        if(message MATCHES "type=\"unfinished\"")
            set(fault "unfinished")
        elseif(message MATCHES "type=\"(vanished|obsolete)\"")
            set(fault "no longer in the code")
        elseif(message MATCHES "<translation/>|<translation>[ \t\r\n]*</translation>|<numerusform>[ \t\r\n]*</numerusform>")
            set(fault "empty")
        endif()
        if(fault)
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(REPLACE "<semicolon>" ";" text "${CMAKE_MATCH_1}")
            string(APPEND failures "\n  ${name}: ${fault}: \"${text}\"")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Translations to finish (run the update_translations target, then "
        "translate with Qt Linguist):${failures}")
endif()
