// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The record module as the games load it. This test links no Qt SQL, as the games do
// not, so that it sees when the module brings it into the process.

#include "common/record/LoadedRecord.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace tallowin;

namespace {

bool sqlLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Sql");
}

DrillAnswer anAnswer()
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = 1767225600000;
    answer.numbers = {12, 30, 42};
    answer.hiddenNumber = 2;
    answer.answer = QStringLiteral("4");
    answer.given = QStringLiteral("4");
    return answer;
}

// The bytes the record holds, its write-ahead log included.
qint64 recordBytes(const QString &file)
{
    return QFileInfo(file).size() + QFileInfo(file + QLatin1String("-wal")).size();
}

} // namespace

class TstLoadedRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // In this order: the module stays loaded once it has come.
    void missingModuleCostsNothing();
    void loadedOnlyAfterTheFirstPaint();
    void aRecordBeforeThePaintLoadsAtOnce();

private:
    QTemporaryDir m_dir;
    SettingsPaths paths() const
    {
        return {m_dir.filePath(QStringLiteral("user.reg")), {m_dir.filePath(QStringLiteral("machine.reg"))}};
    }
};

void TstLoadedRecord::missingModuleCostsNothing()
{
    const QString file = m_dir.filePath(QStringLiteral("missing/progress.sqlite"));
    LoadedRecord record(file, paths(), m_dir.filePath(QStringLiteral("no-such-module.so")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Practice is not recorded")));
    record.addDrillAnswer(anAnswer());
    record.addTableChoice(TableChoice());
    QVERIFY(!record.isLoaded());
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!sqlLoaded());
}

void TstLoadedRecord::loadedOnlyAfterTheFirstPaint()
{
    const QString file = m_dir.filePath(QStringLiteral("painted/progress.sqlite"));
    LoadedRecord record(file, paths(), QStringLiteral(TALLOWIN_RECORD_MODULE));
    record.loadAfterFirstPaint();
    QWidget window;
    window.resize(120, 80);
    QCoreApplication::processEvents();
    QVERIFY(!record.isLoaded());
    QVERIFY(!sqlLoaded());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(record.isLoaded());
    QVERIFY(sqlLoaded());
    // Nothing practised yet: no file; the first record makes it, and a second adds to it.
    QVERIFY(!QFileInfo::exists(file));
    record.addDrillAnswer(anAnswer());
    // The record's own thread makes the file and writes the rows.
    QTRY_VERIFY(QFileInfo::exists(file));
    QTRY_VERIFY(recordBytes(file) > 0);
    const qint64 bytes = recordBytes(file);
    for (int i = 0; i < 20; ++i)
        record.addDrillAnswer(anAnswer());
    QTRY_VERIFY2(recordBytes(file) > bytes, "the answers reached the record");
}

void TstLoadedRecord::aRecordBeforeThePaintLoadsAtOnce()
{
    const QString file = m_dir.filePath(QStringLiteral("early/progress.sqlite"));
    LoadedRecord record(file, paths(), QStringLiteral(TALLOWIN_RECORD_MODULE));
    record.loadAfterFirstPaint();
    QVERIFY(!record.isLoaded());
    record.addTableGameEnd(TableGameEnd());
    QVERIFY(record.isLoaded());
    QTRY_VERIFY(QFileInfo::exists(file));
}

QTEST_MAIN(TstLoadedRecord)
#include "tst_loadedrecord.moc"
