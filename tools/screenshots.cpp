// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows every window of both programs on a real X display and saves what the display
// shows of each, so that anyone can look at the programs as a player sees them.
// Run through scripts/screenshots, which starts the X server.
//   screenshots <folder> [language]     (a shipped language such as de or pt_BR; English when left out)
#include "AppStyle.h"
#include "DrillWindow.h"
#include "GameProgram.h"
#include "ProgramContext.h"
#include "QtPlatform.h"
#include "RadioGroup.h"
#include "Random.h"
#include "SettingsStorage.h"
#include "SettingsWindow.h"
#include "TableGrid.h"
#include "TableWindow.h"
#include "Timer.h"
#include "Translations.h"
#include "WinDialog.h"
#include "WrapButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>

using namespace tallowin;

namespace {

QString outputFolder;

void save(QWidget *window, const QString &name)
{
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", qPrintable(name));
    QTest::qWait(150);
    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString file = QDir(outputFolder).filePath(name + QLatin1String(".png"));
    if (shot.save(file))
        qInfo("%s", qPrintable(file));
    else
        qWarning("could not save %s", qPrintable(file));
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
        save(&box, QStringLiteral("%1-message-%2").arg(m_prefix).arg(++m_messages));
    }
    void beep() override { }
    bool openWithDesktop(QWidget *, const QString &) override { return true; }
    bool fileExists(const QString &path) const override { return m_real.fileExists(path); }
    QString currentFolder() const override { return m_real.currentFolder(); }
    qint64 msecsSinceEpoch() const override { return 20261215; }
    int showModal(QDialog *window) override
    {
        window->show();
        save(window, m_prefix + QLatin1Char('-') + window->objectName().toLower());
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
        save(&form, QStringLiteral("drill-%1").arg(QLatin1String(kinds[kind])));
    }
    form.hide();

    // A player who chose answers from four choices, as the program starts for them.
    drill::DrillSettings choosing;
    choosing.MultipleChoice = true;
    drill::SaveSettings(choosing, paths);
    drill::TForm1 chooser(ProgramContext {platform, random, paths});
    chooser.show();
    save(&chooser, QStringLiteral("drill-choices"));
    chooser.RadioGroup1->setItemIndex(
        chooser.RadioGroup1->items().indexOf(chooser.Questions.Answer) == 0 ? 1 : 0);
    chooser.Button1->click(); // a wrong answer shows the right one
    chooser.Button3->click(); // Options
    chooser.Button4->click(); // Info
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
    save(settings, QStringLiteral("game-settings"));
    settings->About1->trigger();
    for (int i = 0; i < 10; ++i) {
        settings->TopBoxes[size_t(i)]->setChecked(i < 4);
        settings->LeftBoxes[size_t(i)]->setChecked(i < 4);
    }
    platform.steps.push_back([&](QDialog *window) {
        auto *table = static_cast<game::TForm1 *>(window);
        // Uncover every cell but the last few, then make one wrong choice.
        while (table->Game.Pool.size() > 3) {
            for (int c = 1; c <= table->Game.TopChosen[0]; ++c)
                for (int r = 1; r <= table->Game.LeftChosen[0]; ++r)
                    if (table->Game.Pool.size() > 3
                        && table->StringGrid1->cellText(c, r) == QLatin1String("?")
                        && table->Game.Values[size_t(c - 1)][size_t(r - 1)] == table->Game.Target)
                        table->StringGrid1SelectCell(c, r);
        }
        save(table, QStringLiteral("game-table-played"));
        // Finish the game: the win dialog is photographed when it opens.
        while (!table->Game.Pool.isEmpty()) {
            for (int c = 1; c <= table->Game.TopChosen[0]; ++c)
                for (int r = 1; r <= table->Game.LeftChosen[0]; ++r)
                    if (!table->Game.Pool.isEmpty()
                        && table->StringGrid1->cellText(c, r) == QLatin1String("?")
                        && table->Game.Values[size_t(c - 1)][size_t(r - 1)] == table->Game.Target)
                        table->StringGrid1SelectCell(c, r);
        }
    });
    platform.steps.push_back([](QDialog *window) {
        static_cast<game::TForm4 *>(window)->Button3->click(); // play with new settings
    });
    settings->Button1->click();
}

} // namespace

int main(int argc, char *argv[])
{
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
    tableGame(paths);
    return 0;
}
