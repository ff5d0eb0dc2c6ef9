// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionsDialog.h"

#include "common/core/Platform.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/CaptionFit.h"
#include "common/widgets/DigitKeyFilter.h"
#include "common/widgets/EnterKey.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/PlayerChooser.h"
#include "drill/rules/DrillSettings.h"
#include "drill/rules/OptionsEntries.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tallowin::drill {

namespace {

constexpr int fontPixels = 16;
constexpr int secondsMaxLength = 3;

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    // A caption wider than its box would be cut off; let the box grow as far as
    // the dialog's edge so that every caption can be read whole.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = text;
    const int captionLeft = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const int needed = captionLeft + box->fontMetrics().horizontalAdvance(text) + 1;
    const int room = TForm2::ClientWidth - place.left();
    if (needed > box->width())
        box->resize(std::min(needed, room), box->height());
    // Wider still, as a translation can be, it takes a smaller font.
    shrinkFontToFit(box, text, box->width() - captionLeft - 1);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // Enter presses only the button that has the focus, never one the dialog picks.
    button->setAutoDefault(false);
    button->setDefault(false);
    fitCaption(button);
    return button;
}

} // namespace

TForm2::TForm2(DrillSettings &settings, Platform &platform, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_platform(platform)
{
    setObjectName(QStringLiteral("TForm2"));
    installAccessibleRoles();
    //: Title of the window where the kinds of questions and the time limit are chosen
    setWindowTitle(tr("Options"));
    setFixedSize(ClientWidth, ClientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(timesFont(fontPixels));

    CheckBox1 = makeCheckBox(this, "CheckBox1", tr("Addition questions"), {16, 16, 161, 33});
    CheckBox2 = makeCheckBox(this, "CheckBox2", tr("Subtraction questions"), {16, 56, 161, 33});
    CheckBox3 = makeCheckBox(this, "CheckBox3", tr("Multiplication questions"), {16, 96, 161, 33});
    CheckBox4 = makeCheckBox(this, "CheckBox4", tr("Division questions"), {16, 136, 161, 33});
    //: After a wrong answer, show the right one
    CheckBox6 = makeCheckBox(this, "CheckBox6", tr("Show right answer "), {16, 176, 169, 33});
    //: Each question must be answered within the seconds typed beside it
    CheckBox5 = makeCheckBox(this, "CheckBox5", tr("Time limit"), {16, 224, 89, 33});

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(104, 230, 33, 27);
    Edit1->setMaxLength(secondsMaxLength);
    DigitKeyFilter::install(Edit1);
    Edit1->setAccessibleName(tr("Time limit in seconds"));

    //: Short for seconds, after the box where the time limit is typed
    Label1 = new QLabel(tr("secs"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(144, 230);
    Label1->adjustSize();

    //: The answer is picked from four choices instead of typed
    CheckBox7 = makeCheckBox(this, "CheckBox7", tr("Multiple choice"), {16, 272, 161, 41});

    Button1 = makeButton(this, "Button1", tr("OK"), {16, 336, 73, 25});
    Button2 = makeButton(this, "Button2", tr("Cancel"), {112, 336, 73, 25});

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    EnterKey::pressFocusedButton(this);

    FormCreate();
}

void TForm2::FormCreate()
{
    const OptionsEntries shown = OptionsEntries::fromSettings(m_settings);
    CheckBox1->setChecked(shown.kinds[0]);
    CheckBox2->setChecked(shown.kinds[1]);
    CheckBox3->setChecked(shown.kinds[2]);
    CheckBox4->setChecked(shown.kinds[3]);
    CheckBox6->setChecked(shown.showAnswer);
    CheckBox5->setChecked(shown.timeLimited);
    Edit1->setText(shown.timeLimitText);
    CheckBox7->setChecked(shown.multipleChoice);
    showLocks();
}

void TForm2::showLocks()
{
    const QStringList &locked = m_settings.Locked;
    if (locked.contains(QLatin1String("ops")))
        for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
            showLocked(box);
    if (locked.contains(QLatin1String("showr")))
        showLocked(CheckBox6);
    if (locked.contains(QLatin1String("tlimited")))
        showLocked(CheckBox5);
    if (locked.contains(QLatin1String("timelimit"))) {
        // A fixed limit is shown even while the time limit is off, so that ticking the box
        // never meets an empty seconds box that cannot be typed in.
        Edit1->setText(QString::number(m_settings.TimeLimit));
        showLocked(Edit1);
    }
    if (locked.contains(QLatin1String("multc")))
        showLocked(CheckBox7);
}

OptionsEntries TForm2::entries() const
{
    OptionsEntries entries;
    entries.kinds
        = {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked()};
    entries.showAnswer = CheckBox6->isChecked();
    entries.timeLimited = CheckBox5->isChecked();
    entries.timeLimitText = Edit1->text();
    entries.multipleChoice = CheckBox7->isChecked();
    return entries;
}

void TForm2::Button1Click()
{
    const QString problem = entries().applyTo(m_settings);
    if (!problem.isEmpty()) {
        m_platform.message(this, problem);
        return;
    }
    accept();
}

void TForm2::Button2Click()
{
    reject();
}

} // namespace tallowin::drill
