// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "GameFixture.h"
#include "common/core/Translations.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/CaptionFit.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/HelpLauncher.h"
#include "drill/rules/DrillSettings.h"
#include "drill/rules/SpokenText.h"
#include "drill/windows/InfoWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "tablegame/windows/GameWindows.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <functional>
#include <utility>

using namespace tallowin;

namespace {

const QString qmFolder = QStringLiteral(TALLOWIN_QM_FOLDER);
const QStringList shippedLanguages = QStringLiteral(TALLOWIN_LANGUAGES).split(QLatin1Char(','));

// Names that read the same in every language.
const QStringList untranslatedNames {QStringLiteral("Tallowin"), QStringLiteral("Tallowin game 1.0"),
    QStringLiteral("Tallowin 1.0"), QStringLiteral("\u00a9 2026 Zorvane")};

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    return text.split(notLetters, Qt::SkipEmptyParts);
}

// The words of what a language's .ts file keeps as it is in English ("OK", "Info",
// "Total"): a text made of those reads rightly in that language too.
QSet<QString> keptAsEnglish(const QString &language)
{
    QFile file(QStringLiteral(TALLOWIN_TS_FOLDER "/tallowin_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")
            && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
            for (const QString &word : wordsOf(source))
                kept.insert(word);
        }
    }
    return kept;
}

// Every translated text of a language's .ts file, each form of a count's text apart.
QStringList translatedTexts(const QString &language)
{
    QFile file(QStringLiteral(TALLOWIN_TS_FOLDER "/tallowin_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("numerusform")
            || (xml.name() == QLatin1String("translation") && xml.attributes().isEmpty()
                && xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()))
            texts << (xml.name() == QLatin1String("numerusform") ? xml.readElementText()
                                                                 : xml.text().toString());
    }
    return texts;
}

// Words, as against figures and signs, which read the same in every language; "x" is
// the multiplication sign.
bool hasWords(const QString &text)
{
    return text != QLatin1String("x")
        && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// One control of a window as the player meets it, measured while the window is up.
struct Control
{
    QRect place; // in its parent
    QSize parentSize;
    QString parent; // its parent's place in the window
    QStringList texts; // what it shows and what a screen reader says of it
    QString captionProblem; // why its caption does not fit it; empty when it does
    QString fontProblem; // why its caption is not drawn as it was measured; empty when it is
    bool sizedByCaption = false; // a label that takes its caption's width, a check box that grows
    QRect captionPlace; // where a one-line caption is painted, in its parent; empty for others
};

QString captionProblem(QWidget *widget);
QString fontProblem(QWidget *widget);
QRect captionPlace(QWidget *widget);

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            const QObject *parent = w->parent();
            const qsizetype index = parent ? parent->children().indexOf(const_cast<QWidget *>(w)) : 0;
            name = QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(index);
        }
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

QStringList textsOf(QWidget *widget)
{
    QStringList texts;
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts << label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts << button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        texts << group->title();
    else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        for (QAction *menuAction : bar->actions()) {
            texts << menuAction->text();
            if (QMenu *menu = menuAction->menu()) {
                for (QAction *item : menu->actions())
                    texts << item->text();
            }
        }
    }
    texts << widget->accessibleName() << widget->accessibleDescription();
    texts.removeAll(QString());
    return texts;
}

// Every control the player can see, by its place in the window.
QMap<QString, Control> controlsOf(QWidget *window)
{
    QMap<QString, Control> controls;
    Control whole;
    whole.place = QRect(QPoint(), window->size());
    whole.texts = QStringList {window->windowTitle()} + textsOf(window);
    controls.insert(QString(), whole);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        Control control;
        control.place = widget->geometry();
        control.parentSize = widget->parentWidget()->size();
        control.parent = pathOf(widget->parentWidget(), window);
        control.texts = textsOf(widget);
        control.captionProblem = captionProblem(widget);
        control.fontProblem = fontProblem(widget);
        control.sizedByCaption = qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget);
        control.captionPlace = captionPlace(widget);
        controls.insert(pathOf(widget, window), control);
    }
    return controls;
}

QString captionProblem(QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const auto tooWide = [&](const QString &text, int room) {
        const int needed = metrics.horizontalAdvance(text);
        return needed > room
            ? QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(room)
            : QString();
    };
    const auto wrapped = [&](const QString &text, const QRect &room) {
        const QRect needed = metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text);
        return needed.width() > room.width() || needed.height() > room.height()
            ? QStringLiteral("\"%1\" wraps to %2 x %3, has %4 x %5")
                  .arg(text)
                  .arg(needed.width())
                  .arg(needed.height())
                  .arg(room.width())
                  .arg(room.height())
            : QString();
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap())
            return wrapped(label->text(), label->contentsRect());
        return tooWide(label->text(), label->contentsRect().width());
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        room.setRight(box->rect().right());
        if (qobject_cast<game::WrapCheckBox *>(box))
            return wrapped(box->text(), room);
        return tooWide(box->text(), room.width());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (qobject_cast<game::WrapButton *>(button))
            return wrapped(button->text(), button->rect().adjusted(2, 2, -2, -2));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return tooWide(button->text(), room.width());
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return tooWide(group->title(), group->contentsRect().width());
    return {};
}

// The part of a one-line label or check box that its caption paints. The control itself
// may reach under its neighbour, as a check box does under the box beside it; its
// caption must not.
QRect captionPlace(QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return {};
        const QSize needed(metrics.horizontalAdvance(label->text()), metrics.height());
        return QStyle::alignedRect(
            label->layoutDirection(), label->alignment(), needed, label->contentsRect())
            .translated(label->pos());
    }
    auto *box = qobject_cast<QCheckBox *>(widget);
    if (!box || box->text().isEmpty() || qobject_cast<game::WrapCheckBox *>(box))
        return {};
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return QRect(room.left(), room.top(), metrics.horizontalAdvance(box->text()), room.height())
        .translated(box->pos());
}

// The fonts the package brings for the designed captions: Liberation Serif stands in for
// Times New Roman and has no Chinese letters, which fontconfig then takes from WenQuanYi
// Micro Hei, the Chinese font the package recommends; no other font may draw a caption.
bool packagedCaptionFont(const QString &family, const QString &text)
{
    static const QRegularExpression chinese(QStringLiteral("\\p{Han}"));
    return family == QLatin1String("Liberation Serif")
        || (family == QLatin1String("WenQuanYi Micro Hei") && text.contains(chinese));
}

// Which fonts draw what a control shows. A letter that no font has shows as an empty box;
// a letter that the designed font lacks comes from a fallback, which must be a font the
// package brings, or the caption measured here is not the one a player's desktop draws.
QString fontProblem(QWidget *widget)
{
    QStringList shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown << label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown << button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        shown << group->title();
    else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        for (QAction *menuAction : bar->actions()) {
            shown << menuAction->text();
            if (QMenu *menu = menuAction->menu()) {
                for (QAction *item : menu->actions())
                    shown << item->text();
            }
        }
    }
    const bool designed = widget->font().family() == QLatin1String("Times New Roman");
    for (QString text : std::as_const(shown)) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (text.trimmed().isEmpty())
            continue;
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            if (run.glyphIndexes().contains(0))
                return QStringLiteral("\"%1\" has letters that %2 cannot show").arg(text, family);
            if (designed && !packagedCaptionFont(family, text))
                return QStringLiteral("\"%1\" is drawn in %2, which the package does not bring")
                    .arg(text, family);
        }
    }
    return {};
}

// Calls visit with every window of both programs as the player first sees it.
void forEachWindow(const std::function<void(const QString &, QWidget *)> &visit)
{
    {
        game::GameFixture fixture(20261215);
        const game::GameWindows &windows = fixture.program->windows();
        fixture.program->show();
        visit(QStringLiteral("game settings"), windows.Form2);
        // The narrowest table leaves the least room beside "Find".
        fixture.configure(game::TableSetup {{1, 2, 3}, {1, 2, 3}, true, false, 5});
        fixture.playTable([&](game::TForm1 *table) { visit(QStringLiteral("game table"), table); });
        windows.Form4->show();
        visit(QStringLiteral("game win dialog"), windows.Form4);
        windows.Form4->hide();
        windows.Form3->show();
        visit(QStringLiteral("game info"), windows.Form3);
        windows.Form3->hide();
    }
    for (const bool multipleChoice : {false, true}) {
        // The time limit on, so that the countdown shows too.
        const QByteArray stored = QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n")
            + "\"multc\"=dword:0000000" + (multipleChoice ? "1" : "0") + "\n\"tlimited\"=dword:00000001\n";
        drill::DrillFixture fixture(stored);
        visit(multipleChoice ? QStringLiteral("drill choices") : QStringLiteral("drill typed"),
            fixture.form.get());
        if (multipleChoice)
            continue;
        drill::DrillSettings settings;
        drill::TForm2 options(settings, fixture.platform, fixture.form.get());
        options.show();
        visit(QStringLiteral("drill options"), &options);
        drill::TForm3 info(fixture.form.get());
        info.show();
        visit(QStringLiteral("drill info"), &info);
    }
}

using Snapshot = QMap<QString, QMap<QString, Control>>;

Snapshot snapshot()
{
    Snapshot windows;
    forEachWindow([&](const QString &name, QWidget *window) { windows.insert(name, controlsOf(window)); });
    return windows;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chooseLanguage_data();
    void chooseLanguage();
    void usualFormKeepsTheScript();
    void shippedLanguageLoads_data();
    void shippedLanguageLoads();
    void countsTakeTheirForm_data();
    void countsTakeTheirForm();
    void punctuationSpacing_data();
    void punctuationSpacing();
    void captionFontStepsDown_data();
    void captionFontStepsDown();
    void windowsInEveryLanguage_data();
    void windowsInEveryLanguage();
};

void TstTranslations::initTestCase()
{
    // The style the table game starts with, which keeps its menu bar one height in every
    // language.
    useAppStyle();
}

void TstTranslations::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen"); // empty: English, the code's own texts

    QTest::newRow("C") << QStringList {"C"} << "";
    QTest::newRow("none asked") << QStringList {} << "";
    QTest::newRow("English first") << QStringList {"en", "en-Latn-US", "en-US", "de", "de-DE"} << "";
    QTest::newRow("British English") << QStringList {"en-GB", "fr"} << "";
    QTest::newRow("German as Qt lists it") << QStringList {"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList {"de-AT", "de-Latn-AT"} << "de";
    QTest::newRow("locale form") << QStringList {"fr_CA.UTF-8"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList {"es-MX"} << "es";
    QTest::newRow("Brazilian Portuguese") << QStringList {"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("Portuguese alone") << QStringList {"pt"} << "pt_BR";
    // Every Portuguese speaker reads Brazilian Portuguese, whatever the desktop lists after.
    QTest::newRow("Portuguese of Portugal") << QStringList {"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal, then Portuguese") << QStringList {"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal, then French") << QStringList {"pt-PT", "fr"} << "pt_BR";
    QTest::newRow("Portuguese as a locale") << QStringList {"pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("Swiss Italian") << QStringList {"it-CH"} << "it";
    QTest::newRow("Flemish") << QStringList {"nl-BE", "nl-Latn-BE"} << "nl";
    QTest::newRow("first shipped one") << QStringList {"ja", "ja-JP", "fr", "fr-FR"} << "fr";
    QTest::newRow("Polish") << QStringList {"pl-PL", "pl-Latn-PL", "pl"} << "pl";
    QTest::newRow("Russian locale form") << QStringList {"ru_RU.UTF-8"} << "ru";
    QTest::newRow("Turkish") << QStringList {"tr-TR", "tr-Latn-TR", "tr"} << "tr";
    QTest::newRow("Chinese as Qt lists it") << QStringList {"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Chinese alone") << QStringList {"zh"} << "zh_CN";
    QTest::newRow("nothing shipped") << QStringList {"ja", "ko-KR", "sv"} << "";
}

void TstTranslations::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Translations::chooseLanguage(uiLanguages, qmFolder), chosen);
}

// Guards the fallback to a language's usual country: never into another script.
void TstTranslations::usualFormKeepsTheScript()
{
    const auto simplifiedChinese = [](const QString &language) {
        return language == QLatin1String("zh_CN");
    };
    QCOMPARE(Translations::firstShipped({"zh-TW", "zh-Hant-TW"}, simplifiedChinese), QString());
    QCOMPARE(Translations::firstShipped({"zh-SG"}, simplifiedChinese), QStringLiteral("zh_CN"));
    QCOMPARE(Translations::firstShipped({"zh"}, simplifiedChinese), QStringLiteral("zh_CN"));
}

void TstTranslations::shippedLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMissing"); // the help launcher's message; empty: any but English
    const QMap<QString, QString> messages {{"de", "Datei fehlt"}, {"fr", "Fichier manquant"},
        {"es", "Falta el archivo"}, {"pt_BR", "Arquivo não encontrado"}, {"it", "File mancante"},
        {"nl", "Bestand ontbreekt"}, {"pl", "Brak pliku"}, {"ru", "Нет файла"}, {"tr", "Dosya yok"},
        {"zh_CN", "找不到文件"}};
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language << messages.value(language);
}

void TstTranslations::shippedLanguageLoads()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMissing);
    const auto helpMessage = [] {
        TestPlatform platform;
        openHelp(platform, nullptr, QStringLiteral("/nonexistent"));
        return platform.messages.value(0);
    };
    {
        Translations translations(qmFolder);
        QVERIFY(translations.use(language));
        QCOMPARE(translations.language(), language);
        if (fileMissing.isEmpty())
            QVERIFY(helpMessage() != QLatin1String("File missing"));
        else
            QCOMPARE(helpMessage(), fileMissing);
        // Qt's own buttons follow, where the system has Qt's translations.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (QFile::exists(qtFolder + QStringLiteral("/qtbase_%1.qm").arg(language.section('_', 0, 0)))
            || QFile::exists(qtFolder + QStringLiteral("/qtbase_%1.qm").arg(language)))
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }
    // Gone with the object that loaded it, and English again.
    QCOMPARE(helpMessage(), QStringLiteral("File missing"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    Translations unshipped(qmFolder);
    QVERIFY(!unshipped.use(QStringLiteral("ja")));
    QCOMPARE(helpMessage(), QStringLiteral("File missing"));
}

void TstTranslations::countsTakeTheirForm_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("English, one") << "" << 1 << "Time left: 1 second";
    QTest::newRow("English, none") << "" << 0 << "Time left: 0 seconds";
    QTest::newRow("English, many") << "" << 21 << "Time left: 21 seconds";
    QTest::newRow("German, one") << "de" << 1 << "Noch 1 Sekunde";
    QTest::newRow("German, none") << "de" << 0 << "Noch 0 Sekunden";
    // French counts nothing and one alike.
    QTest::newRow("French, none") << "fr" << 0 << "Temps restant\u00a0: 0 seconde";
    QTest::newRow("French, one") << "fr" << 1 << "Temps restant\u00a0: 1 seconde";
    QTest::newRow("French, two") << "fr" << 2 << "Temps restant\u00a0: 2 secondes";
}

// Guards the texts with a count in them: each language writes the noun in the form its
// grammar gives that count, which a test of the count against 1 gets wrong.
void TstTranslations::countsTakeTheirForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, spoken);
    Translations translations(qmFolder);
    QVERIFY(translations.use(language));
    QCOMPARE(drill::SpokenText::timeLeft(count), spoken);
}

void TstTranslations::punctuationSpacing_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Guards the spaces around punctuation: French puts a no-break space before : ! ? ; and
// inside « », so that a line never begins with the sign; no other language puts any
// space before a colon, as English's texts do.
void TstTranslations::punctuationSpacing()
{
    QFETCH(QString, language);
    // The "?" over the answer choices stands for the hidden digits: no punctuation.
    static const QRegularExpression hiddenDigits(QStringLiteral("^ *\\?+ "));
    static const QRegularExpression french(QStringLiteral("[^\u00a0][:!?;»]|«[^\u00a0]"));
    static const QRegularExpression other(QStringLiteral("\\s:"));
    const QStringList texts = translatedTexts(language);
    QVERIFY(!texts.isEmpty());
    for (QString text : texts) {
        text.remove(hiddenDigits);
        const QRegularExpressionMatch fault = (language == QLatin1String("fr") ? french : other).match(text);
        QVERIFY2(
            !fault.hasMatch(), qPrintable(QStringLiteral("\"%1\" at \"%2\"").arg(text, fault.captured())));
    }
}

void TstTranslations::captionFontStepsDown_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixels"); // the font's size afterwards

    QTest::newRow("fits: the designed font") << "Total :" << 60 << 16;
    QTest::newRow("a little too wide") << "Gesamtzahl :" << 80 << -1;
    QTest::newRow("far too wide: the smallest font, however wide")
        << "Gesamtzahl der Antworten :" << 40 << 11;
}

void TstTranslations::captionFontStepsDown()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, pixels);
    QLabel label(caption);
    const QFont designed = timesFont(16, true);
    label.setFont(designed);
    label.setGeometry(0, 0, width, 17);
    fitCaption(&label);
    if (pixels > 0) {
        QCOMPARE(label.font().pixelSize(), pixels);
        return;
    }
    // The largest font at which the caption fits, and no smaller.
    QVERIFY(label.fontMetrics().horizontalAdvance(caption) <= width);
    QFont larger = label.font();
    larger.setPixelSize(larger.pixelSize() + 1);
    QVERIFY(QFontMetrics(larger).horizontalAdvance(caption) > width);
    QCOMPARE(label.font().family(), designed.family());
    QCOMPARE(label.font().bold(), true);
}

void TstTranslations::windowsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Guards the look of every window in every language: the windows keep their designed
// sizes and places, every caption fits its control without being cut, no caption runs
// into another control, figures and signs stay as they are, and nothing reads in English
// unless the translation says so.
void TstTranslations::windowsInEveryLanguage()
{
    QFETCH(QString, language);
    const Snapshot english = snapshot();
    Translations translations(qmFolder);
    QVERIFY(translations.use(language));
    const Snapshot translated = snapshot();
    const QSet<QString> kept = language.isEmpty() ? QSet<QString>() : keptAsEnglish(language);

    QCOMPARE(translated.keys(), english.keys());
    for (auto window = translated.cbegin(); window != translated.cend(); ++window) {
        const QMap<QString, Control> &before = english.value(window.key());
        const QMap<QString, Control> &controls = window.value();
        QCOMPARE(controls.keys(), before.keys());
        for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
            const QString where = window.key() + QLatin1String(": ") + it.key();
            const Control &control = it.value();
            const Control &was = before.value(it.key());
            QVERIFY2(control.place.topLeft() == was.place.topLeft(), qPrintable(where + " moved"));
            // Only a label that takes its caption's width, or a check box that grows
            // toward the edge, may change its size; the windows never do.
            if (!control.sizedByCaption)
                QVERIFY2(control.place.size() == was.place.size(), qPrintable(where + " changed size"));
            QVERIFY2(control.captionProblem.isEmpty(), qPrintable(where + ": " + control.captionProblem));
            QVERIFY2(control.fontProblem.isEmpty(), qPrintable(where + ": " + control.fontProblem));
            if (!it.key().isEmpty() && QRect(QPoint(), was.parentSize).contains(was.place))
                QVERIFY2(QRect(QPoint(), control.parentSize).contains(control.place),
                    qPrintable(where + " reaches out of its parent"));

            QCOMPARE(control.texts.size(), was.texts.size());
            for (int i = 0; i < control.texts.size(); ++i) {
                const QString &text = control.texts[i];
                if (!hasWords(was.texts[i])) {
                    QVERIFY2(text == was.texts[i], qPrintable(where + ": figures changed to " + text));
                } else if (!language.isEmpty() && text == was.texts[i]) {
                    const QStringList words = wordsOf(text);
                    const bool keptWords = std::all_of(words.cbegin(), words.cend(),
                        [&](const QString &word) { return kept.contains(word); });
                    QVERIFY2(keptWords || untranslatedNames.contains(text),
                        qPrintable(where + " still reads in English: " + text));
                }
            }
        }
        // A caption grown wider must not run into a control, nor further into one that it
        // touched as designed (the drill's time limit box meets its seconds box).
        const auto overlap = [](const QRect &a, const QRect &b) {
            const QRect common = a.intersected(b);
            return common.isEmpty() ? 0 : common.width() * common.height();
        };
        for (auto a = controls.cbegin(); a != controls.cend(); ++a) {
            for (auto b = std::next(a); b != controls.cend(); ++b) {
                if (a.key().isEmpty() || a->parent != b->parent)
                    continue;
                const int designed = overlap(before.value(a.key()).place, before.value(b.key()).place);
                QVERIFY2(overlap(a->place, b->place) <= designed,
                    qPrintable(window.key() + ": " + a.key() + " runs into " + b.key()));
                // Nor may its caption run under a neighbour that the control already reached.
                for (const auto &[c, d] : {std::pair(a, b), std::pair(b, a)}) {
                    const QRect wasPainted = before.value(c.key()).captionPlace;
                    const bool wasClear = !wasPainted.intersects(before.value(d.key()).place);
                    QVERIFY2(!wasClear || !c->captionPlace.intersects(d->place),
                        qPrintable(window.key() + ": the caption of " + c.key() + " runs into " + d.key()));
                }
            }
        }
    }
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
