/*
 * Imports, checks, lists and removes add-on packages kept in the "Addons/" folder of the user
 * data. An import copies a package's description, XML, presets and textures there and writes an
 * ini file list beside the description, with path, size and two flags for each entry. Loading
 * compares the listed sizes with the disk to accept or reject an add-on, removal deletes the
 * flagged entries, and the clean-up deletes presets and textures that no list names. Imports and
 * removals leave the loaded table as it is; until a restart they are only noted in two name lists
 * for the information text.
 */
#include "windows/addons/CAddonManager.h"
#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {
namespace addon_manager {

const char *const kUnderscores = "_____________________________________________________________";

// Swaps the suffix for "ini": "Grain.praddon" has its list in "Grain.ini". Import, loading and
// removal find the list through this rule alone.
QString FileListPath(const QString &descriptionPath)
{
    const int dot = descriptionPath.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? descriptionPath + QLatin1Char('.') : descriptionPath.left(dot + 1)) + QLatin1String("ini");
}

// Returns bare names sorted by name, and an empty list for a folder that does not exist. "*.*"
// matches only names that contain a dot.
QStringList ListFiles(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList(QStringList{pattern}, QDir::Files, QDir::Name);
}

// Size in bytes when the file opens for reading, else 0.
qint64 ReadableSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

// "Amount" bounded by the keys the file holds: entries past them have no keys
// and change nothing, so a huge count costs no time. A count below 0 (or
// none that reads as a number) is 0, whatever its size: cut to 32 bits it
// could turn into a huge positive one.
int BoundedAmount(const QSettings &list)
{
    // A list written for two entries holds 9 keys (Amount and four for each entry), so its Amount
    // of 2 stands. An Amount of 1000 in the same file would be cut to 9.
    const qint64 amount = list.value(QStringLiteral("Amount")).toLongLong();
    return int(std::clamp<qint64>(amount, 0, list.allKeys().size()));
}

QString Filter() { return QStringLiteral("Addon (*.praddon)"); }

// path without its trailing "/".
QString Trimmed(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// A folder under "Addons/" that is really ours: neither it nor "Addons" is a
// link to somewhere else.
bool IsOwnFolder(const QString &folder, const QString &root)
{
    // With the final "/" the path would be resolved through a link, and the link itself would go
    // unnoticed.
    const QFileInfo info(Trimmed(folder));
    return !QFileInfo(Trimmed(root)).isSymLink() && !info.isSymLink() && info.isDir();
}

} // namespace addon_manager
} // namespace

using namespace addon_manager;

// The second number is the version text packed by AddonVersionNumber: V1.14.03607 gives 1 *
// 10000000 + 14 * 100000 + 3607 = 11403607. Number and text have to change together.
SAddonEdition AddonEdition(bool videoEdition)
{
    if (videoEdition)
        return {17, 11403607, "V1.14.03607", "VERSION_NAME_NEUTRAL CINAVO", "CINAVO VERSION_NORMAL"};
    return {15, 11203607, "V1.12.03607", "VERSION_NAME_NEUTRAL VERDANE", "VERDANE VERSION_NORMAL"};
}

qint32 AddonVersionNumber(qint32 major, qint32 minor, qint32 build)
{
    // The parts come from a package's description and can be of any size; unsigned arithmetic
    // wraps where signed overflow would be undefined. Parts are not limited to their digits:
    // 1.100.0 gives 20000000, the same as 2.0.0.
    const uint32_t v = uint32_t(major) * 10000000u + uint32_t(minor) * 100000u + uint32_t(build);
    return qint32(v);
}

CAddonManager::CAddonManager(IAddonHost &host, bool videoEdition)
    : m_Host(host)
    , m_Edition(AddonEdition(videoEdition))
{
}

// Accepts a bare file name and refuses separators of both kinds as well as ".." anywhere, so
// "sub/x.xml" and "a..b" fail. Empty passes because description keys are optional; callers that
// need a real name test for empty themselves.
bool CAddonManager::IsPlainName(const QString &name)
{
    if (name.isEmpty())
        return true; // an absent key: the package folder itself, or no file
    return QFileInfo(name).fileName() == name && !name.contains(QLatin1String("..")) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Compares canonical paths, so links and ".." are resolved before the test. The folder has to
// exist, otherwise nothing counts as inside it. A file that does not exist yet is judged by its
// parent folder, which is what import needs for its destinations.
bool CAddonManager::IsInsideFolder(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        // Not there (yet): its folder must be, and the name must be plain.
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (parent.isEmpty() || !IsPlainName(info.fileName()) || info.fileName().isEmpty())
            return false;
        canonical = parent + QLatin1Char('/') + info.fileName();
    }
    // The added "/" keeps "/x/Addons2/f" from passing as part of "/x/Addons"; it also means that
    // the folder is not inside itself.
    return canonical.startsWith(root + QLatin1Char('/'));
}

void CAddonManager::readAddonDescription(const QString &path, SAddonInfo &info)
{
    // Reset first, so a missing file or an absent key leaves the default and not a value from an
    // earlier read.
    info = SAddonInfo();
    if (!QFileInfo(path).isFile())
        return;
    QSettings ini(path, QSettings::IniFormat);
    const auto text = [&ini](const char *key, QString &field) {
        const QString k = QLatin1String(key);
        if (ini.contains(k))
            field = ini.value(k).toString();
    };
    const auto number = [&ini](const char *key, qint32 &field) {
        const QString k = QLatin1String(key);
        if (ini.contains(k))
            field = ini.value(k).toInt(); // not a decimal number: 0
    };
    const auto flag = [&ini](const char *key, bool &field) {
        const QString k = QLatin1String(key);
        if (ini.contains(k))
            field = ini.value(k).toBool();
    };
    text("Addon/name", info.name);
    number("Addon/majorversion", info.majorversion);
    number("Addon/minorversion", info.minorversion);
    number("Addon/buildversion", info.buildversion);
    number("Addon/addonversion", info.addonversion);
    number("Addon/family", info.family);
    number("Addon/hash", info.hash);
    text("Addon/ppxml", info.ppxml);
    text("Addon/xml", info.xml);
    text("Addon/settings", info.settings);
    text("Addon/presets", info.presets);
    text("Addon/textures", info.textures);
    flag("Addon/textures_2d", info.textures_2d);
    flag("Addon/textures_3d", info.textures_3d);
    flag("Addon/textures_an", info.textures_an);
    flag("Addon/textures_li", info.textures_li);
    flag("Addon/textures_nat", info.textures_nat);
    flag("Addon/textures_cd0", info.textures_cd0);
    flag("Addon/textures_cd2", info.textures_cd2);
}

// "Addons/" is appended as it is, so the host's folder has to end in "/".
QString CAddonManager::addonsFolder() const { return m_Host.UserDataFolder() + QLatin1String("Addons/"); }

QString CAddonManager::editionLabel() const
{
    // Translated on each call, so the label follows the language in use at that moment.
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", m_Edition.nameKey),
                                       QCoreApplication::translate("Program", m_Edition.normalKey));
}

QString CAddonManager::messageSheet() const
{
    return m_Host.ScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                       : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}");
}

void CAddonManager::showNote(IAddonHost::EIcon icon, const QString &title, const QString &text)
{
    // The empty string stands where the removal question passes its "Ja" label.
    m_Host.ShowBox(icon, title, text, QString(), tr("Ok"), messageSheet());
}

void CAddonManager::addName(QStringList &list, const QString &name)
{
    // A name imported or removed twice appears once, at the end of the list.
    list.removeAll(name);
    list.append(name);
}

void CAddonManager::clearNameLists()
{
    m_ImportedNames.clear();
    m_RemovedNames.clear();
}

// ---- start ---------------------------------------------------------------------------------------

void CAddonManager::removeUnusedAddonFiles()
{
    // Starts from the files in the textures and settings folders, strikes out the ones that a file
    // list names, and deletes what is left. The comparison is by text, so the paths that import
    // writes into the lists must be spelled like the candidates: root, sub-folder, file name.
    const QString root = addonsFolder();
    const QString texturesFolder = root + QLatin1String("textures/");
    const QString settingsFolder = root + QLatin1String("settings/");
    QStringList candidates;
    for (const QString &folder : {texturesFolder, settingsFolder}) {
        // A linked folder is listed as empty: its files belong to someone else.
        if (!IsOwnFolder(folder, root))
            continue;
        for (const QString &f : ListFiles(folder, QStringLiteral("*.*")))
            candidates << folder + f;
    }
    m_Host.Log(QStringLiteral("Removing unused Addon files..."));
    for (const QString &list : ListFiles(root, QStringLiteral("*.ini"))) {
        QSettings ini(root + list, QSettings::IniFormat);
        // An ini file without this key is not a file list and protects nothing.
        if (!ini.contains(QStringLiteral("Amount")))
            continue;
        const int n = BoundedAmount(ini);
        for (int k = 0; k < n && !candidates.isEmpty(); ++k) {
            QString name = ini.value(QStringLiteral("name%1").arg(k)).toString();
            if (name.isEmpty())
                continue;
            candidates.removeAll(name);
            // Lists name the ".dat" textures, but files of the same base name with ".jpg" or
            // ".tif" belong to them: "wood.dat" also keeps "wood.jpg" and "wood.tif".
            name.replace(QLatin1String(".dat"), QLatin1String(".jpg"));
            candidates.removeAll(name);
            name.replace(QLatin1String(".jpg"), QLatin1String(".tif"));
            candidates.removeAll(name);
        }
    }
    for (const QString &path : candidates) {
        // Only a regular file of our own goes: a link (and whatever it points
        // at) stays where it is.
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile() || !IsInsideFolder(path, root))
            continue;
        m_Host.Log(QStringLiteral(" Removing: ") + path);
        QFile::remove(path);
    }
    m_Host.Log(QStringLiteral("Removing unused Addon directories..."));
    // Sub-folders come before the root, which can go only once they are gone. rmdir removes
    // nothing but empty directories, so a sub-folder or a file that the pattern misses keeps its
    // folder in place.
    for (const QString &folder : {texturesFolder, settingsFolder, root + QLatin1String("xml/"), root}) {
        if (ListFiles(folder, QStringLiteral("*.*")).isEmpty()) {
            QDir().rmdir(folder);
            m_Host.Log(folder);
        }
    }
    m_Host.Log(QLatin1String(kUnderscores));
}

void CAddonManager::loadAddons()
{
    m_Host.Log(QStringLiteral("Loading Addons..."));
    // The table is filled anew from index 0, so entries of an earlier load must not remain behind
    // the new ones.
    for (SAddonInfo &e : m_Table)
        e = SAddonInfo();
    const QString root = addonsFolder();
    const QStringList descriptions = ListFiles(root, QStringLiteral("*.praddon"));
    // Descriptions are taken in name order and those beyond the table size are ignored. An
    // add-on's index therefore depends on which others are installed and should not be stored.
    const int n = std::min<int>(kAddonTableSize, descriptions.size());
    for (int i = 0; i < n; ++i) {
        SAddonInfo &e = m_Table[i];
        readAddonDescription(root + descriptions[i], e);
        if (e.family != m_Edition.family ||
            AddonVersionNumber(e.majorversion, e.minorversion, e.buildversion) > m_Edition.versionLimit) {
            // Status 1 stands for another family or a version above this edition's limit; the
            // files of such an add-on are not examined.
            e.status = 1;
        } else {
            QSettings list(FileListPath(root + descriptions[i]), QSettings::IniFormat);
            const int m = BoundedAmount(list);
            // Without a usable list neither active nor status is set here, so the information text
            // passes over the entry as it does over a free slot.
            if (list.contains(QStringLiteral("Amount")) && m >= 1) {
                e.status = 0;
                // Accepted for now: the first listed file with a wrong size withdraws this with
                // status 2 and ends the check.
                e.active = true;
                for (int k = 0; k < m; ++k) {
                    const QString check = QStringLiteral("checksize%1").arg(k);
                    // Presets are listed with a false flag, so a changed preset does not disable
                    // its add-on.
                    if (!list.contains(check) || !list.value(check).toBool())
                        continue;
                    // A missing size reads as -1, which no file can have, so the entry is
                    // rejected.
                    const qint64 expected = list.value(QStringLiteral("size%1").arg(k), -1).toLongLong();
                    const QString path = list.value(QStringLiteral("name%1").arg(k)).toString();
                    // Only files inside "Addons/" are opened; a listed path
                    // elsewhere counts as missing.
                    const qint64 actual = IsInsideFolder(path, root) ? ReadableSize(path) : 0;
                    if (expected != actual) {
                        e.active = false;
                        e.status = 2;
                        m_Host.Log(QStringLiteral(" Addon File %1 -> wrong size: %2/%3").arg(path).arg(expected).arg(actual));
                        break;
                    }
                }
            }
        }
        m_Host.Log(QStringLiteral(" Addon '%1' %2").arg(e.name, e.active ? QLatin1String("accepted") : QLatin1String("rejected")));
    }
    m_Host.Log(QLatin1String(kUnderscores));
}

bool CAddonManager::isAddonActive(int index) const
{
    // Any index may be asked for; one outside the table counts as inactive.
    return index >= 0 && index < kAddonTableSize && m_Table[index].active;
}

QString CAddonManager::getAddonPPXml(int index) const
{
    // Tests the range but not the state: a rejected add-on still returns its name, so callers that
    // need a working one ask isAddonActive first.
    return index >= 0 && index < kAddonTableSize ? m_Table[index].ppxml : QString();
}

QString CAddonManager::getAddonPresets(int index) const
{
    return index >= 0 && index < kAddonTableSize ? m_Table[index].presets : QString();
}

// ---- import --------------------------------------------------------------------------------------

void CAddonManager::importAddonClicked()
{
    // Cancelling the dialog is expected to give an empty path, on which importAddon returns at
    // once.
    const QString path = m_Host.ChooseOpenFile(tr("Addon importieren"), m_Host.ImportStartFolder(), Filter());
    importAddon(path);
}

void CAddonManager::importAddon(QString path)
{
    if (path.isEmpty())
        return;
    // Counted before the checks, so refused packages are included in the figure.
    m_Host.AddStatisticValue("m_iAddonImported", "0601_AddonImport");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    SAddonInfo info;
    readAddonDescription(path, info);
    // Family and identity code are tested before the version, so a foreign package gets the
    // general message and not a request for a newer program.
    if (info.family != m_Edition.family || info.hash != kAddonIdentityCode) {
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"),
                 tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + editionLabel());
        return;
    }
    if (AddonVersionNumber(info.majorversion, info.minorversion, info.buildversion) > m_Edition.versionLimit) {
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"),
                 tr("Dieses Addon benötigt mindestens die Programmversion") +
                     QString::asprintf(" V%d.%d.%d", info.majorversion, info.minorversion, info.buildversion) +
                     QLatin1String("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                     QLatin1String(m_Edition.versionText));
        return;
    }
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // The folder keeps its final "/". For a path without one, slash is -1: the folder is empty,
    // the whole path is the name, and the current directory serves as package folder below.
    const QString packageFolder = path.left(slash + 1);
    const QString N = path.mid(slash + 1);
    const QString root = addonsFolder();
    const QString unsafe = tr("Dieses Addon enthält ungültige Dateinamen und wurde nicht importiert.");
    // Names from the description become parts of paths: plain names only.
    if (!IsPlainName(info.ppxml) || !IsPlainName(info.xml) || !IsPlainName(info.settings) ||
        !IsPlainName(info.textures) || !IsPlainName(N) || N.isEmpty()) {
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"), unsafe);
        return;
    }
    const QDir package(packageFolder.isEmpty() ? QStringLiteral(".") : packageFolder);
    const QDir addons(root);

    struct SCopy { QString source, destination; };
    // The order is fixed: entry 0 is the description, entry 1 the XML, then the presets, then the
    // textures. The file list derives its flags from these positions.
    QList<SCopy> copies;
    copies.append({package.filePath(N), addons.filePath(N)});
    // Added even without an XML name, so that presets start at index 2 in any case. The entry then
    // names the "xml/" folder, and the loops below skip it.
    copies.append({QDir(package.filePath(info.xml)).filePath(info.ppxml),
                   info.ppxml.isEmpty() ? root + QLatin1String("xml/") : QDir(root + QLatin1String("xml")).filePath(info.ppxml)});
    // Without a settings key this is the package folder itself; the same holds for textures.
    const QDir settingsDir(package.filePath(info.settings));
    const QStringList presets = ListFiles(settingsDir.path(), QStringLiteral("*.ini"));
    for (const QString &f : presets)
        copies.append({settingsDir.filePath(f), QDir(root + QLatin1String("settings")).filePath(f)});
    const QDir texturesDir(package.filePath(info.textures));
    const QStringList textures = ListFiles(texturesDir.path(), QStringLiteral("*.dat"));
    for (const QString &f : textures)
        copies.append({texturesDir.filePath(f), QDir(root + QLatin1String("textures")).filePath(f)});

    // A package brings its own files: one reached through a link (a linked
    // file or a linked sub-folder) could pull anything into "Addons/".
    bool linked = false;
    for (const QString &folder : {info.xml, info.settings, info.textures})
        linked = linked || (!folder.isEmpty() && QFileInfo(package.filePath(folder)).isSymLink());
    for (int k = 0; k < copies.size() && !linked; ++k)
        linked = !(k == 1 && info.ppxml.isEmpty()) && QFileInfo(copies[k].source).isSymLink();
    if (linked) {
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"),
                 tr("Dieses Addon enthält verknüpfte Dateien und wurde nicht importiert."));
        return;
    }

    // The folders must exist before the destinations are tested, since IsInsideFolder resolves the
    // parent of a file that is not there yet. mkdir creates one level only, so the user data
    // folder has to be there already.
    QDir().mkdir(root);
    QDir().mkdir(root + QLatin1String("xml/"));
    QDir().mkdir(root + QLatin1String("settings/"));
    QDir().mkdir(root + QLatin1String("textures/"));

    // Every destination must stay inside "Addons/" before anything is touched
    // (entry 1 without an XML name is the folder itself and copies nothing).
    for (int k = 0; k < copies.size(); ++k) {
        if (k == 1 && info.ppxml.isEmpty())
            continue;
        if (!IsInsideFolder(copies[k].destination, root)) {
            showNote(IAddonHost::EIcon::Warning, tr("Warnung"), unsafe);
            return;
        }
    }

    bool allCopied = true;
    // A failed copy does not stop the loop: the remaining files are still copied, and the failure
    // is reported after the list is written.
    for (int k = 0; k < copies.size(); ++k) {
        if (k == 1 && info.ppxml.isEmpty())
            continue;
        const SCopy &c = copies[k];
        const QString src = QFileInfo(c.source).canonicalFilePath();
        const QString dst = QFileInfo(c.destination).canonicalFilePath();
        // Happens when the package is imported from "Addons/" itself.
        if (!src.isEmpty() && src == dst)
            continue; // already in place: deleting it first would lose it
        // QFile::copy does not overwrite, so an older file of that name has to go first.
        QFile::remove(c.destination);
        if (!QFile::copy(c.source, c.destination))
            allCopied = false;
    }

    const QString listPath = FileListPath(addons.filePath(N));
    if (!Platform::writeSettingsFile(listPath, [&](QSettings &list) {
        list.setValue(QStringLiteral("Amount"), int(copies.size()));
        for (int k = 0; k < copies.size(); ++k) {
            list.setValue(QStringLiteral("name%1").arg(k), copies[k].destination);
            // The size is read from the copy and not from the package, since the copy is what
            // loading will check. The folder entry of a package without XML cannot be opened as a
            // file, so it is recorded as 0 and measured as 0 again on loading.
            list.setValue(QStringLiteral("size%1").arg(k), qint32(ReadableSize(copies[k].destination)));
            // Only the description and the XML are deleted on removal. Presets and textures may
            // also be named by another add-on's list; once no list names them,
            // removeUnusedAddonFiles clears them away.
            list.setValue(QStringLiteral("remove%1").arg(k), k < 2);
            // With 3 presets and 5 textures there are 10 entries: sizes are checked for 0, 1 and 5
            // to 9, but not for the presets at 2 to 4.
            list.setValue(QStringLiteral("checksize%1").arg(k), k < 2 || k >= 2 + presets.size());
        }
        }))
        allCopied = false;
    if (!allCopied) {
        // Reported instead of the done message; the file list records what
        // arrived, so the next start rejects the incomplete add-on.
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"),
                 tr("Das Addon konnte nicht vollständig importiert werden."));
        return;
    }
    showNote(IAddonHost::EIcon::Information, tr("Addon importiert"),
             tr("Das Addon wurde erfolgtreich importiert.") + QLatin1String("\r\n\r\n\r\n") +
                 tr("NEUSTART erforderlich:") + QLatin1String("\r\n\r\n") +
                 tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    // Reached only after a complete import, and lists the file name, because the table is not
    // reloaded here.
    addName(m_ImportedNames, N);
}

// ---- information and removal ----------------------------------------------------------------------

int CAddonManager::knownCount() const
{
    int count = 0;
    // A slot counts when its add-on is active or was rejected for a stated reason; free slots and
    // descriptions without a usable list do not.
    for (const SAddonInfo &e : m_Table)
        if (e.active || e.status != 0)
            ++count;
    return count;
}

QString CAddonManager::infoText() const
{
    // The name lists count too: after a first import the table is still empty, but the restart
    // notice must be shown.
    if (knownCount() == 0 && m_ImportedNames.isEmpty() && m_RemovedNames.isEmpty())
        return tr("Es konnten keine importierten Addons gefunden werden.");
    QString text;
    for (const SAddonInfo &e : m_Table) {
        if (!e.active && e.status == 0)
            continue;
        // Free slots were skipped above, so status 0 now means an active add-on, shown in green;
        // the others are red.
        text += e.status == 0 ? QStringLiteral("<font color=\"#5fbf5f\">") : QStringLiteral("<font color=\"#bf5f5f\">");
        // The name comes from a package: shown as text, never as markup.
        text += QStringLiteral("Addon") + QLatin1String(" -> ") + e.name.toHtmlEscaped() + QLatin1String(" - ");
        if (e.status == 0)
            text += QLatin1Char(' ') + tr("aktiv");
        else if (e.status == 1)
            text += QLatin1Char(' ') + tr("deaktiviert") + QLatin1String(" - ") + tr("erfordert") + QLatin1Char(' ') +
                    editionLabel() + QLatin1Char(' ') + QLatin1String(m_Edition.versionText);
        else
            text += QLatin1Char(' ') + tr("deaktiviert") + QLatin1String(" - ") +
                    tr("veränderte Dateien wurden festgestellt.");
        text += QLatin1String("</font><br/><br/>");
    }
    // These names are from the current session and are listed by file name, apart from the table
    // entries above.
    if (!m_ImportedNames.isEmpty() || !m_RemovedNames.isEmpty()) {
        text += QLatin1String("<br/><font color=\"#bfbf5f\">") + tr("NEUSTART erforderlich") +
                QLatin1String("</font><br/><br/>");
        for (const QString &n : m_ImportedNames)
            text += QLatin1String("<font color=\"#5fbf5f\">") + n.toHtmlEscaped() + QLatin1String(" - ") +
                    tr("Aktivierung") + QLatin1String("</font><br/><br/>");
        for (const QString &n : m_RemovedNames)
            text += QLatin1String("<font color=\"#bf5f5f\">") + n.toHtmlEscaped() + QLatin1String(" - ") +
                    tr("Deaktivierung") + QLatin1String("</font><br/><br/>");
    }
    return text;
}

void CAddonManager::infoAddonClicked()
{
    showNote(IAddonHost::EIcon::Information, tr("Addon Information"), infoText());
}

void CAddonManager::removeAddonClicked()
{
    const QString root = addonsFolder();
    // Needs both an add-on known from the last load and a description on disk now. With an empty
    // table, a package imported in this session cannot be removed until the table is loaded again.
    if (knownCount() == 0 || ListFiles(root, QStringLiteral("*.praddon")).isEmpty()) {
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString chosen = m_Host.ChooseOpenFile(tr("Addon entfernen"), root, Filter());
    if (chosen.isEmpty())
        return;
    m_Host.AddStatisticValue("m_iAddonDeleted", "0602_AddonDelete");
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the file name is kept from the choice. What follows works on that name inside
    // "Addons/", whatever folder the user picked it from.
    const QString K = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    const bool big = m_Host.ScreenWidth() >= 3840;
    if (!m_Host.ShowBox(IAddonHost::EIcon::Question, tr("Addon entfernen"),
                        K + QLatin1String("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                        tr("Nein"),
                        big ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                            : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")))
        return;
    bool removed = false;
    const QString listPath = FileListPath(root + K);
    // Empty is tested separately because IsPlainName accepts it.
    if (IsPlainName(K) && !K.isEmpty() && QFileInfo(listPath).isFile()) {
        QSettings list(listPath, QSettings::IniFormat);
        const int m = BoundedAmount(list);
        if (list.contains(QStringLiteral("Amount")) && m >= 1) {
            for (int k = 0; k < m; ++k) {
                const QString rm = QStringLiteral("remove%1").arg(k);
                // An entry without the flag stays on disk; in lists written by import these are
                // the presets and textures.
                if (!list.contains(rm) || !list.value(rm).toBool())
                    continue;
                const QString path = list.value(QStringLiteral("name%1").arg(k)).toString();
                // Only files inside "Addons/" are ever deleted.
                if (!path.isEmpty() && IsInsideFolder(path, root) && QFileInfo(path).isFile())
                    QFile::remove(path);
            }
            // The list goes last, since it names the files to delete, and its own deletion decides
            // whether success is reported. The settings object was only read, so it does not write
            // the file back when it is destroyed.
            removed = QFile::remove(listPath);
        }
    }
    if (removed)
        showNote(IAddonHost::EIcon::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + QLatin1String("\r\n\r\n\r\n") +
                     tr("NEUSTART erforderlich:") + QLatin1String("\r\n\r\n") +
                     tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    else
        // Without a readable file list nothing was deleted: say so instead of
        // reporting success.
        showNote(IAddonHost::EIcon::Warning, tr("Warnung"),
                 tr("Das Addon wurde nicht entfernt: seine Dateiliste fehlt oder ist leer."));
    addName(m_RemovedNames, K);
}
