// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppStyle.h"

#include <QApplication>
#include <QStyleFactory>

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

void useAppStyle()
{
    // A fresh instance of the same style: the application deletes its current one when
    // it takes the new style.
    if (QStyle *base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new AppStyle(base));
}

} // namespace tallowin
