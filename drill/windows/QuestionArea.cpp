// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionArea.h"

#include "DigitLabel.h"
#include "MarkLabel.h"
#include "common/widgets/Fonts.h"
#include "drill/rules/Question.h"
#include "drill/rules/QuestionLayout.h"
#include "drill/rules/SpokenText.h"

#include <QLabel>

namespace tallowin::drill {

// Builds the written-out sum from the design table as a stack of nested, opaque white frames, with
// this widget as layer 0 and each further layer a child of the one before. Labels are kept by
// name, and showQuestion() uses those names to change texts and places, switches the inner layers
// on or off, and lays the mark over the hidden digits. Stacking order matters throughout: a mark
// must lie above its own layer's labels but below the next layer's frame.
QuestionArea::QuestionArea(QWidget *parent) : QFrame(parent)
{
    m_layers << this;
    makeLayer(this);
    setObjectName(QuestionLayout::layerNames()[0]);
    setFixedSize(QuestionLayout::PanelWidth, QuestionLayout::PanelHeight);

    QList<QLabel *> marks;
    for (const LabelDesign &design : QuestionLayout::labels()) {
        // Each layer comes after the labels of the one it lies in, so it stacks above them.
        while (m_layers.size() <= design.layer) {
            // The parent is the last layer made, which nests the frames. With only layer 0
            // present, a row for layer 2 runs the loop twice, making layer 1 and then layer 2
            // inside it.
            auto *panel = new QFrame(m_layers.last());
            makeLayer(panel);
            panel->setObjectName(QuestionLayout::layerNames()[m_layers.size()]);
            panel->setGeometry(0, 0, QuestionLayout::PanelWidth, QuestionLayout::PanelHeight);
            m_layers << panel;
        }
        QWidget *layer = m_layers[design.layer];
        QLabel *label = nullptr;
        switch (design.role) {
        case LabelRole::Number:
            label = new DigitLabel(layer);
            break;
        case LabelRole::Sign:
            label = new QLabel(layer);
            label->setFont(timesFontFullHinting(QuestionLayout::NumberFontPixels));
            label->setMargin(0);
            label->setIndent(0);
            break;
        case LabelRole::Line: {
            label = new QLabel(layer);
            // The stroke is simply the label's background painted black, so its geometry sets both
            // length and thickness.
            label->setAutoFillBackground(true);
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, Qt::black);
            label->setPalette(colours);
            // The division's bracket is the one stroke that stands upright.
            label->setAccessibleName(design.geometry.height() > design.geometry.width()
                    ? SpokenText::bracket()
                    : SpokenText::line());
            break;
        }
        case LabelRole::Mark:
            label = new MarkLabel(layer);
            marks << label;
            break;
        }
        label->setObjectName(design.name);
        label->setAlignment(design.alignment);
        label->setGeometry(design.geometry);
        label->setText(design.text);
        // Names must be unique in the table, since a second label of the same name would replace
        // the first in this lookup.
        m_labels.insert(design.name, label);
    }
    for (QLabel *mark : std::as_const(marks))
        bringToFront(mark);

    // These indexes need the table to reach layer 3, because layers are made only as its rows call
    // for them.
    Panel3 = m_layers[1];
    Panel4 = m_layers[2];
    Panel5 = m_layers[3];
    //: Spoken name of the area that shows the written-out sum
    setAccessibleName(tr("Question"));
    Panel3->setAccessibleName(SpokenText::tr("subtraction"));
    Panel4->setAccessibleName(SpokenText::tr("multiplication"));
    Panel5->setAccessibleName(SpokenText::tr("division"));
    for (int layer = 0; layer < m_layers.size(); ++layer)
        nameLayer(layer);

    Label11 = label(QStringLiteral("Label11"));
    Label18 = label(QStringLiteral("Label18"));
    Label23 = label(QStringLiteral("Label23"));
    Label31 = label(QStringLiteral("Label31"));
}

// The opaque fill matters: an inner layer covers the whole area, so while visible it hides the
// labels of the layers around it.
void QuestionArea::makeLayer(QFrame *panel)
{
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(colours);
}

void QuestionArea::bringToFront(QLabel *mark) const
{
    // Above its own layer's labels, yet under the layers that lie inside its own.
    mark->raise();
    // For a mark in layer 1 the frame of layer 2 is raised again, or the mark would show through
    // it. The innermost layer has no frame to raise.
    const qsizetype layer = m_layers.indexOf(qobject_cast<QFrame *>(mark->parentWidget()));
    if (layer >= 0 && layer + 1 < m_layers.size())
        m_layers[layer + 1]->raise();
}

// Names for numbers and marks are taken from the text now in the labels, so this must run after
// their texts are set. Signs and strokes are named from the design table instead.
void QuestionArea::nameLayer(int layer) const
{
    for (const LabelDesign &design : QuestionLayout::labels()) {
        if (design.layer != layer)
            continue;
        QLabel *shownLabel = label(design.name);
        QString name;
        switch (design.role) {
        case LabelRole::Number:
            name = SpokenText::number(SpokenText::roleOf(design.name), shownLabel->text());
            break;
        case LabelRole::Sign:
            name = SpokenText::sign(design.text);
            break;
        case LabelRole::Line:
            // The division's bracket is the one stroke that stands upright.
            name = design.geometry.height() > design.geometry.width() ? SpokenText::bracket()
                                                                      : SpokenText::line();
            break;
        case LabelRole::Mark:
            name = SpokenText::mark(shownLabel->text());
            break;
        }
        shownLabel->setAccessibleName(name);
    }
}

// Gives null for a name that is not in the table; showQuestion() uses the result directly, so a
// question may only name labels from the table.
QLabel *QuestionArea::label(const QString &name) const
{
    return m_labels.value(name);
}

void QuestionArea::showQuestion(const Question &question)
{
    // An unset flag leaves the panel as the previous question left it. Because the panels are
    // nested, Panel5 can be seen only while Panel3 and Panel4 are shown too.
    if (question.panel3Visible)
        Panel3->setVisible(*question.panel3Visible);
    if (question.panel4Visible)
        Panel4->setVisible(*question.panel4Visible);
    if (question.panel5Visible)
        Panel5->setVisible(*question.panel5Visible);

    // Only the labels listed in the question change; the others keep their earlier text and place.
    for (auto it = question.texts.cbegin(); it != question.texts.cend(); ++it)
        label(it.key())->setText(it.value());
    for (auto it = question.geometry.cbegin(); it != question.geometry.cend(); ++it)
        label(it.key())->setGeometry(it.value());

    QLabel *mark = label(question.markLabel);
    // Set before nameLayer() and adjustSize(), since both the spoken name and the size of the mark
    // come from this text.
    mark->setText(question.markText);
    setAccessibleDescription(SpokenText::question(question));
    nameLayer(QuestionLayout::layerOf(question.kind));
    mark->adjustSize();
    mark->move(question.markLeft, question.markTop);
    bringToFront(mark);
}

} // namespace tallowin::drill
