// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenLog.h"

#include "common/widgets/Announce.h"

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

QStringList SpokenLog::presented()
{
    QStringList texts;
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focus);
    if (!iface)
        return texts;
    if (QAccessibleInterface *part = iface->focusChild())
        iface = part;
    texts << iface->text(QAccessible::Description).trimmed();
    for (QWidget *widget : focus->window()->findChildren<QWidget *>()) {
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(widget);
        if (widget->isVisible() && notice && notice->role() == QAccessible::Notification)
            texts << notice->text(QAccessible::Name);
    }
    return texts;
}
