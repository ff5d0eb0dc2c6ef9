// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>

namespace tallowin {

AppStyle::AppStyle(QStyle *base) : QProxyStyle(base)
{
    // The application tells the desktop's own style from one the program chose by this
    // name; it stays the desktop's.
    setObjectName(baseStyle()->objectName());
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

QSize AppStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &contentsSize, const QWidget *widget) const
{
    // Letters the bar's font lacks (Chinese) come from a fallback font with a taller line,
    // which would make the bar, and so the window, taller in that language alone; the
    // letters themselves fit a line of the bar's font.
    if (type == CT_MenuBarItem && option) {
        const QSize oneLine(contentsSize.width(), qMin(contentsSize.height(), option->fontMetrics.height()));
        return QProxyStyle::sizeFromContents(type, option, oneLine, widget);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

void useAppStyle()
{
    // A fresh instance of the same style: the application deletes its current one when
    // it takes the new style.
    if (QStyle *base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new AppStyle(base));
}

namespace {

// Light text on a darker face, in any of the pairs the windows draw with.
bool isDark(const QPalette &palette)
{
    const auto inverted = [&](QPalette::ColorRole face, QPalette::ColorRole text) {
        return palette.color(QPalette::Active, face).lightness()
            < palette.color(QPalette::Active, text).lightness();
    };
    return inverted(QPalette::Window, QPalette::WindowText)
        || inverted(QPalette::Button, QPalette::ButtonText) || inverted(QPalette::Base, QPalette::Text);
}

} // namespace

QPalette lightPalette()
{
    struct Colours
    {
        QPalette::ColorRole role;
        QRgb normal; // active and inactive
        QRgb disabled;
    };
    static constexpr Colours colours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff919191},
#endif
    };
    QPalette palette;
    for (const Colours &c : colours) {
        palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
        palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

void keepLightColours()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt follows the desktop's dark setting by itself from 6.8 on; asking for the light
    // scheme gets the desktop's own light colours where its theme has them.
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    if (!isDark(QApplication::palette()))
        return;
    QPalette light = QApplication::style()->standardPalette();
    if (isDark(light))
        light = lightPalette();
    // Every colour counts as chosen, so that a later change of the desktop's scheme
    // leaves them alone.
    light.setResolveMask(~QPalette::ResolveMask(0));
    QApplication::setPalette(light);
}

} // namespace tallowin
