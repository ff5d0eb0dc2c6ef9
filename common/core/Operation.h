// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <optional>

namespace tallowin {

// The operation of a sum: the drill asks all four, the table game adds or multiplies.
// In memory every program carries this type; it becomes a number only where a file or
// a database keeps it, through the functions below.
enum class Operation : quint8 {
    Addition,
    Subtraction,
    Multiplication,
    Division,
};

// The numbers the operation is kept as. The drill's settings ("ops") and the record's
// drill answers number all four: 0 addition, 1 subtraction, 2 multiplication,
// 3 division. The table game's record numbers its two: 0 addition, 1 multiplication.
constexpr int drillNumber(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return 0;
    case Operation::Subtraction:
        return 1;
    case Operation::Multiplication:
        return 2;
    case Operation::Division:
        return 3;
    }
    return 0;
}

// The operation a kept drill number stands for; empty for a number no drill writes.
constexpr std::optional<Operation> drillOperation(int number)
{
    for (const Operation operation :
        {Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division}) {
        if (drillNumber(operation) == number)
            return operation;
    }
    return std::nullopt;
}

// The table game's number of addition or multiplication; the table has no other.
constexpr int tableNumber(Operation operation)
{
    return operation == Operation::Multiplication ? 1 : 0;
}

// The operation a kept table number stands for; empty for a number no table game writes.
constexpr std::optional<Operation> tableOperation(int number)
{
    for (const Operation operation : {Operation::Addition, Operation::Multiplication}) {
        if (tableNumber(operation) == number)
            return operation;
    }
    return std::nullopt;
}

} // namespace tallowin
