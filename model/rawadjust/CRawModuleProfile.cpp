/*
 * Keeps camera and user profiles as settings files in two folders and offers them as one
 * selectable list. LoadProfiles reads both folders into m_Profiles, and FillProfileList derives
 * m_Entries from it, the sorted rows with a separator. Selecting a row copies its profile into
 * m_CurrentProfile and emits SigProfileDataSet; saving goes the other way, from the working record
 * through m_CurrentProfile to the file and back into m_Profiles. SetRecords has to come before
 * LoadProfiles, which already uses the defaults. Row numbers change on each refill, so code that
 * must find a profile again keeps its SDesc.
 */
#include "model/rawadjust/CRawModuleProfile.h"
#include "platform/PlatformFiles.h"

#include "gui/GUIQueries.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace {

// The fixed tag of every profile digest. Changing it makes every stored
// profile fail the header check.
const char kDigestTag[] = "7c41e9a2";


} // namespace

// Hashes the UTF-8 file name followed by the tag and returns 32 lower-case hex digits. Only the
// name goes in, not the contents: saving new values keeps the digest, while renaming the file on
// disk changes the expected one. Callers pass the name with its extension.
QString GetProfileDigest(const QString &fileName)
{
    QByteArray bytes = fileName.toUtf8();
    bytes.append(kDigestTag);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString CRawModuleProfile::GetDataFolder() { return QDir::homePath() + QStringLiteral("/ProjectData"); }
QString CRawModuleProfile::GetCameraProfileFolder() { return GetDataFolder() + QStringLiteral("/Camera Profiles"); }
QString CRawModuleProfile::GetUserProfileFolder()
{
    return GetDataFolder() + QStringLiteral("/User Camera Profiles");
}
QString CRawModuleProfile::GetUserProfileFileName(int n) { return QStringLiteral("UserProfile%1.prf").arg(n); }
// Example: "My Cam" becomes "My_Cam". Lookups compare this form, so both sides of a comparison
// have to go through here.
QString CRawModuleProfile::ToKeyName(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char(' '), QLatin1Char('_'));
}
QString CRawModuleProfile::ToFileName(const QString &base) { return base + QStringLiteral(".prf"); }

QString CRawModuleProfile::StripExtension(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    QString out = fileName;
    const qsizetype dot = out.lastIndexOf(QLatin1Char('.'));
    // Removes the dot and three letters, so "UserProfile3.prf" gives "UserProfile3". A dot in
    // first place is no extension, and the name then stays whole.
    if (dot > 0)
        out.remove(dot, 4);
    return out.isEmpty() ? QString() : out;
}

// Accepts only a name that stays a single path component when joined to a folder: no separators of
// either style, no dot directories, no control characters. Writing, creating and deleting a
// profile all depend on this test.
bool CRawModuleProfile::IsPlainBaseName(const QString &base)
{
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral(".."))
        return false;
    for (QChar c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    return true;
}

QString CRawModuleProfile::GetFolder() const
{
    // Type 1 selects the user folder and every other value the camera folder, so a wrong iType
    // sends the file to the wrong place.
    return m_Data.iType == 1 ? GetUserProfileFolder() : GetCameraProfileFolder();
}

// Key and type together identify a profile, so a user and a camera profile may share a file name.
CRawModuleProfile::SDesc CRawModuleProfile::GetDesc() const { return {ToKeyName(m_strFileName), m_Data.iType}; }

bool CRawModuleProfile::WriteFile() const
{
    if (m_strFileName.isEmpty())
        return false;
    if (!IsPlainBaseName(m_strFileName)) {
        std::printf("CRawModuleProfile::WriteFile() -> refused file name\n");
        return false;
    }
    const QString folder = GetFolder();
    // The folder has to exist before the comparison below, because canonicalPath returns an empty
    // string for a missing directory.
    if (!QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(ToFileName(m_strFileName));
    // The file must stay inside its folder.
    if (QFileInfo(path).absoluteDir().canonicalPath() != QDir(folder).canonicalPath())
        return false;
    // Store runs inside the callback, on the settings object that the platform function provides;
    // that function's result becomes the result of the write.
    return Platform::writeSettingsFile(path, [this](QSettings &settings) { m_Data.Store(settings); });
}

CRawModuleProfileList::CRawModuleProfileList(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
}

// Keeps the pointers without copying the records, so both must outlive their use here. Either may
// be null: without defaults a default-constructed record stands in, and without a working record
// nothing is saved and the buttons stay at their initial state.
void CRawModuleProfileList::SetRecords(SRawModuleData *working, const SRawModuleData *defaults)
{
    m_pWorking = working;
    m_pDefaults = defaults;
}

// Appends to m_Profiles without clearing it, which lets LoadProfiles call it once per folder. A
// missing folder yields no files. The order on disk does not matter, since FillProfileList sorts.
void CRawModuleProfileList::ReadFolder(const QString &folder, int type)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted);
    const SRawModuleData fallback;
    for (const QString &name : files) {
        SRawModuleData record;
        {
            QSettings settings(dir.filePath(name), QSettings::IniFormat);
            record.Load(settings, m_pDefaults ? *m_pDefaults : fallback);
        }
        // The expected digest comes from the name found on disk and the expected type from the
        // folder, not from the record itself. A file that fails is skipped but left in place,
        // which is why FillProfileList also looks at the disk.
        if (!record.IsValid(GetProfileDigest(name), type)) {
            std::printf("Profile isn't valid: %s\n", name.toLatin1().constData());
            continue;
        }
        CRawModuleProfile profile;
        profile.m_strFileName = CRawModuleProfile::StripExtension(name);
        profile.m_Data = record;
        m_Profiles.append(profile);
    }
}

// Starts over for one camera: the current profile is emptied, both folders are read again, and a
// camera profile is created from the defaults if none exists. No row is selected at the end; that
// is left to the caller.
void CRawModuleProfileList::LoadProfiles(const QString &cameraName)
{
    m_strCameraName = cameraName;
    m_CurrentProfile.m_strFileName.clear();
    m_CurrentProfile.m_Data.Clear();
    m_Profiles.clear();
    ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1);
    ReadFolder(CRawModuleProfile::GetCameraProfileFolder(), 0);

    const CRawModuleProfile::SDesc camera{CRawModuleProfile::ToKeyName(cameraName), 0};
    const QString base = CRawModuleProfile::StripExtension(cameraName);
    if (FindProfile(camera) < 0 && CRawModuleProfile::IsPlainBaseName(base)) {
        // A file of that name that did not validate stays as it is: the
        // camera then has no profile until the user removes or repairs it.
        const QString path = QDir(CRawModuleProfile::GetCameraProfileFolder())
                                 .filePath(CRawModuleProfile::ToFileName(base));
        if (QFileInfo::exists(path)) {
            std::printf("Camera profile file exists but isn't valid, left as it is: %s\n",
                        CRawModuleProfile::ToFileName(base).toLatin1().constData());
        } else {
            CRawModuleProfile profile;
            profile.m_strFileName = base;
            profile.m_Data = m_pDefaults ? *m_pDefaults : SRawModuleData();
            profile.m_Data.strName = cameraName;
            // Must be built from the same name that ReadFolder will find on disk, extension
            // included, or the new file would be rejected on the next load.
            profile.m_Data.strHash = GetProfileDigest(base + QStringLiteral(".prf"));
            profile.m_Data.iType = 0;
            // Only a profile that reached the disk joins the list.
            if (profile.WriteFile())
                m_Profiles.append(profile);
        }
    }
    FillProfileList();
}

// Rebuilds all rows from m_Profiles: users first, then a separator, then the others. Two user and
// three camera profiles give rows 0 and 1, a separator at 2, and rows 3 to 5. The selection is
// dropped without touching m_CurrentProfile, so callers that want to keep it must restore it
// afterwards.
void CRawModuleProfileList::FillProfileList()
{
    m_iAutoProfileIndex = -1;
    m_strNextUserProfile.clear();
    struct SPair {
        QString display, key;
    };
    QVector<SPair> users, others;
    QStringList userFiles;
    for (const CRawModuleProfile &p : std::as_const(m_Profiles)) {
        const SPair pair{p.m_Data.strName, CRawModuleProfile::ToKeyName(p.m_strFileName)};
        if (p.m_Data.iType == 1) {
            users.append(pair);
            userFiles.append(CRawModuleProfile::ToFileName(p.m_strFileName));
        } else {
            others.append(pair);
        }
    }
    // Compares without regard to case; with the stable sort, equal names keep their order from
    // m_Profiles.
    auto byName = [](const SPair &a, const SPair &b) { return a.display.toLower() < b.display.toLower(); };
    std::stable_sort(users.begin(), users.end(), byName);
    std::stable_sort(others.begin(), others.end(), byName);
    // A number is free only when no file of that name exists, valid or not:
    // a new profile never overwrites a file.
    const QDir userDir(CRawModuleProfile::GetUserProfileFolder());
    // Takes the lowest free number: with UserProfile0.prf and UserProfile2.prf present, the result
    // is UserProfile1.prf. If all numbers are taken the name stays empty, which AddUserProfile
    // reads as "full".
    for (int n = 0; n < kUserProfileLimit; ++n) {
        const QString name = CRawModuleProfile::GetUserProfileFileName(n);
        if (!userFiles.contains(name) && !QFileInfo::exists(userDir.filePath(name))) {
            m_strNextUserProfile = name;
            break;
        }
    }
    m_Entries.clear();
    for (const SPair &p : std::as_const(users))
        AddProfileEntry(p.display, p.key, 1);
    // The separator appears only when there are rows on both sides of it.
    if (!users.isEmpty() && !others.isEmpty())
        m_Entries.append(SEntry{QString(), {}, true});
    for (const SPair &p : std::as_const(others))
        AddProfileEntry(p.display, p.key, 0);
    m_iCurrentIndex = -1;
    // Has to follow the rebuilding of m_Entries, because the result is a row number in it, or -1
    // if this camera has no profile.
    m_iAutoProfileIndex = FindProfileEntry({CRawModuleProfile::ToKeyName(m_strCameraName), 0});
    emit SigEntriesChanged();
}

void CRawModuleProfileList::AddProfileEntry(const QString &displayName, const QString &keyName, int type)
{
    const CRawModuleProfile::SDesc desc{keyName, type};
    if (FindProfile(desc) >= 0)
        m_Entries.append(SEntry{displayName, desc, false});
}

// Returns a row in m_Entries, whereas FindProfile returns a position in m_Profiles. The two differ
// through sorting and the separator and must not be mixed.
int CRawModuleProfileList::FindProfileEntry(const CRawModuleProfile::SDesc &desc) const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (!m_Entries[i].bSeparator && m_Entries[i].desc == desc)
            return i;
    return -1;
}

int CRawModuleProfileList::FindProfile(const CRawModuleProfile::SDesc &desc) const
{
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].GetDesc() == desc)
            return i;
    return -1;
}

QString CRawModuleProfileList::CountText() const
{
    // Counts profiles rather than rows, so the separator is not included.
    return QCoreApplication::translate("CRawModuleProfileControls", "Profile (%1):").arg(m_Profiles.size());
}

// The value -1 is allowed and means no selection. Separators and the row already selected are
// ignored, so choosing the same row again does not emit SigProfileDataSet.
void CRawModuleProfileList::SetCurrentIndex(int index)
{
    if (index < -1 || index >= m_Entries.size() || (index >= 0 && m_Entries[index].bSeparator))
        return;
    if (index == m_iCurrentIndex)
        return;
    m_iCurrentIndex = index;
    emit SigEntriesChanged();
    OnProfileSelected(index);
}

// Moves the selection without going through OnProfileSelected, so m_CurrentProfile stays and no
// SigProfileDataSet is emitted. A profile that is no longer listed gives -1.
void CRawModuleProfileList::RestoreCurrentEntry(const CRawModuleProfile::SDesc &desc)
{
    m_iCurrentIndex = desc.IsEmpty() ? -1 : FindProfileEntry(desc);
    emit SigEntriesChanged();
}

CRawModuleProfileList::SButtons CRawModuleProfileList::UpdateButtons() const
{
    SButtons b;
    if (m_iCurrentIndex < 0 || m_iCurrentIndex >= m_Entries.size() || !m_pWorking)
        return b;
    b.bResetToDefaults = m_pDefaults && !m_pWorking->IsEqual(*m_pDefaults);
    // Saving and resetting share one condition: both make sense only when the working record
    // differs from the stored profile.
    b.bResetToProfile = b.bSave = !m_pWorking->IsEqual(m_CurrentProfile.m_Data);
    b.bAutoProfile = m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_Entries.size()
                     && m_iAutoProfileIndex != m_iCurrentIndex;
    return b;
}

void CRawModuleProfileList::StoreCurrentProfile()
{
    if (!m_pWorking)
        return;
    // The working record carries the header of the profile it came from;
    // the name, digest and type stay those of the file it is written to.
    const SRawModuleData header = m_CurrentProfile.m_Data;
    // Copies the whole record, header included, which is why the header was set aside. Restoring
    // iType matters twice, since GetFolder picks the folder by it and GetDesc the list entry.
    m_CurrentProfile.m_Data = *m_pWorking;
    if (!m_CurrentProfile.m_strFileName.isEmpty()) {
        m_CurrentProfile.m_Data.strName = header.strName;
        m_CurrentProfile.m_Data.strHash = header.strHash;
        m_CurrentProfile.m_Data.iType = header.iType;
    }
    m_CurrentProfile.WriteFile();
    const int i = FindProfile(m_CurrentProfile.GetDesc());
    // Without this copy, selecting the profile again would bring back the values from before the
    // save.
    if (i >= 0 && i < m_Profiles.size())
        m_Profiles[i] = m_CurrentProfile;
}

// Asks only if a named profile is current and the working record differs from it; otherwise it
// returns without a dialog.
void CRawModuleProfileList::AskToSaveProfile()
{
    if (!m_pWorking || m_CurrentProfile.m_strFileName.isEmpty() || m_pWorking->IsEqual(m_CurrentProfile.m_Data))
        return;
    if (GUI::SecurityQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Profil speichern"), QCoreApplication::translate("CRawModuleProfileControls", "Soll das Profil gespeichert werden?"),
                           QCoreApplication::translate("CRawModuleProfileControls", "Ja"), QCoreApplication::translate("CRawModuleProfileControls", "Nein"), true, true))
        StoreCurrentProfile();
}

void CRawModuleProfileList::OnSetAutoProfile()
{
    if (m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_Entries.size())
        SetCurrentIndex(m_iAutoProfileIndex);
}

void CRawModuleProfileList::OnProfileSelected(int index)
{
    std::printf("GCRawModuleProfileControls::OnProfileSelected() -> Index: %d\n", index);
    // Starting from a nameless profile with default values covers index -1 and a failed lookup; a
    // profile that is found then replaces it entirely.
    m_CurrentProfile.m_strFileName.clear();
    m_CurrentProfile.m_Data = m_pDefaults ? *m_pDefaults : SRawModuleData();
    if (index >= 0 && index < m_Entries.size() && !m_Entries[index].bSeparator) {
        const int i = FindProfile(m_Entries[index].desc);
        if (i >= 0)
            m_CurrentProfile = m_Profiles[i];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileList::OnResetToProfile()
{
    // Changes no member itself: it repeats the signal of a fresh selection, while m_CurrentProfile
    // still holds the stored values.
    if (GUI::SecurityQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Einstellungen zurücksetzen"),
                           QCoreApplication::translate("CRawModuleProfileControls", "Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"),
                           QCoreApplication::translate("CRawModuleProfileControls", "Ja"), QCoreApplication::translate("CRawModuleProfileControls", "Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileList::OnSaveProfile()
{
    if (!GUI::SecurityQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Einstellungen speichern"),
                            QCoreApplication::translate("CRawModuleProfileControls", "Sollen die Einstellungen gespeichert werden?"), QCoreApplication::translate("CRawModuleProfileControls", "Ja"), QCoreApplication::translate("CRawModuleProfileControls", "Nein"), true, true))
        return;
    StoreCurrentProfile();
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileList::AddUserProfile()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfile()\n");
    if (m_strNextUserProfile.isEmpty()) {
        GUI::Information(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Information"),
                         QCoreApplication::translate("CRawModuleProfileControls", "Es können keine weiteren User Profile hinzugefügt werden."), QCoreApplication::translate("CRawModuleProfileControls", "Ok"), true,
                         true);
        return;
    }
    const QString name = GUI::InputQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "User Profil hinzufügen"),
                                         QCoreApplication::translate("CRawModuleProfileControls", "Vergeben sie einen Namen:"), QCoreApplication::translate("CRawModuleProfileControls", "Mein Profil"), QCoreApplication::translate("CRawModuleProfileControls", "OK"),
                                         QCoreApplication::translate("CRawModuleProfileControls", "Abbrechen"));
    // An empty answer ends the action before anything is created.
    if (name.isEmpty())
        return;
    CRawModuleProfile profile;
    // The file name comes from the free number and not from the text typed in, so the display name
    // may hold characters that a file name could not, such as a slash.
    profile.m_strFileName = CRawModuleProfile::StripExtension(m_strNextUserProfile);
    profile.m_Data = m_pDefaults ? *m_pDefaults : SRawModuleData();
    profile.m_Data.strName = name;
    profile.m_Data.strHash = GetProfileDigest(CRawModuleProfile::ToFileName(profile.m_strFileName));
    profile.m_Data.iType = 1;
    if (!profile.WriteFile())
        return;
    m_Profiles.append(profile);
    const CRawModuleProfile::SDesc current = m_CurrentProfile.m_strFileName.isEmpty()
                                                 ? CRawModuleProfile::SDesc{}
                                                 : m_CurrentProfile.GetDesc();
    FillProfileList();
    const int added = FindProfileEntry(profile.GetDesc());
    // FillProfileList has just set the index to -1, so this call counts as a change and loads the
    // new profile.
    if (added >= 0)
        SetCurrentIndex(added);
    else if (!current.IsEmpty())
        SetCurrentIndex(FindProfileEntry(current));
    emit SigUpdate(4);
}

// Changes only the display name. File name, key and digest stay, so the file is rewritten in place
// and its SDesc remains valid.
void CRawModuleProfileList::RenameProfile(int index)
{
    if (index < 0 || index >= m_Entries.size() || m_Entries[index].bSeparator)
        return;
    const int i = FindProfile(m_Entries[index].desc);
    if (i < 0)
        return;
    CRawModuleProfile copy = m_Profiles[i];
    const QString name = GUI::InputQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Profil umbennen"),
                                         QCoreApplication::translate("CRawModuleProfileControls", "Vergeben sie einen Namen:"), copy.m_Data.strName, QCoreApplication::translate("CRawModuleProfileControls", "OK"),
                                         QCoreApplication::translate("CRawModuleProfileControls", "Abbrechen"));
    if (name.isEmpty())
        return;
    // Unsaved edits of the current profile are offered for saving first; the
    // working record keeps them either way.
    AskToSaveProfile();
    // Noted before the refill, which resets the index and may move rows because the sort uses the
    // new name.
    const CRawModuleProfile::SDesc current =
        m_iCurrentIndex >= 0 && m_iCurrentIndex < m_Entries.size() ? m_Entries[m_iCurrentIndex].desc
                                                                   : CRawModuleProfile::SDesc{};
    // Read again because AskToSaveProfile may have just stored edits in this element; writing the
    // earlier copy would undo them.
    copy = m_Profiles[i];
    copy.m_Data.strName = name;
    copy.WriteFile();
    m_Profiles[i] = copy;
    // Keeps the current profile in step, since StoreCurrentProfile takes the name from it and
    // would otherwise write the old one back.
    if (m_CurrentProfile.GetDesc() == copy.GetDesc() && !m_CurrentProfile.m_strFileName.isEmpty())
        m_CurrentProfile.m_Data.strName = name;
    FillProfileList();
    RestoreCurrentEntry(current);
}

void CRawModuleProfileList::DeleteProfile(int index)
{
    if (index < 0 || index >= m_Entries.size() || m_Entries[index].bSeparator)
        return;
    if (!GUI::SecurityQuery(m_pDialogWidget, QCoreApplication::translate("CRawModuleProfileControls", "Profil löschen"),
                            QCoreApplication::translate("CRawModuleProfileControls", "Soll das Profil wirklich gelöscht werden?"), QCoreApplication::translate("CRawModuleProfileControls", "Ja"), QCoreApplication::translate("CRawModuleProfileControls", "Nein"), true, true))
        return;
    AskToSaveProfile();
    const CRawModuleProfile::SDesc current =
        m_iCurrentIndex >= 0 && m_iCurrentIndex < m_Entries.size() ? m_Entries[m_iCurrentIndex].desc
                                                                   : CRawModuleProfile::SDesc{};
    const int i = FindProfile(m_Entries[index].desc);
    // The profile leaves the list only if its file was really removed; on failure it stays listed.
    // The index test must come first, as the later conditions use the element.
    if (i >= 0 && !m_Profiles[i].m_strFileName.isEmpty()
        && CRawModuleProfile::IsPlainBaseName(m_Profiles[i].m_strFileName)
        && QFile::remove(QDir(m_Profiles[i].GetFolder())
                             .filePath(CRawModuleProfile::ToFileName(m_Profiles[i].m_strFileName))))
        m_Profiles.remove(i);
    // The refill also makes the number of a deleted user profile available again. If the deleted
    // profile was the selected one, the restore below finds no row and leaves nothing selected.
    FillProfileList();
    RestoreCurrentEntry(current);
}
