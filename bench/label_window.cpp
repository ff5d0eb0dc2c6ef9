// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The empty window with one line of text: the floor for a window that draws text, which
// needs the font configuration, the font files and the text shaper that an empty
// window never loads.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 300);
    auto *label = new QLabel(QStringLiteral("Choose numbers"), &window);
    label->move(10, 10);
    window.show();
    return app.exec();
}
