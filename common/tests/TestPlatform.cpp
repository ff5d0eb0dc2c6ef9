// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestPlatform.h"

#include "common/core/Timer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallowin {

void TestPlatform::message(QWidget *owner, const QString &text)
{
    messages << text;
    messageOwners << owner;
    if (onMessage)
        onMessage(text);
}

bool TestPlatform::ask(QWidget *, const QString &text)
{
    questions << text;
    if (answers.empty())
        return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

bool TestPlatform::openWithDesktop(QWidget *, const QString &path)
{
    openedFiles << path;
    return desktopCanOpen && !refusedFiles.contains(path);
}

int TestPlatform::showModal(QDialog *window)
{
    modalWindows << window->objectName();
    window->setResult(0);
    window->show();
    if (!modalActions.empty()) {
        ModalAction action = std::move(modalActions.front());
        modalActions.pop_front();
        action(window);
    }
    if (window->isVisible())
        window->close();
    return window->result();
}

Timer *TestPlatform::createTimer(QObject *parent)
{
    auto *timer = new Timer(Timer::Clock::Manual, parent);
    timers << timer;
    return timer;
}

TempSettings::TempSettings() = default;

SettingsPaths TempSettings::paths() const
{
    return {userFile(), {machineFile()}};
}

QString TempSettings::userFile() const
{
    return m_dir.filePath(QStringLiteral("config/Zorvane/Tallowin.reg"));
}

QString TempSettings::machineFile() const
{
    return m_dir.filePath(QStringLiteral("xdg/Zorvane/Tallowin.reg"));
}

static void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void TempSettings::writeUserFile(const QByteArray &content) const
{
    writeFile(userFile(), content);
}

void TempSettings::writeMachineFile(const QByteArray &content) const
{
    writeFile(machineFile(), content);
}

QByteArray TempSettings::readUserFile() const
{
    QFile file(userFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tallowin
