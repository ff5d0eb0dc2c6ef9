// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventSound.h"

#include <QLibrary>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace tallowin {

namespace {

// libcanberra's C interface, as far as it is used here (canberra.h, stable since 0.1).
struct ca_context;
using CreateFn = int (*)(ca_context **);
using DestroyFn = int (*)(ca_context *);
using ChangePropsFn = int (*)(ca_context *, ...);
using PlayFn = int (*)(ca_context *, std::uint32_t, ...);
using CancelFn = int (*)(ca_context *, std::uint32_t);
using OpenFn = int (*)(ca_context *);
using CacheFn = int (*)(ca_context *, ...);
constexpr int caSuccess = 0;
constexpr std::uint32_t soundId = 1;

// The library and its context, owned by the sound thread alone.
class Canberra
{
public:
    bool open(const QByteArray &applicationName)
    {
        m_library.setFileNameAndVersion(QStringLiteral("canberra"), 0);
        if (!m_library.load())
            return false;
        m_create = reinterpret_cast<CreateFn>(m_library.resolve("ca_context_create"));
        m_destroy = reinterpret_cast<DestroyFn>(m_library.resolve("ca_context_destroy"));
        m_changeProps = reinterpret_cast<ChangePropsFn>(m_library.resolve("ca_context_change_props"));
        m_play = reinterpret_cast<PlayFn>(m_library.resolve("ca_context_play"));
        m_cancel = reinterpret_cast<CancelFn>(m_library.resolve("ca_context_cancel"));
        m_open = reinterpret_cast<OpenFn>(m_library.resolve("ca_context_open"));
        m_cache = reinterpret_cast<CacheFn>(m_library.resolve("ca_context_cache"));
        if (!m_create || !m_destroy || !m_changeProps || !m_play || !m_cancel)
            return false;
        if (m_create(&m_context) != caSuccess) {
            m_context = nullptr;
            return false;
        }
        m_changeProps(
            m_context, "application.name", applicationName.constData(), static_cast<char *>(nullptr));
        return true;
    }

    ~Canberra()
    {
        if (m_context)
            m_destroy(m_context);
        // The library stays loaded: its sound server connection may have left threads
        // of its own behind, which must not lose their code.
    }

    // Connecting to the sound server and loading the sound into it take longer than a
    // player would wait for the first wrong answer to be heard; done ahead, they are not
    // paid then. Either may fail (no server): play tries again by itself.
    void warmUp(const QByteArray &eventId)
    {
        if (m_open && m_open(m_context) != caSuccess)
            return;
        if (m_cache)
            m_cache(m_context, "event.id", eventId.constData(), "media.role", "event",
                static_cast<char *>(nullptr));
    }

    void play(const QByteArray &eventId)
    {
        // The server connection is made on the first play, here on this thread; with no
        // server play fails, and the next request tries again.
        m_cancel(m_context, soundId);
        m_play(m_context, soundId, "event.id", eventId.constData(), "media.role", "event",
            static_cast<char *>(nullptr));
    }

private:
    QLibrary m_library;
    ca_context *m_context = nullptr;
    CreateFn m_create = nullptr;
    DestroyFn m_destroy = nullptr;
    ChangePropsFn m_changeProps = nullptr;
    PlayFn m_play = nullptr;
    CancelFn m_cancel = nullptr;
    OpenFn m_open = nullptr;
    CacheFn m_cache = nullptr;
};

} // namespace

struct EventSound::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    bool wanted = false; // a play asked for and not yet handed over
    bool busy = false;
    bool quit = false;
    bool finished = false;

    void run(
        const QByteArray &eventId, const QByteArray &applicationName, std::chrono::milliseconds warmUpAfter)
    {
        std::unique_lock lock(mutex);
        // Until then the program is starting, and gets the processor to itself.
        const bool playAtOnce = changed.wait_for(lock, warmUpAfter, [this] { return wanted || quit; });
        const bool ending = quit;
        lock.unlock();
        auto canberra = std::make_unique<Canberra>();
        const bool usable = !ending && canberra->open(applicationName);
        if (usable && !playAtOnce)
            canberra->warmUp(eventId);
        lock.lock();
        for (;;) {
            changed.wait(lock, [this] { return wanted || quit; });
            if (quit)
                break;
            wanted = false;
            busy = true;
            lock.unlock();
            if (usable)
                canberra->play(eventId);
            lock.lock();
            busy = false;
            changed.notify_all();
        }
        lock.unlock();
        // canberra closes its connection here, before the program is told it may go.
        canberra.reset();
        lock.lock();
        finished = true;
        changed.notify_all();
    }
};

EventSound::EventSound(QString eventId, QString applicationName)
    : m_eventId(std::move(eventId)), m_applicationName(std::move(applicationName))
{
}

EventSound::~EventSound()
{
    if (!m_shared)
        return;
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->changed.notify_all();
    // A sound server that has stopped answering must not keep the program from ending:
    // the thread is left to finish by itself, holding what it shares.
    m_shared->changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_shared->finished; });
}

void EventSound::prepare(std::chrono::milliseconds after)
{
    if (m_shared)
        return;
    m_shared = std::make_shared<Shared>();
    std::thread([shared = m_shared, eventId = m_eventId.toUtf8(), name = m_applicationName.toUtf8(), after] {
        shared->run(eventId, name, after);
    }).detach();
}

void EventSound::play()
{
    prepare(std::chrono::milliseconds::zero());
    const std::lock_guard lock(m_shared->mutex);
    m_shared->wanted = true;
    m_shared->changed.notify_all();
}

bool EventSound::waitUntilHandedOver(int msecs)
{
    if (!m_shared)
        return true;
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(
        lock, std::chrono::milliseconds(msecs), [this] { return !m_shared->wanted && !m_shared->busy; });
}

} // namespace tallowin
