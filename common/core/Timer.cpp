// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timer.h"

#include <QTimer>

namespace tallowin {

Timer::Timer(Clock clock, QObject *parent) : QObject(parent)
{
    if (clock == Clock::RealTime) {
        m_timer = new QTimer(this);
        // A coarse timer may fire up to 5 % early, and a countdown must never end
        // before its time.
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &Timer::tick);
    }
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return; // an enabled timer keeps its beat
    m_enabled = on;
    if (!m_timer)
        return;
    if (on)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

void Timer::setInterval(int msecs)
{
    m_interval = msecs;
    if (m_timer && m_enabled)
        m_timer->start(m_interval);
}

void Timer::tick()
{
    if (m_enabled)
        Q_EMIT timeout();
}

} // namespace tallowin
