// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"

#include <QObject>

#include <memory>

namespace tallowin {
struct ProgramContext;
}

namespace tallowin::game {

// The table game's windows, made once in their order and kept for the whole run.
// The program is over when the settings window closes.
class GameProgram : public QObject
{
    Q_OBJECT
public:
    enum class Making {
        AllAtStart,
        // The settings window at start, the others once it has been painted (or sooner,
        // should it open one of them first): start-up makes only what it shows.
        OthersAfterFirstPaint,
    };
    explicit GameProgram(ProgramContext &context, Making making = Making::AllAtStart);
    ~GameProgram() override;

    // Shows the settings window.
    void show();
    const GameWindows &windows() const { return m_windows; }

Q_SIGNALS:
    void finished();

private:
    void makeTheOthers(ProgramContext &context);

    GameWindows m_windows;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
};

} // namespace tallowin::game
