// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Operation.h"

#include <QTest>

using namespace tallowin;

Q_DECLARE_METATYPE(tallowin::Operation)

// The numbers an operation is kept as are in players' settings files and in their record
// of practice: a changed number would read every file written before it wrongly.
class TstOperation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keptNumbers_data();
    void keptNumbers();
    void numbersNoProgramWrites_data();
    void numbersNoProgramWrites();
};

void TstOperation::keptNumbers_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("drill"); // the drill's "ops" and the record's drill answers
    QTest::addColumn<int>("table"); // the record's table choices and games; -1: no table
    QTest::newRow("addition") << Operation::Addition << 0 << 0;
    QTest::newRow("subtraction") << Operation::Subtraction << 1 << -1;
    QTest::newRow("multiplication") << Operation::Multiplication << 2 << 1;
    QTest::newRow("division") << Operation::Division << 3 << -1;
}

void TstOperation::keptNumbers()
{
    QFETCH(Operation, operation);
    QFETCH(int, drill);
    QFETCH(int, table);
    QCOMPARE(drillNumber(operation), drill);
    QCOMPARE(drillOperation(drill), std::optional(operation));
    if (table >= 0) {
        QCOMPARE(tableNumber(operation), table);
        QCOMPARE(tableOperation(table), std::optional(operation));
    }
}

// What only a damaged or hand-edited file holds stands for no operation.
void TstOperation::numbersNoProgramWrites_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("drill"); // a drill number, else a table number
    QTest::newRow("drill, negative") << -1 << true;
    QTest::newRow("drill, after division") << 4 << true;
    QTest::newRow("drill, a byte's top") << 255 << true;
    QTest::newRow("table, negative") << -1 << false;
    QTest::newRow("table, the drill's multiplication") << 2 << false;
}

void TstOperation::numbersNoProgramWrites()
{
    QFETCH(int, number);
    QFETCH(bool, drill);
    QCOMPARE(drill ? drillOperation(number) : tableOperation(number), std::optional<Operation>());
}

QTEST_GUILESS_MAIN(TstOperation)
#include "tst_operation.moc"
