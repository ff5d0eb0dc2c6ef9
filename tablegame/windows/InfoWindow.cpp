// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InfoWindow.h"

#include "WindowLook.h"
#include "common/core/Identity.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/EnterKey.h"
#include "common/widgets/Fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace tallowin::game {

namespace {
// Lays out a fixed-size dialog of four text lines and an OK button, all placed by pixel position
// in the constructor. A click on the button runs Button1Click, which closes the dialog. The first
// showing centres it over the main window, and m_placed keeps later showings from moving it again.
const QSize clientSize(242, 254);
constexpr int fontPixels = 16;
} // namespace

TForm3::TForm3(const QWidget *mainWindow, QWidget *parent) : QDialog(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TForm3"));
    installAccessibleRoles();
    //: Title of the window with the program's name, version and maker
    setWindowTitle(tr("Info"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    // Set before the labels are made: they inherit this font, and adjustSize() below measures
    // their text with it.
    setFont(timesFont(fontPixels));
    useButtonFace(this);

    Label1 = new QLabel(QStringLiteral("Tallowin game ") + QLatin1String(identity::version), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 16, 233, 25);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label5 = new QLabel(QStringLiteral("\u00a9 2026 Zorvane"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(0, 56, 233, 33);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    //: Two spaces before the address
    Label3 = new QLabel(tr("internet site:  www.zorvane.test"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(16, 140);
    Label3->adjustSize();

    //: Two spaces before the address
    Label4 = new QLabel(tr("e-mail:  info@zorvane.test"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(48, 166);
    Label4->adjustSize();

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Centred in the client width: (242 - 81) / 2 is 80.
    Button1->setGeometry(80, 209, 81, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    EnterKey::pressFocusedButton(this);
}

void TForm3::Button1Click()
{
    // No WA_DeleteOnClose is set here, so this hides the dialog and the same object can be shown
    // again.
    close();
}

void TForm3::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not move the window.
    if (!event->spontaneous() && !m_placed) {
        centreOver(this, m_mainWindow);
        m_placed = true;
    }
    QDialog::showEvent(event);
}

} // namespace tallowin::game
