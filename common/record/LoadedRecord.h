// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/PracticeRecord.h"
#include "common/core/SettingsKey.h"

#include <QLibrary>
#include <QString>

#include <memory>

class QObject;

namespace tallowin {

// The record of practice as the games reach it: the record module (Qt SQL, its SQLite
// driver and the record's own code) is loaded only once the first window has been
// painted, so that start-up loads none of it. A record given before then loads it at
// once. Without the module nothing is recorded, and the games play on as before.
class LoadedRecord final : public PracticeRecord
{
public:
    // The module's file name, in the programs' private library folder.
    static constexpr char moduleName[] = "record.so";

    // <program folder>/../<library folder>/tallowin/record.so, where an install puts the
    // module and where the build tree has it too.
    static QString installedModule();

    // file empty: the user's own record.
    LoadedRecord(QString file, SettingsPaths settingsPaths, QString module = installedModule());
    ~LoadedRecord() override;
    LoadedRecord(const LoadedRecord &) = delete;
    LoadedRecord &operator=(const LoadedRecord &) = delete;

    // The player whose practice is recorded, as PracticeDatabase::setPlayer; empty on an
    // account without players. Set before the module is loaded.
    void setPlayer(const QString &name) { m_player = name; }

    // Loads the module, which opens the record, once the program has painted its first
    // window.
    void loadAfterFirstPaint();
    // Loads the module now unless it was tried already; false when there is no record.
    bool load();
    bool isLoaded() const { return m_record != nullptr; }

    void addDrillAnswer(const DrillAnswer &answer) override;
    void addTableChoice(const TableChoice &choice) override;
    void addTableGameEnd(const TableGameEnd &end) override;

private:
    const QString m_file;
    const SettingsPaths m_settingsPaths;
    QString m_player;
    QLibrary m_module;
    bool m_tried = false;
    // Made by the module; deleted before the program ends, the module never unloaded.
    std::unique_ptr<PracticeRecord> m_record;
    // What waits for the first paint; gone with the record.
    std::unique_ptr<QObject> m_watcher;
};

} // namespace tallowin
