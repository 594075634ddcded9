// Every text the sources hand to the translator has a finished German,
// English and French entry (German: the source itself where the source is
// German), and the product keys resolve in every catalogue, German
// included. The texts are what lupdate finds in the sources now, so a later
// change that adds a text without its entries fails here with the list of
// missing texts.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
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
