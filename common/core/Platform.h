// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QDialog;
class QObject;
class QWidget;

namespace tallowin {

class Timer;

// Everything the windows need from the desktop and the clock. The programs use
// QtPlatform; the tests use a double that records and scripts these calls.
class Platform
{
public:
    virtual ~Platform() = default;

    // The program's title, the caption of every message box.
    virtual QString title() const = 0;
    // A modal message box with the program's title and a single OK button.
    virtual void message(QWidget *owner, const QString &text) = 0;
    // A modal question with the program's title and the buttons Yes and No, No the
    // default; true only for Yes. A desktop that cannot ask answers No.
    virtual bool ask(QWidget *owner, const QString &text)
    {
        Q_UNUSED(owner)
        Q_UNUSED(text)
        return false;
    }
    // The system's default beep.
    virtual void beep() = 0;
    // Hands a file to the desktop's open action; false when no program on the desktop
    // opens files of its kind, or the desktop could not be asked.
    virtual bool openWithDesktop(QWidget *owner, const QString &path) = 0;
    virtual bool fileExists(const QString &path) const = 0;
    virtual QString currentFolder() const = 0;
    virtual qint64 msecsSinceEpoch() const = 0;
    // Shows a window modally and returns its result once it has closed.
    virtual int showModal(QDialog *window) = 0;
    // A once-a-second timer owned by parent, switched off.
    virtual Timer *createTimer(QObject *parent) = 0;
    // The languages the desktop asks for, most wanted first, as names such as "de-AT".
    virtual QStringList uiLanguages() const { return QLocale::system().uiLanguages(); }
};

} // namespace tallowin
