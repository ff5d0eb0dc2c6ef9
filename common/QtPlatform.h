// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Platform.h"

namespace tallowin {

class QtPlatform final : public Platform
{
public:
    explicit QtPlatform(QString title) : m_title(std::move(title)) { }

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

private:
    QString m_title;
};

} // namespace tallowin
