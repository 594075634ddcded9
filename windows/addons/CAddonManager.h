#pragma once
// Add-on packages: the description reader, the add-on table filled once at
// start, the import, the information text and the removal. Everything here
// acts on files under the per-user "Addons/" folder; the main window answers
// the questions, file choices, usage counters and log lines through IAddonHost.
// A package carries data only (textures, presets, operator definitions):
// nothing from one is ever run.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// One installed description, as read at start.
struct SAddonInfo
{
    bool active = false;
    QString name;
    bool textures_2d = false;
    bool textures_3d = false;
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
    QString ppxml;
    QString settings;
    QString textures;
    QString xml;
    QString presets;
    qint32 addonversion = -1;
    qint32 family = -1;
    qint32 majorversion = -1;
    qint32 minorversion = -1;
    qint32 buildversion = -1;
    qint32 hash = 0;
    qint32 status = 0; // 0 no objection, 1 other edition or newer program, 2 a file changed size
};
using SAddonEntry = SAddonInfo;

constexpr int kAddonTableSize = 128;
// Compatibility tag every package made for this program carries under
// "Addon/hash". It identifies the package format, it authenticates nothing.
constexpr qint32 kAddonIdentityCode = 0x56445231;

// What differs between the two editions.
struct SAddonEdition
{
    qint32 family;
    qint32 versionLimit;
    const char *versionText;
    const char *nameKey;    // "Program" context
    const char *normalKey;  // "Program" context
};
SAddonEdition AddonEdition(bool videoEdition);

// major * 10,000,000 + minor * 100,000 + build, wrapping like a 32-bit int.
qint32 AddonVersionNumber(qint32 major, qint32 minor, qint32 build);

class IAddonHost
{
public:
    enum class EIcon { Information, Warning, Question };
    virtual ~IAddonHost() = default;
    virtual QString UserDataFolder() const = 0; // with trailing "/"
    // A modal box; true when its yes button (non-empty yesText) was clicked.
    virtual bool ShowBox(EIcon icon, const QString &title, const QString &text, const QString &yesText,
                         const QString &noText, const QString &styleSheet) = 0;
    // The standard open-file dialog; empty when cancelled.
    virtual QString ChooseOpenFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString ImportStartFolder() const = 0;
    virtual void AddStatisticValue(const char *counter, const char *actionKey) = 0;
    virtual void Log(const QString &line) = 0;
    virtual int ScreenWidth() const = 0;
};

class CAddonManager
{
    // The texts belong to the main window, whose members these are.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
public:
    CAddonManager(IAddonHost &host, bool videoEdition);

    static void readAddonDescription(const QString &path, SAddonInfo &info);

    // Start: clean-up of unlisted preset/texture files, then the table.
    void removeUnusedAddonFiles();
    void loadAddons();
    void clearNameLists();

    void importAddonClicked();
    void importAddon(QString path);
    void infoAddonClicked();
    void removeAddonClicked();
    // The information box's text.
    QString infoText() const;

    bool isAddonActive(int index) const;
    QString getAddonPPXml(int index) const;
    QString getAddonPresets(int index) const;
    const SAddonInfo &entry(int index) const { return m_Table[index]; }
    const QStringList &importedNames() const { return m_ImportedNames; }
    const QStringList &removedNames() const { return m_RemovedNames; }

    // Whether path (existing or not) lies inside folder, by canonical paths.
    static bool IsInsideFolder(const QString &path, const QString &folder);
    // A plain file name: no separators, no "..".
    static bool IsPlainName(const QString &name);

private:
    QString addonsFolder() const;
    QString editionLabel() const;
    QString messageSheet() const;
    int knownCount() const;
    void showNote(IAddonHost::EIcon icon, const QString &title, const QString &text);
    static void addName(QStringList &list, const QString &name);

    IAddonHost &m_Host;
    SAddonEdition m_Edition;
    std::array<SAddonInfo, kAddonTableSize> m_Table;
    QStringList m_ImportedNames;
    QStringList m_RemovedNames;
};
