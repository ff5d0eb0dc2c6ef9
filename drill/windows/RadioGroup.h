// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace tallowin::drill {

// A titled group of radio buttons, one per item, of which at most one is selected.
// Styled as the drill's answer choices: black, with white italic text.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }

    QStringList items() const;
    // Replaces every item; none is selected afterwards.
    void setItems(const QStringList &items);
    // Removes every item.
    void clear() { setItems({}); }

    // The selected item, 0-based, or -1 when none is.
    int itemIndex() const;
    // Selects an item; -1, or any index that names no item, selects none.
    void setItemIndex(int index);

    // The button of an item, for the player to click; nullptr when there is none.
    QRadioButton *button(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
    QVBoxLayout *m_layout;
    QList<QRadioButton *> m_buttons;
};

} // namespace tallowin::drill
