// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one of the programs at random, recording into the given file, as a player
// at the same computer as another would: record_writer drill|game <file> <count> <seed>
// A count of 0 plays until the process is killed.
#include "TestPlatform.h"
#include "common/record/PracticeDatabase.h"
#include "drill/windows/DrillWindow.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/TableWindow.h"

#include <QApplication>

#include <random>

using namespace tallowin;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 5)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const int count = QByteArray(argv[3]).toInt();
    std::mt19937 dice(QByteArray(argv[4]).toUInt());
    TestPlatform platform;
    platform.clock = 1765800000000;
    Random random;
    TempSettings settings;
    PracticeDatabase record(QString::fromLocal8Bit(argv[2]), settings.paths());
    ProgramContext context {platform, random, settings.paths(), &record};
    const auto below = [&dice](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(dice);
    };

    if (mode == QLatin1String("drill")) {
        drill::TForm1 form(context);
        for (int i = 0; count == 0 || i < count; ++i) {
            platform.clock += 500 + below(5000);
            for (int digits = below(3) + 1; digits > 0; --digits)
                form.FormKeyPress(QChar(u'0' + below(10)));
            form.Button1Click();
        }
        return 0;
    }
    game::GameProgram program(context);
    game::TForm1 *table = program.windows().Form1;
    for (int i = 0; i < 10; ++i)
        table->Game.TopChosen[i + 1] = table->Game.LeftChosen[i + 1] = quint8(i + 1);
    table->Game.TopChosen[0] = table->Game.LeftChosen[0] = 10;
    table->Game.Operation
        = below(2) == 1 ? tallowin::Operation::Multiplication : tallowin::Operation::Addition;
    table->StartGame();
    for (int i = 0; count == 0 || i < count; ++i) {
        if (table->Game.isWon())
            table->StartGame();
        platform.clock += 500 + below(5000);
        int column = 0;
        int row = 0;
        do {
            column = 1 + below(10);
            row = 1 + below(10);
        } while (!table->Game.isHidden(column, row));
        table->StringGrid1SelectCell(column, row);
    }
    return 0;
}
