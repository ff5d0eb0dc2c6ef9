// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace tallowin {

// Plays a sound of the desktop's sound theme (freedesktop sound naming, such as "bell")
// through the desktop's sound server with libcanberra, where one is there to play it.
// The library is opened on the first play, and everything that may wait on the server
// runs on a thread of its own: play() only hands the request over. Requests that arrive
// while the last one is still being handed to the server count once, and a new sound
// stops the one before it, so that quick repeated plays never queue up.
class EventSound
{
public:
    EventSound(QString eventId, QString applicationName);
    ~EventSound();
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    // Loads the sound library and connects to the sound server on the sound thread once
    // `after` has passed, unless a play comes first, so that the first play is heard as
    // quickly as the later ones. Nothing happens on the calling thread.
    void prepare(std::chrono::milliseconds after);
    void play();

    // For tests: waits until every play asked for so far has been handed to the sound
    // server, or found nothing to play with; false when that took longer than msecs.
    bool waitUntilHandedOver(int msecs);

    struct Shared;

private:
    QString m_eventId;
    QString m_applicationName;
    std::shared_ptr<Shared> m_shared;
};

} // namespace tallowin
