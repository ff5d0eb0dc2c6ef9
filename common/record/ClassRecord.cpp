// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassRecord.h"

#include "common/record/ClassConnection.h"
#include "common/record/ClassSender.h"
#include "common/record/PracticeDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

namespace tallowin {

namespace {

// How soon after start-up the sender looks for answers an earlier run left unsent.
constexpr int StartDelayMsecs = 3000;

QString joined(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

} // namespace

// One answer on its way, in the outbox's columns.
struct ClassRecord::Outgoing
{
    QVariantList values;
};

ClassRecord::ClassRecord(PracticeRecord &local, QString recordFile, const SettingsPaths &settingsPaths)
    : m_local(local), m_file(std::move(recordFile)),
      m_connectionName(QStringLiteral("tallowin-class-outbox-%1").arg(quintptr(this), 0, 16))
{
    // With recording switched off nothing is kept, here or on the server; a string the
    // driver cannot take as it is (or one holding a password) switches nothing on.
    const QString conninfo = classrecord::configuredConnection(settingsPaths);
    if (conninfo.isEmpty() || !PracticeDatabase::recordingAllowed(settingsPaths)
        || classrecord::connectOptions(conninfo).isEmpty())
        return;
    m_conninfo = conninfo;
    if (QCoreApplication::instance()) {
        m_starter = std::make_unique<QObject>();
        QTimer::singleShot(StartDelayMsecs, m_starter.get(), [this] { startSending(); });
    }
}

std::unique_ptr<PracticeRecord> ClassRecord::around(
    std::unique_ptr<PracticeRecord> local, QString recordFile, const SettingsPaths &settingsPaths)
{
    auto record = std::make_unique<ClassRecord>(*local, std::move(recordFile), settingsPaths);
    if (!record->isOn())
        return local;
    record->m_owned = std::move(local);
    return record;
}

ClassRecord::~ClassRecord()
{
    if (m_sender) {
        m_sender->requestStop();
        writeOutbox();
        if (m_sender->wait(LeaveWaitMsecs)) {
            delete m_sender;
        } else {
            // Stuck in a connection or a statement: it ends by itself when the server
            // answers or gives up, or with the program. What it had not sent is in the outbox.
            QObject::connect(m_sender, &QThread::finished, m_sender, &QObject::deleteLater);
        }
        m_sender = nullptr;
    } else {
        writeOutbox();
    }
    closeOutbox();
}

void ClassRecord::startSending()
{
    if (m_sender || m_conninfo.isEmpty())
        return;
    m_starter.reset();
    m_sender = new ClassSender(m_file, m_conninfo);
    m_sender->start(QThread::LowPriority);
}

bool ClassRecord::sending() const
{
    return m_sender && m_sender->isRunning();
}

void ClassRecord::forwardPlayer()
{
    // The local record keeps the player's name with each row; a player named here goes on to it.
    if (!player().isEmpty() && m_local.player() != player())
        m_local.setPlayer(player());
}

void ClassRecord::addDrillAnswer(const DrillAnswer &answer)
{
    forwardPlayer();
    m_local.addDrillAnswer(answer);
    if (m_conninfo.isEmpty())
        return;
    queue({{QUuid::createUuid().toString(QUuid::WithoutBraces), answer.msecsSinceEpoch, 0, answer.kind,
        joined(answer.numbers), answer.hiddenNumber, answer.hiddenPosition, answer.hiddenCount,
        answer.choices ? 1 : 0, answer.answer, answer.given, QVariant(), QVariant(), QVariant(),
        int(answer.outcome), answer.seconds}});
}

void ClassRecord::addTableChoice(const TableChoice &choice)
{
    forwardPlayer();
    m_local.addTableChoice(choice);
    if (m_conninfo.isEmpty())
        return;
    queue({{QUuid::createUuid().toString(QUuid::WithoutBraces), choice.msecsSinceEpoch, 1,
        4 + choice.operation, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
        QVariant(), choice.target, choice.top, choice.left, int(choice.outcome), choice.seconds}});
}

void ClassRecord::addTableGameEnd(const TableGameEnd &end)
{
    // The end of a table game is no answer: it stays in the local record only.
    forwardPlayer();
    m_local.addTableGameEnd(end);
}

void ClassRecord::queue(Outgoing outgoing)
{
    m_waiting.push_back(std::make_unique<Outgoing>(std::move(outgoing)));
    while (m_waiting.size() > MaxWaiting)
        m_waiting.pop_front();
    if (writeOutbox() && m_sender)
        m_sender->wake();
    startSending();
}

bool ClassRecord::writeOutbox()
{
    if (m_waiting.empty())
        return false;
    if (!m_outboxOpen) {
        // The local record makes the file; without it (recording impossible here) the
        // answers have nowhere to wait and go nowhere.
        if (!QFileInfo(m_file).isFile())
            return false;
        m_outbox = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_outbox.setDatabaseName(m_file);
        m_outbox.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(PracticeDatabase::BusyTimeoutMsecs));
        QSqlQuery schema(m_outbox);
        // As the local record: a commit costs no wait for the disk, and a killed program
        // keeps every committed row.
        if (!m_outbox.open() || !schema.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
            || !schema.exec(ClassSender::outboxSchema())) {
            closeOutbox();
            return false;
        }
        m_outboxOpen = true;
        m_insert = std::make_unique<QSqlQuery>(m_outbox);
        if (!m_insert->prepare(QStringLiteral(
                "INSERT OR IGNORE INTO class_outbox (id, at, program, kind, numbers,"
                " hidden_number, hidden_position, hidden_count, choices, answer, given, target,"
                " top_number, left_number, outcome, seconds)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            closeOutbox();
            return false;
        }
    }
    QSqlQuery &insert = *m_insert;
    bool wrote = false;
    while (!m_waiting.empty()) {
        const QVariantList &values = m_waiting.front()->values;
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values.at(i));
        if (!insert.exec())
            break; // the other program holds the file: the next answer tries again
        m_waiting.pop_front();
        wrote = true;
    }
    return wrote;
}

void ClassRecord::closeOutbox()
{
    m_outboxOpen = false;
    m_insert.reset();
    if (m_outbox.isValid()) {
        m_outbox.close();
        m_outbox = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

} // namespace tallowin
