// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tallowin {

// The programs' one pseudo-random generator: a 32-bit linear congruential
// generator whose sequence is fixed, so that a game can be replayed from its seed.
class Random
{
public:
    explicit Random(quint32 seed = 0) : m_seed(seed) { }

    void setSeed(quint32 seed) { m_seed = seed; }
    quint32 seed() const { return m_seed; }

    // Seeds from a clock reading in milliseconds since the Unix epoch, taken modulo 2^32.
    void seedFromClock(qint64 msecsSinceEpoch) { m_seed = static_cast<quint32>(msecsSinceEpoch); }

    // A whole number from 0 to n - 1 (0 when n is 0); advances the seed once.
    int below(quint32 n)
    {
        m_seed = m_seed * 134775813u + 1u;
        return static_cast<int>((static_cast<quint64>(m_seed) * n) >> 32);
    }

private:
    quint32 m_seed;
};

} // namespace tallowin
