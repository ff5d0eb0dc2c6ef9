// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The record module: the record of practice in SQLite, with Qt SQL, as a library of its
// own that the games load only once their first window is on the screen.

#include "common/record/RecordModule.h"

#include "common/record/ClassRecord.h"
#include "common/record/PracticeDatabase.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tallowin::PracticeRecord *tallowinOpenRecord(
    const QString &file, const tallowin::SettingsPaths &settingsPaths, const QString &player)
{
    // Loaded after the first paint: the file is opened now, or waits for the first record.
    const QString recordFile = file.isEmpty() ? tallowin::PracticeDatabase::standardFile() : file;
    auto record = std::make_unique<tallowin::PracticeDatabase>(recordFile, settingsPaths);
    record->setPlayer(player);
    record->openIfMade();
    // Where the school's administrator switched the class record on, each answer is sent
    // on to it too.
    return tallowin::ClassRecord::around(std::move(record), recordFile, settingsPaths).release();
}

// Checked by the compiler against what the programs call.
static_assert(std::is_same_v<decltype(&tallowinOpenRecord), tallowin::RecordModuleEntry>);
