// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InfoWindow.h"

#include "common/core/Identity.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/EnterKey.h"
#include "common/widgets/Fonts.h"

#include <QLabel>
#include <QPushButton>

namespace tallowin::drill {

namespace {

// Builds a small fixed-size dialog in its constructor, with the labels and the button as children
// that Qt deletes along with it. The font is set on the dialog before the labels exist, so they
// inherit it and are measured with it. Clicking the button closes the dialog through the slot at
// the end.
constexpr int fontPixels = 16;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TForm3::TForm3(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TForm3"));
    installAccessibleRoles();
    //: Title of the window with the program's name, version and maker
    setWindowTitle(tr("Info"));
    setFixedSize(ClientWidth, ClientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Must come before the adjustSize() calls below, which measure the text once; a font set later
    // would leave those labels at their old size.
    setFont(timesFont(fontPixels));

    Label1 = makeLabel(this, "Label1", QStringLiteral("Tallowin ") + QLatin1String(identity::version));
    Label1->setGeometry(0, 16, 233, 25);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label5 = makeLabel(this, "Label5", QStringLiteral("© 2026 Zorvane"));
    Label5->setGeometry(0, 56, 233, 33);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Addresses in the reserved .test domain: they lead nowhere.
    //: Two spaces before the address
    Label3 = makeLabel(this, "Label3", tr("internet site:  www.zorvane.test"));
    // Sized to its text, the label grows rightwards with a longer translation, but the window does
    // not: from x = 16 there are 231 - 16 = 215 pixels before the text is cut off.
    Label3->move(16, 140);
    Label3->adjustSize();

    //: Two spaces before the address
    Label4 = makeLabel(this, "Label4", tr("e-mail:  info@zorvane.test"));
    Label4->move(48, 166);
    Label4->adjustSize();

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(80, 216, 81, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    EnterKey::pressFocusedButton(this);
}

// Hides the dialog and sets its result to Accepted; accept() does not by itself delete it.
void TForm3::Button1Click()
{
    accept();
}

} // namespace tallowin::drill
