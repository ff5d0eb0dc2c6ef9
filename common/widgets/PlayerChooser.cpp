// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/PlayerChooser.h"

#include "common/core/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tallowin {

namespace {

constexpr int buttonFontPixels = 24;
constexpr int buttonHeight = 56;
constexpr int buttonWidth = 280;
// More names than this scroll, so that the window fits a small screen.
constexpr int namesShownAtOnce = 7;

} // namespace

PlayerChooser::PlayerChooser(const QList<Player> &players, QWidget *parent)
    : QDialog(parent), m_players(players)
{
    setObjectName(QStringLiteral("PlayerChooser"));
    //: Title and question of the small window that opens each game when the account has players
    const QString question = QCoreApplication::translate("tallowin::PlayerChooser", "Who is playing?");
    setWindowTitle(question);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(question, this);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(buttonFontPixels);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    List = new QScrollArea(this);
    List->setObjectName(QStringLiteral("PlayerList"));
    List->setFrameShape(QFrame::NoFrame);
    List->setWidgetResizable(true);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setFocusPolicy(Qt::NoFocus);
    auto *names = new QWidget(List);
    auto *column = new QVBoxLayout(names);
    column->setContentsMargins(0, 0, 0, 0);
    for (const Player &player : players) {
        // A name is shown as it was typed: an ampersand in it is not a shortcut.
        QString caption = player.name;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *button = new QPushButton(caption, names);
        button->setObjectName(QStringLiteral("PlayerButton%1").arg(Buttons.size() + 1));
        button->setAccessibleName(player.name);
        QFont font = button->font();
        font.setPixelSize(buttonFontPixels);
        button->setFont(font);
        button->setMinimumSize(buttonWidth, buttonHeight);
        button->setAutoDefault(true);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, player] {
            m_chosen = player;
            accept();
        });
        column->addWidget(button);
        Buttons << button;
    }
    List->setWidget(names);
    const int shown = std::min<int>(int(Buttons.size()), namesShownAtOnce);
    List->setMinimumHeight(shown * buttonHeight + std::max(0, shown - 1) * column->spacing());
    List->setMinimumWidth(names->sizeHint().width()
        + (Buttons.size() > namesShownAtOnce ? List->verticalScrollBar()->sizeHint().width() : 0));
    layout->addWidget(List, 1);
    if (!Buttons.isEmpty()) {
        Buttons.first()->setDefault(true);
        Buttons.first()->setFocus();
    }
}

bool PlayerChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    if (event->type() == QEvent::FocusIn) {
        if (auto *button = qobject_cast<QPushButton *>(watched))
            List->ensureWidgetVisible(button);
    }
    return QDialog::eventFilter(watched, event);
}

void PlayerChooser::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event->key()))
        QDialog::keyPressEvent(event);
}

bool PlayerChooser::handleKey(int key)
{
    if (Buttons.isEmpty())
        return false;
    // The button with the focus, or the one the keys last moved to.
    const qsizetype focused = Buttons.indexOf(qobject_cast<QPushButton *>(focusWidget()));
    if (focused >= 0)
        m_current = focused;
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    if (step != 0) {
        // The list runs round, so that no key leads nowhere.
        m_current = (m_current + step + Buttons.size()) % Buttons.size();
        Buttons.at(m_current)->setFocus(Qt::TabFocusReason);
        Buttons.at(m_current)->setDefault(true);
        List->ensureWidgetVisible(Buttons.at(m_current));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Buttons.at(m_current)->click();
        return true;
    }
    return false;
}

std::optional<Player> choosePlayer(Platform &platform, const SettingsPaths &paths)
{
    const QList<Player> players = Players(paths).list();
    if (players.isEmpty())
        return Player {};
    PlayerChooser chooser(players);
    platform.showModal(&chooser);
    return chooser.chosen();
}

QString lockedText()
{
    //: Tooltip and screen reader description of a setting a school or parent fixed
    return QCoreApplication::translate("tallowin::PlayerChooser", "Set by the administrator");
}

void showLocked(QWidget *control)
{
    control->setEnabled(false);
    control->setToolTip(lockedText());
    control->setAccessibleDescription(lockedText());
}

} // namespace tallowin
