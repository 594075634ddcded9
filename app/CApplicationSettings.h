#pragma once
// Application-wide settings: the two flags that the image code and the main
// window consult, the user-interface locale and the translator that turns
// the German source texts into that language.
#include <QString>
#include <QStringList>
#include <QTranslator>

class CApplicationSettings
{
public:
    CApplicationSettings();
    ~CApplicationSettings();
    CApplicationSettings(const CApplicationSettings &) = delete;
    CApplicationSettings &operator=(const CApplicationSettings &) = delete;

    // Resets both flags and selects and loads the language: "language.ini" in
    // the per-user folder, else the system locale; an unsupported name
    // becomes "en_GB"; an unusable translation falls back through the
    // supported locales in order. The choice is written back to
    // "language.ini".
    void init();

    // Whether the translation file of locale in the translations folder loads
    // and translates the edition's version name. The object's own translator
    // is untouched.
    bool IsTranslationUsable(const QString &locale) const;

    // Stores a supported locale in "language.ini" and makes it current; any
    // other text changes nothing.
    void SetLocale(const QString &locale);

    QString Locale() const { return m_sLocale; }
    QTranslator *Translator() { return &m_Translator; }

    // Supported locales, in the order of the language fall-back.
    static const QStringList &SupportedLocales();
    // A system locale name with its regional variants replaced by the locale
    // whose translation serves them ("de_CH" -> "de_DE").
    static QString MapRegionalVariant(const QString &systemLocale);
    // The per-user data folder of the edition, with a trailing "/".
    static QString UserDataFolder();
    // The folder of the translation files: "translations" in the current
    // folder (start-up makes the program folder current).
    static QString TranslationsFolder();
    // Before the application object is made: the stored interface language
    // (if any) becomes the process's date locale (LC_TIME), so that Qt's file
    // dialogs write dates as the interface does. Numbers are left alone.
    static void ApplyStoredLanguageToDates();
    // Stands in for the system locale's name while not empty (tests).
    static void SetSystemLocaleOverride(const QString &name);

    // When true, image code works on the preview-size buffers.
    bool m_bPreviewMode = true;
    // When true, the main window recomputes at once after a change.
    bool m_bRealTimeMode = true;

private:
    QString m_sLocale;
    QTranslator m_Translator;
};

// Loads Qt's own catalogue (file dialogs, dock buttons, the standard
// buttons of message boxes) for the language of locale from folder (empty:
// the folder of the installed Qt translations). Returns false, with the
// translator left empty, when the folder has no catalogue for it.
bool LoadQtCatalogue(QTranslator &translator, const QString &locale, const QString &folder = QString());

// The settings object, created with its start values on first use; never null.
CApplicationSettings *getApplicationSettings();
// Destroys the settings object; nothing when there is none.
void deleteApplicationSettings();

extern CApplicationSettings *g_Options;
