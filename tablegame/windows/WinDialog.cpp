// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WinDialog.h"

#include "WindowLook.h"
#include "WrapButton.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/Announce.h"
#include "common/widgets/DesignColours.h"
#include "common/widgets/EnterKey.h"
#include "common/widgets/Fonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

namespace tallowin::game {

namespace {

// Lays out the dialog shown after a won game and turns a click on one of its three buttons into a
// GameOutcome. The click slots all go through choose, which emits chosen and then closes the
// dialog. The first show also places it over the settings window, and Escape is swallowed so that
// it cannot stand in for a choice.
const QSize clientSize(314, 167);
const QRect messageBox(8, 16, 289, 41);
constexpr int buttonTop = 88;
const QSize buttonSize(89, 41);
// With a width of 89 the buttons span 8 to 97, 112 to 201 and 216 to 305, which leaves gaps of 15
// inside the 314 wide client area.
constexpr int exitLeft = 216;
constexpr int sameLeft = 8;
constexpr int newLeft = 112;

} // namespace

TForm4::TForm4(const QWidget *mainWindow, QWidget *parent) : QDialog(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TForm4"));
    installAccessibleRoles();
    //: Title of the window that shows when every cell is found
    setWindowTitle(tr("You won!"));
    // CustomizeWindowHint drops the default title bar controls, so only the title itself is asked
    // for and no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(clientSize);
    useButtonFace(this);

    Label1 = new QLabel(tr("Congratulations. You won ! "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(messageBox);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(timesFont(16, true));
    setTextColour(Label1, colours::maroon);

    const auto makeButton = [this](const QString &name, const QString &caption, int left) {
        auto *button = new WrapButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(QRect(QPoint(left, buttonTop), buttonSize));
        button->setFont(timesFont(15));
        return button;
    };
    // Made in their tab order.
    Button1 = makeButton(QStringLiteral("Button1"), tr("Exit game"), exitLeft);
    Button2 = makeButton(QStringLiteral("Button2"), tr("Play with same settings"), sameLeft);
    Button3 = makeButton(QStringLiteral("Button3"), tr("Play with new settings"), newLeft);
    // Tab runs from the rightmost button to the leftmost and then to the middle one, not from left
    // to right.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    EnterKey::pressFocusedButton(this);
}

void TForm4::choose(GameOutcome outcome)
{
    // A directly connected slot has run before close() hides the dialog, so code that continues
    // after the closing can already read the outcome.
    Q_EMIT chosen(outcome);
    close();
}

void TForm4::Button1Click()
{
    choose(GameOutcome::ExitGame);
}

void TForm4::Button2Click()
{
    choose(GameOutcome::SameSettings);
}

void TForm4::Button3Click()
{
    choose(GameOutcome::NewSettings);
}

void TForm4::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, such as a restore after minimising. m_placed
    // limits the centring to the first show, so a later one keeps the position; m_mainWindow must
    // still exist at that first show.
    if (!event->spontaneous() && !m_placed) {
        centreOver(this, m_mainWindow);
        m_placed = true;
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // A screen reader speaks the focused button alone: name all three once.
        //: Spoken when the window opens; %1, %2 and %3 are the buttons' captions
        announceWhenFocused(
            this, tr("Three buttons: %1, %2, %3").arg(Button1->text(), Button2->text(), Button3->text()));
    }
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no Cancel: Escape would end the table just won without a choice.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would answer Escape with reject(), so the key must not get that
        // far.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tallowin::game
