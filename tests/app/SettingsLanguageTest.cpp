// Application settings and language: locale choice, fall-back through the
// supported locales, "language.ini" and the shipped translation files.
#include "app/CApplicationSettings.h"
#include "tests/common/TestHome.h"
#include "engine/settings/MP_limits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString lrelease()
{
    const QString bundled = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    return QFileInfo(bundled).isExecutable() ? bundled : QStringLiteral("/usr/lib/qt6/bin/lrelease");
}

// Compiles a .ts file into "<folder>/<name>.qm"; returns false on failure.
bool compileTs(const QString &tsPath, const QString &qmPath)
{
    QProcess p;
    p.start(lrelease(), {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && QFileInfo::exists(qmPath);
}

// Writes a translation file "translation_<name>.qm" into the translations
// folder with the given (context, source, translation) entries.
void writeTranslation(const QString &name, const QList<QStringList> &entries)
{
    QDir().mkpath(CApplicationSettings::TranslationsFolder());
    const QString ts = CApplicationSettings::TranslationsFolder() + QStringLiteral("translation_%1.ts").arg(name);
    QFile f(ts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";
    for (const QStringList &e : entries)
        xml += "<context><name>" + e[0].toUtf8() + "</name><message><source>" + e[1].toUtf8()
               + "</source><translation>" + e[2].toUtf8() + "</translation></message></context>\n";
    xml += "</TS>\n";
    f.write(xml);
    f.close();
    ASSERT_TRUE(compileTs(ts, CApplicationSettings::TranslationsFolder() + QStringLiteral("translation_%1.qm").arg(name)))
        << "lrelease failed: " << qPrintable(lrelease());
    QFile::remove(ts);
}

const QList<QStringList> kUsable = {{"Program", "VERSION_NAME_NEUTRAL VERDANE", "Verdane"},
                                    {"Program", "VERSION_NAME VERDANE", "Verdane 1"}};

QString languageIni()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("language.ini");
}

QString storedLocale()
{
    return QSettings(languageIni(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
}

void storeLocale(const QString &locale)
{
    QSettings s(languageIni(), QSettings::IniFormat);
    s.setValue(QStringLiteral("locale"), locale);
}

} // namespace

class SettingsLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ProgramFolder.isValid());
        m_sOldCurrent = QDir::currentPath();
        QDir::setCurrent(m_ProgramFolder.path());
        QFile::remove(languageIni());
        CApplicationSettings::SetSystemLocaleOverride(QString());
        MP_UI_SetBatchMode(0);
        MP_UI_SetVideoEdition(0);
    }
    void TearDown() override
    {
        deleteApplicationSettings();
        CApplicationSettings::SetSystemLocaleOverride(QString());
        QFile::remove(languageIni());
        QDir::setCurrent(m_sOldCurrent);
        MP_UI_SetVideoEdition(0);
    }

    QTemporaryDir m_ProgramFolder;
    QString m_sOldCurrent;
};

TEST(SettingsLanguageRules, RegionalVariantsMapToTheirLanguage)
{
    const struct {
        const char *system;
        const char *mapped;
    } cases[] = {
        {"de_CH", "de_DE"}, {"de_AT", "de_DE"}, {"DE_li", "de_DE"}, {"en_US", "en_US"}, {"en_CA", "en_GB"},
        {"en_ZA", "en_GB"}, {"fr_BE", "fr_FR"}, {"fr_ch", "fr_FR"}, {"pt_BR", "pt_BR"}, {"de_DE", "de_DE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CApplicationSettings::MapRegionalVariant(QString::fromLatin1(c.system)), QString::fromLatin1(c.mapped))
            << c.system;
}

TEST(SettingsLanguageRules, SingletonIsCreatedOnceWithStartValuesAndDeleted)
{
    deleteApplicationSettings();
    CApplicationSettings *settings = getApplicationSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings, getApplicationSettings());
    EXPECT_EQ(settings, g_Options);
    EXPECT_TRUE(settings->m_bPreviewMode);
    EXPECT_TRUE(settings->m_bRealTimeMode);
    EXPECT_TRUE(settings->Locale().isEmpty());
    deleteApplicationSettings();
    EXPECT_EQ(g_Options, nullptr);
    deleteApplicationSettings(); // nothing to delete: no harm
}

TEST_F(SettingsLanguage, SystemLocaleSelectsLanguageAndIsStored)
{
    writeTranslation(QStringLiteral("de"), kUsable);
    writeTranslation(QStringLiteral("en"), kUsable);
    const struct {
        const char *system;
        const char *selected;
    } cases[] = {{"de_CH", "de_DE"}, {"en_US", "en_US"}, {"pt_BR", "en_GB"}};
    for (const auto &c : cases) {
        QFile::remove(languageIni());
        CApplicationSettings::SetSystemLocaleOverride(QString::fromLatin1(c.system));
        CApplicationSettings settings;
        settings.init();
        EXPECT_EQ(settings.Locale(), QString::fromLatin1(c.selected)) << c.system;
        EXPECT_EQ(storedLocale(), QString::fromLatin1(c.selected)) << c.system;
        EXPECT_FALSE(settings.Translator()->isEmpty()) << c.system;
    }
}

TEST_F(SettingsLanguage, InitResetsFlagsByTheBatchFlag)
{
    CApplicationSettings settings;
    settings.m_bRealTimeMode = false;
    settings.init();
    EXPECT_FALSE(settings.m_bPreviewMode);
    EXPECT_TRUE(settings.m_bRealTimeMode);
    MP_UI_SetBatchMode(1);
    settings.init();
    EXPECT_TRUE(settings.m_bPreviewMode);
}

TEST_F(SettingsLanguage, MissingTranslationFallsBackToFirstUsableLocale)
{
    // German carries only the start probe, so the fall-back probe refuses it.
    writeTranslation(QStringLiteral("de"), {kUsable[0]});
    writeTranslation(QStringLiteral("en"), kUsable);
    storeLocale(QStringLiteral("it_IT"));

    CApplicationSettings settings;
    settings.init();
    EXPECT_EQ(settings.Locale(), QStringLiteral("en_GB"));
    EXPECT_EQ(storedLocale(), QStringLiteral("en_GB"));
    EXPECT_EQ(settings.Translator()->translate("Program", "VERSION_NAME VERDANE"), QStringLiteral("Verdane 1"));
}

TEST_F(SettingsLanguage, WithoutAnyTranslationTheChosenLocaleStays)
{
    storeLocale(QStringLiteral("it_IT"));
    CApplicationSettings settings;
    settings.init();
    EXPECT_EQ(settings.Locale(), QStringLiteral("it_IT"));
    EXPECT_TRUE(settings.Translator()->isEmpty());
    EXPECT_EQ(storedLocale(), QStringLiteral("it_IT"));
}

TEST_F(SettingsLanguage, UnsupportedStoredLocaleBecomesEnglish)
{
    for (const char *stored : {"xx_YY", "DE_de", ""}) {
        storeLocale(QString::fromLatin1(stored));
        CApplicationSettings settings;
        settings.init();
        EXPECT_EQ(settings.Locale(), QStringLiteral("en_GB")) << stored;
        EXPECT_EQ(storedLocale(), QStringLiteral("en_GB")) << stored;
    }
}

TEST_F(SettingsLanguage, SetLocaleOutsideTheTableChangesNothing)
{
    CApplicationSettings settings;
    settings.SetLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(settings.Locale(), QStringLiteral("fr_FR"));
    const QByteArray before = [] {
        QFile f(languageIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    for (const char *bad : {"fr_fr", "nl_NL", "", "../x"}) {
        settings.SetLocale(QString::fromLatin1(bad));
        EXPECT_EQ(settings.Locale(), QStringLiteral("fr_FR")) << bad;
    }
    QFile f(languageIni());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(SettingsLanguage, UsabilityProbeFollowsTheEdition)
{
    writeTranslation(QStringLiteral("fr"), {{"Program", "VERSION_NAME CINAVO", "Cinavo 1"}});
    CApplicationSettings settings;
    EXPECT_FALSE(settings.IsTranslationUsable(QStringLiteral("fr_FR")));
    MP_UI_SetVideoEdition(1);
    EXPECT_TRUE(settings.IsTranslationUsable(QStringLiteral("fr_FR")));
    EXPECT_TRUE(CApplicationSettings::UserDataFolder().endsWith(QStringLiteral("/Cinavo 1/")));
    EXPECT_FALSE(settings.IsTranslationUsable(QStringLiteral("de_DE"))); // no file
}

// The translation files shipped with the program must pass both probes for
// both editions and translate the application object's texts.
TEST_F(SettingsLanguage, ShippedTranslationsAreUsable)
{
    const QDir sources(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../translations"));
    QDir().mkpath(CApplicationSettings::TranslationsFolder());
    for (const char *lang : {"de", "en", "fr"}) {
        const QString name = QStringLiteral("translation_%1").arg(QLatin1String(lang));
        ASSERT_TRUE(compileTs(sources.filePath(name + QStringLiteral(".ts")),
                              CApplicationSettings::TranslationsFolder() + name + QStringLiteral(".qm")))
            << lang;
    }
    CApplicationSettings settings;
    for (int video : {0, 1}) {
        MP_UI_SetVideoEdition(video);
        for (const char *locale : {"de_DE", "en_GB", "en_US", "fr_FR"})
            EXPECT_TRUE(settings.IsTranslationUsable(QString::fromLatin1(locale))) << locale << " video " << video;
        EXPECT_FALSE(settings.IsTranslationUsable(QStringLiteral("ru_RU")));
    }
    MP_UI_SetVideoEdition(0);
    storeLocale(QStringLiteral("fr_FR"));
    settings.init();
    EXPECT_EQ(settings.Locale(), QStringLiteral("fr_FR"));
    EXPECT_EQ(settings.Translator()->translate("HDRApplication", "Betriebssystem"),
              QString::fromUtf8("Syst\xc3\xa8me d'exploitation"));
}

// Qt's own catalogue gives the file dialogs and dock buttons the language of
// the program; a folder without it leaves the translator empty.
TEST(QtCatalogue, TranslatesTheFileDialogInGermanAndFrenchAndFailsWithoutAFile)
{
    const std::pair<const char *, const char *> cases[] = {{"de_DE", "Look in:"}, {"fr_FR", "Look in:"},
                                                          {"de_DE", "Files of type:"}, {"fr_FR", "Files of type:"}};
    for (const auto &[locale, text] : cases) {
        SCOPED_TRACE(std::string(locale) + " " + text);
        QTranslator qt;
        ASSERT_TRUE(LoadQtCatalogue(qt, QString::fromLatin1(locale)));
        const QString translated = qt.translate("QFileDialog", text);
        EXPECT_FALSE(translated.isEmpty());
        EXPECT_NE(translated, QString::fromLatin1(text));
    }
    QTemporaryDir empty;
    QTranslator none;
    EXPECT_FALSE(LoadQtCatalogue(none, QStringLiteral("de_DE"), empty.path()));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(LoadQtCatalogue(none, QString()));
}
