#pragma once
// Camera and user profiles of the RAW adjust module: a profile is one record
// kept in a ".prf" settings file. Camera profiles ("Camera Profiles") are
// named by the camera and ISO of the series and created on first use; user
// profiles ("User Camera Profiles") are numbered "UserProfile<n>".
//
// CRawModuleProfileList is everything of the profile bar but its widgets:
// the loaded profiles, the entries its combo box shows, the current profile,
// the enabled state of its buttons and the operations behind them. The
// questions it asks go through the GUI query seams.
#include "model/rawadjust/SRawModuleData.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class QWidget;

class CRawModuleProfile
{
public:
    // The identity of a profile in the combo box: the base name with blanks
    // as "_", and the type (0 camera, 1 user).
    struct SDesc {
        QString strName;
        int iType = 0;
        bool operator==(const SDesc &o) const { return strName == o.strName && iType == o.iType; }
        bool operator!=(const SDesc &o) const { return !(*this == o); }
        bool IsEmpty() const { return strName.isEmpty(); }
    };

    QString m_strFileName; // base name without ".prf"; empty: backed by no file
    SRawModuleData m_Data;

    static QString GetDataFolder();          // <home>/ProjectData
    static QString GetCameraProfileFolder(); // <data>/Camera Profiles
    static QString GetUserProfileFolder();   // <data>/User Camera Profiles
    static QString GetUserProfileFileName(int n);
    static QString ToKeyName(const QString &text);
    static QString ToFileName(const QString &base);
    static QString StripExtension(const QString &fileName);
    // True for a base name that is a plain file name (no separators, not
    // "." or "..", no control characters).
    static bool IsPlainBaseName(const QString &base);

    QString GetFolder() const;
    SDesc GetDesc() const;
    QString GetName() const { return m_Data.strName; }
    // Writes the record into GetFolder()/<name>.prf, creating the folder.
    // Nothing (false) without a name or for a name that is no plain file
    // name; false when the settings file could not be written.
    bool WriteFile() const;
};
Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// The digest in a profile header: MD5 of the file name (with ".prf") and a
// fixed tag, as 32 lower-case hex digits. It ties a header to its file name
// so that a renamed or copied file is recognised; it is a format tag, not a
// protection of the values.
QString GetProfileDigest(const QString &fileName);

class CRawModuleProfileList : public QObject
{
    Q_OBJECT
public:
    // One entry of the combo box.
    struct SEntry {
        QString strText;
        CRawModuleProfile::SDesc desc;
        bool bSeparator = false;
    };
    // Enabled state of the bar's buttons.
    struct SButtons {
        bool bResetToDefaults = false;
        bool bResetToProfile = false;
        bool bSave = false;
        bool bAutoProfile = false;
    };

    static constexpr int kUserProfileLimit = 250;

    explicit CRawModuleProfileList(QObject *parent = nullptr);

    // The dialog's records: the working record the user edits and the
    // default record built from the descriptors. Both must outlive the list.
    void SetRecords(SRawModuleData *working, const SRawModuleData *defaults);
    // Parent of the questions.
    void SetDialogWidget(QWidget *widget) { m_pDialogWidget = widget; }

    // Reads both folders (user first), keeps the valid profiles, creates the
    // camera's profile when it has none, and fills the entries.
    void LoadProfiles(const QString &cameraName);
    void FillProfileList();
    // Appends an entry when the profile exists.
    void AddProfileEntry(const QString &displayName, const QString &keyName, int type);
    int FindProfileEntry(const CRawModuleProfile::SDesc &desc) const;
    int FindProfile(const CRawModuleProfile::SDesc &desc) const;

    const QVector<SEntry> &Entries() const { return m_Entries; }
    int CurrentIndex() const { return m_iCurrentIndex; }
    // Makes an entry current (as the combo box's selection does): runs
    // OnProfileSelected when the index changes.
    void SetCurrentIndex(int index);
    int AutoProfileIndex() const { return m_iAutoProfileIndex; }
    const QString &NextUserProfile() const { return m_strNextUserProfile; }
    const CRawModuleProfile &CurrentProfile() const { return m_CurrentProfile; }
    int ProfileCount() const { return int(m_Profiles.size()); }
    const CRawModuleProfile &Profile(int i) const { return m_Profiles[i]; }
    QString CountText() const; // "Profile (%1):"

    SButtons UpdateButtons() const;
    void StoreCurrentProfile();
    void AskToSaveProfile();

    void OnSetAutoProfile();
    void OnProfileSelected(int index);
    void OnResetToProfile();
    void OnSaveProfile();
    void AddUserProfile();
    void RenameProfile(int index);
    void DeleteProfile(int index);

signals:
    void SigUpdate(quint32 flags);
    void SigProfileDataSet(bool openModifiedGroups, bool updateImages);
    // The entries or the current index changed: the combo box shows them again.
    void SigEntriesChanged();

private:
    void ReadFolder(const QString &folder, int type);
    // Makes an entry current without selecting its record (the working
    // record keeps its edits).
    void RestoreCurrentEntry(const CRawModuleProfile::SDesc &desc);

    SRawModuleData *m_pWorking = nullptr;
    const SRawModuleData *m_pDefaults = nullptr;
    QWidget *m_pDialogWidget = nullptr;
    QString m_strCameraName;
    int m_iAutoProfileIndex = -1;
    int m_iCurrentIndex = -1;
    QString m_strNextUserProfile;
    QVector<SEntry> m_Entries;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_Profiles;
};
