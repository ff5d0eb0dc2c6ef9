// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesktopWindows.h"
#include "TestPlatform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "drill/windows/DrillWindow.h"

#include <QByteArray>
#include <QTest>

#include <memory>

namespace tallowin::drill {

// One run of the drill with its own settings folder and a fixed clock, which seeds the
// questions it asks.
class DrillFixture
{
public:
    static constexpr qint64 defaultClock = 20261215;

    // Nothing stored yet, and the drill not started.
    DrillFixture() = default;
    // The drill started, and shown, from these stored settings (none when empty).
    explicit DrillFixture(const QByteArray &settings, qint64 clock = defaultClock)
    {
        if (!settings.isEmpty())
            temp.writeUserFile(settings);
        start(clock);
    }

    // Starts the drill afresh, as the player does, and shows it.
    void start(qint64 clock = defaultClock)
    {
        form.reset();
        platform.clock = clock;
        form = std::make_unique<TForm1>(ProgramContext {platform, random, temp.paths(), record});
        form->show();
    }

    // Gives the drill window the keyboard, as the player's click on it would.
    void activate() { QVERIFY(waitUntilActive(form.get())); }

    TestPlatform platform;
    Random random;
    TempSettings temp;
    PracticeRecord *record = nullptr; // where the drill records what was practised, when anywhere
    std::unique_ptr<TForm1> form;
};

} // namespace tallowin::drill
