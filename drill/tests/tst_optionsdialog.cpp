// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescribeSettings.h"
#include "DesktopWindows.h"
#include "TestPlatform.h"
#include "drill/rules/DrillSettings.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/InfoWindow.h"
#include "drill/windows/OptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

// Where the drill window stands, with its size, so that centring shows.
const QRect drillWindowPlace(372, 171, 257, 389);

// Clicks only when the state differs, since a click on a box that already matches would flip it
// the wrong way. A failing QCOMPARE here leaves only this helper; the calling test runs on with
// the failure recorded.
void setTicked(QCheckBox *box, bool ticked)
{
    if (box->isChecked() != ticked)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), ticked);
}

// Empties the seconds box and types text into it, as the player would.
void typeSeconds(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    // End puts the cursor behind the last character, so that every Backspace finds something to
    // delete.
    QTest::keyClick(box, Qt::Key_End);
    // The length is read once, before the first Backspace shortens the text: "30" gives two key
    // presses. An empty text argument then types nothing, which makes this a plain way to clear
    // the box.
    for (int i = box->text().size(); i > 0; --i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Ticks the four kind boxes as a pattern such as "as-d" (a dash leaves a kind out).
void tickKinds(TForm2 &dialog, const QString &pattern)
{
    // The order of this array gives the pattern its meaning: position 0 is addition, 1
    // subtraction, 2 multiplication, 3 division. Only the dash is looked at, so "as-d" unticks
    // CheckBox3 and ticks the other three. The pattern needs at least four characters.
    QCheckBox *const boxes[] = {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, dialog.CheckBox4};
    for (int i = 0; i < 4; ++i)
        setTicked(boxes[i], pattern.at(i) != QLatin1Char('-'));
}

// How the player presses a button: a click, or the focus on it and a key.
void addPressColumns()
{
    // Shared by the tables whose tests end in press(). A table may add columns of its own after
    // these two, and its rows must then follow that order.
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<int>("modifiers");
}

// These rows fill exactly the two columns of addPressColumns(). A table with a further column,
// such as enterPressesTheFocusedButton_data(), has to write its rows itself.
void addPressRows(const char *button)
{
    QTest::addRow("click %s", button) << 0 << 0;
    QTest::addRow("Return on %s", button) << int(Qt::Key_Return) << 0;
    // Qt marks the Enter key of the number pad with KeypadModifier, so the row sends it the way a
    // real keyboard would.
    QTest::addRow("keypad Enter on %s", button) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Presses a button in the way one table row asks for. With a key, the steps build on each other:
// the window must be active before the button can hold the focus, and the focus is verified before
// the key is sent. A failed check returns from here without pressing anything, and the caller goes
// on.
void press(QPushButton *button, int key, int modifiers)
{
    if (key == 0) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    button->window()->activateWindow();
    // A dialog counts as active with its owner; the focus needs it active itself.
    QTRY_COMPARE(QApplication::activeWindow(), button->window());
    button->setFocus();
    QVERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}

// Writes the seven boxes as one string, x for ticked. The order follows meaning and not the member
// numbers: the four kinds, then CheckBox6 (show answer), CheckBox5 (time limit) and CheckBox7
// (multiple choice). The "ticks" column of the table below relies on it.
QString ticks(const TForm2 &dialog)
{
    QString out;
    for (const QCheckBox *box : {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, dialog.CheckBox4,
             dialog.CheckBox6, dialog.CheckBox5, dialog.CheckBox7})
        out += box->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    return out;
}

// The rightmost column of a painted widget that holds text-dark pixels.
int rightmostDarkColumn(QWidget *widget)
{
    // Paints the widget into an image and scans its columns from the right, so the first hit is
    // the answer. The result is relative to the widget's own left edge, not to the window.
    const QImage image = widget->grab().toImage();
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            // Grey runs from 0 (black) to 255 (white); below 100 counts as text, which passes over
            // a light background and the faint edges of smoothed letters.
            if (qGray(image.pixel(x, y)) < 100)
                return x;
        }
    }
    // A widget without any dark pixel gives -1, which fails the callers' lower bounds instead of
    // passing by accident.
    return -1;
}

} // namespace

// Drives the two dialogs through their widgets and compares what they show and what they leave in
// m_settings. Modal tests first hand whenModal() a function that plays the user, then call
// showModal(), and afterwards look at the result, the recorded messages and the settings. Slots
// ending in _data fill the table for the slot of the same name without that ending.
class TstOptionsDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and again before each row of a table, so rows
    // cannot influence one another.
    void init();
    void cleanup();

    void layout();
    void captionsArePaintedWhole();
    void firstRunOpening();
    void openingShowsTheSettings_data();
    void openingShowsTheSettings();
    void ok_data();
    void ok();
    void timeLimitSwitchedOffShowsAnEmptyBoxNextTime();
    void kindsStayAfterAnInvalidTimeLimitAndCancel();
    void leavingWithoutOkWritesNothing_data();
    void leavingWithoutOkWritesNothing();
    void enterDoesNotPressOk();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void secondsBoxTakesOnlyThreeDigits_data();
    void secondsBoxTakesOnlyThreeDigits();
    void textThatIsNoNumberIsNoTimeLimit();
    void centredOverTheDrillWindowAtEveryOpening_data();
    void centredOverTheDrillWindowAtEveryOpening();

    void infoWindow();
    void infoWindowClosesOnOk_data();
    void infoWindowClosesOnOk();

private:
    // Stands in for the drill window as parent of the dialogs. It has to outlive them: the dialogs
    // are locals of the tests, gone before cleanup() destroys the owner. The other way round, the
    // owner would delete a child that lives on the stack.
    std::unique_ptr<QWidget> m_owner;
    // Records messages, their owners and the modal windows opened, so a fresh one per test starts
    // with empty lists.
    std::unique_ptr<TestPlatform> m_platform;
    // The dialogs get this very object and OK writes into it, which is how the tests see the
    // outcome.
    DrillSettings m_settings;
};

void TstOptionsDialog::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(drillWindowPlace);
    m_owner->show();
    // The owner must really be on the screen before a test measures a dialog's place against it.
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_platform = std::make_unique<TestPlatform>();
    // One test object serves all the functions, so values written by the test before would still
    // be here without this reset.
    m_settings = DrillSettings();
}

void TstOptionsDialog::cleanup()
{
    m_platform.reset();
    m_owner.reset();
}

void TstOptionsDialog::layout()
{
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.size(), QSize(204, 390));
    // Equal minimum and maximum sizes mean that the player cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.parentWidget(), m_owner.get());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // Masking with both hints at once and negating the result demands that neither of them is set.
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog.font().family(), QStringLiteral("Times New Roman"));
    // QFont gives -1 here for a font set in points, so this also proves that the size was set in
    // pixels.
    QCOMPARE(dialog.font().pixelSize(), 16);
    QVERIFY(!dialog.font().bold());

    struct Expected
    {
        QWidget *widget;
        QRect place;
        QString text;
    };
    const Expected controls[] = {
        {dialog.CheckBox1, {16, 16, 161, 33}, QStringLiteral("Addition questions")},
        {dialog.CheckBox2, {16, 56, 161, 33}, QStringLiteral("Subtraction questions")},
        {dialog.CheckBox3, {16, 96, 161, 33}, QStringLiteral("Multiplication questions")},
        {dialog.CheckBox4, {16, 136, 161, 33}, QStringLiteral("Division questions")},
        {dialog.CheckBox6, {16, 176, 169, 33}, QStringLiteral("Show right answer ")},
        {dialog.CheckBox5, {16, 224, 89, 33}, QStringLiteral("Time limit")},
        {dialog.Edit1, {104, 230, 33, 27}, QString()},
        {dialog.CheckBox7, {16, 272, 161, 41}, QStringLiteral("Multiple choice")},
        {dialog.Button1, {16, 336, 73, 25}, QStringLiteral("OK")},
        {dialog.Button2, {112, 336, 73, 25}, QStringLiteral("Cancel")},
    };
    for (const Expected &control : controls) {
        const QString name = control.widget->objectName();
        QCOMPARE(control.widget->pos(), control.place.topLeft());
        // Place and height must match exactly; only the width is free to grow, within the two
        // bounds that follow.
        QCOMPARE(control.widget->height(), control.place.height());
        // A box may grow to show its caption whole, but never past the dialog's edge.
        QVERIFY2(control.widget->width() >= control.place.width(), qPrintable(name));
        // QRect::right() is the last column inside the rectangle, left plus width minus 1. A box
        // at x 16 in this dialog of width 204 may thus be up to 188 wide, ending at column 203.
        QVERIFY2(control.widget->geometry().right() < dialog.width(), qPrintable(name));
        // Edit1 is no button, so the cast gives null and its text is not compared. For the rest
        // the comparison is exact, including the space at the end of "Show right answer ".
        if (auto *box = qobject_cast<QAbstractButton *>(control.widget))
            QCOMPARE(box->text(), control.text);
        QCOMPARE(control.widget->font().pixelSize(), 16);
    }
    QCOMPARE(dialog.Label1->pos(), QPoint(144, 230));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("secs"));
    QCOMPARE(dialog.Edit1->maxLength(), 3);
    // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in another widget
    // would then press one. Both properties must be off for enterDoesNotPressOk() to hold.
    QVERIFY(!dialog.Button1->isDefault() && !dialog.Button1->autoDefault());
    QVERIFY(!dialog.Button2->isDefault() && !dialog.Button2->autoDefault());
}

void TstOptionsDialog::captionsArePaintedWhole()
{
    // A caption wider than its box would lose its last letters.
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    dialog.show();
    for (QCheckBox *box : {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, dialog.CheckBox4,
             dialog.CheckBox6, dialog.CheckBox5, dialog.CheckBox7}) {
        // Asks the style where the caption starts, behind the tick mark, because that distance
        // differs from style to style.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const int captionLeft
            = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
        // Trimmed because a space at the end leaves no pixels: "Show right answer " could
        // otherwise never be painted as far as its measured end.
        const int captionRight = captionLeft + box->fontMetrics().boundingRect(box->text().trimmed()).right();
        // Two columns of slack, since the smoothed edge of the last letter may be lighter than the
        // limit for dark pixels.
        QVERIFY2(rightmostDarkColumn(box) >= captionRight - 2,
            qPrintable(QStringLiteral("%1: painted to %2, caption ends at %3")
                    .arg(box->text())
                    .arg(rightmostDarkColumn(box))
                    .arg(captionRight)));
    }
}

// Goes through LoadSettings() with storage that holds nothing, so it checks the defaults as a new
// player meets them: no message, everything ticked but multiple choice, and 30 seconds.
void TstOptionsDialog::firstRunOpening()
{
    TempSettings nothingStored;
    LoadSettings(m_settings, nothingStored.paths(), *m_platform, m_owner.get());
    QCOMPARE(m_platform->messages, QStringList());
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    QCOMPARE(ticks(dialog), QStringLiteral("xxxxxx-"));
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("30"));
}

void TstOptionsDialog::openingShowsTheSettings_data()
{
    QTest::addColumn<int>("opCount");
    QTest::addColumn<QByteArray>("ops");
    QTest::addColumn<bool>("showAnswer");
    QTest::addColumn<bool>("timeLimited");
    QTest::addColumn<bool>("multipleChoice");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<QString>("ticks"); // kinds 0 to 3, show answer, time limit, multiple choice
    QTest::addColumn<QString>("seconds");

    // OpCount 2 makes only the bytes 03 and 01 count, so division and subtraction are ticked. The
    // 00 and 02 behind them must not tick addition or multiplication.
    QTest::newRow("two kinds; later entries unused")
        << 2 << QByteArray::fromHex("03010002") << true << true << false << 45 << "-x-xxx-"
        << "45";
    // Of the two entries in use, 07 matches none of the four boxes and 02 ticks multiplication.
    // The 01 and 00 after them lie beyond OpCount.
    QTest::newRow("unknown kind ticks nothing")
        << 2 << QByteArray::fromHex("07020100") << false << true << true << 999 << "--x--xx"
        << "999";
    // The stored limit of 30 must not show through while TimeLimited is false.
    QTest::newRow("time limit off: box empty")
        << 1 << QByteArray::fromHex("00010203") << true << false << true << 30 << "x---x-x"
        << "";
}

void TstOptionsDialog::openingShowsTheSettings()
{
    QFETCH(int, opCount);
    QFETCH(QByteArray, ops);
    QFETCH(bool, showAnswer);
    QFETCH(bool, timeLimited);
    QFETCH(bool, multipleChoice);
    QFETCH(int, timeLimit);
    m_settings.OpCount = quint8(opCount);
    setOps(m_settings, ops);
    m_settings.ShowAnswer = showAnswer;
    m_settings.TimeLimited = timeLimited;
    m_settings.MultipleChoice = multipleChoice;
    m_settings.TimeLimit = timeLimit;
    // The settings must be complete before this line: the dialog is never shown here, so the boxes
    // have to be filled during construction.
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    QTEST(ticks(dialog), "ticks");
    QTEST(dialog.Edit1->text(), "seconds");
}

void TstOptionsDialog::ok_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("timeTicked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: the dialog closes
    QTest::addColumn<QString>("expected");

    // Each row also clears "Show right answer " and ticks "Multiple choice": those
    // are written before the time limit is looked at.
    const QString unchanged = describe(DrillSettings());
    // The check for a kind comes before any writing, so even the changed "Show right answer " and
    // "Multiple choice" boxes leave no trace.
    QTest::newRow("no kind") << "----" << true << "30"
                             << "Please select at least one question type." << unchanged;
    // Kinds are packed to the front of Ops: 1 and 3 replace the first two entries of the default 0
    // 1 2 3, and the entries beyond OpCount keep their old 2 3.
    QTest::newRow("subtraction and division")
        << "-s-d" << true << "30"
        << ""
        << "OpCount 2, Ops 1 3 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, TimeLimit 30, AppDir ";
    // The refusal comes after the kinds are stored, so OpCount and Ops already hold the new choice
    // while TimeLimit is still 30.
    QTest::newRow("empty") << "a-m-" << true << ""
                           << "Please enter a valid time limit"
                           << "OpCount 2, Ops 0 2 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, "
                              "TimeLimit 30, AppDir ";
    // A single "0" gets the message for an invalid entry, whereas "00" in the next row is taken as
    // a number and fails the minimum of 5 instead. The two rows pin down that difference.
    QTest::newRow("0")
        << "asmd" << true << "0"
        << "Please enter a valid time limit"
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, TimeLimit 30, "
           "AppDir ";
    QTest::newRow("00") << "asmd" << true << "00"
                        << "Time limit can be at least 5 secs."
                        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, "
                           "TimeLimit 30, AppDir ";
    QTest::newRow("4")
        << "---d" << true << "4"
        << "Time limit can be at least 5 secs."
        << "OpCount 1, Ops 3 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, TimeLimit 30, "
           "AppDir ";
    // The smallest limit accepted; together with the row for 4 it fixes the border.
    QTest::newRow("5")
        << "asmd" << true << "5"
        << ""
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, TimeLimit 5, "
           "AppDir ";
    QTest::newRow("005") << "asmd" << true << "005"
                         << ""
                         << "OpCount 4, Ops 0 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, "
                            "TimeLimit 5, AppDir ";
    QTest::newRow("999") << "asmd" << true << "999"
                         << ""
                         << "OpCount 4, Ops 0 1 2 3, ShowAnswer 0, TimeLimited 1, MultipleChoice 1, "
                            "TimeLimit 999, AppDir ";
    // Switched off, the seconds typed are not looked at and the old limit stays.
    QTest::newRow("time limit not ticked")
        << "-sm-" << false << "4"
        << ""
        << "OpCount 2, Ops 1 2 2 3, ShowAnswer 0, TimeLimited 0, MultipleChoice 1, TimeLimit 30, AppDir ";
}

void TstOptionsDialog::ok()
{
    QFETCH(QString, kinds);
    QFETCH(bool, timeTicked);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    bool openAfterOk = false;
    // Must be set before showModal(). The function captures the locals by reference, which works
    // because they live until showModal() has returned.
    m_platform->whenModal([&](QDialog *window) {
        auto *dialog = qobject_cast<TForm2 *>(window);
        QVERIFY(dialog);
        tickKinds(*dialog, kinds);
        setTicked(dialog->CheckBox6, false);
        setTicked(dialog->CheckBox7, true);
        setTicked(dialog->CheckBox5, timeTicked);
        typeSeconds(dialog->Edit1, typed);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        // Read straight after the click, while the function still has the dialog in hand; after
        // showModal() it would no longer tell whether OK itself closed it.
        openAfterOk = dialog->isVisible();
        if (openAfterOk)
            QCOMPARE(dialog->Edit1->text(), typed); // the player's entries stay
    });
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    const int result = m_platform->showModal(&dialog);

    // Comparing whole lists also catches a second message, or one where none is expected.
    QCOMPARE(m_platform->messages, message.isEmpty() ? QStringList() : QStringList {message});
    // The message must belong to the dialog and not to the drill window behind it. On an empty
    // list value(0) gives null, so the check fails without reading out of range.
    if (!message.isEmpty())
        QCOMPARE(m_platform->messageOwners.value(0), &dialog);
    QCOMPARE(openAfterOk, !message.isEmpty());
    // A refused OK never accepts the dialog, so a row with a message ends as Rejected although
    // settings may have been written.
    QCOMPARE(result, message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(describe(m_settings), expected);
}

void TstOptionsDialog::timeLimitSwitchedOffShowsAnEmptyBoxNextTime()
{
    m_platform->whenModal([](QDialog *window) {
        auto *dialog = static_cast<TForm2 *>(window);
        setTicked(dialog->CheckBox5, false);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    {
        // The inner block destroys the first dialog before the second is built, so only m_settings
        // can carry anything over.
        TForm2 dialog(m_settings, *m_platform, m_owner.get());
        m_platform->showModal(&dialog);
    }
    QCOMPARE(m_settings.TimeLimited, false);
    QCOMPARE(m_settings.TimeLimit, 30);

    TForm2 again(m_settings, *m_platform, m_owner.get());
    QVERIFY(!again.CheckBox5->isChecked());
    QCOMPARE(again.Edit1->text(), QString());
    // Switching it on again needs seconds of its own.
    setTicked(again.CheckBox5, true);
    // Calls the handler directly, since this second dialog is never shown.
    again.Button1Click();
    QCOMPARE(m_platform->messages, QStringList {QStringLiteral("Please enter a valid time limit")});
    // The box is ticked, yet a refused limit must not switch TimeLimited on. Unlike the kinds,
    // this flag is stored only along with valid seconds.
    QCOMPARE(m_settings.TimeLimited, false);
}

// Pins down that Cancel does not undo what a refused OK has already stored. The kinds become 1 and
// 3 while the limit stays 30; ShowAnswer and MultipleChoice keep their defaults because their
// boxes are not touched here.
void TstOptionsDialog::kindsStayAfterAnInvalidTimeLimitAndCancel()
{
    m_platform->whenModal([](QDialog *window) {
        auto *dialog = static_cast<TForm2 *>(window);
        tickKinds(*dialog, QStringLiteral("-s-d"));
        typeSeconds(dialog->Edit1, QStringLiteral("4"));
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    m_platform->showModal(&dialog);
    QCOMPARE(m_platform->messages, QStringList {QStringLiteral("Time limit can be at least 5 secs.")});
    QCOMPARE(describe(m_settings),
        QStringLiteral(
            "OpCount 2, Ops 1 3 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 30, AppDir "));
}

void TstOptionsDialog::leavingWithoutOkWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
}

void TstOptionsDialog::leavingWithoutOkWritesNothing()
{
    QFETCH(QString, how);
    // Values other than the defaults, so that a dialog which reset the settings on leaving would
    // be caught as well as one that stored its entries.
    m_settings.OpCount = 3;
    m_settings.Ops = {0, 2, 3, 1};
    m_settings.TimeLimit = 12;
    const DrillSettings before = m_settings;
    m_platform->whenModal([&](QDialog *window) {
        auto *dialog = static_cast<TForm2 *>(window);
        // Every kind of entry except the seconds is changed before leaving, so there is something
        // that could be written by mistake.
        tickKinds(*dialog, QStringLiteral("-s--"));
        setTicked(dialog->CheckBox6, false);
        setTicked(dialog->CheckBox5, false);
        setTicked(dialog->CheckBox7, true);
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog->CheckBox7, Qt::Key_Escape);
        else
            dialog->close();
        // Checked inside the function, so it is the chosen way out that closed the dialog.
        QVERIFY(!dialog->isVisible());
    });
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    QCOMPARE(m_platform->showModal(&dialog), int(QDialog::Rejected));
    QCOMPARE(describe(m_settings), describe(before));
    QCOMPARE(m_platform->messages, QStringList());
}

void TstOptionsDialog::enterDoesNotPressOk()
{
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // One kind and 7 seconds are entries that OK would accept. An unwanted press would therefore
    // close the dialog and change the settings, not just raise a message.
    tickKinds(dialog, QStringLiteral("a---"));
    typeSeconds(dialog.Edit1, QStringLiteral("7"));
    // The casts give both pointers one type, which a braced list in a range-based for needs.
    for (QWidget *focus : {static_cast<QWidget *>(dialog.Edit1), static_cast<QWidget *>(dialog.CheckBox3)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(describe(m_settings), describe(DrillSettings()));
    QCOMPARE(m_platform->messages, QStringList());
}

void TstOptionsDialog::enterPressesTheFocusedButton_data()
{
    addPressColumns();
    QTest::addColumn<bool>("ok");
    // The third value picks the button: true presses OK, false presses Cancel.
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Return on Cancel") << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("keypad Enter on Cancel") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
}

// A button that has the focus is pressed by Enter as by Space or a click: OK writes the
// entries and closes, Cancel closes and writes nothing.
void TstOptionsDialog::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, ok);
    // Starts as false, so the test also fails if the function given to whenModal() never runs.
    bool closed = false;
    m_platform->whenModal([&](QDialog *window) {
        auto *dialog = static_cast<TForm2 *>(window);
        tickKinds(*dialog, QStringLiteral("-s-d"));
        setTicked(dialog->CheckBox7, true);
        press(ok ? dialog->Button1 : dialog->Button2, key, modifiers);
        closed = !dialog->isVisible();
    });
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    const int result = m_platform->showModal(&dialog);
    QVERIFY(closed);
    QCOMPARE(result, int(ok ? QDialog::Accepted : QDialog::Rejected));
    // Cancel must leave the defaults. For OK the kinds "-s-d" give 1 and 3 in front of the
    // untouched 2 3, and the time limit stays at its default because the box already shows it.
    DrillSettings expected;
    if (ok) {
        expected.OpCount = 2;
        expected.Ops = {1, 3, 2, 3};
        expected.MultipleChoice = true;
    }
    QCOMPARE(describe(m_settings), describe(expected));
    QCOMPARE(m_platform->messages, QStringList());
}

void TstOptionsDialog::secondsBoxTakesOnlyThreeDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters and signs swallowed") << "1a-2.,"
                                                 << "12";
    QTest::newRow("at most three digits") << "12345"
                                          << "123";
    // The \b stands for the Backspace key: "45" becomes "4", then the 6 makes "46". It shows that
    // the filter on the characters lets editing keys through.
    QTest::newRow("backspace") << "45\b6"
                               << "46";
}

void TstOptionsDialog::secondsBoxTakesOnlyThreeDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    dialog.show();
    // The box opens with "30", which would use up two of the three places.
    typeSeconds(dialog.Edit1, QString());
    for (const QChar c : typed) {
        if (c == QChar(8))
            QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
        else
            QTest::keyClicks(dialog.Edit1, QString(c));
    }
    QCOMPARE(dialog.Edit1->text(), shown);
}

void TstOptionsDialog::textThatIsNoNumberIsNoTimeLimit()
{
    TForm2 dialog(m_settings, *m_platform, m_owner.get());
    dialog.show();
    typeSeconds(dialog.Edit1, QString());
    // Pasting goes through the same check as typing.
    dialog.Edit1->insert(QStringLiteral("1 2"));
    // A paste with one wrong character is refused as a whole; the digits 1 and 2 are not picked
    // out of it.
    QCOMPARE(dialog.Edit1->text(), QString());
    dialog.Edit1->insert(QStringLiteral("4567"));
    // Digits beyond the third are cut off, so a paste that is merely too long still puts in its
    // beginning.
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("456"));
    // Should anything else reach the box, "OK" does not take it for seconds.
    for (const QString &text : {QStringLiteral("1x"), QStringLiteral(" 7"), QStringLiteral("-9")}) {
        // Without this, the second round would find the message of the first still in the list.
        m_platform->messages.clear();
        dialog.Edit1->setText(text);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(m_platform->messages, QStringList {QStringLiteral("Please enter a valid time limit")});
        QCOMPARE(m_settings.TimeLimit, 30);
        QVERIFY(dialog.isVisible());
    }
}

void TstOptionsDialog::centredOverTheDrillWindowAtEveryOpening_data()
{
    QTest::addColumn<QString>("window");
    // The class name serves twice: it selects which dialog to build and is compared with the names
    // recorded in modalWindows.
    QTest::newRow("Options") << "TForm2";
    QTest::newRow("Info") << "TForm3";
}

void TstOptionsDialog::centredOverTheDrillWindowAtEveryOpening()
{
    QFETCH(QString, window);
    if (compositorPlacesWindows())
        QSKIP("the compositor places the dialog (over its window, its transient parent) and keeps its place "
              "to itself");
    for (const QPoint ownerAt : {QPoint(372, 171), QPoint(40, 30), QPoint(500, 200)}) {
        // Moved before the dialog is built, so a place worked out from an earlier opening would
        // show up as off centre.
        m_owner->move(ownerAt);
        // Far outside the tolerance, so the check below fails if the function never runs.
        QPoint offCentre(1000, 1000);
        m_platform->whenModal(
            [&](QDialog *shown) { offCentre = shown->geometry().center() - m_owner->geometry().center(); });
        // Held by pointer because the row decides the type; leaving the loop body destroys it
        // before the owner moves again.
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("TForm2"))
            dialog = std::make_unique<TForm2>(m_settings, *m_platform, m_owner.get());
        else
            dialog = std::make_unique<TForm3>(m_owner.get());
        m_platform->showModal(dialog.get());
        // One pixel of slack for rounding. The owner at x 372 and 257 wide has its centre at 500;
        // a dialog 204 wide placed at 398 has its centre at 499, and no place halves the odd
        // difference of 53.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
            qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    }
    // One entry for each of the three openings, all with the name of this row.
    QCOMPARE(m_platform->modalWindows, QStringList(3, window));
}

void TstOptionsDialog::infoWindow()
{
    TForm3 info(m_owner.get());
    info.show();
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(info.size(), QSize(231, 254));
    QCOMPARE(info.minimumSize(), info.maximumSize());
    QCOMPARE(info.parentWidget(), m_owner.get());
    QVERIFY(info.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(info.Label1->text(), QStringLiteral("Tallowin 1.0"));
    QCOMPARE(info.Label1->geometry(), QRect(0, 16, 233, 25));
    QCOMPARE(info.Label5->geometry(), QRect(0, 56, 233, 33));
    QVERIFY(info.Label1->alignment() & Qt::AlignHCenter);
    QVERIFY(info.Label5->alignment() & Qt::AlignHCenter);
    QVERIFY(info.Label5->text().contains(QStringLiteral("Zorvane")));
    QCOMPARE(info.Label3->pos(), QPoint(16, 140));
    QVERIFY(info.Label3->text().startsWith(QStringLiteral("internet site:  ")));
    QCOMPARE(info.Label4->pos(), QPoint(48, 166));
    QVERIFY(info.Label4->text().startsWith(QStringLiteral("e-mail:  ")));
    QVERIFY(info.Label4->text().contains(QLatin1Char('@')));
    QCOMPARE(info.Button1->geometry(), QRect(80, 216, 81, 25));
    QCOMPARE(info.Button1->text(), QStringLiteral("OK"));
    for (QLabel *label : {info.Label1, info.Label5, info.Label3, info.Label4}) {
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(!label->font().bold());
    }
    // The addresses must be readable whole inside the window.
    for (QLabel *label : {info.Label3, info.Label4}) {
        // The end of the text in window coordinates, so that it can be held against the window's
        // width.
        const int textRight = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(textRight <= info.width(), qPrintable(label->text()));
        // The first check proves there is room in the window; this one proves the label itself
        // does not cut the text off. Three columns of slack cover the gap after the last letter
        // and its faint edge.
        QVERIFY2(label->x() + rightmostDarkColumn(label) >= textRight - 3, qPrintable(label->text()));
    }
}

void TstOptionsDialog::infoWindowClosesOnOk_data()
{
    addPressColumns();
    // The click and the two Enter keys share the result Accepted; the Escape row added below is
    // the only one that ends as Rejected.
    addPressRows("OK");
    // Escape closes it as well, as it closes any dialog.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

void TstOptionsDialog::infoWindowClosesOnOk()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Starts as true, so the test fails if the function never runs.
    bool openAfterOk = true;
    m_platform->whenModal([&](QDialog *window) {
        // Escape goes to the button too; the button has no use for it and Qt passes it up to the
        // dialog.
        press(static_cast<TForm3 *>(window)->Button1, key, modifiers);
        openAfterOk = window->isVisible();
    });
    TForm3 info(m_owner.get());
    QCOMPARE(
        m_platform->showModal(&info), int(key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted));
    QVERIFY(!openAfterOk);
    QCOMPARE(m_platform->modalWindows, QStringList {QStringLiteral("TForm3")});
}

// Supplies main() with a QApplication, which widgets need, and runs the test slots. The moc file
// has to be included after the class because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(TstOptionsDialog)
#include "tst_optionsdialog.moc"
