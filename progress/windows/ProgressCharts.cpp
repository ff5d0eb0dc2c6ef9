// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressCharts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tallowin::progress {

namespace {

// Paints three charts with QPainter: stacked bars, lines over weeks, and a ten by ten grid of
// facts shaded by difficulty. Each widget's setter stores the data, passes the title and
// description on to accessibility, and calls update; the geometry is worked out afresh at every
// paint, so resizing needs no extra code. The bar and line charts share the scale and legend
// helpers and stack the same bands from top to bottom: title, room for the top label, plot,
// labels, legend, margin. Height taken by one band must be subtracted from the plot, or the bands
// overlap.
constexpr int margin = 8;
constexpr int axisRoom = 44; // left of the plot, for the scale
constexpr int labelRoom = 20; // under the plot, for the day or week names
constexpr int legendRoom = 20;
constexpr int minimumCell = 34;
constexpr int scaleRoom = 10; // above the plot, for the half of the top value's label

// Follows the widget's font, so plots and grid cells move down when the font grows. Painting, size
// hints and minimum sizes all use this one value and so agree.
int titleHeight(const QWidget *widget)
{
    return widget->fontMetrics().height() + margin;
}

void drawTitle(QPainter &painter, const QWidget *widget, const QString &title)
{
    QFont font = widget->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(widget->palette().color(QPalette::WindowText));
    painter.drawText(QRect(margin, 0, widget->width() - 2 * margin, titleHeight(widget)),
        Qt::AlignLeft | Qt::AlignVCenter, title);
    // Back to the widget's plain font, or the scale, labels and numbers painted next would be bold
    // too.
    painter.setFont(widget->font());
}

// A readable step for a scale from 0 to top: 1, 2 or 5 times a power of ten.
double niceStep(double top)
{
    // Aims at no more than four steps. For top 7, rough is 1.75 and power is 1; factor 1 is too
    // small, so the step is 2. The 1e-9 floor keeps log10 away from zero.
    const double rough = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(std::max(rough, 1e-9))));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    // Reached only if rounding makes even the factor 10 fall just short of rough.
    return 10 * power;
}

// Draws a faint line and a label for each step from 0 up to top, which must be above zero because
// it is a divisor. With percent, values are shares: top 1 gives a step of 0.5 and the labels 0 %,
// 50 % and 100 %.
void drawScale(QPainter &painter, const QWidget *widget, const QRect &plot, double top, bool percent)
{
    const QColor text = widget->palette().color(QPalette::WindowText);
    QColor grid = text;
    grid.setAlphaF(0.2f);
    const double step = niceStep(top);
    // The small slack keeps the topmost line when adding up fractional steps ends a hair above
    // top.
    for (double value = 0; value <= top + 1e-9; value += step) {
        const int y = plot.bottom() - int(std::lround(value / top * plot.height()));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        const QString label
            = percent ? QStringLiteral("%1 %").arg(std::lround(value * 100)) : QString::number(value);
        // The label box is 20 pixels high and centred on its line, so the top one reaches 10
        // pixels above the plot; scaleRoom reserves exactly that.
        painter.drawText(QRect(0, y - 10, axisRoom - 4, 20), Qt::AlignRight | Qt::AlignVCenter, label);
    }
}

// Where each entry of a legend begins, left to right, wrapped onto a new row where the
// next would run past the widget's right edge.
QList<QPoint> legendPlaces(const QWidget *widget, const Legend &legend)
{
    QList<QPoint> places;
    const QFontMetrics metrics = widget->fontMetrics();
    int x = axisRoom;
    int y = 0;
    for (const auto &[kind, name] : legend) {
        // A 10 pixel colour square and a 4 pixel gap, the name, then 12 pixels before the next
        // entry.
        const int advance = 14 + metrics.horizontalAdvance(name) + 12;
        // The trailing 12 pixels don't count, as nothing follows the last entry of a row. An entry
        // at the start of a row is never wrapped, so a name wider than the widget can't leave an
        // empty row above it.
        if (x > axisRoom && x + advance - 12 > widget->width() - margin) {
            x = axisRoom;
            y += legendRoom;
        }
        places << QPoint(x, y);
        x += advance;
    }
    return places;
}

// Depends on the widget's present width, since a narrower widget may wrap the legend onto more
// rows. The early return also protects constLast, which needs a non-empty list.
int legendHeight(const QWidget *widget, const Legend &legend)
{
    if (legend.isEmpty())
        return 0;
    return legendPlaces(widget, legend).constLast().y() + legendRoom;
}

void drawLegend(QPainter &painter, const QWidget *widget, const Legend &legend, int top)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QList<QPoint> places = legendPlaces(widget, legend);
    painter.setPen(widget->palette().color(QPalette::WindowText));
    for (int i = 0; i < legend.size(); ++i) {
        const QPoint at = places.at(i) + QPoint(0, top);
        painter.fillRect(QRect(at.x(), at.y() + 5, 10, 10), kindColour(legend.at(i).first));
        // drawText with a point takes the text's baseline, hence the font's ascent in the height.
        painter.drawText(QPoint(at.x() + 14, at.y() + 5 + metrics.ascent() - 2), legend.at(i).second);
    }
}

} // namespace

// Bars, lines and legends all take their colours here, so a kind looks the same everywhere. The
// array is indexed by the kind's number; a kind added without a colour would get an invalid
// QColor.
QColor kindColour(Kind kind)
{
    // Mid-bright colours that stand out from white and from a dark grey alike.
    static const QColor colours[KindCount]
        = {QColor(0x1f, 0x77, 0xd4), QColor(0xe0, 0x7b, 0x00), QColor(0x2e, 0x9e, 0x44),
            QColor(0xa3, 0x4f, 0xc9), QColor(0x00, 0xa3, 0xa3), QColor(0xd6, 0x37, 0x6e)};
    return colours[int(kind)];
}

BarChart::BarChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(160);
}

void BarChart::setBars(
    const QString &title, const QList<Bar> &bars, const Legend &legend, const QString &description)
{
    m_title = title;
    m_bars = bars;
    m_legend = legend;
    setAccessibleName(title);
    setAccessibleDescription(description);
    // The tooltip is cut to 2000 characters, while the accessible description keeps the full text.
    setToolTip(description.left(2000));
    update();
}

QSize BarChart::sizeHint() const
{
    return {640, 220 + legendHeight(this, m_legend)};
}

// Must match where paintEvent puts the legend, plot.bottom() + labelRoom. The extra 1 comes from
// QRect::bottom(), which is the last row inside the rectangle. At height 240 with a 20 pixel
// legend, the plot's bottom is 191 and the legend starts at 211, as it does here: 240 - 8 - 20 -
// 1.
QRect BarChart::legendRect() const
{
    const int height = legendHeight(this, m_legend);
    if (height == 0)
        return {};
    return {0, this->height() - margin - height - 1, width(), height};
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTitle(painter, this, m_title);
    const QRect plot(axisRoom, titleHeight(this) + scaleRoom, width() - axisRoom - margin,
        height() - titleHeight(this) - scaleRoom - labelRoom - legendHeight(this, m_legend) - margin);
    drawLegend(painter, this, m_legend, plot.bottom() + labelRoom);
    // Starting at 1 keeps the scale above zero when there are no bars or all counts are 0.
    int top = 1;
    for (const Bar &bar : std::as_const(m_bars)) {
        int sum = 0;
        for (int count : bar.counts)
            sum += count;
        top = std::max(top, sum);
    }
    const double step = niceStep(top);
    // Rounds the scale up to a whole step so that the highest bar fits under the top line: a sum
    // of 7 has step 2 and a scale to 8. drawScale works out the same step again from 8.
    const double scaleTop = std::ceil(top / step) * step;
    drawScale(painter, this, plot, scaleTop, false);
    if (m_bars.isEmpty())
        return;
    const double slot = double(plot.width()) / m_bars.size();
    // Labels are 60 pixels wide, so narrow slots skip some: at 25 pixels per slot, 60 / 25 is 2.4
    // and every third bar is labelled.
    const int labelEvery = std::max(1, int(std::ceil(60.0 / slot)));
    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars.at(i);
        const double x = plot.left() + i * slot + slot * 0.15;
        double bottom = plot.bottom();
        // Stacks the kinds upwards in their numeric order, each piece starting where the last one
        // ended. A bar fills 70 % of its slot, with 15 % free on either side.
        for (int k = 0; k < KindCount; ++k) {
            const double h = bar.counts[k] / scaleTop * plot.height();
            painter.fillRect(QRectF(x, bottom - h, slot * 0.7, h), kindColour(Kind(k)));
            bottom -= h;
        }
        if (i % labelEvery == 0) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(plot.left() + i * slot - 30 + slot / 2, plot.bottom() + 2, 60, labelRoom),
                Qt::AlignHCenter | Qt::AlignTop, bar.label);
        }
    }
}

LineChart::LineChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(180);
}

void LineChart::setSeries(const QString &title, const QList<Series> &series, const QStringList &weekLabels,
    double top, bool percent, const QString &description)
{
    m_title = title;
    m_series = series;
    m_weekLabels = weekLabels;
    // Paint divides by this value, so a top of zero or less becomes 1.
    m_top = top > 0 ? top : 1;
    m_percent = percent;
    setAccessibleName(title);
    setAccessibleDescription(description);
    setToolTip(description.left(2000));
    update();
}

QSize LineChart::sizeHint() const
{
    return {640, 240};
}

void LineChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTitle(painter, this, m_title);
    Legend legend;
    for (const Series &series : std::as_const(m_series))
        legend << std::make_pair(series.kind, series.name);
    const QRect plot(axisRoom, titleHeight(this) + scaleRoom, width() - axisRoom - margin,
        height() - titleHeight(this) - scaleRoom - labelRoom - legendHeight(this, legend) - margin);
    drawScale(painter, this, plot, m_top, m_percent);
    const int weeks = int(m_weekLabels.size());
    // Without weeks there are no slots to divide the width into; the title and scale are already
    // painted.
    if (weeks == 0)
        return;
    const double slot = double(plot.width()) / weeks;
    const auto xOf = [&](int week) {
        return plot.left() + week * slot + slot / 2;
    };
    const int labelEvery = std::max(1, int(std::ceil(60.0 / slot)));
    painter.setPen(palette().color(QPalette::WindowText));
    for (int week = 0; week < weeks; week += labelEvery)
        painter.drawText(QRectF(xOf(week) - 30, plot.bottom() + 2, 60, labelRoom),
            Qt::AlignHCenter | Qt::AlignTop, m_weekLabels.at(week));
    for (const Series &series : std::as_const(m_series)) {
        QPen pen(kindColour(series.kind), 2.5);
        painter.setPen(pen);
        painter.setBrush(kindColour(series.kind));
        QPainterPath path;
        bool drawing = false;
        // Stops at the shorter of the two lists, so a series may have fewer or more values than
        // there are week labels.
        for (int week = 0; week < series.values.size() && week < weeks; ++week) {
            const double value = series.values.at(week);
            if (value < 0) {
                drawing = false; // a week without practice leaves a gap
                continue;
            }
            // Values above the top are drawn on the plot's upper edge instead of running into the
            // title.
            const QPointF point(xOf(week), plot.bottom() - std::min(value, m_top) / m_top * plot.height());
            if (drawing)
                path.lineTo(point);
            else
                path.moveTo(point);
            drawing = true;
            // The dot also makes a week between two gaps visible, where the path holds a bare
            // moveTo and would draw nothing.
            painter.drawEllipse(point, 2.5, 2.5);
        }
        // drawPath fills with the current brush, so the one used for the dots has to go, or the
        // area under the line would be coloured in.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    drawLegend(painter, this, legend, plot.bottom() + labelRoom);
}

FactGrid::FactGrid(QWidget *parent) : QWidget(parent)
{
    // Eleven cells each way: one for the headers and ten for the facts.
    setMinimumSize(11 * minimumCell, 11 * minimumCell + titleHeight(this));
}

void FactGrid::setFacts(
    const QString &title, const QString &sign, const Facts &facts, const QString &description)
{
    m_title = title;
    m_sign = sign;
    m_facts = facts;
    // Both maxima are taken anew from the facts just given, so shades compare facts within one
    // grid. The same colour in two grids need not mean the same number of misses.
    m_mostMissed = 0;
    m_slowest = 0;
    for (const auto &column : m_facts) {
        for (const Fact &fact : column) {
            m_mostMissed = std::max(m_mostMissed, fact.missed);
            m_slowest = std::max(m_slowest, fact.secondsToFind());
        }
    }
    setAccessibleName(title);
    setAccessibleDescription(description);
    update();
}

QSize FactGrid::sizeHint() const
{
    return {11 * 40, 11 * 40 + titleHeight(this)};
}

double FactGrid::hardness(int top, int left) const
{
    const Fact &fact = m_facts[top - 1][left - 1];
    // Misses count most; the time it took to find a fact tells apart those missed alike.
    const double missed = m_mostMissed > 0 ? double(fact.missed) / m_mostMissed : 0;
    const double slow = m_slowest > 0 ? fact.secondsToFind() / m_slowest : 0;
    return 0.8 * missed + 0.2 * slow;
}

int FactGrid::cellSize() const
{
    // The smaller of the two fits keeps the cells square and the whole grid inside the widget;
    // below 10 pixels they shrink no further.
    return std::max(10, std::min(width() / 11, (height() - titleHeight(this)) / 11));
}

QRect FactGrid::cellRect(int top, int left) const
{
    const int size = cellSize();
    // top selects the column and left the row, with index 0 for the headers. At size 40, the fact
    // with top 3 and left 5 lies at x 120 and 200 below the title.
    return {top * size, titleHeight(this) + left * size, size, size};
}

void FactGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawTitle(painter, this, m_title);
    const QColor text = palette().color(QPalette::WindowText);
    // Headers in the desktop's colours; the facts on their own scale from pale to dark red,
    // so that "darker is harder" reads the same on a light and a dark desktop.
    painter.setPen(text);
    painter.drawText(cellRect(0, 0), Qt::AlignCenter, m_sign);
    for (int n = 1; n <= 10; ++n) {
        painter.drawText(cellRect(n, 0), Qt::AlignCenter, QString::number(n));
        painter.drawText(cellRect(0, n), Qt::AlignCenter, QString::number(n));
    }
    const QColor pale(0xfd, 0xf3, 0xe7);
    const QColor dark(0x7a, 0x05, 0x12);
    for (int top = 1; top <= 10; ++top) {
        for (int left = 1; left <= 10; ++left) {
            const double h = hardness(top, left);
            // Blends each colour channel in a straight line, from pale at hardness 0 to dark at 1.
            const QColor fill = QColor::fromRgbF(float(pale.redF() + (dark.redF() - pale.redF()) * h),
                float(pale.greenF() + (dark.greenF() - pale.greenF()) * h),
                float(pale.blueF() + (dark.blueF() - pale.blueF()) * h));
            // One pixel off each side leaves thin gaps that separate neighbouring cells.
            const QRect cell = cellRect(top, left).adjusted(1, 1, -1, -1);
            painter.fillRect(cell, fill);
            const Fact &fact = m_facts[top - 1][left - 1];
            // A fact never missed shows no number, yet may still be tinted by its time, up to a
            // hardness of 0.2.
            if (fact.missed > 0) {
                // The number turns white on the darker fills, where black would be hard to read.
                painter.setPen(h > 0.45 ? Qt::white : Qt::black);
                painter.drawText(cell, Qt::AlignCenter, QString::number(fact.missed));
            }
        }
    }
}

} // namespace tallowin::progress
