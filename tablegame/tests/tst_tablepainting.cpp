// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

// Backgrounds and grid lines are compared with these values exactly, while text colours go through
// closeTo, as smoothing can blend glyph edges with the background.
const QColor white(255, 255, 255);
const QColor moneyGreen(192, 220, 192);
const QColor paleYellow(255, 255, 221);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);
const QColor olive(128, 128, 0);
const QColor silver(192, 192, 192);

const QList<int> oneToTen {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Grabs the whole grid and cuts out one cell, so positions in the result count from the cell's own
// corner. cellRect is taken as image pixels, which fits a device pixel ratio of 1.
QImage cellImage(TableGrid *grid, int column, int row)
{
    return grid->grab().toImage().copy(grid->cellRect(column, row));
}

// What the test expects of a cell's background, worked out from its place.
QColor expectedBackground(TableGrid *grid, int column, int row)
{
    // Headers come first, then even rows, and only odd rows look at the column: (2, 2) is pale
    // yellow, (2, 1) green and (1, 1) white. Header colour is read from the palette because it
    // depends on the platform's style.
    if (column == 0 || row == 0)
        return grid->palette().color(QPalette::Button);
    if (row % 2 == 0)
        return paleYellow;
    return column % 2 == 0 ? moneyGreen : white;
}

// The ink of a cell's text: where it starts and its strongest colour. Header cells
// keep their one-pixel raised edge out of the search.
struct Ink
{
    // -1 means that no ink was found.
    int left = -1;
    int top = -1;
    QColor strongest;
};

// Scans column by column and treats each pixel that differs enough from background as ink. An
// image without ink returns -1 for both positions and an invalid colour.
Ink findInk(const QImage &cell, const QColor &background, bool header)
{
    const int margin = header ? 1 : 0;
    Ink ink;
    int strongest = 0;
    for (int x = margin; x < cell.width() - margin; ++x) {
        for (int y = margin; y < cell.height() - margin; ++y) {
            const QColor pixel = cell.pixelColor(x, y);
            const int d = distance(pixel, background);
            // Faint traces of smoothing stay below 30 and do not count, so they cannot shift the
            // start of the ink.
            if (d < 30)
                continue;
            // x only grows, so the first hit is already the leftmost one.
            if (ink.left < 0)
                ink.left = x;
            // The highest pixel may lie in any column, so top needs a minimum over the whole scan.
            if (ink.top < 0 || y < ink.top)
                ink.top = y;
            // The pixel farthest from the background is the least blended one and so comes nearest
            // to the pen colour.
            if (d > strongest) {
                strongest = d;
                ink.strongest = pixel;
            }
        }
    }
    return ink;
}

// Allows 60 per channel for smoothed glyphs: (40, 40, 255) still passes as blue, (70, 0, 255) does
// not.
bool closeTo(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= 60 && std::abs(actual.green() - expected.green()) <= 60
        && std::abs(actual.blue() - expected.blue()) <= 60;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Where the ink of text begins relative to the top-left corner it is drawn from, on
// a canvas of the test's own in the same colours.
QPoint glyphBearing(const QFont &font, const QString &text, const QColor &colour, const QColor &background)
{
    // The origin stands away from the canvas edges, so ink that begins left of it or above it is
    // still seen and gives a negative bearing.
    const QPoint origin(20, 10);
    QImage canvas(80, 50, QImage::Format_RGB32);
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    // drawText places text by its baseline, so the ascent is added to make origin the top-left
    // corner.
    painter.drawText(origin + QPoint(0, QFontMetrics(font).ascent()), text);
    // The painter must let go of the canvas before its pixels are read.
    painter.end();
    // The same search and threshold as for the real cell, so smoothing affects both measurements
    // alike. The canvas has no raised edge, hence no margin.
    const Ink ink = findInk(canvas, background, false);
    return QPoint(ink.left, ink.top) - origin;
}

// Uncovers a hidden cell of value as a right answer would; returns it.
QPoint uncover(TForm1 *table, int value)
{
    // Starts at 1 to pass over the headers. The first hidden match is taken, column by column.
    for (int column = 1; column < table->Game.columnCount(); ++column) {
        for (int row = 1; row < table->Game.rowCount(); ++row) {
            if (table->Game.Values[column - 1][row - 1] != value || !table->Game.isHidden(column, row))
                continue;
            // Target and TargetIndex must name the same value before the click, or it would not be
            // judged as the right answer for this entry. A hidden cell's value is still in Pool,
            // so indexOf finds it.
            table->Game.Target = static_cast<quint8>(value);
            table->Game.TargetIndex = static_cast<quint8>(table->pool().indexOf(QString::number(value)));
            clickCell(table, column, row);
            return {column, row};
        }
    }
    // No hidden cell has this value; texts() checks for the negative column.
    return {-1, -1};
}

// The sorts of cell that texts() looks at; its switch turns each into a grid position.
enum class Kind { Corner, OneDigitHeader, TwoDigitHeader, Hidden, OneDigit, TwoDigits, Hundred };

} // namespace

// Lets Kind be a test data column. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Kind)

class TstTablePainting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backgroundsByPlace_data();
    void backgroundsByPlace();
    void texts_data();
    void texts();
    void coveredAgainTurnsBackToBlueQuestionMark();
    void noVisibleSelection();
    void keyboardFramesTheCurrentCell_data();
    void keyboardFramesTheCurrentCell();
    void mouseAloneNeverFrames();
};

void TstTablePainting::backgroundsByPlace_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("3 x 3") << 3;
    QTest::newRow("10 x 10") << 10;
}

// Stripes by grid place, headers on button face; black lines at the headers, silver
// ones between body cells.
void TstTablePainting::backgroundsByPlace()
{
    QFETCH(int, size);
    GameFixture fixture;
    // Seeded before the game is set up, so each run gets the same table.
    fixture.random.setSeed(4);
    fixture.configure({oneToTen.mid(0, size), oneToTen.mid(0, size), true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        const QImage image = grid->grab().toImage();
        for (int column = 0; column <= size; ++column) {
            for (int row = 0; row <= size; ++row) {
                const QRect cell = grid->cellRect(column, row);
                const QColor expected = expectedBackground(grid, column, row);
                // Two pixels in is past the raised edge of a header, and the upper point lies
                // above the text, which starts 5 pixels down.
                for (const QPoint corner :
                    {cell.topLeft() + QPoint(2, 2), cell.bottomRight() - QPoint(2, 2)}) {
                    QVERIFY2(image.pixelColor(corner) == expected,
                        qPrintable(QStringLiteral("cell %1, %2: %3")
                                .arg(column)
                                .arg(row)
                                .arg(describe(image.pixelColor(corner)))));
                }
            }
        }
        // Cell (1, 1) touches both headers and two body cells, so its four sides show both kinds
        // of line. QRect's right() and bottom() are the last pixels inside, so one more is on the
        // line.
        const QRect body = grid->cellRect(1, 1);
        QCOMPARE(image.pixelColor(body.right() + 1, body.center().y()), silver); // between body columns
        QCOMPARE(image.pixelColor(body.center().x(), body.bottom() + 1), silver); // between body rows
        QCOMPARE(image.pixelColor(body.left() - 1, body.center().y()), black); // at the left header
        QCOMPARE(image.pixelColor(body.center().x(), body.top() - 1), black); // at the top header
        const QRect header = grid->cellRect(2, 0);
        QCOMPARE(image.pixelColor(header.left() - 1, header.center().y()), black); // between headers
        table->close();
    });
}

void TstTablePainting::texts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("multiply");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("offset");
    // The offsets follow the text length: 10 for one character, 5 for two and 0 for three.
    QTest::newRow("corner x") << Kind::Corner << true << olive << 10;
    QTest::newRow("corner +") << Kind::Corner << false << olive << 10;
    QTest::newRow("one-digit header") << Kind::OneDigitHeader << true << red << 10;
    QTest::newRow("two-digit header") << Kind::TwoDigitHeader << true << red << 5;
    QTest::newRow("hidden") << Kind::Hidden << true << blue << 10;
    QTest::newRow("one-digit value") << Kind::OneDigit << true << black << 10;
    QTest::newRow("two-digit value") << Kind::TwoDigits << true << black << 5;
    QTest::newRow("100") << Kind::Hundred << true << black << 0;
}

// Each text in its colour, starting 15 - 5 x length pixels in and 5 pixels down.
void TstTablePainting::texts()
{
    QFETCH(Kind, kind);
    QFETCH(bool, multiply);
    QFETCH(QColor, colour);
    QFETCH(int, offset);
    GameFixture fixture;
    fixture.random.setSeed(1000);
    fixture.configure({oneToTen, oneToTen, multiply, false, 0});
    fixture.playTable([&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        QPoint cell;
        // The headers stand in drawn order, so the column is searched for by its text. Without a
        // match the negative column fails the check after the switch.
        const auto headerWith = [grid](const QString &text) {
            for (int column = 1; column <= 10; ++column) {
                if (grid->cellText(column, 0) == text)
                    return QPoint(column, 0);
            }
            return QPoint(-1, -1);
        };
        switch (kind) {
        case Kind::Corner:
            cell = QPoint(0, 0);
            break;
        case Kind::OneDigitHeader:
            cell = headerWith(QStringLiteral("7"));
            break;
        case Kind::TwoDigitHeader:
            cell = headerWith(QStringLiteral("10"));
            break;
        case Kind::Hidden:
            // Each body cell is covered at the start, so no search is needed.
            cell = QPoint(3, 5);
            break;
        case Kind::OneDigit:
            cell = uncover(table, 6);
            break;
        case Kind::TwoDigits:
            // 42 stands in two cells, 6 x 7 and 7 x 6, and uncover takes the first; 100 stands
            // only in 10 x 10.
            cell = uncover(table, 42);
            break;
        case Kind::Hundred:
            cell = uncover(table, 100);
            break;
        }
        QVERIFY(cell.x() >= 0);
        const QString text = grid->cellText(cell.x(), cell.y());
        // Makes sure that the cell found fits the data row: offset 10 asks for one character, 5
        // for two, 0 for three.
        QCOMPARE(text.size(), (15 - offset) / 5);
        const bool header = cell.x() == 0 || cell.y() == 0;
        const QImage image = cellImage(grid, cell.x(), cell.y());
        const QColor background = expectedBackground(grid, cell.x(), cell.y());
        // The image is the cell alone, so the ink position can be compared with offset directly.
        const Ink ink = findInk(image, background, header);
        QVERIFY2(closeTo(ink.strongest, colour), qPrintable(describe(ink.strongest)));
        // The text is drawn from offset, 5 pixels down; its glyphs' own bearings come on top.
        const QPoint bearing = glyphBearing(grid->font(), text, colour, background);
        // With offset 5 and a glyph whose ink begins 1 pixel in, the ink must start at 6.
        // Measuring the bearing keeps the test independent of the font in use.
        const int expectedLeft = offset + bearing.x();
        const int expectedTop = 5 + bearing.y();
        QVERIFY2(ink.left == expectedLeft,
            qPrintable(QStringLiteral("ink from %1, expected %2").arg(ink.left).arg(expectedLeft)));
        QVERIFY2(ink.top == expectedTop,
            qPrintable(QStringLiteral("ink from row %1, expected %2").arg(ink.top).arg(expectedTop)));
        table->close();
    });
}

void TstTablePainting::coveredAgainTurnsBackToBlueQuestionMark()
{
    GameFixture fixture;
    fixture.random.setSeed(61);
    fixture.configure({{2, 4, 6}, {3, 5, 7}, true, true, 0});
    fixture.playTable([&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        // The picture is taken before the click and serves as the reference for the cell once it
        // is covered again.
        const QPoint cell = hiddenCellWithTarget(table);
        const QImage hidden = cellImage(grid, cell.x(), cell.y());
        clickCell(table, cell.x(), cell.y());
        const QImage found = cellImage(grid, cell.x(), cell.y());
        // Without this check, a grid that never repainted would pass the comparison with hidden
        // further down.
        QVERIFY(found != hidden);
        const QColor background = expectedBackground(grid, cell.x(), cell.y());
        QVERIFY(closeTo(findInk(found, background, false).strongest, black));

        // Looked up only now, since the first click changed which cells are hidden. The wrong
        // answer covers the found cell again.
        const QPoint wrong = hiddenCellWithoutTarget(table);
        clickCell(table, wrong.x(), wrong.y());
        QCOMPARE(grid->cellText(cell.x(), cell.y()), QStringLiteral("?"));
        // Equal to the pixel, so no trace of the found value or of a selection may remain.
        QCOMPARE(cellImage(grid, cell.x(), cell.y()), hidden);
        QVERIFY(closeTo(findInk(hidden, background, false).strongest, blue));
        table->close();
    });
}

// Clicked, the current cell looks like every other: no highlight, no focus frame.
void TstTablePainting::noVisibleSelection()
{
    GameFixture fixture;
    fixture.random.setSeed(62);
    fixture.configure({{1, 2, 3}, {1, 2, 3}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        // A wrong choice leaves the question mark in place, so the pictures before and after the
        // click can be compared.
        const QPoint cell = hiddenCellWithoutTarget(table);
        const QImage before = cellImage(grid, cell.x(), cell.y());
        clickCell(table, cell.x(), cell.y());
        // The click did move the current cell and was answered with a beep, so the unchanged
        // picture is not due to a click that was missed.
        QCOMPARE(grid->currentCell(), cell);
        QCOMPARE(fixture.platform.beeps, 1);
        QCOMPARE(cellImage(grid, cell.x(), cell.y()), before);
        // Moved on with the keyboard, the new current cell is framed, and the cell left
        // behind is painted as before.
        const QPoint below(cell.x(), cell.y() == 3 ? 2 : cell.y() + 1);
        // Row 3 is the last one, so from there the key goes up to row 2; from rows 1 and 2 it goes
        // down.
        QTest::keyClick(grid, cell.y() == 3 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(grid->currentCell(), below);
        QVERIFY(framed(grid->grab().toImage(), grid->cellRect(below.x(), below.y())));
        QCOMPARE(cellImage(grid, cell.x(), cell.y()), before);
        table->close();
    });
}

void TstTablePainting::keyboardFramesTheCurrentCell_data()
{
    // Keys and modifiers travel as plain int and are cast back where the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("current"); // from (2, 2) of a 4 x 4 table
    QTest::addColumn<bool>("atTheEdge"); // the same key again cannot move on
    // Right leads to column 3 of 4 and could go on, so atTheEdge is false. Left leads to column 1,
    // the last stop, because the headers cannot become current.
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(3, 2) << false;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QPoint(1, 2) << true;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QPoint(2, 1) << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPoint(2, 3) << false;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << QPoint(1, 2) << true;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << QPoint(4, 2) << true;
    QTest::newRow("ctrl home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << QPoint(1, 1) << true;
    QTest::newRow("ctrl end") << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(4, 4) << true;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << QPoint(2, 1) << true;
    // The whole table fits one page, so page down goes straight from row 2 to row 4.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << QPoint(2, 4) << true;
}

// After a navigation key the current cell carries a purple two-pixel frame inside it and
// nothing else changes colour; the next mouse press on the grid takes the frame away, and
// the grid is then painted exactly as if no key had been pressed.
void TstTablePainting::keyboardFramesTheCurrentCell()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, current);
    QFETCH(bool, atTheEdge);
    GameFixture fixture;
    fixture.random.setSeed(63);
    fixture.configure({{1, 2, 3, 4}, {1, 2, 3, 4}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        // The click sets the starting cell that the data rows count from, and shows that the mouse
        // alone draws no mark.
        clickCell(table, 2, 2);
        QCOMPARE(grid->currentCell(), QPoint(2, 2));
        QCOMPARE(markPixels(grid->grab().toImage()), 0);

        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(grid->currentCell(), current);
        const QImage marked = grid->grab().toImage();
        const QRect cell = grid->cellRect(current.x(), current.y());
        QVERIFY(framed(marked, cell));
        // The count covers the whole grid, so a second frame elsewhere would be noticed. It is the
        // cell's area less the area inside the frame: with a width of 2, a cell of 30 x 20 gives
        // 600 - 26 x 16 = 184.
        QCOMPARE(markPixels(marked),
            cell.width() * cell.height()
                - (cell.width() - 2 * positionMarkWidth) * (cell.height() - 2 * positionMarkWidth));

        if (atTheEdge) {
            // The same key where it cannot move on keeps the frame where it is.
            QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(grid->currentCell(), current);
            // The whole picture must stay the same, frame included.
            QCOMPARE(grid->grab().toImage(), marked);
        }

        // A press on the corner cell chooses nothing and takes the frame away.
        const quint32 seed = fixture.random.seed();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0, 0).center());
        // An unchanged seed shows that the press made no draw.
        QCOMPARE(fixture.random.seed(), seed);
        const QImage unmarked = grid->grab().toImage();
        QCOMPARE(markPixels(unmarked), 0);
        // Takes the framed picture and replaces just the current cell by its unframed state. If
        // this equals the new picture, nothing outside that cell changed.
        QImage expected = marked;
        const QRect inside
            = cell.adjusted(positionMarkWidth, positionMarkWidth, -positionMarkWidth, -positionMarkWidth);
        QPainter painter(&expected);
        painter.drawImage(cell.topLeft(), unmarked.copy(cell));
        // Painting must be finished before expected is compared.
        painter.end();
        // Only the ring changed: inside it and everywhere else the grid is as it was.
        QCOMPARE(unmarked.copy(inside), marked.copy(inside));
        QCOMPARE(unmarked, expected);
        table->close();
    });
}

// A game played with the mouse alone never shows the frame: clicks, wrong ones, a drag
// and a double click, to the win.
void TstTablePainting::mouseAloneNeverFrames()
{
    GameFixture fixture;
    fixture.random.setSeed(64);
    fixture.configure({{2, 3, 5}, {1, 4, 6}, true, true, 0});
    // The first callback plays to the end, the second receives the win dialog.
    fixture.playTable(
        [&](TForm1 *table) {
            TableGrid *grid = table->StringGrid1;
            // Looks for frame pixels anywhere on the grid; the text names the step that left them
            // there.
            const auto noFrame = [grid](const char *after) {
                QVERIFY2(markPixels(grid->grab().toImage()) == 0, after);
            };
            noFrame("the first show");
            const QPoint wrong = hiddenCellWithoutTarget(table);
            clickCell(table, wrong.x(), wrong.y());
            noFrame("a wrong click");
            QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(wrong.x(), wrong.y()).center());
            noFrame("a double click");
            // Press and release fall on different cells, so the current cell may change during the
            // drag without a key.
            QTest::mousePress(grid, Qt::LeftButton, {}, grid->cellRect(1, 1).center());
            QTest::mouseMove(grid, grid->cellRect(2, 1).center());
            QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->cellRect(2, 1).center());
            noFrame("a drag");
            // Both the target and the hidden cells change with each right answer, so the cell is
            // looked up anew every round until Pool is empty.
            while (!table->pool().isEmpty()) {
                const QPoint cell = hiddenCellWithTarget(table);
                // A failed search must stop here, before a click on a place that is no body cell.
                QVERIFY(cell.x() > 0);
                clickCell(table, cell.x(), cell.y());
                noFrame("a right click");
            }
        },
        [&](QDialog *win) {
            // The table is still open behind the win dialog, so its grid can be checked once more.
            // This test ends through the win instead of closing the table itself.
            QCOMPARE(markPixels(fixture.table()->StringGrid1->grab().toImage()), 0);
            win->close();
        });
}

// Widgets are shown and grabbed here, so the test needs the full application object, unlike the
// test of the rules.
QTEST_MAIN(TstTablePainting)
#include "tst_tablepainting.moc"
