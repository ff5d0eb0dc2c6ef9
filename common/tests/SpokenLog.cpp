// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenLog.h"

#include "Announce.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace {

QStringList spoken;

void record(QWidget *, const QString &text)
{
    spoken << text;
}

} // namespace

SpokenLog::SpokenLog()
{
    spoken.clear();
    tallowin::setAnnouncementObserver(record);
}

SpokenLog::~SpokenLog()
{
    tallowin::setAnnouncementObserver(nullptr);
}

QStringList SpokenLog::lines() const
{
    return spoken;
}

QString SpokenLog::last() const
{
    return spoken.isEmpty() ? QString() : spoken.last();
}

void SpokenLog::clear()
{
    spoken.clear();
}

QString SpokenLog::focusedDescription()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (!iface)
        return {};
    if (QAccessibleInterface *part = iface->focusChild())
        iface = part;
    return iface->text(QAccessible::Description).trimmed();
}
