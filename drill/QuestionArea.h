// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QHash>

class QLabel;

namespace tallowin::drill {

class DigitLabel;
class MarkLabel;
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

    // Addition
    DigitLabel *Label1 = nullptr;
    QLabel *Label11 = nullptr;
    DigitLabel *Label2 = nullptr;
    QLabel *Label8 = nullptr;
    DigitLabel *Label3 = nullptr;
    MarkLabel *Label39 = nullptr;
    // Subtraction
    DigitLabel *Label16 = nullptr;
    QLabel *Label18 = nullptr;
    DigitLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    DigitLabel *Label17 = nullptr;
    MarkLabel *Label40 = nullptr;
    // Multiplication
    DigitLabel *Label21 = nullptr;
    QLabel *Label23 = nullptr;
    DigitLabel *Label19 = nullptr;
    QLabel *Label20 = nullptr;
    DigitLabel *Label22 = nullptr;
    DigitLabel *Label24 = nullptr;
    QLabel *Label26 = nullptr;
    DigitLabel *Label25 = nullptr;
    MarkLabel *Label41 = nullptr;
    // Division
    DigitLabel *Label29 = nullptr;
    QLabel *Label28 = nullptr;
    QLabel *Label31 = nullptr;
    DigitLabel *Label27 = nullptr;
    DigitLabel *Label30 = nullptr;
    DigitLabel *Label33 = nullptr;
    QLabel *Label34 = nullptr;
    DigitLabel *Label36 = nullptr;
    DigitLabel *Label37 = nullptr;
    QLabel *Label35 = nullptr;
    DigitLabel *Label32 = nullptr;
    MarkLabel *Label42 = nullptr;

private:
    static void makeLayer(QFrame *panel);
    void bringToFront(QLabel *mark) const;
    // Gives the labels of a layer their spoken names, from what they show now.
    void nameLayer(int layer) const;

    QList<QFrame *> m_layers;
    QHash<QString, QLabel *> m_labels;
};

} // namespace tallowin::drill
