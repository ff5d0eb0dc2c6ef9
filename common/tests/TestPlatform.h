// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Platform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

namespace tallowin {

// A desktop that records what the program asks of it and lets a test act while a
// modal window or a message box is up. Timers never run by themselves: a test ticks them.
// A test that needs one real part of the desktop overrides just that part.
class TestPlatform : public Platform
{
public:
    using ModalAction = std::function<void(QDialog *)>;

    QString title() const override { return programTitle; }
    void message(QWidget *owner, const QString &text) override;
    // Records the question and answers it with the next scripted answer, No when none is left.
    bool ask(QWidget *owner, const QString &text) override;
    void beep() override { ++beeps; }
    bool openWithDesktop(QWidget *owner, const QString &path) override;
    bool fileExists(const QString &path) const override { return existingFiles.contains(path); }
    QString currentFolder() const override { return folder; }
    qint64 msecsSinceEpoch() const override { return clock; }
    // Shows the window, runs the next scripted action on it, and closes it (as its
    // close box would) when the action left it open.
    int showModal(QDialog *window) override;
    Timer *createTimer(QObject *parent) override;
    QStringList uiLanguages() const override { return languages; }

    // Queues what the player does in the next modal window.
    void whenModal(ModalAction action) { modalActions.push_back(std::move(action)); }

    QString programTitle = QStringLiteral("Tallowin test");
    QStringList messages;
    QList<QWidget *> messageOwners;
    std::function<void(const QString &)> onMessage; // runs while the message is "open"
    QStringList questions;
    std::deque<bool> answers;
    int beeps = 0;
    QStringList openedFiles; // every file handed to the desktop, also those it refused
    bool desktopCanOpen = true;
    QSet<QString> refusedFiles; // files the desktop has no program for
    QSet<QString> existingFiles;
    QString folder = QStringLiteral("/nonexistent/current");
    QStringList languages; // the desktop's, most wanted first; none reads English
    qint64 clock = 0;
    QStringList modalWindows; // object names, in the order they were shown
    std::deque<ModalAction> modalActions;
    QList<QPointer<Timer>> timers;
};

// A settings folder of its own for one test: the user's file and a machine-wide file.
class TempSettings
{
public:
    TempSettings();
    SettingsPaths paths() const;
    QString userFile() const;
    QString machineFile() const;
    // Writes a file's content as given (for hand-edited and damaged files).
    void writeUserFile(const QByteArray &content) const;
    void writeMachineFile(const QByteArray &content) const;
    QByteArray readUserFile() const;

private:
    QTemporaryDir m_dir;
};

} // namespace tallowin
