// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "RecordRows.h"
#include "common/core/Timer.h"
#include "common/record/PracticeDatabase.h"
#include "drill/windows/QuestionArea.h"
#include "drill/windows/RadioGroup.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

// A digit string as long as answer that is not answer.
QString wrongDigits(const QString &answer)
{
    // Raising the first digit by one, with 9 wrapping to 0, is enough to make the result differ:
    // 417 becomes 517 and 95 becomes 05. The answer must not be empty, since its first character
    // is read and replaced.
    QString wrong = answer;
    wrong[0] = QChar(u'0' + (answer.at(0).digitValue() + 1) % 10);
    return wrong;
}

} // namespace

// Both tests drive the form and then query the SQLite file itself, so what they check is what
// reached the disk.
class TstDrillRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seededPlayReadBack();
    void recordingLeavesTheWindowAsItWas_data();
    void recordingLeavesTheWindowAsItWas();
};

// Every judged answer lands in the record with the question it answered, what the player
// gave, how it was judged and the seconds the player's clock says it took.
void TstDrillRecord::seededPlayReadBack()
{
    // Declared before the record so that it is destroyed after it: the folder must outlast the
    // database that keeps its file there.
    QTemporaryDir dir;
    DrillFixture drill;
    PracticeDatabase record(dir.filePath(QStringLiteral("progress.sqlite")), drill.temp.paths());
    drill.record = &record;
    const qint64 start = 1765800000000; // a December morning
    drill.start(start);
    TForm1 &form = *drill.form;
    form.Settings.ShowAnswer = false;
    // The five countdown ticks in the timed rounds below have to match this limit.
    form.Settings.TimeLimit = 5;

    QStringList expected;
    qint64 clock = start;
    // Sixteen rounds take each kind through typed and multiple-choice answers: rounds 4 to 7 and
    // 12 to 15 offer choices, and the last four are also timed. Round 13, for instance, is kind 1
    // with choices, timed, answered wrong and two seconds long.
    for (int round = 0; round < 16; ++round) {
        const int kind = round % 4;
        const bool choices = (round / 4) % 2 == 1;
        const bool timed = round >= 12;
        // A single entry in Ops leaves no other kind to draw, and the expected row counts on that.
        // The settings must be in place before NextQuestion() uses them.
        form.Settings.OpCount = 1;
        form.Settings.Ops[0] = quint8(kind);
        form.Settings.MultipleChoice = choices;
        form.Settings.TimeLimited = timed;
        form.NextQuestion();
        const QString answer = form.answer();
        const int taken = 1 + round % 3;
        // The clock moves after the question has been asked, so the gap between the two is the
        // time taken. It counts in milliseconds, hence the factor of 1000.
        clock += taken * 1000;
        drill.platform.clock = clock;
        QString given;
        const bool right = round % 2 == 0;
        if (choices) {
            const QStringList items = form.RadioGroup1->items();
            // A wrong pick is the item after the answer, wrapping at the end: from index 3 of four
            // items it goes to 0. The answer has to be among the items.
            int index = int(items.indexOf(answer));
            if (!right)
                index = (index + 1) % int(items.size());
            form.RadioGroup1->setItemIndex(index);
            given = items.at(index);
        } else {
            given = right ? answer : wrongDigits(answer);
            for (QChar digit : given)
                QTest::keyClicks(&form, QString(digit));
        }
        // Outcome codes as the record stores them: 0 for right, 1 for wrong, 2 for time run out.
        int outcome = right ? 0 : 1;
        if (timed && !right) {
            // The countdown runs out instead of the player pressing "Check".
            for (int tick = 0; tick < 5; ++tick)
                form.Timer1->tick();
            // The item picked above still counts as given, though "Check" was not pressed. Ticking
            // the timer by hand leaves the platform's clock alone, so the row expects the seconds
            // in taken, not five.
            outcome = 2;
        } else {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        }
        // Built in the column order of the query below. Round 0 gives 1765800001000, kind 0,
        // choices 0, the answer twice, outcome 0 and 1 second.
        expected << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                        .arg(clock)
                        .arg(kind)
                        .arg(choices ? 1 : 0)
                        .arg(answer, given)
                        .arg(outcome)
                        .arg(taken);
    }
    // The rows must be written before the file is queried, or the comparison could miss the latest
    // ones.
    QVERIFY(record.waitForWrites());
    QCOMPARE(recordRows(dir.filePath(QStringLiteral("progress.sqlite")),
                 QStringLiteral("SELECT at, kind, choices, answer, given, outcome, seconds"
                                " FROM drill_answers ORDER BY rowid")),
        expected);
    // The numbers are the question's: the hidden number's digits are the answer's place.
    const QStringList sums = recordRows(dir.filePath(QStringLiteral("progress.sqlite")),
        QStringLiteral("SELECT kind, numbers, hidden_number, hidden_position, hidden_count, answer"
                       " FROM drill_answers"));
    // Without this count an empty result would pass, as the loop below would have nothing to
    // check.
    QCOMPARE(sums.size(), 16);
    for (const QString &row : sums) {
        const QStringList f = row.split(QLatin1Char('|'));
        const QStringList n = f.at(1).split(QLatin1Char(' '));
        // value() yields an empty string, and so 0, where at() would fail on a row with fewer than
        // three numbers.
        const int a = n.at(0).toInt(), b = n.at(1).toInt(), c = n.value(2).toInt();
        switch (f.at(0).toInt()) {
        case 0:
            QCOMPARE(a + b, c);
            break;
        case 1:
            QCOMPARE(a - b, c);
            break;
        case 2:
            QCOMPARE(a * b, n.last().toInt());
            break;
        case 3:
            // The dividend stands third and the remainder last, after the working: 23 and 47 with
            // remainder 15 need 1096 in third place.
            QCOMPARE(a * b + n.last().toInt(), c);
            break;
        }
        const QString hidden = n.at(f.at(2).toInt());
        // Positions count from 1, and 0 is read as the start of the number too. For 4821, position
        // 2 and count 1 give mid(1, 1), which is "8".
        const int position = qMax(1, f.at(3).toInt());
        QCOMPARE(hidden.mid(position - 1, f.at(4).toInt()), f.at(5));
    }
}

void TstDrillRecord::recordingLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("against no record") << false;
    QTest::newRow("against recording switched off for the machine") << true;
}

// The same seed asks the same questions and shows the same window, pixel for pixel, with
// a record, without one, and with one an administrator has switched off; switched off,
// not even the record's folder is made.
void TstDrillRecord::recordingLeavesTheWindowAsItWas()
{
    QFETCH(bool, switchedOff);
    QTemporaryDir dir;
    DrillFixture plain;
    // Kept apart from the other database's file, so that its mere existence shows whether the
    // switched-off record touched the disk.
    const QString offFolder = dir.filePath(QStringLiteral("off"));
    std::unique_ptr<PracticeDatabase> offRecord;
    if (switchedOff) {
        // Written before the database is constructed and the drill started, so the switch is in
        // place whichever of them reads it.
        plain.temp.writeMachineFile("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                    "\"Recording\"=dword:00000000\n");
        offRecord = std::make_unique<PracticeDatabase>(
            offFolder + QLatin1String("/Zorvane/Tallowin/progress.sqlite"), plain.temp.paths());
        plain.record = offRecord.get();
    }
    // Neither drill is given a start time, so both begin from the same default and ask the same
    // questions.
    plain.start();
    DrillFixture recorded;
    PracticeDatabase record(dir.filePath(QStringLiteral("progress.sqlite")), recorded.temp.paths());
    recorded.record = &record;
    recorded.start();
    if (offRecord)
        offRecord->open(); // as the program does once it is painted
    record.open();
    for (int round = 0; round < 6; ++round) {
        QCOMPARE(recorded.form->grab().toImage(), plain.form->grab().toImage());
        // Right, wrong and empty answers alike.
        const QString answer = round % 3 == 0 ? recorded.form->answer()
            : round % 3 == 1                  ? wrongDigits(recorded.form->answer())
                                              : QString();
        // The answer read from the recorded drill goes to both forms. Had their questions drifted
        // apart, the next pair of grabs would show it.
        QTest::keyClicks(plain.form.get(), answer);
        QTest::keyClicks(recorded.form.get(), answer);
        QTest::mouseClick(plain.form->Button1, Qt::LeftButton);
        QTest::mouseClick(recorded.form->Button1, Qt::LeftButton);
    }
    // The loop compares before each answer, so the window left by the last one still needs its own
    // comparison.
    QCOMPARE(recorded.form->grab().toImage(), plain.form->grab().toImage());
    QCOMPARE(recorded.platform.messages, plain.platform.messages);
    QCOMPARE(recorded.platform.beeps, plain.platform.beeps);
    QVERIFY(record.waitForWrites());
    // Six rounds hold two right, two wrong and two empty answers, which leaves four rows.
    QCOMPARE(recordRows(dir.filePath(QStringLiteral("progress.sqlite")),
                 QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("4")}); // "Check" with nothing typed judges nothing
    QVERIFY(!QFileInfo::exists(offFolder));
}

QTEST_MAIN(TstDrillRecord)
#include "tst_drillrecord.moc"
