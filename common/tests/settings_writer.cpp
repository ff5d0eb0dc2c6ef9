// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves one value under its own name a number of times, as a program saving its
// settings would: settings_writer <user file> <value name> <count>
#include "common/core/SettingsKey.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const tallowin::SettingsPaths paths {QString::fromLocal8Bit(argv[1]), {}};
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    for (int i = 1; i <= count; ++i) {
        tallowin::SettingsKey key(paths);
        key.openForWrite();
        key.writeInteger(name, i);
        if (!key.close())
            return 1;
    }
    return 0;
}
