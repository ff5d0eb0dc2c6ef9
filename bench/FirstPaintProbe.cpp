// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a program's start-up code for timing: ends the program as soon as its
// first top-level window has been painted, so that the run time is the start-up time.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // End once this paint has been flushed to the screen, at once: quitting
                // the event loop would close the windows first, and a window that
                // stores its settings when closed would be timed doing that too.
                QTimer::singleShot(0, qApp, [] {
                    // What is in memory then, mapping by mapping (bench/README.md).
                    if (qEnvironmentVariableIsSet("BENCH_SMAPS")) {
                        QFile in(QStringLiteral("/proc/self/smaps"));
                        QFile out(qEnvironmentVariable("BENCH_SMAPS"));
                        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                            out.write(in.readAll());
                    }
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstPaintProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
