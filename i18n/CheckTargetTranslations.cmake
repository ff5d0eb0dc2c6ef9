# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that building TARGET alone compiles the translation of every shipped language.
#   cmake -DNINJA=ninja -DBUILD_DIR=build -DTARGET=tallowin-game -DLANGUAGES=de,fr -P CheckTargetTranslations.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${NINJA}" -C "${BUILD_DIR}" -t commands "${TARGET}"
    OUTPUT_VARIABLE commands
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ninja could not list the commands for ${TARGET}")
endif()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(missing "")
foreach(language IN LISTS LANGUAGES)
    if(NOT commands MATCHES "tallowin_${language}\\.qm")
        list(APPEND missing "${language}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Building ${TARGET} alone leaves out the translations: ${missing}")
endif()
message("Building ${TARGET} alone compiles every translation")
