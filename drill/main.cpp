// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/windows/DrillProgram.h"

int main(int argc, char *argv[])
{
    return tallowin::drill::runDrill(argc, argv);
}
