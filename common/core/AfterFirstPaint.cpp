// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace tallowin {

namespace {

// Watches the whole program for its first paint.
class FirstPaintWatcher final : public QObject
{
public:
    FirstPaintWatcher(QObject *context, std::function<void()> work)
        : QObject(context), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> work = std::move(m_work);
                    deleteLater();
                    work();
                });
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_seen = false;
};

} // namespace

void afterFirstPaint(QObject *context, std::function<void()> work)
{
    if (QCoreApplication::instance() && context && work)
        new FirstPaintWatcher(context, std::move(work));
}

} // namespace tallowin
