// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "progress/data/ProgressData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tallowin::progress {

// The colour of each kind's bars and lines, alike on a light and a dark desktop.
QColor kindColour(Kind kind);

// The kinds a chart draws, each named beside a swatch of its colour under the chart.
using Legend = QList<std::pair<Kind, QString>>;

// Bars, one a day or a week, each stacked from the kinds practised, with a legend of the
// kinds' colours. Its text equivalent, for a screen reader, is its accessible description.
class BarChart : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QString label; // shown under every few bars
        std::array<int, KindCount> counts {};
    };

    explicit BarChart(QWidget *parent = nullptr);
    void setBars(
        const QString &title, const QList<Bar> &bars, const Legend &legend, const QString &description);
    QSize sizeHint() const override;
    // Where the legend is painted; empty when there is none.
    QRect legendRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QList<Bar> m_bars;
    Legend m_legend;
};

// One line a kind over the weeks: the share of right answers, or the seconds per answer.
class LineChart : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        Kind kind;
        QString name;
        QList<double> values; // one a week; negative where the kind was not practised
    };

    explicit LineChart(QWidget *parent = nullptr);
    // top: the value at the top of the chart; percent: values 0 to 1 shown as per cent.
    void setSeries(const QString &title, const QList<Series> &series, const QStringList &weekLabels,
        double top, bool percent, const QString &description);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QList<Series> m_series;
    QStringList m_weekLabels;
    double m_top = 1;
    bool m_percent = false;
};

// The 10 x 10 table of one operation: each fact darker the more often it was missed
// and the longer it took, with the number of misses written in it.
class FactGrid : public QWidget
{
    Q_OBJECT
public:
    using Facts = std::array<std::array<Fact, 10>, 10>;

    explicit FactGrid(QWidget *parent = nullptr);
    void setFacts(const QString &title, const QString &sign, const Facts &facts, const QString &description);
    QSize sizeHint() const override;
    // How dark a fact is drawn, 0 (not hard at all) to 1 (the hardest).
    double hardness(int top, int left) const;
    // Where the cell of top and left lies in the widget.
    QRect cellRect(int top, int left) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int cellSize() const;
    QString m_title;
    QString m_sign;
    Facts m_facts {};
    int m_mostMissed = 0;
    double m_slowest = 0;
};

} // namespace tallowin::progress
