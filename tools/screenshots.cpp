// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows every window of both programs on a real X display and saves what the display
// shows of each, so that anyone can look at the programs as a player sees them.
// Run through scripts/screenshots, which starts the X server.
//   screenshots <folder> [language]     (a shipped language such as de or pt_BR; English when left out)
//   screenshots --compare <kept> <new>  names each picture under <kept> whose pixels differ
//                                       from the one of the same name under <new>, or that
//                                       only one of the two has; exits 1 if there is any
//   screenshots --qt-version            the version of Qt it runs with
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/core/Timer.h"
#include "common/core/Translations.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/QtPlatform.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "drill/windows/QuestionArea.h"
#include "drill/windows/RadioGroup.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>

using namespace tallowin;

namespace {

QString outputFolder;

// One part of a window that a help page names: where it is, in the window's
// coordinates, and which edge of the picture its number stands beside.
struct Part
{
    QRect place;
    Qt::Edge edge;
};

// Where a control is in its window, however deep it sits.
QRect placeOf(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

QRect placeOf(std::initializer_list<const QWidget *> controls)
{
    QRect all;
    for (const QWidget *control : controls)
        all |= placeOf(control);
    return all;
}

Part beside(const QRect &place, Qt::Edge edge)
{
    return Part {place, edge};
}

// Beside the edge of the window nearer to the part, left or right.
Part beside(const QRect &place, int windowWidth)
{
    return Part {place, place.center().x() < windowWidth / 2 ? Qt::LeftEdge : Qt::RightEdge};
}

QRect menuPlace(QMenuBar *bar, QMenu *menu)
{
    return bar->actionGeometry(menu->menuAction()).translated(bar->mapTo(bar->window(), QPoint(0, 0)));
}

// A copy of the picture with a margin all round, in which each part gets a numbered
// circle, level with it and joined to its edge by a short line, so that no number
// covers the window. Numbers beside one edge that would touch are moved apart.
QImage withCallouts(const QImage &shot, const QList<Part> &parts)
{
    constexpr int margin = 36;
    constexpr int diameter = 26;
    constexpr int gap = 3; // between a line's end and its part, which it must not touch
    const QColor ink(0x1a, 0x1a, 0x6e); // navy: over 12:1 against the white figure and ring
    QImage picture(shot.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(margin, margin, shot);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    QList<QRect> taken;
    for (int i = 0; i < parts.size(); ++i) {
        const QRect place = parts[i].place.translated(margin, margin);
        QPoint centre;
        QPoint joint; // where the line ends, just short of the part
        QPoint step; // how a circle moves to make room for another
        switch (parts[i].edge) {
        case Qt::LeftEdge:
            centre = QPoint(margin / 2, place.center().y());
            joint = QPoint(place.left() - gap, place.center().y());
            step = QPoint(0, diameter + 2);
            break;
        case Qt::RightEdge:
            centre = QPoint(picture.width() - margin / 2, place.center().y());
            joint = QPoint(place.right() + gap, place.center().y());
            step = QPoint(0, diameter + 2);
            break;
        case Qt::TopEdge:
            centre = QPoint(place.center().x(), margin / 2);
            joint = QPoint(place.center().x(), place.top() - gap);
            step = QPoint(diameter + 2, 0);
            break;
        case Qt::BottomEdge:
            centre = QPoint(place.center().x(), picture.height() - margin / 2);
            joint = QPoint(place.center().x(), place.bottom() + gap);
            step = QPoint(diameter + 2, 0);
            break;
        }
        QRect circle(centre - QPoint(diameter / 2, diameter / 2), QSize(diameter, diameter));
        const auto crowded = [&] {
            return std::any_of(
                taken.begin(), taken.end(), [&](const QRect &other) { return other.intersects(circle); });
        };
        while (crowded())
            circle.translate(step);
        taken.append(circle.adjusted(-1, -1, 1, 1));
        const QPoint from = circle.center();
        // The line in white under the navy, so that it shows on dark parts too.
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, joint);
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, joint);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(ink);
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
    }
    painter.end();
    return picture;
}

void save(QWidget *window, const QString &name, const QList<Part> &parts = {})
{
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", qPrintable(name));
    QTest::qWait(150);
    const QRect frame = window->frameGeometry();
    const QImage shot
        = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    const auto write = [](const QImage &picture, const QString &fileName) {
        const QString file = QDir(outputFolder).filePath(fileName + QLatin1String(".png"));
        if (picture.save(file))
            qInfo("%s", qPrintable(file));
        else
            qWarning("could not save %s", qPrintable(file));
    };
    write(shot, name);
    if (!parts.isEmpty()) {
        // The parts are placed in the window's own coordinates; a frame drawn round it
        // by a window manager moves them.
        const QPoint inside = window->geometry().topLeft() - frame.topLeft();
        QList<Part> moved = parts;
        for (Part &part : moved)
            part.place.translate(inside);
        write(withCallouts(shot, moved), name + QLatin1String("-parts"));
    }
}

// The windows a player opens from another, named for the pictures, and the parts of
// those that the help names.
QString pictureName(const QString &prefix, const QDialog *window)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("drill-TForm2"), QStringLiteral("drill-options")},
        {QStringLiteral("drill-TForm3"), QStringLiteral("drill-info")},
        {QStringLiteral("game-TForm1"), QStringLiteral("game-table")},
        {QStringLiteral("game-TForm3"), QStringLiteral("game-about")},
        {QStringLiteral("game-TForm4"), QStringLiteral("game-win")},
    };
    const QString key = prefix + QLatin1Char('-') + window->objectName();
    return names.value(key, key.toLower());
}

QList<Part> partsOf(const QDialog *window)
{
    if (const auto *options = qobject_cast<const drill::TForm2 *>(window)) {
        const int width = options->width();
        return {
            beside(placeOf({options->CheckBox1, options->CheckBox2, options->CheckBox3, options->CheckBox4}),
                Qt::LeftEdge),
            beside(placeOf(options->CheckBox6), Qt::LeftEdge),
            beside(placeOf(options->CheckBox5), Qt::LeftEdge),
            beside(placeOf({options->Edit1, options->Label1}), Qt::RightEdge),
            beside(placeOf(options->CheckBox7), Qt::LeftEdge),
            beside(placeOf(options->Button1), width),
            beside(placeOf(options->Button2), width),
        };
    }
    return {};
}

// The real desktop, except that modal windows and messages are shown, photographed,
// acted on by the next scripted step and closed, instead of waiting for a player.
class ScreenshotPlatform final : public Platform
{
public:
    explicit ScreenshotPlatform(QString title) : m_real(std::move(title)) { }

    QString title() const override { return m_real.title(); }
    void message(QWidget *owner, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, owner);
        box.show();
        ++m_messages;
        save(&box,
            m_prefix + QLatin1String("-message")
                + (m_messages > 1 ? QString::number(m_messages) : QString()));
    }
    void beep() override { }
    bool openWithDesktop(QWidget *, const QString &) override { return true; }
    bool fileExists(const QString &path) const override { return m_real.fileExists(path); }
    QString currentFolder() const override { return m_real.currentFolder(); }
    qint64 msecsSinceEpoch() const override { return 20261215; }
    int showModal(QDialog *window) override
    {
        window->show();
        save(window, pictureName(m_prefix, window), partsOf(window));
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            step(window);
        }
        if (window->isVisible())
            window->close();
        return window->result();
    }
    Timer *createTimer(QObject *parent) override { return new Timer(Timer::Clock::Manual, parent); }

    std::deque<std::function<void(QDialog *)>> steps;
    QString m_prefix;

private:
    QtPlatform m_real;
    int m_messages = 0;
};

void drillWindows(const SettingsPaths &paths)
{
    ScreenshotPlatform platform(QStringLiteral("Tallowin"));
    platform.m_prefix = QStringLiteral("drill");
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, paths});
    form.show();
    const char *kinds[] = {"addition", "subtraction", "multiplication", "division"};
    for (int kind = 0; kind < 4; ++kind) {
        form.Settings.OpCount = 1;
        form.Settings.Ops[0] = quint8(kind);
        form.NextQuestion();
        QList<Part> parts;
        if (kind == 0) {
            const int width = form.width();
            parts = {
                beside(placeOf(form.Button5), Qt::LeftEdge),
                beside(placeOf(form.Panel1).adjusted(0, placeOf(form.Button5).height(), 0, 0), Qt::LeftEdge),
                beside(placeOf(form.StaticText1), Qt::RightEdge),
                beside(placeOf({form.Label4, form.Label7, form.Label6, form.Label10}), Qt::LeftEdge),
                beside(placeOf({form.Label12, form.Label13}), Qt::LeftEdge),
                beside(placeOf(form.Button1), width),
                beside(placeOf(form.Button3), width),
                beside(placeOf(form.Button4), width),
                beside(placeOf(form.Button2), width),
            };
        }
        save(&form, QStringLiteral("drill-%1").arg(QLatin1String(kinds[kind])), parts);
    }
    form.hide();

    // A player who chose answers from four choices, as the program starts for them.
    drill::DrillSettings choosing;
    choosing.MultipleChoice = true;
    drill::SaveSettings(choosing, paths);
    drill::TForm1 chooser(ProgramContext {platform, random, paths});
    chooser.show();
    save(&chooser, QStringLiteral("drill-choices"),
        {
            beside(
                placeOf(chooser.Panel1).adjusted(0, placeOf(chooser.Button5).height(), 0, 0), Qt::LeftEdge),
            beside(placeOf(chooser.RadioGroup1), Qt::RightEdge),
            beside(placeOf(chooser.Button1), Qt::RightEdge),
        });
    chooser.RadioGroup1->setItemIndex(chooser.RadioGroup1->items().indexOf(chooser.answer()) == 0 ? 1 : 0);
    chooser.Button1->click(); // a wrong answer shows the right one
    chooser.Button3->click(); // Options
    chooser.Button4->click(); // Info
}

// A cell of the table's body whose text is (or is not) a hidden one, as near as can be
// to the given edge, so that the line to its number crosses no other cell.
QRect cellNear(const game::TableGrid *grid, bool hidden, Qt::Edge edge)
{
    const int columns = grid->columnCount();
    const int rows = grid->rowCount();
    QRect found;
    int best = -1;
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < columns; ++c) {
            if ((grid->cellText(c, r) == QLatin1String("?")) != hidden)
                continue;
            const int nearness = edge == Qt::RightEdge ? c * rows - r : r * columns - c;
            if (nearness > best) {
                best = nearness;
                found = grid->cellRect(c, r).translated(placeOf(grid).topLeft());
            }
        }
    }
    return found;
}

void tableGame(const SettingsPaths &paths)
{
    ScreenshotPlatform platform(QStringLiteral("Tallowin game"));
    platform.m_prefix = QStringLiteral("game");
    Random random;
    ProgramContext context {platform, random, paths};
    game::GameProgram program(context);
    program.show();
    game::TForm2 *settings = program.windows().Form2;
    const int settingsWidth = settings->width();
    save(settings, QStringLiteral("game-settings"),
        {
            beside(menuPlace(settings->MainMenu1, settings->Game1), Qt::LeftEdge),
            beside(placeOf({settings->Label1, settings->Panel1}), Qt::LeftEdge),
            beside(placeOf({settings->Label2, settings->Panel2}), Qt::LeftEdge),
            beside(placeOf({settings->Label4, settings->ComboBox1}), Qt::LeftEdge),
            beside(placeOf(settings->CheckBox1), Qt::LeftEdge),
            beside(placeOf(settings->CheckBox2), Qt::LeftEdge),
            beside(placeOf({settings->Edit1, settings->Label3}), Qt::RightEdge),
            beside(placeOf(settings->Button1), settingsWidth),
            beside(placeOf(settings->Button2), settingsWidth),
        });
    settings->About1->trigger();
    for (int i = 0; i < 10; ++i) {
        settings->TopBoxes[size_t(i)]->setChecked(i < 4);
        settings->LeftBoxes[size_t(i)]->setChecked(i < 4);
    }
    platform.steps.push_back([&](QDialog *window) {
        auto *table = static_cast<game::TForm1 *>(window);
        // Uncover every cell but the last few, then make one wrong choice.
        while (table->pool().size() > 3) {
            for (int c = 1; c <= table->Game.TopChosen[0]; ++c)
                for (int r = 1; r <= table->Game.LeftChosen[0]; ++r)
                    if (table->pool().size() > 3 && table->StringGrid1->cellText(c, r) == QLatin1String("?")
                        && table->Game.Values[size_t(c - 1)][size_t(r - 1)] == table->Game.Target)
                        table->StringGrid1SelectCell(c, r);
        }
        const game::TableGrid *grid = table->StringGrid1;
        const QPoint gridAt = placeOf(grid).topLeft();
        const QRect topNumbers
            = grid->cellRect(1, 0).united(grid->cellRect(grid->columnCount() - 1, 0)).translated(gridAt);
        const QRect leftNumbers
            = grid->cellRect(0, 1).united(grid->cellRect(0, grid->rowCount() - 1)).translated(gridAt);
        save(table, QStringLiteral("game-table-played"),
            {
                beside(menuPlace(table->MainMenu1, table->G1), Qt::LeftEdge),
                beside(placeOf({table->Label2, table->Label1}), Qt::RightEdge),
                beside(grid->cellRect(0, 0).translated(gridAt), Qt::LeftEdge),
                beside(topNumbers, Qt::RightEdge),
                beside(leftNumbers, Qt::LeftEdge),
                beside(cellNear(grid, true, Qt::RightEdge), Qt::RightEdge),
                beside(cellNear(grid, false, Qt::BottomEdge), Qt::BottomEdge),
            });
        // Finish the game: the win dialog is photographed when it opens.
        while (!table->pool().isEmpty()) {
            for (int c = 1; c <= table->Game.TopChosen[0]; ++c)
                for (int r = 1; r <= table->Game.LeftChosen[0]; ++r)
                    if (!table->pool().isEmpty() && table->StringGrid1->cellText(c, r) == QLatin1String("?")
                        && table->Game.Values[size_t(c - 1)][size_t(r - 1)] == table->Game.Target)
                        table->StringGrid1SelectCell(c, r);
        }
    });
    platform.steps.push_back([](QDialog *window) {
        static_cast<game::TForm4 *>(window)->Button3->click(); // play with new settings
    });
    settings->Button1->click();
}

// The PNG files under a folder, by their paths inside it.
QStringList picturesIn(const QString &folder)
{
    QStringList found;
    const QDir top(QDir(folder).absolutePath());
    QDirIterator it(top.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(top.relativeFilePath(it.next()));
    found.sort();
    return found;
}

// Pictures are compared by what they show, not by their bytes: the kept ones are
// recompressed by an optimiser, which changes the file and nothing on screen.
int compare(const QString &kept, const QString &made)
{
    const QStringList keptNames = picturesIn(kept);
    const QStringList madeNames = picturesIn(made);
    int stale = 0;
    for (const QString &name : madeNames) {
        if (!keptNames.contains(name)) {
            qInfo("missing: %s is made but not kept", qPrintable(name));
            ++stale;
            continue;
        }
        const QImage old = QImage(QDir(kept).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage now = QImage(QDir(made).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (old.isNull() || old != now) {
            qInfo("stale: %s (kept %dx%d, made %dx%d)", qPrintable(name), old.width(), old.height(),
                now.width(), now.height());
            ++stale;
        }
    }
    for (const QString &name : keptNames) {
        if (!madeNames.contains(name)) {
            qInfo("left over: %s is kept but no longer made", qPrintable(name));
            ++stale;
        }
    }
    qInfo("%lld pictures compared, %d differ", qlonglong(madeNames.size()), stale);
    return stale == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--qt-version") == 0) {
        std::printf("%s\n", qVersion());
        return 0;
    }
    if (argc == 4 && qstrcmp(argv[1], "--compare") == 0) {
        QCoreApplication app(argc, argv);
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    // The colours the programs start with, also on a dark desktop.
    keepLightColours();
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2 && argc != 3)
        return 2;
    outputFolder = QString::fromLocal8Bit(argv[1]);
    Translations translations;
    if (argc == 3 && !translations.use(QString::fromLocal8Bit(argv[2]))) {
        qWarning("no translation for %s", argv[2]);
        return 2;
    }
    QDir().mkpath(outputFolder);
    QTemporaryDir settingsFolder;
    const SettingsPaths paths {settingsFolder.filePath(QStringLiteral("Tallowin.reg")), {}};
    drillWindows(paths);
    // The table game draws with the programs' style; the drill with Qt's own.
    useAppStyle();
    tableGame(paths);
    return 0;
}
