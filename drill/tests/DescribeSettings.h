// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/rules/DrillSettings.h"

#include <QByteArray>
#include <QString>

namespace tallowin::drill {

// One line that names every setting, so that a failed comparison shows what differs.
inline QString describe(const DrillSettings &s)
{
    return QString::asprintf("OpCount %d, Ops %d %d %d %d, ShowAnswer %d, TimeLimited %d, MultipleChoice %d, "
                             "TimeLimit %d, AppDir %s",
        s.OpCount, s.Ops[0], s.Ops[1], s.Ops[2], s.Ops[3], s.ShowAnswer, s.TimeLimited, s.MultipleChoice,
        s.TimeLimit, qPrintable(s.AppDir));
}

inline QByteArray opsBytes(const DrillSettings &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.Ops.data()), qsizetype(s.Ops.size()));
}

inline void setOps(DrillSettings &s, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size() && i < qsizetype(s.Ops.size()); ++i)
        s.Ops[i] = quint8(bytes.at(i));
}

} // namespace tallowin::drill
