// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace tallowin {

// Sends the outbox of a local record file to the school's class record, on a thread of
// its own. It reads the outbox through a connection of its own, sends each answer with
// its identity (the server keeps each identity once, so that an answer sent again after
// a lost reply is not kept twice) and takes it out of the outbox once the server has it.
// A server that is down, slow, refusing the login or of another version is tried again
// later, waiting longer each time up to MaxRetryMsecs.
class ClassSender final : public QThread
{
    Q_OBJECT
public:
    static constexpr int FirstRetryMsecs = 1000;
    static constexpr int MaxRetryMsecs = 15000;
    // How many answers go to the server before the outbox is read again.
    static constexpr int Batch = 100;
    // How long the server may take over one statement before it counts as unreachable.
    static constexpr int StatementTimeoutMsecs = 5000;

    // The outbox table, made by the program that records in the file.
    static QString outboxSchema();

    ClassSender(QString recordFile, QString conninfo);
    ~ClassSender() override;

    // Tells the thread that the outbox has something new.
    void wake();
    // Asks the thread to stop after what it is doing now.
    void requestStop();

protected:
    void run() override;

private:
    // Waits msecs, or for a wake when wakeable; false once asked to stop.
    bool pause(int msecs, bool wakeable);
    // Sends one batch; false when the server could not be reached or refused.
    bool sendBatch(bool *empty);

    const QString m_file;
    const QString m_conninfo;
    const QString m_name;
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_woken = false;
    bool m_stopping = false;
};

} // namespace tallowin
