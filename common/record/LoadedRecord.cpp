// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/record/LoadedRecord.h"

#include "common/core/AfterFirstPaint.h"
#include "common/record/RecordModule.h"

#include <QCoreApplication>
#include <QObject>
#include <QtDebug>

namespace tallowin {

QString LoadedRecord::installedModule()
{
    // Built from the program's own folder, so the folder it was started from does not matter.
    return QCoreApplication::applicationDirPath() + QLatin1String("/../" TALLOWIN_PRIVATE_LIBRARY_DIR "/")
        + QLatin1String(moduleName);
}

LoadedRecord::LoadedRecord(QString file, SettingsPaths settingsPaths, QString module)
    : m_file(std::move(file)), m_settingsPaths(std::move(settingsPaths)), m_module(module)
{
    // Set before anything can load the module, as the record's code lives in it.
    m_module.setLoadHints(QLibrary::PreventUnloadHint);
}

LoadedRecord::~LoadedRecord()
{
    // The record's last writes run in the module's code, which stays loaded to the end.
    m_record.reset();
}

void LoadedRecord::loadAfterFirstPaint()
{
    // A second call, or one after an answer has already caused the load, does nothing.
    if (m_watcher || m_tried)
        return;
    m_watcher = std::make_unique<QObject>();
    afterFirstPaint(m_watcher.get(), [this] { load(); });
}

bool LoadedRecord::load()
{
    if (m_tried)
        return isLoaded();
    // Set before the attempt, so a failure is remembered too: the warning appears once, and later
    // answers are dropped without another try.
    m_tried = true;
    const auto entry = reinterpret_cast<RecordModuleEntry>(m_module.resolve(recordModuleEntry));
    if (!entry) {
        qWarning().noquote() << "Practice is not recorded:" << m_module.errorString();
        return false;
    }
    // The player's name is handed over here once; a later setPlayer does not reach the record.
    // What the entry returns belongs to m_record from now on.
    m_record.reset(entry(m_file, m_settingsPaths, m_player));
    return isLoaded();
}

void LoadedRecord::addDrillAnswer(const DrillAnswer &answer)
{
    // The first answer may have to wait for the module to load; after that load() only reports
    // whether there is a record.
    if (load())
        m_record->addDrillAnswer(answer);
}

void LoadedRecord::addTableChoice(const TableChoice &choice)
{
    if (load())
        m_record->addTableChoice(choice);
}

void LoadedRecord::addTableGameEnd(const TableGameEnd &end)
{
    if (load())
        m_record->addTableGameEnd(end);
}

} // namespace tallowin
