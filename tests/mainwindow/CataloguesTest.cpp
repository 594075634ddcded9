// Every text the sources hand to the translator has a finished German,
// English and French entry (German: the source itself where the source is
// German), and the product keys resolve in every catalogue, German
// included. The texts are what lupdate finds in the sources now, so a later
// change that adds a text without its entries fails here with the list of
// missing texts.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
namespace cataloguestest {

struct SText {
    QString context, source, comment;
    bool numerus = false;
};

// The texts of the sources as lupdate finds them.
std::vector<SText> sourceTexts(QString *error)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("sources.ts"));
    QStringList args;
    for (const QString &folder : QStringLiteral(VERDANE_TEXT_DIRS).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (QDir(QStringLiteral(VERDANE_SOURCE_DIR "/") + folder).exists())
            args << QStringLiteral(VERDANE_SOURCE_DIR "/") + folder;
    // Headers are included by their path from the repository root: lupdate
    // finds a class's translation context in its header only through it.
    args << QStringLiteral("-I") << QStringLiteral(VERDANE_SOURCE_DIR);
    args << QStringLiteral("-extensions") << QStringLiteral("cpp,h") << QStringLiteral("-locations")
         << QStringLiteral("none") << QStringLiteral("-silent") << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VERDANE_LUPDATE), args);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("lupdate wrote no file");
        return {};
    }
    std::vector<SText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    SText current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = SText();
            current.context = context;
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            texts.push_back(current);
        }
    }
    return texts;
}

TEST(Catalogues, EveryTextOfTheSourcesHasFinishedGermanEnglishAndFrenchEntries)
{
    QString error;
    const std::vector<SText> texts = sourceTexts(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(texts.size(), 100u) << "lupdate found almost no texts";
    // A German text the German catalogue does not answer cannot be told
    // apart from a key or an English word left in the German interface.
    for (const char *language : {"de", "en", "fr"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QStringList missing;
        for (const SText &t : texts) {
            const QByteArray context = t.context.toUtf8(), source = t.source.toUtf8(), comment = t.comment.toUtf8();
            const QString translated = catalogue.translate(context.constData(), source.constData(),
                                                           t.comment.isEmpty() ? nullptr : comment.constData(),
                                                           t.numerus ? 2 : -1);
            if (translated.isEmpty())
                missing << t.context + QStringLiteral(": ") + t.source;
        }
        EXPECT_TRUE(missing.isEmpty())
            << missing.size() << " texts without a finished entry in translations/translation_" << language
            << ".ts (German: python3 tools/finish_german_catalogue.py; English and French: add "
               "and translate them):\n  "
            << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

struct SEntry {
    QString text;
    bool finished = false;
};
using Catalogue = QHash<QString, SEntry>; // context + '\n' + source + '\n' + comment

// A catalogue file's live entries (vanished and obsolete ones left out);
// a numerus entry reads as its first form.
Catalogue readCatalogue(const QString &path)
{
    Catalogue entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context, source, comment, type, text;
    bool inMessage = false, haveText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && inMessage) {
            inMessage = false;
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                entries.insert(context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment,
                               SEntry{text, type.isEmpty() && !text.trimmed().isEmpty()});
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            inMessage = true;
            haveText = false;
            source.clear();
            comment.clear();
            type.clear();
            text.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
            const QString inner = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!haveText)
                text = inner;
            haveText = true;
        } else if (xml.name() == QLatin1String("numerusform") && !haveText) {
            text = xml.readElementText();
            haveText = true;
        }
    }
    return entries;
}

// The words German writes as English does, kept with the catalogues.
QSet<QString> sameInGerman()
{
    QSet<QString> words;
    QFile file(QStringLiteral(VERDANE_SOURCE_DIR "/translations/same_in_german.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.insert(word.toLower());
    }
    return words;
}

QString folded(QString text)
{
    static const QRegularExpression ignored(QStringLiteral("[\\s.-]"));
    return text.remove(ignored).toLower();
}

bool everyWordShared(const QString &source, const QSet<QString> &words)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.[^)]*\\)"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df]+"));
    QString rest = source;
    rest.remove(pattern);
    for (auto it = word.globalMatch(rest); it.hasNext();) {
        const QString w = it.next().captured();
        if (w != w.toUpper() && !words.contains(w.toLower()))
            return false;
    }
    return true;
}

// A German entry that repeats its source is taken for a German text. Where
// the English entry says the same and the French one does not, the source
// is English, and the German interface shows English without any check
// noticing: such an entry needs a German text, unless every word of it is
// German as well.
TEST(Catalogues, NoFinishedGermanEntryIsACopiedEnglishSource)
{
    const QString folder = QStringLiteral(VERDANE_SOURCE_DIR "/translations/");
    const Catalogue de = readCatalogue(folder + QStringLiteral("translation_de.ts"));
    const Catalogue en = readCatalogue(folder + QStringLiteral("translation_en.ts"));
    const Catalogue fr = readCatalogue(folder + QStringLiteral("translation_fr.ts"));
    ASSERT_GT(de.size(), 1000) << "the German catalogue did not read";
    const QSet<QString> words = sameInGerman();
    ASSERT_TRUE(words.contains(QStringLiteral("radius"))) << "the list of words the same in German did not read";
    QStringList english;
    for (auto it = de.cbegin(); it != de.cend(); ++it) {
        const QString source = it.key().section(QLatin1Char('\n'), 1, 1);
        if (!it->finished || it->text != source || !en.contains(it.key()) || !fr.contains(it.key()))
            continue;
        if (folded(en.value(it.key()).text) == folded(source) && folded(fr.value(it.key()).text) != folded(source)
            && !everyWordShared(source, words))
            english << it.key().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(": ") + source;
    }
    english.sort();
    EXPECT_TRUE(english.isEmpty()) << english.size()
                                   << " German entries repeat an English source (give each a German text in "
                                      "translations/translation_de.ts):\n  "
                                   << english.join(QStringLiteral("\n  ")).toStdString();
}

// Entries whose German text is still the key they are looked up by: the
// window titles and category keys of the shortcut page ("Category [Other]",
// "[Menu]helpAct"). Their English and French entries differ from the key, so
// the rule above, which compares German with English, cannot see them.
QStringList germanCopiesOfKeys(const Catalogue &de)
{
    static const QRegularExpression key(QStringLiteral("^(Category \\[[^\\]]+\\]|\\[[^\\]\\s]+\\]\\S.*)$"));
    QStringList copied;
    for (auto it = de.cbegin(); it != de.cend(); ++it) {
        const QString source = it.key().section(QLatin1Char('\n'), 1, 1);
        if (it->finished && it->text == source && key.match(source).hasMatch())
            copied << it.key().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(": ") + source;
    }
    copied.sort();
    return copied;
}

TEST(Catalogues, NoGermanEntryCopiesItsKey)
{
    const Catalogue de = readCatalogue(QStringLiteral(VERDANE_SOURCE_DIR "/translations/translation_de.ts"));
    ASSERT_GT(de.size(), 1000) << "the German catalogue did not read";
    const QStringList copied = germanCopiesOfKeys(de);
    EXPECT_TRUE(copied.isEmpty()) << copied.size() << " German entries show their key (give each a German text):\n  "
                                  << copied.join(QStringLiteral("\n  ")).toStdString();

    // The rule itself: a planted copy of each key form is found, a German
    // text and a source that is no key are not.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile planted(dir.filePath(QStringLiteral("translation_de.ts")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
                  "<context>\n    <name>W</name>\n"
                  "    <message><source>Category [Other]</source><translation>Category [Other]</translation></message>\n"
                  "    <message><source>[Menu]helpAct</source><translation>[Menu]helpAct</translation></message>\n"
                  "    <message><source>[Other]zoomIn</source><translation>Vergr\xc3\xb6\xc3\x9f" "ern</translation></message>\n"
                  "    <message><source>Category [Menu]</source><translation>Men\xc3\xbc</translation></message>\n"
                  "    <message><source>Ansicht [neu]</source><translation>Ansicht [neu]</translation></message>\n"
                  "</context>\n</TS>\n");
    planted.close();
    EXPECT_EQ(germanCopiesOfKeys(readCatalogue(planted.fileName())),
              QStringList({QStringLiteral("W: Category [Other]"), QStringLiteral("W: [Menu]helpAct")}));
}

// English sources whose English entry is worded otherwise, so that the rule
// above cannot see them, and a few it does see: each reads in German.
TEST(Catalogues, EnglishSourcesReadInGerman)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("translation_de"), QStringLiteral(VERDANE_QM_DIR)));
    const struct {
        const char *context, *source, *german;
    } cases[] = {
        {"HDRRAWDevelopmentWindow", "sinc filter", "Sinc-Filter (Lanczos)"},
        {"HDRRAWDevelopmentWindow", "cubic", "bikubisch"},
        {"HDRRAWDevelopmentWindow", "1st order BSpline", "B-Spline 1. Ordnung"},
        {"HDRRAWDevelopmentWindow", "use local MTB", "lokale Bitmaps verwenden"},
        {"CRawModuleInformationAera", "Resolution: %1x%2 Pixel (%3 MP)", "Aufl\u00f6sung: %1x%2 Pixel (%3 MP)"},
        {"HDRWelcomeWindow", "Welcome verlassen", "Willkommensfenster schlie\u00dfen"},
        {"HDRProgressWindow", "Time elapsed: ", "Verstrichene Zeit: "},
        {"HDRMainWindow", "Fontsize...", "Schriftgr\u00f6\u00dfe..."},
        {"HDRPresetsDockWidget", "Critical error", "Kritischer Fehler"},
        {"HDROptionsWindow", "Interlaced", "Zeilensprung"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogue.translate(c.context, c.source), QString::fromUtf8(c.german)) << c.context << ": " << c.source;
}

// The tool that finishes the German catalogue copies a source only where it
// is German; an English source is left for a German text written by hand.
TEST(Catalogues, TheFinishingToolCopiesOnlyGermanSources)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty()) << "python3 not found on PATH";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto ts = [](const char *language, const QList<std::pair<const char *, const char *>> &messages) {
        QByteArray out = QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
                         + language + "\" sourcelanguage=\"de_DE\">\n<context>\n    <name>W</name>\n";
        for (const auto &[source, translation] : messages)
            out += QByteArray("    <message>\n        <source>") + source + "</source>\n        " + translation + "\n    </message>\n";
        return out + "</context>\n</TS>\n";
    };
    const char *open = "<translation type=\"unfinished\"></translation>";
    write(QStringLiteral("translation_de.ts"),
          ts("de_DE", {{"Ansicht", open}, {"Radius", open}, {"Critical error", open}, {"Kamera", open}, {"ISO", open}}));
    write(QStringLiteral("translation_en.ts"), ts("en_GB", {{"Ansicht", "<translation>View</translation>"},
                                                            {"Radius", "<translation>Radius</translation>"},
                                                            {"Critical error", "<translation>Critical error</translation>"},
                                                            {"Kamera", open},
                                                            {"ISO", "<translation>ISO</translation>"}}));
    write(QStringLiteral("translation_fr.ts"), ts("fr_FR", {{"Ansicht", "<translation>Affichage</translation>"},
                                                            {"Radius", "<translation>Rayon</translation>"},
                                                            {"Critical error", "<translation>Erreur critique</translation>"},
                                                            {"Kamera", "<translation>Appareil photo</translation>"},
                                                            {"ISO", "<translation>ISO</translation>"}}));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VERDANE_SOURCE_DIR "/translations/same_in_german.txt"),
                            dir.filePath(QStringLiteral("same_in_german.txt"))));
    QProcess tool;
    tool.start(python, {QStringLiteral(VERDANE_SOURCE_DIR "/tools/finish_german_catalogue.py"),
                        QStringLiteral("--folder"), dir.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QString said = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 1) << said.toStdString();
    const Catalogue de = readCatalogue(dir.filePath(QStringLiteral("translation_de.ts")));
    const struct {
        const char *source;
        bool copied;
    } cases[] = {{"Ansicht", true}, {"Radius", true}, {"ISO", true}, {"Critical error", false}, {"Kamera", false}};
    for (const auto &c : cases) {
        const SEntry entry = de.value(QStringLiteral("W\n") + QLatin1String(c.source) + QLatin1Char('\n'));
        EXPECT_EQ(entry.finished, c.copied) << c.source;
        if (c.copied)
            EXPECT_EQ(entry.text, QLatin1String(c.source));
        else
            EXPECT_TRUE(said.contains(QStringLiteral("W: ") + QLatin1String(c.source))) << c.source << "\n" << said.toStdString();
    }
}

// The product keys resolve to names in every catalogue the options window
// offers, and a fresh start's title shows no key.
TEST_F(MainWindowTest, TheTitleOfAFreshStartShowsNoKeyInAnyLanguage)
{
    static const QRegularExpression key(QStringLiteral("[A-Z]{2,}_[A-Z]|VERDANE|CINAVO|URL"));
    for (const char *language : {"de", "en", "fr"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        for (const char *product : {"VERSION_NAME_NEUTRAL VERDANE", "VERDANE VERSION_NORMAL",
                                    "VERSION_NAME_NEUTRAL CINAVO", "CINAVO VERSION_NORMAL", "VERSION_NAME VERDANE",
                                    "VERSION_NAME CINAVO"}) {
            const QString name = catalogue.translate("Program", product);
            EXPECT_FALSE(name.isEmpty()) << product;
            EXPECT_FALSE(key.match(name).hasMatch()) << product << " -> " << name.toStdString();
        }
        QCoreApplication::installTranslator(&catalogue);
        const QString title = build().windowTitle();
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_FALSE(key.match(title).hasMatch()) << title.toStdString();
        EXPECT_TRUE(title.startsWith(QStringLiteral("Verdane 1"))) << title.toStdString();
    }
}

} // namespace cataloguestest
} // namespace
