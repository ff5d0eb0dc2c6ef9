// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"

#include <QTest>

namespace tallowin::game {

GameFixture::GameFixture(qint64 clock, const QByteArray &userFile, const QByteArray &machineFile)
    : context {platform, random, temp.paths()}
{
    platform.clock = clock;
    if (!userFile.isEmpty())
        temp.writeUserFile(userFile);
    if (!machineFile.isEmpty())
        temp.writeMachineFile(machineFile);
    program = std::make_unique<GameProgram>(context);
}

TForm1 *GameFixture::table() const
{
    return program->windows().Form1;
}

TForm2 *GameFixture::settings() const
{
    return program->windows().Form2;
}

void GameFixture::configure(const TableSetup &setup)
{
    TForm1 *form = table();
    form->Game.TopChosen = {};
    form->Game.LeftChosen = {};
    form->Game.TopChosen[0] = static_cast<quint8>(setup.tops.size());
    for (int i = 0; i < setup.tops.size(); ++i)
        form->Game.TopChosen[i + 1] = static_cast<quint8>(setup.tops[i]);
    form->Game.LeftChosen[0] = static_cast<quint8>(setup.lefts.size());
    for (int i = 0; i < setup.lefts.size(); ++i)
        form->Game.LeftChosen[i + 1] = static_cast<quint8>(setup.lefts[i]);
    form->Game.Operation
        = setup.multiply ? tallowin::Operation::Multiplication : tallowin::Operation::Addition;
    form->UndoOnWrong = setup.undo;
    form->TimeLimited = setup.seconds > 0;
    if (setup.seconds > 0)
        form->TimeLimit = static_cast<quint8>(setup.seconds);
}

void GameFixture::playTable(
    const std::function<void(TForm1 *)> &player, const std::function<void(QDialog *)> &onWin)
{
    platform.whenModal([player](QDialog *window) { player(static_cast<TForm1 *>(window)); });
    if (onWin)
        platform.whenModal(onWin);
    platform.showModal(table());
}

void clickCell(TForm1 *table, int column, int row)
{
    TableGrid *grid = table->StringGrid1;
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(column, row).center());
}

static QPoint findHidden(TForm1 *table, bool holdingTarget)
{
    for (int column = 1; column < table->Game.columnCount(); ++column) {
        for (int row = 1; row < table->Game.rowCount(); ++row) {
            if (table->StringGrid1->cellText(column, row) != QLatin1String("?"))
                continue;
            if ((table->Game.Values[column - 1][row - 1] == table->Game.Target) == holdingTarget)
                return {column, row};
        }
    }
    return {-1, -1};
}

QPoint hiddenCellWithTarget(TForm1 *table)
{
    return findHidden(table, true);
}

QPoint hiddenCellWithoutTarget(TForm1 *table)
{
    return findHidden(table, false);
}

void playToWin(TForm1 *table)
{
    // One right answer per hidden cell; a new game after the win is left alone.
    for (auto left = table->pool().size(); left > 0; --left) {
        const QPoint cell = hiddenCellWithTarget(table);
        QVERIFY(cell.x() > 0);
        clickCell(table, cell.x(), cell.y());
    }
}

bool framed(const QImage &image, const QRect &cell)
{
    const QRect inside
        = cell.adjusted(positionMarkWidth, positionMarkWidth, -positionMarkWidth, -positionMarkWidth);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (!inside.contains(x, y) && image.pixelColor(x, y) != positionMarkColour)
                return false;
        }
    }
    return true;
}

int markPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == positionMarkColour ? 1 : 0;
    }
    return count;
}

} // namespace tallowin::game
