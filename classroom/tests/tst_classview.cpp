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
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tallowin;
using namespace tallowin::progress;

class TstClassView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void teacherSeesTheirClass();
    void onlyTeachersGetTheView_data();
    void onlyTeachersGetTheView();

private:
    SettingsPaths settingsFor(const QString &login);
    void answer(const QString &login, const QString &values);

    std::unique_ptr<PgCluster> m_cluster;
    std::list<TempSettings> m_settings;
};

SettingsPaths TstClassView::settingsFor(const QString &login)
{
    TempSettings &settings = m_settings.emplace_back();
    settings.writeMachineFile("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"ClassRecord\"=\""
        + m_cluster->conninfo(login).replace(QLatin1String("'"), QString()).toUtf8() + "\"\n");
    return settings.paths();
}

// One answer as the login's game sends it: program, kind, top, left, outcome, seconds, and when.
void TstClassView::answer(const QString &login, const QString &values)
{
    const QStringList rows = m_cluster->rows(
        QStringLiteral(
            "INSERT INTO tallowin.answers (id, program, kind, top_number, left_number, outcome, seconds, at)"
            " VALUES (gen_random_uuid(), %1) RETURNING login")
            .arg(values),
        login);
    QCOMPARE(rows, QStringList {login});
}

void TstClassView::initTestCase()
{
    const QString reason = PgCluster::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    m_cluster = std::make_unique<PgCluster>();
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->error()));
    QVERIFY(m_cluster->admin(QStringLiteral("CREATE ROLE pupil1 LOGIN; CREATE ROLE pupil2 LOGIN;"
                                            " CREATE ROLE pupil3 LOGIN; CREATE ROLE newcomer LOGIN;"
                                            " CREATE ROLE teacher1 LOGIN; CREATE ROLE teacher2 LOGIN")));
    {
        QSqlDatabase db = m_cluster->connect(QStringLiteral("admin"), QStringLiteral("setup"));
        QVERIFY(classrecord::setUp(db).ok());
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
    answer(QStringLiteral("pupil2"), QStringLiteral("0, 0, NULL, NULL, 0, 5, now() - interval '10 days'"));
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
    const QRect rect = window.PupilList->visualItemRect(pupil1);
    QTest::mouseClick(window.PupilList->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(window.PupilList->currentItem(), pupil1);
    QTest::keyClick(window.PupilList, Qt::Key_Return);
    ProgressWindow *charts = nullptr;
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
        if (!row.isEmpty())
            logins << QString::fromUtf8(row.split(',').value(1));
    }
    logins.sort();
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
    QCOMPARE(bool(store), !classes.isEmpty());
    if (!store)
        return;
    QStringList names;
    for (const ClassOfTeacher &taught : store->classes())
        names << taught.name;
    QCOMPARE(names, classes);
}

QTEST_MAIN(TstClassView)
#include "tst_classview.moc"
