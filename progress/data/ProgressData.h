// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Operation.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QIODevice;

namespace tallowin::progress {

// The kinds of question the charts tell apart: the drill's four, then the table
// game's two tables.
enum class Kind { Addition, Subtraction, Multiplication, Division, AdditionTable, MultiplicationTable };
constexpr int KindCount = 6;

// The kind of a drill's sum of this operation.
constexpr Kind drillKind(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return Kind::Addition;
    case Operation::Subtraction:
        return Kind::Subtraction;
    case Operation::Multiplication:
        return Kind::Multiplication;
    case Operation::Division:
        return Kind::Division;
    }
    return Kind::Addition;
}

// The kind of a table of this operation, addition or multiplication.
constexpr Kind tableKind(Operation operation)
{
    return operation == Operation::Multiplication ? Kind::MultiplicationTable : Kind::AdditionTable;
}

// Answers of one kind, or of all, over some days.
struct Tally
{
    int answers = 0;
    int right = 0;
    double seconds = 0; // all answers' seconds together

    void add(const Tally &other)
    {
        answers += other.answers;
        right += other.right;
        seconds += other.seconds;
    }
    double shareRight() const { return answers > 0 ? double(right) / answers : 0; }
    double secondsPerAnswer() const { return answers > 0 ? seconds / answers : 0; }
};

// One fact of a 10 x 10 table: how often a cell was chosen wrongly, and how long it
// took to find it right.
struct Fact
{
    int missed = 0;
    int found = 0;
    double foundSeconds = 0;
    double secondsToFind() const { return found > 0 ? foundSeconds / found : 0; }
};

// A place of hidden digits in one kind of written-out sum, with how it went.
struct HiddenPlace
{
    Operation operation = Operation::Addition;
    int number = 0; // index of the number in the sum, as the drill orders them
    int position = 0; // 1-based place of the first hidden digit; 0: a one-digit number
    Tally tally;
    double shareMissed() const { return 1.0 - tally.shareRight(); }
};

// Why a record that is there could not be read.
enum class RecordProblem {
    None,
    NotPermitted, // this user may not read the file or enter its folder
    ReadOnlyPlace, // its folder or disk cannot be written, and the record needs to
    Damaged, // the file is damaged (cut short, or pages overwritten)
    NotAFile, // a folder, a FIFO, a device or the like in its place
    Unreadable, // anything else
};

// What the progress window shows, summed from the record's recent days.
struct ProgressSummary
{
    // The days summed: the last DaysShown up to the last day with practice.
    static constexpr int DaysShown = 26 * 7;
    QDate firstDay;
    QDate lastDay;
    QMap<QDate, std::array<Tally, KindCount>> days;
    // [tableNumber(operation)][top - 1][left - 1]
    std::array<std::array<std::array<Fact, 10>, 10>, 2> facts {};
    QList<HiddenPlace> hardest; // most missed first
    qint64 allAnswers = 0;
    // Not None: the record is there but could not be read (in full), and nothing of it
    // is shown, rather than a count cut short.
    RecordProblem problem = RecordProblem::None;

    bool isEmpty() const { return allAnswers == 0; }
    // Every kind's answers on one day, or over the week that starts on monday.
    std::array<Tally, KindCount> day(const QDate &date) const { return days.value(date); }
    std::array<Tally, KindCount> week(const QDate &monday) const;
};

// Sums a record's groups of answers, as a query gives them, into what the charts show.
class SummaryBuilder
{
public:
    // The days summed, as Julian days.
    SummaryBuilder(qint64 firstDay, qint64 lastDay);
    // Drill answers of one day, kind and place of hidden digits; the kind as the record
    // keeps it (drillNumber), one no drill writes passed over.
    void addDrill(qint64 day, int kind, int number, int position, const Tally &tally);
    // Table choices of one day, table and cell, all right or all wrong; the table's
    // operation as the record keeps it (tableNumber), one no table game writes passed over.
    void addChoices(qint64 day, int operation, int top, int left, bool right, int count, double seconds);
    ProgressSummary finish();

private:
    ProgressSummary m_summary;
    QMap<std::array<int, 3>, HiddenPlace> m_places;
};

// Reads and changes the record file for the progress program.
class ProgressStore
{
public:
    explicit ProgressStore(QString file);

    // Which player's practice the store shows: everybody's when none is chosen, else
    // only the rows of the one named ('' is the account itself, without a player).
    void choosePlayer(std::optional<QString> player) { m_player = std::move(player); }
    const std::optional<QString> &chosenPlayer() const { return m_player; }

    // Sums the record; an empty summary when there is no record, and one that names the
    // problem when it cannot be read.
    ProgressSummary load() const;
    // Writes every answer as CSV: a header, one row an answer, UTF-8, ISO 8601 times;
    // the last column names the player.
    bool exportCsv(QIODevice &device) const;
    // Deletes every answer and game (of the chosen player), keeping the file; false
    // when it could not.
    bool clear() const;

    // The players the record holds practice of, in alphabetical order, without the
    // account's own ('').
    QStringList players() const;
    // Gives the practice of one player another's name, as a renamed player keeps it.
    bool renamePlayer(const QString &from, const QString &to) const;

    QString file() const { return m_file; }

private:
    QString m_file;
    std::optional<QString> m_player;
};

} // namespace tallowin::progress
