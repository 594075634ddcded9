#include "app/CApplicationSettings.h"
#include "platform/PlatformFiles.h"

#include "engine/settings/MP_limits.h"
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

CApplicationSettings *g_Options = nullptr;

namespace {

QString g_sSystemLocaleOverride;

bool isVideoEdition()
{
    return MP_UI_GetVideoEdition() != 0;
}

QString languageFile()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("language.ini");
}

QString translationFileName(const QString &locale)
{
    return QStringLiteral("translation_") + locale;
}

// The probes that tell whether a loaded translation file is of any use; every
// translation file carries them.
const char *const kProbes[2][2] = {
    {QT_TRANSLATE_NOOP("Program", "VERSION_NAME VERDANE"), QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL VERDANE")},
    {QT_TRANSLATE_NOOP("Program", "VERSION_NAME CINAVO"), QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL CINAVO")},
};

QString translateProbe(const QTranslator &translator, bool neutral)
{
    return translator.translate("Program", kProbes[isVideoEdition() ? 1 : 0][neutral ? 1 : 0]);
}

} // namespace

CApplicationSettings::CApplicationSettings() = default;
CApplicationSettings::~CApplicationSettings() = default;

const QStringList &CApplicationSettings::SupportedLocales()
{
    static const QStringList locales = {QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US"),
                                        QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("es_ES"),
                                        QStringLiteral("jp_JP"), QStringLiteral("ru_RU")};
    return locales;
}

QString CApplicationSettings::MapRegionalVariant(const QString &systemLocale)
{
    static const struct {
        const char *variant;
        const char *locale;
    } kVariants[] = {
        {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
        {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
        {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
        {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
    };
    QString name = systemLocale;
    for (const auto &entry : kVariants)
        name.replace(QLatin1String(entry.variant), QLatin1String(entry.locale), Qt::CaseInsensitive);
    return name;
}

QString CApplicationSettings::UserDataFolder()
{
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(isVideoEdition() ? "Cinavo 1" : "Verdane 1")
           + QLatin1Char('/');
}

QString CApplicationSettings::TranslationsFolder()
{
    return QDir::currentPath() + QStringLiteral("/translations/");
}

void CApplicationSettings::SetSystemLocaleOverride(const QString &name)
{
    g_sSystemLocaleOverride = name;
}

void CApplicationSettings::init()
{
    m_bPreviewMode = true;
    if (MP_UI_GetBatchMode() == 0)
        m_bPreviewMode = false;
    m_bRealTimeMode = true;

    QString locale;
    if (QFileInfo::exists(languageFile())) {
        locale = QSettings(languageFile(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
    } else {
        const QString system = g_sSystemLocaleOverride.isEmpty() ? QLocale::system().name() : g_sSystemLocaleOverride;
        locale = MapRegionalVariant(system);
    }
    if (!SupportedLocales().contains(locale, Qt::CaseSensitive))
        locale = QStringLiteral("en_GB");

    (void)m_Translator.load(translationFileName(locale), TranslationsFolder());
    if (translateProbe(m_Translator, true).isEmpty()) {
        for (const QString &candidate : SupportedLocales()) {
            if (IsTranslationUsable(candidate)) {
                locale = candidate;
                (void)m_Translator.load(translationFileName(locale), TranslationsFolder());
                break;
            }
        }
    }

    std::printf("Selected Locale: %s\n", qPrintable(locale));
    std::fflush(stdout);
    SetLocale(locale);
    // Numbers and dates the program formats follow the interface language,
    // not the system's; a change of language takes effect at the next start.
    QLocale::setDefault(QLocale(locale));
}

void CApplicationSettings::ApplyStoredLanguageToDates()
{
    // Qt reads the system locale from the environment once, when the
    // application object is made, and its file dialogs write dates in it.
    // Only the date category is set: the C library would read numbers with a
    // decimal comma under a German LC_NUMERIC. A date locale the user set for
    // every category (LC_ALL) is left as it is.
    // This runs before the start's check of the settings files: a FIFO at
    // the name would block the settings library.
    if (!qEnvironmentVariableIsEmpty("LC_ALL") || !QFileInfo::exists(languageFile())
        || !Platform::settingsFileReadable(languageFile()))
        return;
    const QString locale = QSettings(languageFile(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
    if (!SupportedLocales().contains(locale, Qt::CaseSensitive))
        return;
    qputenv("LC_TIME", (locale + QStringLiteral(".UTF-8")).toLatin1());
}

bool CApplicationSettings::IsTranslationUsable(const QString &locale) const
{
    QTranslator probe;
    if (!probe.load(translationFileName(locale), TranslationsFolder()) || probe.isEmpty())
        return false;
    return !translateProbe(probe, false).isEmpty();
}

void CApplicationSettings::SetLocale(const QString &locale)
{
    if (!SupportedLocales().contains(locale, Qt::CaseSensitive))
        return;
    QString why;
    if (!Platform::writeSettingsFile(languageFile(), [&](QSettings &s) { s.setValue(QStringLiteral("locale"), locale); },
                                     &why))
        std::printf("Could not store the locale: %s\n", qPrintable(why));
    m_sLocale = locale;
}

CApplicationSettings *getApplicationSettings()
{
    if (!g_Options)
        g_Options = new CApplicationSettings();
    return g_Options;
}

void deleteApplicationSettings()
{
    delete g_Options;
    g_Options = nullptr;
}

bool LoadQtCatalogue(QTranslator &translator, const QString &locale, const QString &folder)
{
    const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty())
        return false;
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    return translator.load(QStringLiteral("qtbase_") + language, where);
}
