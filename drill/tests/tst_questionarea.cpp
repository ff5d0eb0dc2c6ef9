// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionImages.h"
#include "common/core/Random.h"
#include "drill/rules/Question.h"
#include "drill/rules/QuestionLayout.h"
#include "drill/rules/QuestionMaker.h"
#include "drill/windows/DigitLabel.h"
#include "drill/windows/QuestionArea.h"
#include "drill/windows/RadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

// Lists the pixels row by row. QRect's bottom() and right() are the last row and column inside the
// box, hence the <=; an empty box has right() below left() or bottom() below top() and gives no
// points.
QList<QPoint> pointsOf(const QRect &box)
{
    QList<QPoint> points;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            points << QPoint(x, y);
    return points;
}

// Clips the box to the picture first, because QImage::pixel must not be asked about a point
// outside it. A box that lies wholly outside gives no points and so false.
bool hasBlackInk(const QImage &image, const QRect &box)
{
    const QList<QPoint> points = pointsOf(box & image.rect());
    return std::any_of(points.cbegin(), points.cend(), [&](QPoint p) { return isBlackInk(image.pixel(p)); });
}

} // namespace

// Tests the widgets by their pictures: a question is laid out, shown, grabbed as an image and its
// black and red pixels are compared with the cells and boxes they belong to. Each function ending
// in _data fills the rows for the test of the same name.
class TstQuestionArea : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markCoversExactlyTheHiddenDigits_data();
    void markCoversExactlyTheHiddenDigits();
    void eachQuestionShowsInItsOwnLayer();
    void numbersSitOnTheirCells_data();
    void numbersSitOnTheirCells();
    void everyGlyphStaysInItsCell();
    void radioGroupChoices();
    void radioGroupLook();
};

// Each row holds the arguments of layOut and the text the hidden number's label must then show.
// Positions count from 1: 4821 + 356 = 5177 with one digit hidden at 2 reads "5?77". A trailing
// space is part of the expected text.
void TstQuestionArea::markCoversExactlyTheHiddenDigits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");

    const int add = int(Operation::Addition);
    const int sub = int(Operation::Subtraction);
    const int mul = int(Operation::Multiplication);
    const int div = int(Operation::Division);
    QTest::newRow("addition, a middle digit") << add << QList<int> {4821, 356} << 2 << 2 << 1 << "5?77";
    QTest::newRow("addition, spaced column") << add << QList<int> {523, 88} << 0 << 1 << 2 << "??3 ";
    QTest::newRow("subtraction, last two digits") << sub << QList<int> {9876, 1234} << 0 << 3 << 2 << "98??";
    QTest::newRow("subtraction, one digit hidden whole")
        << sub << QList<int> {500, 495} << 2 << 1 << 1 << "? ";
    QTest::newRow("multiplication, second partial product")
        << mul << QList<int> {1234, 56} << 3 << 2 << 2 << "6??0";
    QTest::newRow("multiplication, first partial product 0")
        << mul << QList<int> {123, 40} << 2 << 1 << 1 << "?";
    QTest::newRow("multiplication, product") << mul << QList<int> {9998, 98} << 4 << 1 << 1 << "?79804";
    // The dividend is built from divisor, quotient and remainder: 23 x 47 + 15 = 1096.
    QTest::newRow("division, dividend") << div << QList<int> {23, 47, 15} << 2 << 2 << 2 << "1??6";
    QTest::newRow("division, first partial product moved right")
        << div << QList<int> {23, 47, 15} << 3 << 1 << 1 << "?2";
    // The first difference is the second partial product plus the remainder: 23 x 7 + 15 = 176.
    QTest::newRow("division, first difference") << div << QList<int> {23, 47, 15} << 4 << 2 << 1 << "1?6";
    QTest::newRow("division, quotient") << div << QList<int> {12, 95, 11} << 1 << 1 << 2 << "??";
    QTest::newRow("division, divisor") << div << QList<int> {17, 50, 3} << 0 << 1 << 1 << "?7";
    QTest::newRow("division, one-digit remainder") << div << QList<int> {17, 50, 3} << 6 << 1 << 1 << "?";
}

void TstQuestionArea::markCoversExactlyTheHiddenDigits()
{
    // The red mark must hide every bit of the black "?" beneath it and nothing of the
    // digits beside it, in every kind of column and alignment.
    QFETCH(int, kind);
    QFETCH(QList<int>, drawn);
    QFETCH(int, hidden);
    QFETCH(int, position);
    QFETCH(int, count);
    Random random(1);
    QuestionMaker maker(random);
    const Question question = maker.layOut(Operation(kind), drawn, hidden, position, count);

    QuestionArea area;
    area.show();
    area.showQuestion(question);
    const QLabel *number = area.label(numberLabels[kind][hidden]);
    QTEST(number->text(), "shown");
    QLabel *mark = area.label(question.markLabel);
    QVERIFY(mark->isVisible());
    // The mark's geometry is relative to its parent but serves below as a place in the picture of
    // the whole area, so both must share one origin.
    const QRect markBox = mark->geometry();
    QCOMPARE(markBox.topLeft(), QPoint(question.markLeft, question.markTop));

    // Two pictures of the same question, with and without the mark, let the checks below tell what
    // the mark covers from what was drawn there before.
    const QImage marked = grabbed(&area);
    mark->hide();
    const QImage bare = grabbed(&area);
    mark->show();

    const QList<QRect> cells = cellsOf(number);
    const int first = maker.MarkPos == 0 ? 0 : maker.MarkPos - 1;
    QRect hiddenCells;
    for (int i = first; i < first + count; ++i)
        hiddenCells |= cells[i];

    // Counted in the picture without the mark, so that the test cannot pass merely because no "?"
    // was drawn at all.
    int hiddenInk = 0;
    for (const QPoint p : pointsOf(hiddenCells)) {
        if (!isBlackInk(bare.pixel(p)))
            continue;
        ++hiddenInk;
        QVERIFY2(!isBlackInk(marked.pixel(p)),
            qPrintable(
                QStringLiteral("black ink of the hidden digits shows at %1,%2").arg(p.x()).arg(p.y())));
    }
    QVERIFY2(hiddenInk > 0, "the hidden digits' cells hold no \"?\" to cover");

    // The mark's box may reach past the hidden cells, so the whole of it is searched for black,
    // not just the cells.
    for (const QPoint p : pointsOf(markBox))
        QVERIFY2(!isBlackInk(marked.pixel(p)),
            qPrintable(QStringLiteral("black ink inside the mark at %1,%2").arg(p.x()).arg(p.y())));

    // Red must stay inside the mark's box, and the count proves that the mark has drawn some.
    int redInk = 0;
    for (const QPoint p : pointsOf(marked.rect())) {
        if (!isRedInk(marked.pixel(p)))
            continue;
        ++redInk;
        QVERIFY2(markBox.contains(p),
            qPrintable(QStringLiteral("red ink outside the mark at %1,%2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(redInk > 0);

    // The digits on either side keep every pixel of their own.
    const QString text = number->text();
    for (const int i : {first - 1, first + count}) {
        if (i < 0 || i >= text.size() || !text[i].isDigit())
            continue;
        // Without ink in the neighbour's cell, the comparison below would only match blank against
        // blank.
        QVERIFY(hasBlackInk(bare, cells[i]));
        for (const QPoint p : pointsOf(cells[i]))
            QVERIFY2(marked.pixel(p) == bare.pixel(p),
                qPrintable(
                    QStringLiteral("the mark changes the digit beside it at %1,%2").arg(p.x()).arg(p.y())));
    }
}

void TstQuestionArea::eachQuestionShowsInItsOwnLayer()
{
    // Questions come in any order; the marks of other layers must never show through.
    struct Step
    {
        Operation kind;
        QList<int> drawn;
    };
    // One area shows all six in turn, so whatever one question leaves visible meets the next. An
    // addition after a division must cover layers just shown, and the later division must bring
    // its own back.
    const QList<Step> steps {
        {Operation::Division, {23, 47, 15}},
        {Operation::Addition, {4821, 356}},
        {Operation::Multiplication, {1234, 56}},
        {Operation::Subtraction, {9876, 1234}},
        {Operation::Division, {17, 50, 3}},
        {Operation::Addition, {523, 88}},
    };
    Random random(1);
    QuestionMaker maker(random);
    QuestionArea area;
    area.show();
    for (const Step &step : steps) {
        // Hides the first digit of the first number each time.
        const Question question = maker.layOut(step.kind, step.drawn, 0, 1, 1);
        area.showQuestion(question);
        const int kind = int(step.kind);
        // Whatever lies on top at any label's place belongs to the question's layer.
        for (const QStringList &labels : numberLabels) {
            const QPoint place = area.label(labels[0])->geometry().center();
            // childAt gives the topmost visible child at the point, or null where there is none.
            // The climb through the parents then stops at the nearest widget that bears a layer's
            // name.
            QWidget *onTop = area.childAt(place);
            while (onTop && !QuestionLayout::layerNames().contains(onTop->objectName()))
                onTop = onTop->parentWidget();
            // A climb that ends in null met no named layer on the way, so the area itself counts
            // as the layer.
            QCOMPARE(onTop ? onTop->objectName() : area.objectName(), QuestionLayout::layerNames()[kind]);
        }
        // For 523 the expected text is "?23"; trimming drops the space that follows the numbers of
        // some questions.
        QCOMPARE(area.label(numberLabels[kind][0])->text().trimmed(),
            QString::number(step.drawn[0]).replace(0, 1, "?"));

        const QImage image = grabbed(&area);
        const QRect markBox = area.label(question.markLabel)->geometry();
        // Red anywhere else would be another layer's mark showing through.
        int redInk = 0;
        for (const QPoint p : pointsOf(image.rect())) {
            if (isRedInk(image.pixel(p))) {
                ++redInk;
                QVERIFY2(
                    markBox.contains(p), qPrintable(QStringLiteral("red at %1,%2").arg(p.x()).arg(p.y())));
            }
        }
        QVERIFY(redInk > 0);
    }
}

// Cells are 11 pixels wide, so "5177" fills 44 of its 49 and must sit at the right end, while the
// ten digits fill their 110 exactly and leave no slack for an indent or margin.
void TstQuestionArea::numbersSitOnTheirCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("width");
    QTest::newRow("right-aligned") << "5177" << true << 49;
    QTest::newRow("right-aligned with a space") << "611 " << true << 65;
    QTest::newRow("left-aligned with hidden digits") << "1??6" << false << 57;
    QTest::newRow("every digit") << "0123456789" << false << 110;
}

void TstQuestionArea::numbersSitOnTheirCells()
{
    // A margin, an indent or a font's own widths would move the digits off the cells
    // that the marks are counted on.
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(int, width);
    QWidget sheet;
    // The sheet paints itself white, so the black pixels found in the picture come from the label.
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(Qt::white));
    sheet.resize(140, 45);
    auto *label = new DigitLabel(&sheet);
    label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setGeometry(10, 10, width, 25);
    label->setText(text);
    sheet.show();
    const QImage image = grabbed(&sheet);

    const QList<QRect> cells = cellsOf(label);
    // Grows from an empty rectangle to the smallest box round every black pixel.
    QRect ink;
    for (const QPoint p : pointsOf(image.rect()))
        if (isBlackInk(image.pixel(p)))
            ink |= QRect(p, QSize(1, 1));
    const QRect textBox = cells.first() | cells.last();
    QVERIFY2(textBox.contains(ink),
        qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
    // Each digit or "?" must leave ink in its own cell and a space must leave none: "611 " expects
    // ink in three cells and an empty fourth.
    for (qsizetype i = 0; i < text.size(); ++i)
        QCOMPARE(hasBlackInk(image, cells[i]), text[i] != QLatin1Char(' '));
    // The text starts at its first cell and ends at its last: only the glyphs' own
    // side bearings lie between.
    if (text.front().isDigit())
        QVERIFY2(ink.left() <= cells.first().left() + 2,
            qPrintable(QStringLiteral("ink starts at %1, the text at %2")
                    .arg(ink.left())
                    .arg(cells.first().left())));
    // Spaces stand only at the end of these texts, so the trimmed length finds the last digit: for
    // "611 " that is 3 - 1, cell 2.
    const QRect lastDigit = cells[text.trimmed().size() - 1];
    QVERIFY(ink.right() >= lastDigit.right() - 2);
}

void TstQuestionArea::everyGlyphStaysInItsCell()
{
    // Ink spilling past a cell would be left showing beside a mark, or hidden under it.
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(Qt::white));
    sheet.resize(60, 45);
    auto *label = new DigitLabel(&sheet);
    label->setGeometry(20, 10, 11, 25);
    sheet.show();
    const QRect cell(20, 10, 11, 25);
    // Each glyph is drawn twice from the same left edge: first in a label just one cell wide,
    // which would clip ink running past its right edge, then in a wide one that lets such ink
    // show.
    for (const QChar c : QStringLiteral("0123456789?")) {
        label->setText(QString(c));
        const QImage image = grabbed(&sheet);
        QVERIFY2(hasBlackInk(image, cell), qPrintable(QString(c)));
        label->setGeometry(0, 10, 60, 25); // the same cell, now inside a wider label
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Brings the left edge back to the cell's, so the glyph should fall where the narrow label
        // drew it.
        label->move(20, 10);
        const QImage wide = grabbed(&sheet);
        for (const QPoint p : pointsOf(wide.rect()))
            QVERIFY2(!isBlackInk(wide.pixel(p)) || cell.contains(p),
                qPrintable(QStringLiteral("'%1' spills to %2,%3").arg(c).arg(p.x()).arg(p.y())));
        // The next glyph must start in the narrow label again.
        label->setGeometry(cell);
    }
}

// Takes one group through its whole use: empty, filled, chosen by code and by mouse, filled anew
// and cleared, checking after each step what is selected.
void TstQuestionArea::radioGroupChoices()
{
    RadioGroup group;
    group.show();
    QCOMPARE(group.size(), QSize(89, 209));
    QVERIFY(group.items().isEmpty());
    QCOMPARE(group.itemIndex(), -1);

    group.setCaption(QStringLiteral(" ?? is : "));
    QCOMPARE(group.caption(), QStringLiteral(" ?? is : "));
    const QStringList choices {"05", "17", "42", "98"};
    group.setItems(choices);
    QCOMPARE(group.items(), choices);
    // Filling the group selects nothing by itself.
    QCOMPARE(group.itemIndex(), -1);

    group.setItemIndex(0);
    QCOMPARE(group.itemIndex(), 0);
    QVERIFY(group.button(0)->isChecked());

    // The player clicks the third choice: it alone is selected.
    QRadioButton *third = group.button(2);
    // Clicks near the left edge at half height, as a radio button ignores clicks on the empty
    // space beyond its text.
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(6, third->height() / 2));
    QCOMPARE(group.itemIndex(), 2);
    QVERIFY(!group.button(0)->isChecked());

    // Qt keeps one button of an exclusive set checked, so unchecking all of them takes extra care.
    // The buttons are looked at as well as the index, since the two could disagree.
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!group.button(i)->isChecked());
    // A valid choice is made first, so that the index past the end is seen to drop it and not just
    // to leave -1 in place.
    group.setItemIndex(2);
    group.setItemIndex(4); // names no item
    QCOMPARE(group.itemIndex(), -1);

    group.setItems({"1", "2", "3", "4"});
    QCOMPARE(group.items(), (QStringList {"1", "2", "3", "4"}));
    // Counts the real child widgets: the old buttons must be gone at once, as buttons merely
    // waiting for deletion would make eight.
    QCOMPARE(group.findChildren<QRadioButton *>().size(), 4);
    QCOMPARE(group.itemIndex(), -1);

    group.setItemIndex(3);
    // Clearing removes items, buttons and selection but keeps the caption.
    group.clear();
    QVERIFY(group.items().isEmpty());
    QCOMPARE(group.itemIndex(), -1);
    QCOMPARE(group.button(0), nullptr);
    QCOMPARE(group.findChildren<QRadioButton *>().size(), 0);
    QCOMPARE(group.caption(), QStringLiteral(" ?? is : "));
}

void TstQuestionArea::radioGroupLook()
{
    // Black, with its caption and choices in white italic letters.
    RadioGroup group;
    group.setCaption(QStringLiteral("  ? is : "));
    group.setItems({"12", "34", "56", "78"});
    group.setItemIndex(0);
    group.show();
    QVERIFY(group.font().italic());
    QCOMPARE(group.font().pixelSize(), 19);
    QVERIFY(group.button(0)->font().italic());

    const QImage image = grabbed(&group);
    // Greys from 40 to 200 count as neither white nor black, which leaves out the smoothed edges
    // of letters.
    const auto isWhite = [](QRgb p) {
        return qGray(p) > 200;
    };
    const auto isBlack = [](QRgb p) {
        return qGray(p) < 40;
    };
    int black = 0;
    for (const QPoint p : pointsOf(image.rect()))
        black += isBlack(image.pixel(p)) ? 1 : 0;
    // At 89 by 209 pixels the picture has 18601, so more than 13950 of them must be black.
    QVERIFY2(black > image.width() * image.height() * 3 / 4, qPrintable(QString::number(black)));

    const auto whiteIn = [&](const QRect &box) {
        int white = 0;
        for (const QPoint p : pointsOf(box & image.rect()))
            white += isWhite(image.pixel(p)) ? 1 : 0;
        return white;
    };
    QVERIFY2(whiteIn(QRect(0, 0, image.width(), 20)) > 10, "caption not drawn in white");
    const QRadioButton *last = group.button(3);
    // Leaves out the button's first 20 pixels, where the indicator could supply white of its own,
    // and maps the rest into the group's coordinates.
    const QRect text(last->mapTo(&group, QPoint(20, 0)), QSize(last->width() - 20, last->height()));
    QVERIFY2(whiteIn(text) > 10, "choice not drawn in white");

    // The caption is the one a plain group box draws; the outline round the choices,
    // a grey too dark to see on black, is left out.
    QGroupBox plain;
    // The plain box gets the same title, font, palette and size, so a differing pixel in the
    // caption can only come from how the group paints itself.
    plain.setTitle(group.caption());
    plain.setFont(group.font());
    plain.setPalette(group.palette());
    plain.setAutoFillBackground(true);
    plain.resize(group.size());
    plain.show();
    const QImage plainImage = grabbed(&plain);
    const QRect caption(0, 0, image.width(), 20);
    for (const QPoint p : pointsOf(caption))
        QCOMPARE(image.pixel(p), plainImage.pixel(p));
    // Looks where the outline's sides would run, one pixel in from either edge. The caption ends
    // at row 19, so the rows from 24 on are checked, down to five short of the bottom.
    for (int y = caption.bottom() + 5; y < image.height() - 5; ++y) {
        QCOMPARE(image.pixel(1, y), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(image.width() - 2, y), qRgb(0, 0, 0));
    }
}

// Widgets need a QApplication, which QTEST_MAIN creates before it runs the tests.
QTEST_MAIN(TstQuestionArea)
#include "tst_questionarea.moc"
