// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>

namespace tallowin {

namespace {

const QString programFilePrefix = QStringLiteral("tallowin_");
const QString qtFilePrefix = QStringLiteral("qtbase_");
const QString fileSuffix = QStringLiteral(".qm");
// English's file: only the singular and plural of the texts that hold a count.
const QString englishPlurals = QStringLiteral("en");

QString qmPath(const QString &folder, const QString &prefix, const QString &language)
{
    return folder + QLatin1Char('/') + prefix + language + fileSuffix;
}

// "de-AT", "de_AT.UTF-8" and "de_AT@euro" all name de_AT.
QString localeName(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // By hand, not by a regular expression: that would load and start the expression
    // engine at every start for this one search.
    const auto end = std::find_if(
        name.cbegin(), name.cend(), [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); });
    return name.left(end - name.cbegin());
}

QString languagePart(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

} // namespace

Translations::Translations(const QString &folder) : m_folder(folder) { }

Translations::~Translations()
{
    unload();
}

QString Translations::installedFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/../" TALLOWIN_TRANSLATIONS_DIR);
}

QString Translations::firstShipped(
    const QStringList &uiLanguages, const std::function<bool(const QString &)> &shipped)
{
    for (const QString &wanted : uiLanguages) {
        const QString name = localeName(wanted);
        const QString language = languagePart(name);
        // English is the code's own texts; a player who puts it first reads those.
        if (language == QLatin1String("en") || language == QLatin1String("C")
            || language == QLatin1String("POSIX"))
            return {};
        // A country's form that is not shipped falls back to the language alone (de_AT
        // reads de), and the language alone means its usual country's form ("pt" is
        // pt_BR), so pt_PT reads pt_BR as "pt" does, whatever else is asked for. Not across
        // scripts, though: Chinese of Taiwan, written in traditional characters, is not
        // given the simplified ones of China.
        const QLocale asked(name);
        const QLocale usual(language);
        QStringList candidates {name, asked.name(), language};
        if (usual.script() == asked.script())
            candidates << usual.name();
        for (const QString &candidate : std::as_const(candidates)) {
            if (!candidate.isEmpty() && shipped(candidate))
                return candidate;
        }
    }
    return {};
}

QString Translations::chooseLanguage(const QStringList &uiLanguages, const QString &folder)
{
    return firstShipped(uiLanguages, [&](const QString &language) {
        return QFileInfo::exists(qmPath(folder, programFilePrefix, language));
    });
}

QString Translations::useLanguageOf(const QStringList &uiLanguages)
{
    use(chooseLanguage(uiLanguages, m_folder));
    return m_language;
}

bool Translations::use(const QString &language)
{
    unload();
    if (language.isEmpty()) {
        // The code's texts are English, written once for any count ("%n second(s)").
        if (m_program.load(qmPath(m_folder, programFilePrefix, englishPlurals)))
            QCoreApplication::installTranslator(&m_program);
        return true;
    }
    if (!m_program.load(qmPath(m_folder, programFilePrefix, language)))
        return false;
    QCoreApplication::installTranslator(&m_program);
    m_language = language;
    // Qt's own texts, where the system has them: the standard buttons of a message box.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &candidate : {language, languagePart(language)}) {
        if (m_qt.load(qmPath(qtFolder, qtFilePrefix, candidate))) {
            QCoreApplication::installTranslator(&m_qt);
            break;
        }
    }
    return true;
}

void Translations::unload()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    m_language.clear();
}

} // namespace tallowin
