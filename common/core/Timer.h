// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTimer;

namespace tallowin {

// A once-a-second timer that behaves like the form designer's timer: switching it on
// while it is already on keeps its running beat, and its ticks arrive inside nested
// modal loops too. A manual timer never runs by itself; tests deliver its ticks.
class Timer : public QObject
{
    Q_OBJECT
public:
    enum class Clock { RealTime, Manual };

    explicit Timer(Clock clock, QObject *parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    int interval() const { return m_interval; }
    void setInterval(int msecs);

    // Delivers one tick now, as if the period had run out; nothing when the timer is off.
    void tick();

Q_SIGNALS:
    void timeout();

private:
    QTimer *m_timer = nullptr;
    bool m_enabled = false;
    int m_interval = 1000;
};

} // namespace tallowin
