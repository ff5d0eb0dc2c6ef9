// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressWindow.h"

#include "PlayersWindow.h"
#include "ProgressCharts.h"
#include "common/core/Platform.h"
#include "drill/rules/QuestionLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowin::progress {

namespace {

constexpr int daysInDayChart = 28;
constexpr int weeksShown = ProgressSummary::DaysShown / 7;

const char *const kindNames[KindCount] = {
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Addition"),
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Subtraction"),
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Multiplication"),
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Division"),
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Addition table"),
    QT_TRANSLATE_NOOP("tallowin::progress::ProgressWindow", "Multiplication table"),
};

QString kindName(Kind kind)
{
    return QCoreApplication::translate("tallowin::progress::ProgressWindow", kindNames[int(kind)]);
}

int total(const std::array<Tally, KindCount> &tallies)
{
    int sum = 0;
    for (const Tally &tally : tallies)
        sum += tally.answers;
    return sum;
}

QDate mondayOf(const QDate &date)
{
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace

ProgressWindow::ProgressWindow(
    Platform &platform, const QString &recordFile, const SettingsPaths &settingsPaths, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_settingsPaths(settingsPaths), m_store(recordFile)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    //: The progress program's window title
    setWindowTitle(tr("Tallowin progress"));
    auto *layout = new QVBoxLayout(this);
    auto *playerRow = new QHBoxLayout;
    //: Label of the list at the top that chooses whose practice is shown
    PlayerLabel = new QLabel(tr("Player:"), this);
    PlayerBox = new QComboBox(this);
    PlayerBox->setObjectName(QStringLiteral("PlayerBox"));
    PlayerLabel->setBuddy(PlayerBox);
    playerRow->addWidget(PlayerLabel);
    playerRow->addWidget(PlayerBox);
    playerRow->addStretch();
    layout->addLayout(playerRow);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    layout->addWidget(Summary);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    auto *days = new QWidget;
    auto *daysLayout = new QVBoxLayout(days);
    DayChart = new BarChart(days);
    DayChart->setObjectName(QStringLiteral("DayChart"));
    WeekChart = new BarChart(days);
    WeekChart->setObjectName(QStringLiteral("WeekChart"));
    daysLayout->addWidget(DayChart);
    daysLayout->addWidget(WeekChart);
    //: A tab: how much was practised on each day and in each week
    Tabs->addTab(days, tr("Days and weeks"));

    auto *trends = new QWidget;
    auto *trendsLayout = new QVBoxLayout(trends);
    RightChart = new LineChart(trends);
    RightChart->setObjectName(QStringLiteral("RightChart"));
    SpeedChart = new LineChart(trends);
    SpeedChart->setObjectName(QStringLiteral("SpeedChart"));
    trendsLayout->addWidget(RightChart);
    trendsLayout->addWidget(SpeedChart);
    //: A tab: the share of right answers and the seconds per answer, week by week
    Tabs->addTab(trends, tr("Right and speed"));

    auto *tables = new QWidget;
    auto *tablesLayout = new QVBoxLayout(tables);
    auto *grids = new QHBoxLayout;
    AdditionGrid = new FactGrid(tables);
    AdditionGrid->setObjectName(QStringLiteral("AdditionGrid"));
    MultiplicationGrid = new FactGrid(tables);
    MultiplicationGrid->setObjectName(QStringLiteral("MultiplicationGrid"));
    grids->addWidget(AdditionGrid);
    grids->addWidget(MultiplicationGrid);
    tablesLayout->addLayout(grids);
    //: Explains the colours and numbers of the two tables
    auto *key
        = new QLabel(tr("The darker a sum, the more often it was missed and the longer it took to find. "
                        "The number in a square is how often it was chosen wrongly."),
            tables);
    key->setWordWrap(true);
    tablesLayout->addWidget(key);
    //: A tab: the table game's addition and multiplication tables
    Tabs->addTab(tables, tr("Tables"));

    HardestList = new QTreeWidget;
    HardestList->setObjectName(QStringLiteral("HardestList"));
    HardestList->setRootIsDecorated(false);
    HardestList->setHeaderLabels(
        {tr("Sum"), tr("Hidden digits"), tr("Answers"), tr("Missed"), tr("Seconds")});
    //: The list of the drill's sums and hidden places that went wrong most often
    HardestList->setAccessibleName(tr("Hardest sums"));
    Tabs->addTab(HardestList, tr("Hardest sums"));
    layout->addWidget(Tabs, 1);

    auto *buttons = new QHBoxLayout;
    //: Opens the window where a grown-up names the children who share the account
    PlayersButton = new QPushButton(tr("Players..."), this);
    PlayersButton->setObjectName(QStringLiteral("PlayersButton"));
    buttons->addWidget(PlayersButton);
    //: Saves the whole record as a CSV file
    ExportButton = new QPushButton(tr("Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    //: Deletes the whole record; the program asks twice first
    ClearButton = new QPushButton(tr("Clear the record..."), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(ExportButton);
    buttons->addWidget(ClearButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(ExportButton, &QPushButton::clicked, this, &ProgressWindow::exportClicked);
    connect(ClearButton, &QPushButton::clicked, this, &ProgressWindow::clearRecord);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(PlayersButton, &QPushButton::clicked, this, &ProgressWindow::editPlayers);
    showPlayerChoice();
    connect(PlayerBox, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant chosen = PlayerBox->currentData();
        m_store.choosePlayer(chosen.isValid() ? std::optional<QString>(chosen.toString()) : std::nullopt);
        reload();
    });
    reload();
}

void ProgressWindow::showPlayerChoice()
{
    // The named players first, in their order, then any the record still holds practice of.
    QStringList names;
    if (!m_settingsPaths.userFile.isEmpty()) {
        for (const Player &player : Players(m_settingsPaths).list())
            names << player.name;
    }
    for (const QString &name : m_store.players()) {
        if (!names.contains(name))
            names << name;
    }
    const QVariant chosen = PlayerBox->currentData();
    const QSignalBlocker blocker(PlayerBox);
    PlayerBox->clear();
    //: The first entry of the player list: the practice of every player together
    PlayerBox->addItem(tr("All players"));
    for (const QString &name : std::as_const(names))
        PlayerBox->addItem(name, name);
    const int again = chosen.isValid() ? PlayerBox->findData(chosen) : 0;
    PlayerBox->setCurrentIndex(again >= 0 ? again : 0);
    if (PlayerBox->currentIndex() == 0)
        m_store.choosePlayer(std::nullopt);
    PlayerLabel->setVisible(!names.isEmpty());
    PlayerBox->setVisible(!names.isEmpty());
}

void ProgressWindow::editPlayers()
{
    PlayersWindow players(m_platform, m_settingsPaths, m_store, this);
    m_platform.showModal(&players);
    showPlayerChoice();
    reload();
}

void ProgressWindow::reload()
{
    present(m_store.load());
}

void ProgressWindow::present(const ProgressSummary &summary)
{
    showSummary(summary);
    showDays(summary);
    showTrends(summary);
    showFacts(summary);
    showHardest(summary);
}

void ProgressWindow::showSummary(const ProgressSummary &summary)
{
    switch (summary.problem) {
    case RecordProblem::None:
        break;
    case RecordProblem::NotPermitted:
        Summary->setText(
            tr("The record of practice cannot be read: this user may not open it or its folder."));
        return;
    case RecordProblem::ReadOnlyPlace:
        Summary->setText(tr("The record of practice cannot be read: its folder or disk is read-only, and the "
                            "record needs to write beside itself to read its last answers."));
        return;
    case RecordProblem::Damaged:
        Summary->setText(tr("The record of practice cannot be read: the file is damaged. The next answer a "
                            "game records puts it aside and starts a fresh record with all that can still be "
                            "read of it."));
        return;
    case RecordProblem::NotAFile:
        Summary->setText(
            tr("The record of practice cannot be read: something that is not a file is in its place."));
        return;
    case RecordProblem::Unreadable:
        Summary->setText(tr("The record of practice cannot be read."));
        return;
    }
    if (summary.isEmpty()) {
        Summary->setText(tr("No practice has been recorded yet."));
        return;
    }
    const QLocale locale;
    //: %1 is a number of answers, %2 and %3 are dates
    Summary->setText(tr("Answers from %2 to %3: %1")
            .arg(locale.toString(summary.allAnswers))
            .arg(locale.toString(summary.firstDay, QLocale::ShortFormat),
                locale.toString(summary.lastDay, QLocale::ShortFormat)));
}

void ProgressWindow::showDays(const ProgressSummary &summary)
{
    const QLocale locale;
    //: Spoken text of one bar: %1 is a date, %2 a number of answers
    const QString barText = tr("%1: %2 answers");
    //: Spoken text of one bar with the parts its colours stand for: %1 is the bar's text
    //: ("3 Dec: 10 answers"), %2 its parts ("Addition 6, Division 4")
    const QString barWithParts = tr("%1 (%2)");
    //: Spoken text of one part of a bar: %1 is a kind of sum, %2 its number of answers
    const QString partText = tr("%1 %2");
    // Each bar's text names the kinds its colours stand for, as the legend does on screen.
    const auto spoken = [&](const QString &bar, const std::array<Tally, KindCount> &tallies) {
        QStringList parts;
        for (int k = 0; k < KindCount; ++k) {
            if (tallies[k].answers > 0)
                parts << partText.arg(kindName(Kind(k)), locale.toString(tallies[k].answers));
        }
        return barWithParts.arg(bar.arg(total(tallies)), parts.join(QLatin1String(", ")));
    };
    // The legend names the kinds stacked in any of the bars, in the order they are stacked.
    const auto legendOf = [](const QList<BarChart::Bar> &bars) {
        Legend legend;
        for (int k = 0; k < KindCount; ++k) {
            if (std::any_of(
                    bars.cbegin(), bars.cend(), [k](const BarChart::Bar &bar) { return bar.counts[k] > 0; }))
                legend << std::make_pair(Kind(k), kindName(Kind(k)));
        }
        return legend;
    };
    QList<BarChart::Bar> dayBars;
    QStringList dayTexts;
    const QDate last = summary.lastDay.isValid() ? summary.lastDay : QDate();
    for (int i = daysInDayChart - 1; last.isValid() && i >= 0; --i) {
        const QDate date = last.addDays(-i);
        BarChart::Bar bar;
        bar.label = locale.toString(date, QStringLiteral("d MMM"));
        const auto tallies = summary.day(date);
        for (int k = 0; k < KindCount; ++k)
            bar.counts[k] = tallies[k].answers;
        dayBars << bar;
        if (total(tallies) > 0)
            dayTexts << spoken(barText.arg(locale.toString(date, QLocale::ShortFormat)), tallies);
    }
    DayChart->setBars(tr("Answers per day"), dayBars, legendOf(dayBars), dayTexts.join(QLatin1String("; ")));

    QList<BarChart::Bar> weekBars;
    QStringList weekTexts;
    for (int i = weeksShown - 1; last.isValid() && i >= 0; --i) {
        const QDate monday = mondayOf(last).addDays(-7 * i);
        BarChart::Bar bar;
        bar.label = locale.toString(monday, QStringLiteral("d MMM"));
        const auto tallies = summary.week(monday);
        for (int k = 0; k < KindCount; ++k)
            bar.counts[k] = tallies[k].answers;
        weekBars << bar;
        if (total(tallies) > 0)
            //: %1 is the date a week begins on
            weekTexts << spoken(
                barText.arg(tr("week of %1").arg(locale.toString(monday, QLocale::ShortFormat))), tallies);
    }
    WeekChart->setBars(
        tr("Answers per week"), weekBars, legendOf(weekBars), weekTexts.join(QLatin1String("; ")));
}

void ProgressWindow::showTrends(const ProgressSummary &summary)
{
    const QLocale locale;
    QStringList weekLabels;
    QList<LineChart::Series> right;
    QList<LineChart::Series> speed;
    QStringList rightTexts;
    QStringList speedTexts;
    double slowest = 1;
    if (summary.lastDay.isValid()) {
        QList<QDate> mondays;
        for (int i = weeksShown - 1; i >= 0; --i) {
            mondays << mondayOf(summary.lastDay).addDays(-7 * i);
            weekLabels << locale.toString(mondays.last(), QStringLiteral("d MMM"));
        }
        for (int k = 0; k < KindCount; ++k) {
            LineChart::Series share {Kind(k), kindName(Kind(k)), {}};
            LineChart::Series seconds {Kind(k), kindName(Kind(k)), {}};
            Tally all;
            for (const QDate &monday : std::as_const(mondays)) {
                const Tally tally = summary.week(monday)[k];
                all.add(tally);
                share.values << (tally.answers > 0 ? tally.shareRight() : -1);
                seconds.values << (tally.answers > 0 ? tally.secondsPerAnswer() : -1);
                slowest = std::max(slowest, tally.secondsPerAnswer());
            }
            if (all.answers == 0)
                continue;
            right << share;
            speed << seconds;
            //: %1 is a kind of sum, %2 a share of right answers in per cent
            rightTexts
                << tr("%1: %2 % right").arg(kindName(Kind(k))).arg(std::lround(all.shareRight() * 100));
            //: %1 is a kind of sum, %2 the seconds per answer
            speedTexts << tr("%1: %2 seconds per answer")
                              .arg(kindName(Kind(k)), locale.toString(all.secondsPerAnswer(), 'f', 1));
        }
    }
    RightChart->setSeries(
        tr("Right answers per week"), right, weekLabels, 1.0, true, rightTexts.join(QLatin1String("; ")));
    SpeedChart->setSeries(tr("Seconds per answer per week"), speed, weekLabels, slowest * 1.1, false,
        speedTexts.join(QLatin1String("; ")));
}

void ProgressWindow::showFacts(const ProgressSummary &summary)
{
    showTable(AdditionGrid, Operation::Addition, summary);
    showTable(MultiplicationGrid, Operation::Multiplication, summary);
}

void ProgressWindow::showTable(FactGrid *grid, Operation operation, const ProgressSummary &summary)
{
    const QString signs[2] = {QStringLiteral("+"), QStringLiteral("×")};
    const int table = tableNumber(operation);
    // The text equivalent names the facts missed most, hardest first.
    QList<std::pair<int, QString>> missed;
    for (int top = 1; top <= 10; ++top) {
        for (int left = 1; left <= 10; ++left) {
            const Fact &fact = summary.facts[table][top - 1][left - 1];
            if (fact.missed > 0)
                //: %1 is a sum such as 7 × 8, %2 how often it was missed
                missed << std::make_pair(fact.missed,
                    tr("%1: missed %2")
                        .arg(QStringLiteral("%1 %2 %3").arg(top).arg(signs[table]).arg(left))
                        .arg(fact.missed));
        }
    }
    std::stable_sort(
        missed.begin(), missed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList texts;
    for (int i = 0; i < missed.size() && i < 10; ++i)
        texts << missed.at(i).second;
    const QString description = texts.isEmpty() ? tr("Nothing was missed.") : texts.join(QLatin1String("; "));
    grid->setFacts(kindName(tableKind(operation)), signs[table], summary.facts[table], description);
}

void ProgressWindow::showHardest(const ProgressSummary &summary)
{
    const QLocale locale;
    HardestList->clear();
    for (const HiddenPlace &place : summary.hardest) {
        const QString name = drill::QuestionLayout::numberName(place.operation, place.number);
        const QString number = name.isEmpty() ? QString::number(place.number) : name;
        const QString where = place.position == 0
            //: %1 names a number of the sum, such as "product"
            ? tr("%1, one digit").arg(number)
            //: %1 names a number of the sum, %2 the place of the first hidden digit from the left
            : tr("%1, from digit %2").arg(number).arg(place.position);
        auto *item = new QTreeWidgetItem(HardestList,
            {kindName(drillKind(place.operation)), where, locale.toString(place.tally.answers),
                QStringLiteral("%1 %").arg(std::lround(place.shareMissed() * 100)),
                locale.toString(place.tally.secondsPerAnswer(), 'f', 1)});
        item->setTextAlignment(2, Qt::AlignRight);
    }
    HardestList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ProgressWindow::exportClicked()
{
    //: Caption of the dialog that asks where to save the record
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the record"),
        QDir::home().filePath(QStringLiteral("tallowin-record.csv")), tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool ProgressWindow::exportTo(const QString &path)
{
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && m_store.exportCsv(file) && file.commit();
    //: %1 is the file's full path
    m_platform.message(this,
        saved ? tr("The record was saved to %1.").arg(path)
              : tr("The record could not be saved to %1.").arg(path));
    return saved;
}

void ProgressWindow::clearRecord()
{
    const std::optional<QString> &player = m_store.chosenPlayer();
    if (player) {
        // One player's practice only; the others' stays.
        //: %1 is a player's name
        if (!m_platform.ask(
                this, tr("Clear the record of practice of %1? It cannot be brought back.").arg(*player)))
            return;
    } else if (!m_platform.ask(this, tr("Clear the whole record of practice? It cannot be brought back."))) {
        return;
    }
    if (!m_platform.ask(this, tr("Are you sure? Every answer of every day will be gone.")))
        return;
    if (!m_store.clear())
        m_platform.message(this, tr("The record could not be cleared."));
    showPlayerChoice();
    reload();
}

} // namespace tallowin::progress
