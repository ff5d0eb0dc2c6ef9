// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTest>
#include <QtGlobal>

// What the programs hand to a screen reader to speak, in order. One log at a time.
// Qt passes accessibility events on only while a screen reader listens, which a test
// desktop has not: the log hears the messages as they are handed to Qt.
class SpokenLog
{
public:
    SpokenLog();
    ~SpokenLog();
    SpokenLog(const SpokenLog &) = delete;
    SpokenLog &operator=(const SpokenLog &) = delete;

    QStringList lines() const;
    QString last() const;
    void clear();

    // Where Qt has no announcements, the message is the description of what has the
    // focus, the table's cell included, which the screen reader reads on its change.
    static QString focusedDescription();
};

// The last message was expected and, where Qt has no announcements, is what the
// focused object now describes itself with.
#define VERIFY_HEARD(log, expected)                                                                          \
    do {                                                                                                     \
        QCOMPARE((log).last(), (expected));                                                                  \
        if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))                                                          \
            QCOMPARE(SpokenLog::focusedDescription(), (expected));                                           \
    } while (false)
