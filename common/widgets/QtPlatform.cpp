// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPlatform.h"

#include "DesktopPrograms.h"
#include "common/core/Timer.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace tallowin {

QtPlatform::QtPlatform(QString title)
    : m_title(std::move(title)), m_themeBell(QStringLiteral("bell"), QCoreApplication::applicationName())
{
}

void QtPlatform::prepareBell()
{
    // A second is past the first paint, and sooner than anyone answers wrong.
    if (bellFor(QGuiApplication::platformName()) == Bell::ThemeSound)
        m_themeBell.prepare(std::chrono::seconds(1));
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::message(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, owner);
    box.exec();
}

bool QtPlatform::ask(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Question, m_title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QtPlatform::Bell QtPlatform::bellFor(const QString &platformName)
{
    if (platformName == QLatin1String("xcb"))
        return Bell::XBell;
    // Qt's Wayland plugin rings no bell before 6.9, and there only on compositors with
    // the system bell protocol; the sound theme's bell is what the desktops play.
    if (platformName.startsWith(QLatin1String("wayland")))
        return Bell::ThemeSound;
    return Bell::QtDefault;
}

void QtPlatform::beep()
{
    if (bellFor(QGuiApplication::platformName()) == Bell::ThemeSound)
        m_themeBell.play();
    else
        QApplication::beep();
}

bool QtPlatform::openWithDesktop(QWidget *, const QString &path)
{
    // The desktop's opener runs in the background and gives up silently when no program
    // takes the file; asking first lets the caller offer something else.
    return desktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtPlatform::fileExists(const QString &path) const
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString QtPlatform::currentFolder() const
{
    return QDir::currentPath();
}

qint64 QtPlatform::msecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

int QtPlatform::showModal(QDialog *window)
{
    return window->exec();
}

Timer *QtPlatform::createTimer(QObject *parent)
{
    return new Timer(Timer::Clock::RealTime, parent);
}

} // namespace tallowin
