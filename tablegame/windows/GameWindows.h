// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

namespace tallowin::game {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The table game's four windows, each made once; each window reaches the others
// through these.
struct GameWindows
{
    TForm2 *Form2 = nullptr; // settings, the main window
    TForm1 *Form1 = nullptr; // table
    TForm3 *Form3 = nullptr; // Info
    TForm4 *Form4 = nullptr; // win dialog

    // Makes the three windows that the settings window opens, where they are not made
    // yet; the settings window calls it before it reaches one of them.
    std::function<void()> makeTheOthers;
    void make()
    {
        if (makeTheOthers)
            std::exchange(makeTheOthers, {})();
    }
};

} // namespace tallowin::game
