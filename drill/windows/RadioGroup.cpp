// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioGroup.h"

#include "common/widgets/Fonts.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>

namespace tallowin::drill {

namespace {
constexpr int groupWidth = 89;
constexpr int groupHeight = 209;
constexpr int captionPixels = 19;
} // namespace

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_layout(new QVBoxLayout(this))
{
    resize(groupWidth, groupHeight);
    setFont(timesFont(captionPixels, false, true));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::ButtonText, Qt::white);
    setPalette(colours);
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    // Only the caption: the outline a group box gets from the desktop's style is a dark
    // grey that cannot be told from this black, and some styles draw it from an image
    // whose loading, at the first paint, brings in every image format plug-in.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton *button : m_buttons)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *button : std::as_const(m_buttons)) {
        m_group->removeButton(button);
        delete button;
    }
    m_buttons.clear();
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        // The drill window moves the choice with Up and Down whatever has the focus; a
        // focused radio button would move it a second time with the same key.
        button->setFocusPolicy(Qt::NoFocus);
        m_group->addButton(button, int(m_buttons.size()));
        // Equal stretches spread the items evenly down the group.
        m_layout->addWidget(button, 1);
        m_buttons << button;
    }
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton *chosen = button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    m_group->setExclusive(false);
    for (QRadioButton *other : std::as_const(m_buttons))
        other->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

} // namespace tallowin::drill
