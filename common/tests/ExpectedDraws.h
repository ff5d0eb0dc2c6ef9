// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tallowin {

// The generator's formula worked out independently of the program, so that tests
// know the draws to expect: seed := seed * 134775813 + 1 (mod 2^32), and a draw
// below n is (seed * n) >> 32.
struct ExpectedDraws
{
    quint32 seed;
    int below(quint32 n)
    {
        seed = seed * 134775813u + 1u;
        return static_cast<int>((static_cast<quint64>(seed) * n) >> 32);
    }
};

} // namespace tallowin
