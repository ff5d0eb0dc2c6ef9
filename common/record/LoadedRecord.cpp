// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/record/LoadedRecord.h"

#include "common/record/RecordModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QtDebug>

namespace tallowin {

namespace {

// Watches the whole program for its first paint, then loads the record.
class FirstPaintWatcher final : public QObject
{
public:
    explicit FirstPaintWatcher(LoadedRecord &record) : m_record(record)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Two turns of the event loop: the window reaches the screen first, and
            // whatever else its first paint asked for is done before the module loads.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { m_record.load(); }); });
        }
        return false;
    }

private:
    LoadedRecord &m_record;
    bool m_seen = false;
};

} // namespace

QString LoadedRecord::installedModule()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/../" TALLOWIN_PRIVATE_LIBRARY_DIR "/")
        + QLatin1String(moduleName);
}

LoadedRecord::LoadedRecord(QString file, SettingsPaths settingsPaths, QString module)
    : m_file(std::move(file)), m_settingsPaths(std::move(settingsPaths)), m_module(module)
{
    m_module.setLoadHints(QLibrary::PreventUnloadHint);
}

LoadedRecord::~LoadedRecord()
{
    // The record's last writes run in the module's code, which stays loaded to the end.
    m_record.reset();
}

void LoadedRecord::loadAfterFirstPaint()
{
    if (QCoreApplication::instance() && !m_watcher && !m_tried)
        m_watcher = std::make_unique<FirstPaintWatcher>(*this);
}

bool LoadedRecord::load()
{
    if (m_tried)
        return isLoaded();
    m_tried = true;
    const auto entry = reinterpret_cast<RecordModuleEntry>(m_module.resolve(recordModuleEntry));
    if (!entry) {
        qWarning().noquote() << "Practice is not recorded:" << m_module.errorString();
        return false;
    }
    m_record.reset(entry(m_file, m_settingsPaths));
    return isLoaded();
}

void LoadedRecord::addDrillAnswer(const DrillAnswer &answer)
{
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
