// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassRecord.h"

#include "common/record/ClassConnection.h"
#include "common/record/ClassSender.h"
#include "common/record/PracticeDatabase.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

namespace tallowin {

namespace {

// How soon after start-up the sender looks for answers an earlier run left unsent.
constexpr int StartDelayMsecs = 3000;

} // namespace

ClassRecord::ClassRecord(PracticeDatabase &local, QString recordFile, const SettingsPaths &settingsPaths)
    : m_local(local), m_file(std::move(recordFile))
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
    std::unique_ptr<PracticeDatabase> local, QString recordFile, const SettingsPaths &settingsPaths)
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
        // The local record writes what it still holds, outbox rows with their answers, as
        // it would without a class record; what the sender has not sent goes next time.
        m_local.setOutboxWritten({});
        m_sender->requestStop();
        if (m_sender->wait(LeaveWaitMsecs)) {
            delete m_sender;
        } else {
            // Stuck in a connection or a statement: it ends by itself when the server
            // answers or gives up, or with the program. What it had not sent is in the outbox.
            QObject::connect(m_sender, &QThread::finished, m_sender, &QObject::deleteLater);
        }
        m_sender = nullptr;
    }
}

void ClassRecord::startSending()
{
    if (m_sender || m_conninfo.isEmpty())
        return;
    m_starter.reset();
    m_sender = new ClassSender(m_file, m_conninfo);
    // Woken by the local record's thread once the answers are in the outbox.
    m_local.setOutboxWritten([sender = m_sender] { sender->wake(); });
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
    if (m_conninfo.isEmpty()) {
        m_local.addDrillAnswer(answer);
        return;
    }
    m_local.addWithOutbox(answer,
        {QUuid::createUuid().toString(QUuid::WithoutBraces), answer.msecsSinceEpoch, 0,
            drillNumber(answer.kind), PracticeDatabase::joined(answer.numbers), answer.hiddenNumber,
            answer.hiddenPosition, answer.hiddenCount, answer.choices ? 1 : 0, answer.answer, answer.given,
            QVariant(), QVariant(), QVariant(), int(answer.outcome), answer.seconds});
    startSending();
}

void ClassRecord::addTableChoice(const TableChoice &choice)
{
    forwardPlayer();
    if (m_conninfo.isEmpty()) {
        m_local.addTableChoice(choice);
        return;
    }
    // The class record's kind column holds the drill's numbers, then 4 + the table's.
    m_local.addWithOutbox(choice,
        {QUuid::createUuid().toString(QUuid::WithoutBraces), choice.msecsSinceEpoch, 1,
            4 + tableNumber(choice.operation), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant(), QVariant(), choice.target, choice.top, choice.left, int(choice.outcome),
            choice.seconds});
    startSending();
}

void ClassRecord::addTableGameEnd(const TableGameEnd &end)
{
    // The end of a table game is no answer: it stays in the local record only.
    forwardPlayer();
    m_local.addTableGameEnd(end);
}

} // namespace tallowin
