// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announce.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace tallowin {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The description a control had before a message took its place.
constexpr char ownDescriptionProperty[] = "tallowinOwnDescription";

// A screen reader speaks a description only when it differs from the last one: the same
// message twice in a row gets a trailing space, which is not heard, to be spoken again.
QString differentFrom(const QString &current, const QString &text)
{
    return current == text ? text + QLatin1Char(' ') : text;
}

void restoreWhenFocusLeaves()
{
    static const bool connected = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *old, QWidget *) {
            if (!old)
                return;
            old->setProperty(announcementProperty, QVariant());
            const QVariant own = old->property(ownDescriptionProperty);
            if (own.isValid()) {
                old->setProperty(ownDescriptionProperty, QVariant());
                old->setAccessibleDescription(own.toString());
            }
        });
        return true;
    }();
    Q_UNUSED(connected);
}
#endif

AnnouncementObserver observer = nullptr;

struct Waiting
{
    QPointer<QWidget> target;
    QString text;
};

QList<Waiting> &waiting()
{
    static QList<Waiting> messages;
    return messages;
}

bool holdsFocus(const QWidget *target, const QWidget *focus)
{
    return focus && target && (focus == target || target->isAncestorOf(focus))
        && focus->window()->isActiveWindow();
}

void announceWaitingOnFocus()
{
    static const bool connected = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
            QList<Waiting> &messages = waiting();
            for (qsizetype i = 0; i < messages.size();) {
                if (!messages[i].target) {
                    messages.removeAt(i);
                } else if (holdsFocus(messages[i].target, now)) {
                    // After Qt has told the screen reader of the focus, which follows
                    // this signal, so that the message is the last word.
                    const Waiting message = messages.takeAt(i);
                    QTimer::singleShot(0, message.target, [message] {
                        if (holdsFocus(message.target, QApplication::focusWidget()))
                            announce(message.target, message.text);
                    });
                } else {
                    ++i;
                }
            }
        });
        return true;
    }();
    Q_UNUSED(connected);
}

} // namespace

void announceWhenFocused(QWidget *target, const QString &text)
{
    if (!target || text.isEmpty())
        return;
    QList<Waiting> &messages = waiting();
    messages.removeIf([target](const Waiting &message) { return message.target == target; });
    if (holdsFocus(target, QApplication::focusWidget())) {
        announce(target, text);
        return;
    }
    announceWaitingOnFocus();
    messages.append({target, text});
}

void setAnnouncementObserver(AnnouncementObserver watcher)
{
    observer = watcher;
}

void announce(QWidget *source, const QString &text)
{
    if (text.isEmpty())
        return;
    if (observer)
        observer(source, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!source)
        return;
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source);
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    restoreWhenFocusLeaves();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focus);
    QAccessibleInterface *part = iface ? iface->focusChild() : nullptr;
    if (part && !part->object()) {
        focus->setProperty(
            announcementProperty, differentFrom(focus->property(announcementProperty).toString(), text));
        QAccessibleEvent event(part, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    if (!focus->property(ownDescriptionProperty).isValid())
        focus->setProperty(ownDescriptionProperty, focus->accessibleDescription());
    focus->setAccessibleDescription(differentFrom(focus->accessibleDescription(), text));
#endif
}

QString announcementFor(const QWidget *widget)
{
    return widget ? widget->property(announcementProperty).toString() : QString();
}

} // namespace tallowin
