// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPalette>
#include <QString>

#include <functional>

namespace tallowin {

// A dark desktop scheme as a platform theme hands it to the application: light grey
// text on charcoal faces and fields, as Adwaita-dark does.
QPalette darkPalette();

// Named pictures of a program's windows.
using WindowImages = QList<std::pair<QString, QImage>>;

// The pictures grabAll takes with the application's colours as the test started, with a
// dark scheme given to the application before the windows are made, and with that dark
// scheme corrected as the programs do at start. The test's colours are back afterwards.
struct SchemeImages
{
    WindowImages light;
    WindowImages dark;
    WindowImages corrected;
};
SchemeImages imagesUnderSchemes(const std::function<WindowImages()> &grabAll);

// How many pixels of two pictures differ; -1 when their sizes do.
qsizetype differingPixels(const QImage &a, const QImage &b);

// Fails the running test unless the same windows were grabbed each time, every corrected
// picture is the light one pixel for pixel, and every dark one differs from it (the dark
// scheme reached that window, so the comparison could have failed).
void verifyLightKept(const SchemeImages &images);

} // namespace tallowin
