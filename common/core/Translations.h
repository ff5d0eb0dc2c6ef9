// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

namespace tallowin {

// The program's texts in the player's language, with Qt's own for its standard buttons
// and menus. While an object lives, the application shows the language it chose; English
// is the texts in the code, and loads only the singular and plural of texts with a count.
class Translations
{
public:
    // folder holds the compiled translations, tallowin_<language>.qm.
    explicit Translations(const QString &folder = installedFolder());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Beside the program: <program folder>/../share/tallowin/translations, where an
    // install puts the files and where the build tree has them too.
    static QString installedFolder();

    // The shipped language ("de", "pt_BR") for a player who reads uiLanguages, most
    // wanted first; empty for English: English comes first, or nothing asked for is shipped.
    static QString chooseLanguage(const QStringList &uiLanguages, const QString &folder);

    // The same choice for anything else shipped per language (the help): the first
    // language of uiLanguages, or its plain form, or the plain form's usual country in
    // the same script (pt_PT: pt, then pt_BR), for which shipped() holds.
    static QString firstShipped(
        const QStringList &uiLanguages, const std::function<bool(const QString &)> &shipped);

    // Shows the language chosen from uiLanguages (the desktop's by default); returns it.
    QString useLanguageOf(const QStringList &uiLanguages);

    // Shows language, a shipped one, or English when it is empty; false when it is not shipped.
    bool use(const QString &language);

    QString language() const { return m_language; }

private:
    void unload();

    QString m_folder;
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace tallowin
