// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomPlay.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace tallowin::randomplay {

void PlayRecord::log(const QString &what)
{
    m_log.push_back(QString::number(m_done) + QLatin1String(": ") + what);
    if (m_log.size() > 25)
        m_log.pop_front();
}

void PlayRecord::fail(const QString &problem)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = QStringLiteral("after event %1: %2\nlast events:\n%3")
                    .arg(m_done)
                    .arg(problem, QStringList(m_log.begin(), m_log.end()).join(QLatin1Char('\n')));
}

int eventBudget()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TALLOWIN_RANDOM_PLAY_EVENTS", &ok);
    return ok && events > 0 ? events : 3000;
}

namespace {

// A long stream runs past a test function's usual time limit; it gets time by its
// length, set before the test library reads it.
[[maybe_unused]] const bool longStreamTimeAllowed = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(300000, eventBudget() * 50)));
    return true;
}();

QtMessageHandler defaultHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, text);
}

} // namespace

quint32 streamSeed()
{
    bool ok = false;
    const int seed = qEnvironmentVariableIntValue("TALLOWIN_RANDOM_PLAY_SEED", &ok);
    return ok ? quint32(seed) : 20260317u;
}

const QList<Qt::Key> playerKeys {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
    Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_X, Qt::Key_Q, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Space};

QuietPlatformNotes::QuietPlatformNotes()
{
    defaultHandler = qInstallMessageHandler(quietPlatform);
}

QuietPlatformNotes::~QuietPlatformNotes()
{
    qInstallMessageHandler(defaultHandler);
}

NestedLoopAnswerer::NestedLoopAnswerer(std::function<void(const QString &)> log) : m_log(std::move(log))
{
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
    m_timer.start();
}

void NestedLoopAnswerer::answer()
{
    if (QThread::currentThread()->loopLevel() == 0)
        return; // the stream's own events, between which nothing waits
    if (QWidget *popup = QApplication::activePopupWidget()) {
        m_log(QLatin1String("dismissed a menu that waited for the player: ")
            + popup->metaObject()->className());
        popup->close();
    } else if (dragWindow) {
        m_log(QStringLiteral("released the button in a drag-and-drop"));
        QTest::mouseRelease(dragWindow, Qt::LeftButton, {}, dragAt);
        dragWindow = nullptr;
    }
}

QString describePoint(const QPoint &p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

} // namespace tallowin::randomplay
