// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"
#include "GameFixture.h"
#include "HostileFiles.h"
#include "RecordRows.h"
#include "TestPlatform.h"
#include "common/core/Translations.h"
#include "common/record/PracticeDatabase.h"
#include "drill/windows/DrillWindow.h"
#include "progress/windows/ProgressCharts.h"
#include "progress/windows/ProgressWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tallowin;
using namespace tallowin::progress;

namespace {

const qint64 monday = QDateTime(QDate(2026, 11, 30), QTime(9, 0)).toMSecsSinceEpoch();

// Rows written straight into a record that the recorder made, many in one transaction.
class RecordMaker
{
public:
    explicit RecordMaker(const QString &file)
    {
        {
            PracticeDatabase record(file, TempSettings().paths());
            record.addTableGameEnd(
                {1, 1, tallowin::Operation::Addition, {}, {}, false}); // makes the file and its tables
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        m_db.setDatabaseName(file);
        m_db.open();
        m_db.transaction();
        m_drill = QSqlQuery(m_db);
        m_drill.prepare(QStringLiteral(
            "INSERT INTO drill_answers (at, day, kind, numbers, hidden_number, hidden_position,"
            " hidden_count, choices, answer, given, outcome, seconds)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        m_choice = QSqlQuery(m_db);
        m_choice.prepare(
            QStringLiteral("INSERT INTO table_choices (at, day, game_started, operation, target,"
                           " top_number, left_number, outcome, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    ~RecordMaker()
    {
        m_db.commit();
        m_drill = QSqlQuery();
        m_choice = QSqlQuery();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    }
    void drill(qint64 at, int kind, int hiddenNumber, int position, int outcome, double seconds,
        const QString &given = QStringLiteral("4"))
    {
        for (const QVariant &value :
            {QVariant(at), QVariant(QDateTime::fromMSecsSinceEpoch(at).date().toJulianDay()), QVariant(kind),
                QVariant(QStringLiteral("12 30 42")), QVariant(hiddenNumber), QVariant(position), QVariant(1),
                QVariant(0), QVariant(QStringLiteral("4")), QVariant(given), QVariant(outcome),
                QVariant(seconds)})
            m_drill.addBindValue(value);
        m_drill.exec();
    }
    bool exec(const QString &sql) { return QSqlQuery(m_db).exec(sql); }
    void choice(qint64 at, int operation, int top, int left, int outcome, double seconds)
    {
        const int target = operation == 1 ? top * left : top + left;
        for (const QVariant &value :
            {QVariant(at), QVariant(QDateTime::fromMSecsSinceEpoch(at).date().toJulianDay()), QVariant(at),
                QVariant(operation), QVariant(target), QVariant(top), QVariant(left), QVariant(outcome),
                QVariant(seconds)})
            m_choice.addBindValue(value);
        m_choice.exec();
    }

private:
    QSqlDatabase m_db;
    QSqlQuery m_drill;
    QSqlQuery m_choice;
};

// The darkest fact of a grid as painted: the cell whose corner pixel is least light.
QPoint darkestCell(FactGrid *grid)
{
    const QImage image = grid->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QPoint darkest;
    int lightest = 256;
    for (int top = 1; top <= 10; ++top) {
        for (int left = 1; left <= 10; ++left) {
            const QPoint corner = grid->cellRect(top, left).topLeft() + QPoint(3, 3);
            const int lightness = image.pixelColor(corner * ratio).lightness();
            if (lightness < lightest) {
                lightest = lightness;
                darkest = {top, left};
            }
        }
    }
    return darkest;
}

// A CSV parser after RFC 4180: fields split by commas, quoted fields may hold commas,
// quotes (doubled) and line breaks.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            rows << (row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TstProgress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void weekOfPlayShowsTheMostMissedFact();
    void chartsFromAKnownRecord();
    void hardestNamesTheNumberAsTheDrillSpeaksIt_data();
    void hardestNamesTheNumberAsTheDrillSpeaksIt();
    void daysLegend_data();
    void daysLegend();
    void legendWrapsInANarrowChart();
    void emptyRecord();
    void shownInEveryLanguage_data();
    void shownInEveryLanguage();
    void readableOnADarkScheme();
    void exportReadBackByACsvParser();
    void clearAskedTwice_data();
    void clearAskedTwice();
    void millionAnswersReadThroughTheIndex();
    void recordThatCannotBeReadIsSaidSo_data();
    void recordThatCannotBeReadIsSaidSo();
    void problemSaidInEveryLanguage();

private:
    QString file() const { return m_dir->filePath(QStringLiteral("progress.sqlite")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A week of both programs, played with a clock that moves on a day at a time, shows as
// seven days of practice, and the fact the child kept missing is the darkest.
void TstProgress::weekOfPlayShowsTheMostMissedFact()
{
    PracticeDatabase record(file(), TempSettings().paths());
    game::GameFixture game(monday);
    game.context.record = &record;
    game.configure({{6, 7, 8}, {7, 8, 9}, true, false, 0});
    TestPlatform drillDesktop;
    Random random;
    TempSettings drillSettings;
    drill::TForm1 drill(ProgramContext {drillDesktop, random, drillSettings.paths(), &record});
    for (int day = 0; day < 7; ++day) {
        const qint64 morning = monday + day * 86400000LL;
        drillDesktop.clock = morning;
        for (int i = 0; i < 5 + day; ++i) {
            drillDesktop.clock += 4000;
            drill.FormKeyPress(QLatin1Char('1'));
            drill.Button1Click();
        }
        game.platform.clock = morning + 3600000;
        game.playTable([&](game::TForm1 *table) {
            while (!table->Game.isWon()) {
                game.platform.clock += 3000;
                // The child takes 7 x 8 for every number until it is found.
                for (int c = 1; c <= 3; ++c) {
                    for (int r = 1; r <= 3; ++r) {
                        if (table->Game.TopOrder[c - 1] == 7 && table->Game.LeftOrder[r - 1] == 8
                            && table->Game.isHidden(c, r) && table->Game.Target != 56)
                            game::clickCell(table, c, r);
                    }
                }
                const QPoint cell = game::hiddenCellWithTarget(table);
                game::clickCell(table, cell.x(), cell.y());
            }
        });
    }
    QVERIFY(record.waitForWrites());
    ProgressWindow window(drillDesktop, file());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.DayChart->accessibleDescription().count(QLatin1Char(';')), 6); // seven days
    window.Tabs->setCurrentIndex(2);
    QCOMPARE(darkestCell(window.MultiplicationGrid), QPoint(7, 8));
    QVERIFY(window.MultiplicationGrid->accessibleDescription().startsWith(QStringLiteral("7 × 8")));
}

// Drawn from a record whose every number is known: the charts show what it holds.
void TstProgress::chartsFromAKnownRecord()
{
    {
        RecordMaker maker(file());
        // 4 + 6 missed most, 2 + 2 once, 9 + 9 slow but never missed.
        for (int i = 0; i < 6; ++i)
            maker.choice(monday + i * 1000, 0, 4, 6, 1, 2);
        maker.choice(monday, 0, 2, 2, 1, 2);
        maker.choice(monday, 0, 9, 9, 0, 20);
        maker.choice(monday, 0, 4, 6, 0, 5);
        // Divisions hidden in the quotient go wrong; additions go right.
        for (int i = 0; i < 5; ++i) {
            maker.drill(monday + 86400000, 3, 1, 0, i < 4 ? 1 : 0, 6);
            maker.drill(monday + 86400000, 0, 2, 1, 0, 3);
        }
    }
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.Summary->text().contains(QStringLiteral(": 19")));
    window.Tabs->setCurrentIndex(2);
    QCOMPARE(darkestCell(window.AdditionGrid), QPoint(4, 6));
    QVERIFY(window.AdditionGrid->hardness(9, 9) > window.AdditionGrid->hardness(1, 1));
    QVERIFY(window.AdditionGrid->hardness(4, 6) > window.AdditionGrid->hardness(9, 9));
    QCOMPARE(
        window.AdditionGrid->accessibleDescription(), QStringLiteral("4 + 6: missed 6; 2 + 2: missed 1"));
    // The hardest sums: only the division went wrong.
    QCOMPARE(window.HardestList->topLevelItemCount(), 1);
    QCOMPARE(window.HardestList->topLevelItem(0)->text(0), QStringLiteral("Division"));
    QCOMPARE(window.HardestList->topLevelItem(0)->text(1), QStringLiteral("quotient, one digit"));
    QCOMPARE(window.HardestList->topLevelItem(0)->text(3), QStringLiteral("80 %"));
    QVERIFY(window.RightChart->accessibleDescription().contains(QStringLiteral("Addition: 100 % right")));
    QVERIFY(window.RightChart->accessibleDescription().contains(QStringLiteral("Division: 20 % right")));
    // Two days of practice, on the bars of the day chart.
    QCOMPARE(window.DayChart->accessibleDescription().count(QLatin1Char(';')), 1);
}

// The hardest sums name the hidden number by the word the drill speaks for it, so that a
// parent reads what the child heard: "sum", not another word for it.
void TstProgress::hardestNamesTheNumberAsTheDrillSpeaksIt_data()
{
    QTest::addColumn<int>("kind"); // as the record keeps it
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("named");
    QTest::newRow("addition's result") << 0 << 2 << "sum, one digit";
    QTest::newRow("subtraction's result") << 1 << 2 << "difference, one digit";
    QTest::newRow("multiplication's first") << 2 << 0 << "multiplicand, one digit";
    QTest::newRow("division's first") << 3 << 0 << "divisor, one digit";
    QTest::newRow("division's remainder") << 3 << 6 << "remainder, one digit";
    QTest::newRow("a number no sum has") << 0 << 5 << "5, one digit";
}

void TstProgress::hardestNamesTheNumberAsTheDrillSpeaksIt()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, named);
    {
        RecordMaker maker(file());
        for (int i = 0; i < 3; ++i)
            maker.drill(monday + i, kind, number, 0, 1, 5);
    }
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    QCOMPARE(window.HardestList->topLevelItemCount(), 1);
    QCOMPARE(window.HardestList->topLevelItem(0)->text(1), named);
}

void TstProgress::daysLegend_data()
{
    QTest::addColumn<QList<int>>("kinds"); // the kinds practised, as the record numbers them
    QTest::addColumn<QString>("spoken"); // the day's bar, after its date
    QTest::newRow("all six") << QList<int> {0, 1, 2, 3, 4, 5}
                             << ": 21 answers (Addition 1, Subtraction 2, Multiplication 3, Division 4, "
                                "Addition table 5, Multiplication table 6)";
    QTest::newRow("three") << QList<int> {1, 3, 5}
                           << ": 12 answers (Subtraction 2, Division 4, Multiplication table 6)";
}

// The days tab stacks a colour a kind in each bar: its legend names the kinds practised
// beside their colours, as the window shows it, and the bars' text for a screen reader
// names the same kinds with their answers.
void TstProgress::daysLegend()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QString, spoken);
    {
        RecordMaker maker(file());
        // Kind k answered k + 1 times, the drill's four kinds and the two tables.
        for (int kind : std::as_const(kinds)) {
            for (int i = 0; i <= kind; ++i) {
                if (kind < 4)
                    maker.drill(monday + i * 1000, kind, 1, 0, 0, 3);
                else
                    maker.choice(monday + i * 1000, kind - 4, 3, 4, 0, 2);
            }
        }
    }
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Tabs->currentIndex(), 0);

    const QImage shown = window.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (BarChart *chart : {window.DayChart, window.WeekChart}) {
        const QRect legend = chart->legendRect();
        QVERIFY(!legend.isEmpty());
        const QRect inWindow(chart->mapTo(&window, legend.topLeft()) * ratio, legend.size() * ratio);
        QVERIFY(shown.rect().contains(inWindow));
        std::array<int, KindCount> swatch {};
        int text = 0;
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                for (int k = 0; k < KindCount; ++k)
                    swatch[k] += pixel == kindColour(Kind(k)) ? 1 : 0;
                text += pixel.lightness() < 90 ? 1 : 0;
            }
        }
        // A whole swatch of 10 by 10 for each kind practised, none for the others.
        for (int k = 0; k < KindCount; ++k) {
            if (kinds.contains(k))
                QVERIFY2(swatch[k] >= int(100 * ratio * ratio), qPrintable(QString::number(k)));
            else
                QCOMPARE(swatch[k], 0);
        }
        QVERIFY2(text > 40 * kinds.size() * ratio * ratio, "the kinds' names are not written in the legend");
    }

    // What a screen reader reads of the charts.
    const QString day = QLocale().toString(QDate(2026, 11, 30), QLocale::ShortFormat);
    QAccessibleInterface *dayChart = QAccessible::queryAccessibleInterface(window.DayChart);
    QVERIFY(dayChart);
    QCOMPARE(dayChart->text(QAccessible::Description), day + spoken);
    QAccessibleInterface *weekChart = QAccessible::queryAccessibleInterface(window.WeekChart);
    QVERIFY(weekChart);
    QCOMPARE(weekChart->text(QAccessible::Description), QStringLiteral("week of ") + day + spoken);
}

// A legend too wide for its chart wraps onto more rows, every swatch inside the chart.
void TstProgress::legendWrapsInANarrowChart()
{
    Legend legend;
    BarChart::Bar bar;
    for (int k = 0; k < KindCount; ++k) {
        legend << std::make_pair(Kind(k), QStringLiteral("Kind of sum %1").arg(k));
        bar.counts[k] = 1;
    }
    BarChart chart;
    chart.setBars(QStringLiteral("Answers per day"), {bar}, legend, QString());
    chart.resize(300, chart.sizeHint().height());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage shown = chart.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect area(chart.legendRect().topLeft() * ratio, chart.legendRect().size() * ratio);
    QVERIFY(area.height() > 2 * chart.fontMetrics().height() * ratio); // more than one row
    for (int k = 0; k < KindCount; ++k) {
        int swatch = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                swatch += shown.pixelColor(x, y) == kindColour(Kind(k)) ? 1 : 0;
        }
        QVERIFY2(swatch >= int(100 * ratio * ratio), qPrintable(QString::number(k)));
    }
}

// On a dark desktop the charts' texts take its light text colour on its dark face, and
// the tables keep their own pale-to-dark scale, the hardest fact still the darkest.
void TstProgress::readableOnADarkScheme()
{
    {
        RecordMaker maker(file());
        for (int i = 0; i < 4; ++i)
            maker.choice(monday + i * 1000, 1, 3, 9, 1, 2);
        maker.choice(monday, 1, 6, 6, 0, 9);
        maker.drill(monday, 2, 4, 1, 0, 3);
    }
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage days = window.DayChart->grab().toImage();
    const qreal ratio = days.devicePixelRatio();
    int lightPixels = 0;
    for (int y = 0; y < int(window.DayChart->fontMetrics().height() * ratio); ++y) {
        for (int x = 0; x < int(200 * ratio); ++x)
            lightPixels += days.pixelColor(x, y).lightness() > 170 ? 1 : 0;
    }
    const bool darkFace = days.pixelColor(days.width() - 2, 1).lightness() < 100;
    window.Tabs->setCurrentIndex(2);
    const QPoint darkest = darkestCell(window.MultiplicationGrid);
    QApplication::setPalette(before);
    QVERIFY(darkFace);
    QVERIFY2(lightPixels > 20, "the title is not drawn in the light text colour");
    QCOMPARE(darkest, QPoint(3, 9));
}

void TstProgress::shownInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("daysTab");
    QTest::addColumn<QString>("summary"); // a pattern; the dates come in the language's own format
    QTest::newRow("de") << "de" << "Tage und Wochen" << "^Antworten vom";
    QTest::newRow("fr") << "fr" << "Jours et semaines" << "^Réponses du";
    QTest::newRow("es") << "es" << "Días y semanas" << "^Respuestas del";
    QTest::newRow("pt_BR") << "pt_BR" << "Dias e semanas" << "^Respostas de";
    QTest::newRow("it") << "it" << "Giorni e settimane" << "^Risposte dal";
    QTest::newRow("nl") << "nl" << "Dagen en weken" << "^Antwoorden van";
    QTest::newRow("pl") << "pl" << "Dni i tygodnie" << "^Odpowiedzi od .+ do .+: 3$";
    QTest::newRow("ru") << "ru" << "Дни и недели" << "^Ответов с .+ по .+: 3$";
    QTest::newRow("tr") << "tr" << "Günler ve haftalar" << "^.+ ile .+ arasındaki cevap sayısı: 3$";
    QTest::newRow("zh_CN") << "zh_CN" << "每天和每周" << "^.+ 至 .+ 的答题数：3$";
}

// The window and what it writes into its charts come in the player's language.
void TstProgress::shownInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, daysTab);
    QFETCH(QString, summary);
    {
        RecordMaker maker(file());
        for (int i = 0; i < 3; ++i)
            maker.drill(monday, 3, 1, 0, 1, 6);
    }
    Translations translations(QStringLiteral(TALLOWIN_QM_FOLDER));
    QVERIFY(translations.use(language));
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    QCOMPARE(window.Tabs->tabText(0), daysTab);
    QVERIFY2(QRegularExpression(summary).match(window.Summary->text()).hasMatch(),
        qPrintable(window.Summary->text()));
    QVERIFY(window.windowTitle() != QStringLiteral("Tallowin progress"));
    QVERIFY(window.HardestList->topLevelItem(0)->text(1) != QStringLiteral("quotient, one digit"));
    // The day's bar is read with its kind, Division, in the language.
    const QString division = window.HardestList->topLevelItem(0)->text(0);
    QVERIFY2(window.DayChart->accessibleDescription().contains(division),
        qPrintable(window.DayChart->accessibleDescription()));
}

void TstProgress::emptyRecord()
{
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    QCOMPARE(window.Summary->text(), QStringLiteral("No practice has been recorded yet."));
    QCOMPARE(window.HardestList->topLevelItemCount(), 0);
    QVERIFY(!QFileInfo::exists(file())); // looking does not make a record
}

void TstProgress::exportReadBackByACsvParser()
{
    const qint64 at = monday + 123;
    {
        RecordMaker maker(file());
        maker.drill(at, 2, 4, 2, 1, 2.5, QStringLiteral("7,\"x\""));
        maker.choice(at + 1000, 1, 7, 8, 1, 3);
    }
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    const QString csv = m_dir->filePath(QStringLiteral("out.csv"));
    QVERIFY(window.exportTo(csv));
    QCOMPARE(desktop.messages, QStringList {QStringLiteral("The record was saved to %1.").arg(csv)});
    QFile in(csv);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(in.readAll()));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).first(), QStringLiteral("time"));
    QCOMPARE(rows.at(1).size(), rows.at(0).size());
    QCOMPARE(rows.at(2).size(), rows.at(0).size());
    const auto column = [&](int row, const char *name) {
        return rows.at(row).at(rows.at(0).indexOf(QLatin1String(name)));
    };
    QCOMPARE(QDateTime::fromString(column(1, "time"), Qt::ISODateWithMs).toMSecsSinceEpoch(), at);
    // The offset from UTC is part of every time, so the moment is plain anywhere.
    QVERIFY2(QRegularExpression(QStringLiteral("T\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d)$"))
                 .match(column(1, "time"))
                 .hasMatch(),
        qPrintable(column(1, "time")));
    QCOMPARE(column(1, "kind"), QStringLiteral("multiplication"));
    QCOMPARE(column(1, "given"), QStringLiteral("7,\"x\""));
    QCOMPARE(column(1, "outcome"), QStringLiteral("wrong"));
    QCOMPARE(column(1, "seconds").toDouble(), 2.5);
    QCOMPARE(column(2, "program"), QStringLiteral("table game"));
    QCOMPARE(column(2, "kind"), QStringLiteral("multiplication table"));
    QCOMPARE(column(2, "target"), QStringLiteral("56"));
    QCOMPARE(column(2, "top"), QStringLiteral("7"));
    QCOMPARE(column(2, "left"), QStringLiteral("8"));
    QCOMPARE(QDateTime::fromString(column(2, "time"), Qt::ISODateWithMs).toMSecsSinceEpoch(), at + 1000);
}

void TstProgress::clearAskedTwice_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("no") << QList<bool> {false} << 1 << false;
    QTest::newRow("yes, then no") << QList<bool> {true, false} << 2 << false;
    QTest::newRow("yes twice") << QList<bool> {true, true} << 2 << true;
}

void TstProgress::clearAskedTwice()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(bool, cleared);
    {
        RecordMaker maker(file());
        maker.drill(monday, 0, 2, 1, 1, 3);
    }
    TestPlatform desktop;
    desktop.answers.assign(answers.begin(), answers.end());
    ProgressWindow window(desktop, file());
    QTest::mouseClick(window.ClearButton, Qt::LeftButton);
    QCOMPARE(desktop.questions.size(), questions);
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {cleared ? QStringLiteral("0") : QStringLiteral("1")});
    QCOMPARE(window.Summary->text() == QStringLiteral("No practice has been recorded yet."), cleared);
    QVERIFY(desktop.messages.isEmpty());
}

// Ten years of daily practice: the window's sums read only the recent days, through
// the index that starts with the day, never a scan of the whole table.
void TstProgress::millionAnswersReadThroughTheIndex()
{
    {
        RecordMaker maker(file());
        // Made by SQLite itself: a row a call would take longer than the check.
        const qint64 start = monday - 3650LL * 86400000;
        const QString day
            = QStringLiteral("CAST(julianday(date(at / 1000, 'unixepoch', 'localtime')) + 0.5 AS INTEGER)");
        QVERIFY(maker.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
            " INSERT INTO drill_answers (at, day, kind, numbers, hidden_number, hidden_position,"
            " hidden_count, choices, answer, given, outcome, seconds) SELECT at, %1, i % 4, '12 30 42', i % "
            "3, i % 2, 1, 0,"
            " '4', '4', i % 5 = 0, 3 FROM (SELECT i, %2 + i * 315360 AS at FROM n)")
                .arg(day)
                .arg(start)));
        QVERIFY(maker.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999)"
            " INSERT INTO table_choices (at, day, game_started, operation, target, top_number,"
            " left_number, outcome, seconds) SELECT at, %1, at, 1, 0, 1 + i % 10, 1 + i / 10 % 10,"
            " i % 7 = 0, 4 FROM (SELECT i, %2 - i * 600000 AS at FROM n)")
                .arg(day)
                .arg(monday)));
    }
    for (const QString &sql :
        {QStringLiteral("SELECT day, kind, hidden_number, hidden_position, count(*),"
                        " sum(outcome = 0), total(seconds) FROM drill_answers WHERE day >= 1"
                        " GROUP BY day, kind, hidden_number, hidden_position"),
            QStringLiteral("SELECT day, operation, top_number, left_number, outcome, count(*), total(seconds)"
                           " FROM table_choices WHERE day >= 1 GROUP BY day, operation, top_number, "
                           "left_number, outcome")}) {
        const QString plan
            = recordRows(file(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql).join(QLatin1Char('\n'));
        QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX"))
                && !plan.contains(QStringLiteral("TEMP B-TREE")),
            qPrintable(plan));
    }
    QElapsedTimer taken;
    taken.start();
    TestPlatform desktop;
    ProgressWindow window(desktop, file());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qInfo("A million answers shown in %lld ms", taken.elapsed());
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("1000000")});
    QVERIFY(window.HardestList->topLevelItemCount() > 0);
    QCOMPARE(window.WeekChart->accessibleDescription().count(QLatin1Char(';')), 25); // 26 weeks
}

void TstProgress::recordThatCannotBeReadIsSaidSo_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("shown"); // a pattern
    QTest::addColumn<bool>("needsPermissions");
    QTest::newRow("a file cut short")
        << "cut short" << "^The record of practice cannot be read: the file is damaged" << false;
    // The sums read only the index, which the damage missed: the count is whole.
    QTest::newRow("damaged pages in the middle") << "pages" << "^Answers from .+: 3,003$" << false;
    QTest::newRow("a folder in its place") << "folder" << "something that is not a file" << false;
    QTest::newRow("a file this user may not read")
        << "unreadable" << "cannot be read: this user may not open it" << true;
    QTest::newRow("a read-only folder, the last answers in the log beside it")
        << "read-only with log" << "cannot be read: its folder or disk is read-only" << true;
    QTest::newRow("a read-only folder, everything in the file")
        << "read-only" << "^Answers from .+: 3,003$" << true;
}

// A record that is there but cannot be read is never shown as no practice, nor as a count
// cut short: the window says why it cannot be read, or reads it where it can.
void TstProgress::recordThatCannotBeReadIsSaidSo()
{
    QFETCH(QString, fault);
    QFETCH(QString, shown);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && runningAsRoot())
        QSKIP("Permissions do not bind root");
    QString record = file();
    const auto restored = qScopeGuard([this] {
        for (const QString &folder : QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::setPermissions(m_dir->filePath(folder), QFileDevice::Permissions(0x7700));
        QFile::setPermissions(file(), QFileDevice::Permissions(0x6600));
    });
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(record));
    } else {
        RecordMaker maker(file());
        for (int i = 0; i < 3003; ++i)
            maker.drill(monday + i * 1000, i % 4, 1, 0, i % 2, 6);
    }
    if (fault == QLatin1String("cut short") || fault == QLatin1String("pages")) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (fault == QLatin1String("cut short")) {
            QVERIFY(f.resize(f.size() / 2));
        } else {
            QByteArray noise(8192, '\0');
            QRandomGenerator random(34);
            for (char &byte : noise)
                byte = char(random.bounded(256));
            QVERIFY(f.seek((f.size() / 2) & ~qint64(4095)));
            QCOMPARE(f.write(noise), noise.size());
        }
    } else if (fault == QLatin1String("unreadable")) {
        QVERIFY(QFile::setPermissions(file(), {}));
    } else if (fault.startsWith(QLatin1String("read-only"))) {
        const QString folder = m_dir->filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        record = folder + QStringLiteral("/progress.sqlite");
        if (fault == QLatin1String("read-only with log")) {
            // A program still writing: its last answers are in the log, not yet in the file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(file());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
            QVERIFY(
                query.exec(QStringLiteral("INSERT INTO table_games VALUES (1, 1, 1, 0, '', '', 0, 1, '')")));
            QVERIFY(QFile::copy(file() + QLatin1String("-wal"), record + QLatin1String("-wal")));
            QVERIFY(QFile::copy(file(), record));
            query = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        } else {
            QVERIFY(QFile::copy(file(), record));
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    TestPlatform desktop;
    ProgressWindow window(desktop, record);
    QVERIFY2(QRegularExpression(shown).match(window.Summary->text()).hasMatch(),
        qPrintable(window.Summary->text()));
    // An export that meets the damage fails rather than saving part of the record.
    QBuffer csv;
    QVERIFY(csv.open(QIODevice::WriteOnly));
    QCOMPARE(ProgressStore(record).exportCsv(csv), fault == QLatin1String("read-only"));
}

// The reason comes in the grown-up's language.
void TstProgress::problemSaidInEveryLanguage()
{
    QVERIFY(QDir().mkpath(file()));
    TestPlatform desktop;
    QString english;
    {
        ProgressWindow window(desktop, file());
        english = window.Summary->text();
    }
    for (const char *language : {"de", "fr", "es", "pt_BR", "it", "nl", "pl", "ru", "tr", "zh_CN"}) {
        Translations translations(QStringLiteral(TALLOWIN_QM_FOLDER));
        QVERIFY(translations.use(QLatin1String(language)));
        ProgressWindow window(desktop, file());
        QVERIFY2(!window.Summary->text().isEmpty() && window.Summary->text() != english, language);
    }
}

QTEST_MAIN(TstProgress)
#include "tst_progress.moc"
