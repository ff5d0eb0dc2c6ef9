// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QHash>

class QLabel;

namespace tallowin::drill {

struct Question;

// The drill's question area, Panel1: four white layers stacked one inside the other,
// addition (this panel), subtraction (Panel3), multiplication (Panel4) and division
// (Panel5). A question shows in its layer by showing that layer and hiding the next.
class QuestionArea : public QFrame
{
    Q_OBJECT
public:
    explicit QuestionArea(QWidget *parent = nullptr);

    // Shows a question: the layers' visibility, its labels' texts and places, and its
    // red mark over the hidden digits, above every other label of its layer.
    void showQuestion(const Question &question);

    // The label of any layer by its name, or nullptr.
    QLabel *label(const QString &name) const;

    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    QFrame *Panel5 = nullptr;

    // The operator signs of the four layers: plus, minus, times and the division's bracket.
    // Every other label is reached by its name through label().
    QLabel *Label11 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label31 = nullptr;

private:
    static void makeLayer(QFrame *panel);
    void bringToFront(QLabel *mark) const;
    // Gives the labels of a layer their spoken names, from what they show now.
    void nameLayer(int layer) const;

    QList<QFrame *> m_layers;
    QHash<QString, QLabel *> m_labels;
};

} // namespace tallowin::drill
