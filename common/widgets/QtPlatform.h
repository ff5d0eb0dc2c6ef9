// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventSound.h"
#include "common/core/Platform.h"

namespace tallowin {

class QtPlatform final : public Platform
{
public:
    explicit QtPlatform(QString title);
    ~QtPlatform() override;

    QString title() const override { return m_title; }
    void message(QWidget *owner, const QString &text) override;
    bool ask(QWidget *owner, const QString &text) override;
    void beep() override;
    bool openWithDesktop(QWidget *owner, const QString &path) override;
    bool fileExists(const QString &path) const override;
    QString currentFolder() const override;
    qint64 msecsSinceEpoch() const override;
    int showModal(QDialog *window) override;
    Timer *createTimer(QObject *parent) override;

    // How beep() reaches the player on the platform the program runs on.
    enum class Bell {
        XBell, // the display server's bell, which the desktop turns into its alert
        ThemeSound, // the sound theme's "bell" through the sound server
        QtDefault, // whatever Qt does on this platform
    };
    static Bell bellFor(const QString &platformName);
    // For a program that beeps: readies the bell in the background, so that the first
    // wrong answer is heard as quickly as the later ones.
    void prepareBell();

    // For tests: the sound that stands in for the bell where Qt has none.
    EventSound &themeBell() { return m_themeBell; }

private:
    QString m_title;
    EventSound m_themeBell;
};

} // namespace tallowin
