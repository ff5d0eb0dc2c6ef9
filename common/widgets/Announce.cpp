// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace tallowin {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A notification without size, which shows nothing: a screen reader speaks its name
// when it appears, wherever the focus is. A changed name or description would be
// heard only on the focused control, and the bridge of this Qt hands the screen reader
// an object instead of the new text, which Orca cannot speak.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    void tell(const QString &text)
    {
        hide();
        setAccessibleName(text);
        show();
    }
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(Notice::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<Notice *>(object), QAccessible::Notification);
}

void notify(QWidget *window, const QString &text)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    notice->tell(text);
}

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

// Whether the focus has just come to the control that has it, which a screen reader
// is about to read.
enum class Moment { Later, WithFocus };
void hand(QWidget *source, const QString &text, Moment moment);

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
                    const Waiting message = messages.takeAt(i);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                    // After Qt has told the screen reader of the focus, which follows
                    // this signal, so that the message is the last word.
                    QTimer::singleShot(0, message.target, [message] {
                        if (holdsFocus(message.target, QApplication::focusWidget()))
                            hand(message.target, message.text, Moment::WithFocus);
                    });
#else
                    // Before Qt tells the screen reader of the focus, which follows this
                    // signal: the message is then there when the focused control is first
                    // read, and is read after its name.
                    hand(message.target, message.text, Moment::WithFocus);
#endif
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
    hand(source, text, Moment::Later);
}

namespace {

void hand(QWidget *source, const QString &text, Moment moment)
{
    if (text.isEmpty())
        return;
    if (observer)
        observer(source, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(moment);
    if (!source)
        return;
    // Orca drops an event that follows another of its kind from the same program within
    // a tenth of a second, as a table's verdict and the win dialog that it opens, unless
    // it comes from the focused control: the message comes from there where it can.
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent event(
        focus && (focus == source || source->isAncestorOf(focus)) ? focus : source, text);
    QAccessible::updateAccessibility(&event);
#else
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    restoreWhenFocusLeaves();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focus);
    QAccessibleInterface *part = iface ? iface->focusChild() : nullptr;
    if (part && !part->object()) {
        // A part, as a table's cell, is read again with its description whenever the
        // player moves onto it.
        focus->setProperty(
            announcementProperty, differentFrom(focus->property(announcementProperty).toString(), text));
        QAccessibleEvent event(part, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    if (moment == Moment::Later) {
        notify((source ? source : focus)->window(), text);
        return;
    }
    // Read with the control that the focus has just come to, after its name; a
    // notification now would cut that short.
    if (!focus->property(ownDescriptionProperty).isValid())
        focus->setProperty(ownDescriptionProperty, focus->accessibleDescription());
    focus->setAccessibleDescription(differentFrom(focus->accessibleDescription(), text));
#endif
}

} // namespace

QString announcementFor(const QWidget *widget)
{
    return widget ? widget->property(announcementProperty).toString() : QString();
}

} // namespace tallowin

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "Announce.moc"
#endif
