// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProgram.h"

#include "InfoWindow.h"
#include "SettingsWindow.h"
#include "TableWindow.h"
#include "WinDialog.h"
#include "common/core/AfterFirstPaint.h"

namespace tallowin::game {

GameProgram::GameProgram(ProgramContext &context, Making making)
{
    // The settings window reads the stored settings before the table window exists.
    m_form2 = std::make_unique<TForm2>(context, m_windows);
    m_windows.Form2 = m_form2.get();
    connect(m_form2.get(), &TForm2::closed, this, &GameProgram::finished);
    m_windows.makeTheOthers = [this, &context] {
        makeTheOthers(context);
    };
    if (making == Making::AllAtStart)
        m_windows.make();
    else
        afterFirstPaint(this, [this] { m_windows.make(); });
}

void GameProgram::makeTheOthers(ProgramContext &context)
{
    // The table window stands alone: the settings window hides while it is up. The
    // dialogs are children of the window they open over, so that compositors that place
    // a dialog over its window (Wayland's transient parent) know which one that is.
    m_form1 = std::make_unique<TForm1>(context, m_windows);
    m_windows.Form1 = m_form1.get();
    m_form3 = std::make_unique<TForm3>(m_form2.get(), m_form2.get());
    m_windows.Form3 = m_form3.get();
    m_form4 = std::make_unique<TForm4>(m_form2.get(), m_form1.get());
    m_windows.Form4 = m_form4.get();
    // The win dialog's choice is the table window's to act on and the settings
    // window's to read.
    TForm1 *table = m_form1.get();
    connect(m_form4.get(), &TForm4::chosen, table,
        [table](GameOutcome outcome) { table->GameOutcome = outcome; });
}

GameProgram::~GameProgram() = default;

void GameProgram::show()
{
    m_form2->show();
}

} // namespace tallowin::game
