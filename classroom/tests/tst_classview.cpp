// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PgCluster.h"
#include "TestPlatform.h"
#include "classroom/ClassSchema.h"
#include "progress/windows/ClassWindow.h"
#include "progress/windows/ProgressCharts.h"
#include "progress/windows/ProgressWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

#include <ctime>

using namespace tallowin;
using namespace tallowin::progress;

// Checks what a teacher sees of a class record, against a real PostgreSQL cluster started for the
// run. Qt Test calls initTestCase first, which creates the roles, two classes and a few answers
// that the later tests share, and cleanupTestCase last. Answers are inserted under the pupil's own
// login and read back through ClassStore, ClassWindow, the charts and the CSV export. The
// part-week test adds a class of its own, so the figures expected for the first two stay as they
// are.
class TstClassView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void teacherSeesTheirClass();
    void onlyTeachersGetTheView_data();
    void onlyTeachersGetTheView();
    void partWeeksCountOnce_data();
    void partWeeksCountOnce();

private:
    SettingsPaths settingsFor(const QString &login);
    void answer(const QString &login, const QString &values);

    std::unique_ptr<PgCluster> m_cluster;
    // A std::list doesn't move its elements when it grows, so earlier settings stay at their
    // address until the test object goes.
    std::list<TempSettings> m_settings;
};

SettingsPaths TstClassView::settingsFor(const QString &login)
{
    TempSettings &settings = m_settings.emplace_back();
    // The conninfo goes inside a double-quoted value without its single quotes, so none of its
    // values may need them, as one with a space would.
    settings.writeMachineFile("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"ClassRecord\"=\""
        + m_cluster->conninfo(login).replace(QLatin1String("'"), QString()).toUtf8() + "\"\n");
    return settings.paths();
}

// One answer as the login's game sends it: program, kind, top, left, outcome, seconds, and when.
void TstClassView::answer(const QString &login, const QString &values)
{
    // The values are pasted in as SQL text, not bound, so callers can pass NULL or now() -
    // interval expressions. No login is named in the INSERT; the server has to fill it in.
    const QStringList rows = m_cluster->rows(
        QStringLiteral(
            "INSERT INTO tallowin.answers (id, program, kind, top_number, left_number, outcome, seconds, at)"
            " VALUES (gen_random_uuid(), %1) RETURNING login")
            .arg(values),
        login);
    // A failed comparison returns from this helper alone; the test is marked as failed, but the
    // caller goes on to its next statement.
    QCOMPARE(rows, QStringList {login});
}

void TstClassView::initTestCase()
{
    const QString reason = PgCluster::unavailableReason();
    // A skip here skips the tests of the whole class, so a machine without a usable cluster
    // reports no failures.
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    m_cluster = std::make_unique<PgCluster>();
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->error()));
    // A role named "nobody" is deliberately absent: a later test needs a login that the server
    // refuses.
    QVERIFY(m_cluster->admin(QStringLiteral("CREATE ROLE pupil1 LOGIN; CREATE ROLE pupil2 LOGIN;"
                                            " CREATE ROLE pupil3 LOGIN; CREATE ROLE newcomer LOGIN;"
                                            " CREATE ROLE teacher1 LOGIN; CREATE ROLE teacher2 LOGIN")));
    {
        // The block ends the life of db before removeDatabase below, since Qt warns when a
        // connection is removed while a handle to it still exists.
        QSqlDatabase db = m_cluster->connect(QStringLiteral("admin"), QStringLiteral("setup"));
        QVERIFY(classrecord::setUp(db).ok());
        // The last argument tells pupils (false) from teachers (true).
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4a"),
            {QStringLiteral("pupil1"), QStringLiteral("pupil2"), QStringLiteral("newcomer")}, false)
                .ok());
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4a"), {QStringLiteral("teacher1")}, true).ok());
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4b"), {QStringLiteral("pupil3")}, false).ok());
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4b"), {QStringLiteral("teacher2")}, true).ok());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    // pupil1 misses 7 × 8 twice today and finds it; pupil2 missed 3 + 4 today and answered
    // a sum right ten days ago, and once, long before the 26 weeks; pupil3 is of another class.
    answer(QStringLiteral("pupil1"), QStringLiteral("1, 5, 7, 8, 1, 2, now() - interval '3 seconds'"));
    answer(QStringLiteral("pupil1"), QStringLiteral("1, 5, 7, 8, 1, 3, now() - interval '2 seconds'"));
    answer(QStringLiteral("pupil1"), QStringLiteral("1, 5, 7, 8, 0, 4, now() - interval '1 second'"));
    answer(QStringLiteral("pupil2"), QStringLiteral("1, 4, 3, 4, 1, 6, now()"));
    // Ten days back is before this week's Monday on any weekday, so this answer counts in the 26
    // weeks but not in this week.
    answer(QStringLiteral("pupil2"), QStringLiteral("0, 0, NULL, NULL, 0, 5, now() - interval '10 days'"));
    // Too old for the pupil list, yet the CSV export is expected to hold it.
    answer(QStringLiteral("pupil2"), QStringLiteral("0, 0, NULL, NULL, 0, 5, now() - interval '400 days'"));
    answer(QStringLiteral("pupil3"), QStringLiteral("1, 5, 2, 2, 1, 9, now()"));
}

void TstClassView::cleanupTestCase()
{
    m_cluster.reset();
}

// The teacher's classes, a line per pupil with this week's and the 26 weeks' answers,
// the class's missed facts summed, a pupil's charts on a double click, and the class as CSV.
void TstClassView::teacherSeesTheirClass()
{
    std::unique_ptr<ClassStore> store = ClassStore::forTeacher(settingsFor(QStringLiteral("teacher1")));
    QVERIFY(store);
    TestPlatform platform;
    // The window takes over the store, leaving the local pointer null. The platform is passed by
    // reference, so it is declared first and outlives the window.
    ClassWindow window(platform, std::move(store));
    window.show();
    QCOMPARE(window.ClassBox->count(), 1);
    QCOMPARE(window.ClassBox->itemText(0), QStringLiteral("4a"));
    QStringList lines;
    for (int row = 0; row < window.PupilList->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << window.PupilList->topLevelItem(row)->text(column);
        lines << cells.join(QLatin1Char('|'));
    }
    // pupil1 has 1 right of 3, 33 %, and (2 + 3 + 4) / 3 = 3.0 seconds. pupil2 has 1 of 2, 50 %,
    // and (6 + 5) / 2 = 5.5, the 400-day-old answer left out. With no answers there is nothing to
    // divide by, so newcomer's last two cells are empty.
    QCOMPARE(lines,
        (QStringList {QStringLiteral("newcomer|0|0||"), QStringLiteral("pupil1|3|3|33 %|3.0"),
            QStringLiteral("pupil2|1|2|50 %|5.5")}));
    QCOMPARE(window.PupilList->topLevelItem(0)->text(5), QStringLiteral("never"));
    QCOMPARE(window.PupilList->topLevelItem(1)->text(5),
        QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    QVERIFY(window.Summary->text().contains(QLatin1String("3 pupils, 4 answers this week")));
    // The tables are the class's: pupil3's miss in another class is not among them.
    QCOMPARE(window.MultiplicationGrid->accessibleDescription(), QStringLiteral("7 × 8: missed 2"));
    QCOMPARE(window.AdditionGrid->accessibleDescription(), QStringLiteral("3 + 4: missed 1"));

    // A click on pupil1's line and Enter open pupil1's own charts.
    QTreeWidgetItem *pupil1 = window.PupilList->topLevelItem(1);
    window.PupilList->scrollToItem(pupil1);
    // The rectangle is in viewport coordinates, so the click must go to the viewport, and the item
    // must be scrolled into view first.
    const QRect rect = window.PupilList->visualItemRect(pupil1);
    QTest::mouseClick(window.PupilList->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(window.PupilList->currentItem(), pupil1);
    QTest::keyClick(window.PupilList, Qt::Key_Return);
    ProgressWindow *charts = nullptr;
    // The list hands back no pointer to the window it opens, so it is looked for among the visible
    // top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<ProgressWindow *>(widget); shown && shown->isVisible())
            charts = shown;
    }
    QVERIFY(charts);
    QVERIFY(charts->windowTitle().contains(QLatin1String("pupil1")));
    QVERIFY2(charts->Summary->text().endsWith(QLatin1String(": 3")), qPrintable(charts->Summary->text()));
    QCOMPARE(charts->MultiplicationGrid->accessibleDescription(), QStringLiteral("7 × 8: missed 2"));
    QVERIFY(!charts->ClearButton->isVisible());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("4a.csv"));
    QVERIFY(window.exportTo(path));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QStringList logins;
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QVERIFY(rows.first().startsWith("time,login,"));
    for (const QByteArray &row : rows.mid(1)) {
        // The newline at the end of the file leaves an empty last piece after the split, which is
        // not a row.
        if (!row.isEmpty())
            logins << QString::fromUtf8(row.split(',').value(1));
    }
    logins.sort();
    // Sorting makes the check independent of row order. Three rows per pupil show that the export
    // isn't cut at 26 weeks and that pupil3 of 4b stays out.
    QCOMPARE(logins,
        (QStringList {QStringLiteral("pupil1"), QStringLiteral("pupil1"), QStringLiteral("pupil1"),
            QStringLiteral("pupil2"), QStringLiteral("pupil2"), QStringLiteral("pupil2")}));
    QCOMPARE(platform.messages.size(), 1);
}

// A pupil, and a connection that the server refuses, get the computer's own record instead.
void TstClassView::onlyTeachersGetTheView_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QStringList>("classes"); // none: no teacher's view
    QTest::newRow("pupil") << "pupil1" << QStringList {};
    QTest::newRow("unknown login") << "nobody" << QStringList {};
    QTest::newRow("teacher of another class") << "teacher2" << QStringList {QStringLiteral("4b")};
}

void TstClassView::onlyTeachersGetTheView()
{
    QFETCH(QString, login);
    QFETCH(QStringList, classes);
    std::unique_ptr<ClassStore> store = ClassStore::forTeacher(settingsFor(login));
    // A null store is the expected result exactly when the row lists no classes, and the test then
    // ends there.
    QCOMPARE(bool(store), !classes.isEmpty());
    if (!store)
        return;
    QStringList names;
    for (const ClassOfTeacher &taught : store->classes())
        names << taught.name;
    QCOMPARE(names, classes);
}

// The server sums whole weeks from Monday 00:00 UTC and the view reads rows for the part
// weeks at the ends of its ranges, which start at this computer's midnights: every
// answer of the 26 weeks and of this week counts exactly once, whatever the time zone.
void TstClassView::partWeeksCountOnce_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    // Monday's midnight here is 04:00 or 05:00 UTC, so the server's week begins with hours that
    // still belong to the local Sunday.
    QTest::newRow("behind UTC") << QByteArray("America/New_York");
    // Monday's midnight here is 18:30 UTC on Sunday, five and a half hours before the server's
    // week begins.
    QTest::newRow("half an hour") << QByteArray("Asia/Kolkata");
    QTest::newRow("three quarters") << QByteArray("Pacific/Chatham");
}

void TstClassView::partWeeksCountOnce()
{
    QFETCH(QByteArray, zone);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    // The C library rereads TZ on this call.
    tzset();
    // The guard also runs when a failed check returns early, so the zone doesn't leak into later
    // tests.
    const auto restore = qScopeGuard([&] {
        qputenv("TZ", before);
        tzset();
    });
    // Without this check, a zone that didn't take effect would let the row pass while testing
    // another zone.
    QCOMPARE(QTimeZone::systemTimeZoneId(), zone);
    // The first data row creates the class and its answers; later rows find them and reuse them.
    // 30 weeks are 302400 minutes, and 302400 / 433 gives 698 in whole numbers, so the series from
    // 0 to 698 makes 699 answers, reaching back beyond the 26 weeks.
    if (m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.answers WHERE login = 'pupil4'"))
        == QStringList {QStringLiteral("0")}) {
        QVERIFY(m_cluster->admin(QStringLiteral("CREATE ROLE pupil4 LOGIN; CREATE ROLE teacher3 LOGIN")));
        QSqlDatabase db = m_cluster->connect(QStringLiteral("admin"), QStringLiteral("edges"));
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4c"), {QStringLiteral("pupil4")}, false).ok());
        QVERIFY(classrecord::addMembers(db, QStringLiteral("4c"), {QStringLiteral("teacher3")}, true).ok());
        db.close();
        QSqlDatabase::removeDatabase(QStringLiteral("edges"));
        // An answer every 7 hours and 13 minutes over 30 weeks, in one statement.
        QCOMPARE(
            m_cluster
                ->rows(QStringLiteral(
                           "INSERT INTO tallowin.answers (id, program, kind, top_number, left_number,"
                           " outcome, seconds, at) SELECT gen_random_uuid(), 1, 5, 1 + g % 10, 1 + g % 7,"
                           " g % 3, 1 + g % 5, now() - g * interval '433 minutes'"
                           " FROM generate_series(0, ?) g RETURNING 1"),
                    QStringLiteral("pupil4"), {30 * 7 * 24 * 60 / 433})
                .size(),
            30 * 7 * 24 * 60 / 433 + 1);
    }
    // Read after the switch of zone, because the date itself can differ between zones.
    const QDate today = QDate::currentDate();
    const auto startOf = [](const QDate &day) {
        return day.startOfDay(QTimeZone::systemTimeZone());
    };
    // The expected figures come straight from the raw rows, without weekly sums. dayOfWeek is 1 on
    // Monday, so on a Wednesday 1 - 3 goes back two days to Monday. The longer range includes
    // today, hence 1 - DaysShown.
    const QStringList expected = m_cluster->rows(
        QStringLiteral(
            "SELECT count(*) FILTER (WHERE at >= ?), count(*), count(*) FILTER (WHERE outcome = 0),"
            " sum(seconds) FROM tallowin.answers WHERE login = 'pupil4' AND at >= ?"),
        QStringLiteral("admin"),
        {startOf(today.addDays(1 - today.dayOfWeek())),
            startOf(today.addDays(1 - ProgressSummary::DaysShown))});
    ClassStore store(m_cluster->conninfo(QStringLiteral("teacher3")));
    QVERIFY(store.open());
    const QList<ClassOfTeacher> classes = store.classes();
    QCOMPARE(classes.size(), 1);
    ProgressSummary facts;
    const QList<PupilLine> lines = store.pupils(classes.at(0).id, today, &facts);
    QCOMPARE(lines.size(), 1);
    const PupilLine &line = lines.at(0);
    // The fields follow the column order of the query above, so one comparison covers all four. An
    // answer lost or counted twice at an edge changes a count and the sum of seconds.
    QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                 .arg(line.thisWeek)
                 .arg(line.recent.answers)
                 .arg(line.recent.right)
                 .arg(line.recent.seconds),
        expected.value(0));
}

// The tests open real windows, so the generated main has to create a QApplication, which it does
// when Qt Widgets is in use.
QTEST_MAIN(TstClassView)
#include "tst_classview.moc"
