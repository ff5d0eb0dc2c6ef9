// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace tallowin {

namespace {

QAccessibleInterface *frameInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A main window made from a plain widget: Qt makes it a filler, which a screen
    // reader does not take for a window, so that it never finds the active window.
    if (className == QLatin1String("QWidget"))
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    if (className != QLatin1String("QFrame"))
        return nullptr;
    auto *frame = static_cast<QFrame *>(object);
    const bool line = frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
    return new QAccessibleWidget(frame, line ? QAccessible::Separator : QAccessible::Grouping);
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(frameInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tallowin
