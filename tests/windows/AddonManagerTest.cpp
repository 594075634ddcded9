/*
 * Tests CAddonManager against real files in a temporary folder, with CFakeHost in the
 * application's place. A test writes a package, lets a manager import or remove it, and reads the
 * result from the disk, the recorded boxes and the manager's own texts. A further manager on the
 * same user folder plays the next program start. The file list, an INI file beside the installed
 * description, ties the steps together: import writes it, while start, clean-up and removal read
 * it.
 */
#include "windows/addons/CAddonManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SBox
{
    IAddonHost::EIcon icon;
    QString title;
    QString text;
};

// Answers from its public fields: a test sets chosen and answerYes before a call and reads boxes,
// counters and log after it. Questions and plain notices get the same answer. The tests declare
// the host before its manager, so it is destroyed after it.
class CFakeHost : public IAddonHost
{
public:
    explicit CFakeHost(const QString &user) : m_strUser(user) {}
    QString UserDataFolder() const override { return m_strUser; }
    bool ShowBox(EIcon icon, const QString &title, const QString &text, const QString &, const QString &,
                 const QString &) override
    {
        boxes.push_back({icon, title, text});
        return answerYes;
    }
    QString ChooseOpenFile(const QString &, const QString &, const QString &) override { return chosen; }
    QString ImportStartFolder() const override { return QString(); }
    void AddStatisticValue(const char *counter, const char *) override { counters << QLatin1String(counter); }
    void Log(const QString &line) override { log << line; }
    int ScreenWidth() const override { return 1920; }

    QString m_strUser;
    std::vector<SBox> boxes;
    QStringList counters;
    QStringList log;
    QString chosen;
    bool answerYes = true;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are created here, so tests can name nested paths at once. The file is closed
    // on return, so its size is final when a caller asks for it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writeDescription(const QString &path, const QList<QPair<QString, QVariant>> &keys)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSettings keeps the keys a file already holds and writes the result when ini is destroyed,
    // so the file is complete on return. "Addon/name" lands in the section [Addon], a bare key
    // such as "Amount" among the general ones.
    QSettings ini(path, QSettings::IniFormat);
    for (const auto &kv : keys)
        ini.setValue(kv.first, kv.second);
}

QList<QPair<QString, QVariant>> goodKeys(const QString &name = QStringLiteral("Stoffe"))
{
    // A description that passes the import; the refusal cases replace single values in it. Build
    // 3607 is the highest that is still accepted, since 3608 is refused. "st_" is the beginning of
    // the preset names to copy, as in st_a.ini.
    return {{"Addon/name", name},         {"Addon/family", 15},         {"Addon/hash", kAddonIdentityCode},
            {"Addon/majorversion", 1},    {"Addon/minorversion", 12},   {"Addon/buildversion", 3607},
            {"Addon/ppxml", "stoffe.xml"}, {"Addon/xml", "xml"},         {"Addon/settings", "settings"},
            {"Addon/textures", "textures"}, {"Addon/presets", "st_"},   {"Addon/textures_2d", "yes"}};
}

class AddonManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // Both paths keep their trailing slash, because names are appended to them directly.
        user = m_Dir.filePath("Verdane 1/");
        package = m_Dir.filePath("package/");
        QDir().mkpath(user);
    }
    // A package with an XML file, two presets and three textures (and two
    // files that match neither pattern).
    QString makePackage(const QList<QPair<QString, QVariant>> &keys = goodKeys())
    {
        writeDescription(package + "stoffe.praddon", keys);
        writeFile(package + "xml/stoffe.xml", "<operators/>");
        writeFile(package + "settings/st_a.ini", "[a]\nx=1\n");
        writeFile(package + "settings/st_b.ini", "[b]\nx=2\n");
        // This one lacks the "st_" prefix; 2d_d.tif below starts like the real textures but is no
        // .dat file.
        writeFile(package + "settings/readme.txt", "no");
        for (const char *t : {"2d_a.dat", "2d_b.dat", "2d_c.dat"})
            writeFile(package + "textures/" + t, QByteArray(12, 'x'));
        writeFile(package + "textures/2d_d.tif", "no");
        return package + "stoffe.praddon";
    }
    QString addons() const { return user + "Addons/"; }

    QTemporaryDir m_Dir;
    QString user;
    QString package;
};

TEST_F(AddonManagerTest, DescriptionReaderDefaultsAndConversions)
{
    SAddonInfo info;
    // The stale name shows that the reader clears the struct first, so that it can be used again
    // without old values shining through.
    info.name = "old";
    CAddonManager::readAddonDescription(m_Dir.filePath("missing.praddon"), info);
    // An absent number reads as -1, while family becomes 0 further down, where the key is there
    // but holds "abc". The two cases stay distinguishable.
    EXPECT_EQ(info.family, -1);
    EXPECT_EQ(info.majorversion, -1);
    EXPECT_EQ(info.hash, 0);
    EXPECT_TRUE(info.name.isEmpty());

    const QString path = m_Dir.filePath("only.praddon");
    writeDescription(path, {{"Addon/textures_2d", "yes"}, {"Addon/textures_an", "0"}, {"Addon/textures_li", "false"},
                            {"Addon/family", "abc"}});
    CAddonManager::readAddonDescription(path, info);
    EXPECT_TRUE(info.textures_2d);
    EXPECT_FALSE(info.textures_an);
    EXPECT_FALSE(info.textures_li);
    EXPECT_EQ(info.family, 0); // not a decimal number
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_EQ(info.minorversion, -1);
    // The parts are weighted so that versions compare as plain integers: 1 * 10000000 + 12 *
    // 100000 + 3607 = 11203607.
    EXPECT_EQ(AddonVersionNumber(1, 12, 3607), 11203607);
}

TEST_F(AddonManagerTest, ImportInstallsPackageAndStartAcceptsIt)
{
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.importAddon(QString(makePackage()).replace('/', '\\'));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Addon importiert");
    EXPECT_TRUE(host.boxes[0].text.startsWith("Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART"));
    EXPECT_EQ(host.counters, QStringList{"m_iAddonImported"});
    EXPECT_EQ(m.importedNames(), QStringList{"stoffe.praddon"});

    QSettings list(addons() + "stoffe.ini", QSettings::IniFormat);
    // Seven entries: the description, the XML file, two presets and three textures. The index
    // checks below rely on this order.
    ASSERT_EQ(list.value("Amount").toInt(), 7);
    const QStringList names = {addons() + "stoffe.praddon", addons() + "xml/stoffe.xml",
                               addons() + "settings/st_a.ini", addons() + "settings/st_b.ini",
                               addons() + "textures/2d_a.dat", addons() + "textures/2d_b.dat",
                               addons() + "textures/2d_c.dat"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(list.value(QString("name%1").arg(k)).toString(), names[k]);
        EXPECT_EQ(list.value(QString("size%1").arg(k)).toLongLong(), QFileInfo(names[k]).size());
        // Entries 0 and 1, the description and the XML file, are the ones a removal deletes;
        // presets and textures are left to the clean-up of the next start. The presets, 2 and 3,
        // are also exempt from the size check that follows.
        EXPECT_EQ(list.value(QString("remove%1").arg(k)).toBool(), k < 2);
        EXPECT_EQ(list.value(QString("checksize%1").arg(k)).toBool(), k < 2 || k >= 4);
    }
    EXPECT_FALSE(QFile::exists(addons() + "settings/readme.txt"));
    EXPECT_FALSE(QFile::exists(addons() + "textures/2d_d.tif"));

    // Twice: the name stays once, at the end.
    m.importAddon(package + "stoffe.praddon");
    EXPECT_EQ(m.importedNames(), QStringList{"stoffe.praddon"});

    // Next start.
    CFakeHost host2(user);
    // A new manager knows only what the disk holds, as after a restart. The clean-up runs before
    // the load, and the textures survive it because stoffe.ini lists them.
    CAddonManager started(host2, false);
    started.removeUnusedAddonFiles();
    started.loadAddons();
    EXPECT_TRUE(started.isAddonActive(0));
    EXPECT_EQ(started.entry(0).status, 0);
    EXPECT_TRUE(started.entry(0).textures_2d);
    EXPECT_EQ(started.getAddonPPXml(0), "stoffe.xml");
    EXPECT_EQ(started.getAddonPresets(0), "st_");
    // The slots run from 0 to 127, so 128 is the first index past the end and has to answer false.
    EXPECT_FALSE(started.isAddonActive(128));
    EXPECT_TRUE(QFile::exists(addons() + "textures/2d_a.dat"));
    EXPECT_TRUE(host2.log.contains(" Addon 'Stoffe' accepted"));
    EXPECT_EQ(started.infoText(), "<font color=\"#5fbf5f\">Addon -> Stoffe -  aktiv</font><br/><br/>");

    // A texture deleted by hand: status 2 at the next start.
    QFile::remove(addons() + "textures/2d_b.dat");
    // 2d_b.dat is entry 5, whose checksize5 is true; the 12 bytes stored for it no longer match
    // anything, so the add-on turns inactive. Loading again on the same manager replaces the
    // earlier state.
    started.loadAddons();
    EXPECT_FALSE(started.isAddonActive(0));
    EXPECT_EQ(started.entry(0).status, 2);
    EXPECT_TRUE(started.infoText().contains("veränderte Dateien wurden festgestellt."));
}

TEST_F(AddonManagerTest, ImportRefusesBadPackagesAndTouchesNothing)
{
    struct SCase
    {
        const char *what;
        QString key;
        QVariant value;
        const char *textStart;
    };
    // Each row changes one key of goodKeys() and leaves the others valid, so the refusal can only
    // come from that key. 3608 is the smallest step above the accepted build. The path rows show
    // that a name from a description may not lead out of its folder.
    const std::vector<SCase> cases = {
        {"other edition", "Addon/family", 17, "Dieses Addon ist nicht kompatibel zu"},
        {"wrong tag", "Addon/hash", 1, "Dieses Addon ist nicht kompatibel zu"},
        {"newer program", "Addon/buildversion", 3608, "Dieses Addon benötigt mindestens die Programmversion V1.12.3608"},
        {"xml name with ..", "Addon/ppxml", "../../evil.xml", "Dieses Addon enthält ungültige"},
        {"absolute xml name", "Addon/ppxml", "/etc/evil.xml", "Dieses Addon enthält ungültige"},
        {"backslash", "Addon/ppxml", "a\\evil.xml", "Dieses Addon enthält ungültige"},
        {"texture folder ..", "Addon/textures", "..", "Dieses Addon enthält ungültige"},
        {"settings folder path", "Addon/settings", "a/b", "Dieses Addon enthält ungültige"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts without an "Addons" folder, so its absence at the end shows that the
        // refusal came before anything was created.
        QDir(user + "Addons").removeRecursively();
        auto keys = goodKeys();
        for (auto &kv : keys)
            if (kv.first == c.key)
                kv.second = c.value;
        // writeDescription() adds to an existing file, so the description of the round before is
        // removed first.
        QFile::remove(package + "stoffe.praddon");
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.importAddon(makePackage(keys));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, IAddonHost::EIcon::Warning);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QString::fromUtf8(c.textStart))) << host.boxes[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(user + "Addons"));
        EXPECT_TRUE(m.importedNames().isEmpty());
    }
    // Garbage and missing descriptions read as empty: incompatible.
    writeFile(package + "garbage.praddon", QByteArray("\x00\xff[[[=\n\x01", 9));
    for (const QString &path : {package + "garbage.praddon", package + "none.praddon"}) {
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.importAddon(path);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith("Dieses Addon ist nicht kompatibel zu"));
    }
    EXPECT_FALSE(QFileInfo::exists(user + "Addons"));
}

TEST_F(AddonManagerTest, FailedCopyIsReportedAndRejectedAtStart)
{
    makePackage();
    // The description still names stoffe.xml, so the package gets past the compatibility and name
    // checks and fails only while copying.
    QFile::remove(package + "xml/stoffe.xml");
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.importAddon(package + "stoffe.praddon");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Das Addon konnte nicht vollständig importiert werden.");
    EXPECT_TRUE(m.importedNames().isEmpty());
    QSettings list(addons() + "stoffe.ini", QSettings::IniFormat);
    // size1 belongs to the XML file, second in the list; a file that never arrived must not have a
    // size there.
    EXPECT_EQ(list.value("size1").toInt(), 0);
}

TEST_F(AddonManagerTest, ImportOfInstalledDescriptionKeepsIt)
{
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.importAddon(makePackage());
    host.boxes.clear();
    // Source and target are the same file here. A copy that cleared its target first would delete
    // its own source.
    m.importAddon(addons() + "stoffe.praddon");
    EXPECT_TRUE(QFile::exists(addons() + "stoffe.praddon"));
}

TEST_F(AddonManagerTest, StartReadsFirst128InNameOrderAndChecksVersions)
{
    // Padding to three digits makes name order equal number order: a002 sorts before a010, where
    // a2 would come after a10. 130 descriptions are two more than the slots, so a128 and a129 find
    // no place. None of them has a hash, yet n0 becomes active, so the start does not insist on
    // that key.
    for (int i = 0; i < 130; ++i)
        writeDescription(addons() + QString("a%1.praddon").arg(i, 3, 10, QChar('0')),
                         {{"Addon/name", QString("n%1").arg(i)}, {"Addon/family", 15}, {"Addon/majorversion", 1},
                          {"Addon/minorversion", i == 1 ? 13 : 12}, {"Addon/buildversion", 0}});
    // A count of 1000000000 with one entry behind it must neither hold up the start nor make n0
    // inactive: the entry that exists is checked, and the absent ones do not count against it.
    writeDescription(addons() + "a000.ini", {{"Amount", 1000000000}, {"name0", addons() + "a000.praddon"},
                                             {"size0", QFileInfo(addons() + "a000.praddon").size()},
                                             {"checksize0", true}});
    writeDescription(addons() + "a002.ini", {{"Amount", -1}});
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.loadAddons();
    EXPECT_EQ(m.entry(0).name, "n0");
    EXPECT_EQ(m.entry(127).name, "n127");
    EXPECT_TRUE(m.isAddonActive(0));
    // 1.13.0 gives 11300000, which is above the 11203607 of 1.12.3607 although its build number is
    // 0.
    EXPECT_EQ(m.entry(1).status, 1); // version 1.13.0
    EXPECT_TRUE(host.log.contains(" Addon 'n1' rejected"));
    EXPECT_FALSE(m.isAddonActive(2));
    // Status 0 does not mean active: n2 has a fitting version, but the Amount of -1 in its list
    // keeps it off. Code that wants to use an add-on has to ask isAddonActive().
    EXPECT_EQ(m.entry(2).status, 0);
    EXPECT_FALSE(host.log.contains(" Addon 'n128' rejected"));
    EXPECT_TRUE(m.infoText().contains("deaktiviert - erfordert"));
    // The blank after n2 keeps n20 to n29 from matching.
    EXPECT_FALSE(m.infoText().contains("n2 "));
}

TEST_F(AddonManagerTest, CleanUpKeepsListedTexturesInAllFormats)
{
    writeFile(addons() + "textures/x.jpg", "j");
    writeFile(addons() + "textures/x.tif", "t");
    writeFile(addons() + "textures/y.dat", "d");
    writeFile(addons() + "textures/noext", "n");
    writeFile(addons() + "settings/old.ini", "o");
    // The entry says x.dat while the folder holds x.jpg and x.tif: textures are matched without
    // their extension, so both stay. y.dat has no entry and goes; noext has none either but is
    // left alone for want of an extension.
    writeDescription(addons() + "keep.ini", {{"Amount", 1}, {"name0", addons() + "textures/x.dat"}});
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.removeUnusedAddonFiles();
    EXPECT_TRUE(QFile::exists(addons() + "textures/x.jpg"));
    EXPECT_TRUE(QFile::exists(addons() + "textures/x.tif"));
    EXPECT_TRUE(QFile::exists(addons() + "textures/noext"));
    EXPECT_FALSE(QFile::exists(addons() + "textures/y.dat"));
    EXPECT_FALSE(QFile::exists(addons() + "settings/old.ini"));
    EXPECT_FALSE(QFileInfo::exists(addons() + "settings")); // emptied folder removed
    EXPECT_EQ(host.log.last(), QString(61, '_'));
}

// The start-up clean-up never reaches through a link: a linked folder, a
// linked file or a linked "Addons" folder keeps every file of its target,
// while an unlisted regular file beside them still goes.
TEST_F(AddonManagerTest, CleanUpNeverFollowsLinks)
{
    struct SCase
    {
        const char *what;
        const char *link;   // made inside the user folder, relative to it
        const char *target; // made in the temporary folder
    };
    const std::vector<SCase> cases = {
        {"linked texture folder", "Addons/textures", "elsewhere/textures"},
        {"linked settings folder", "Addons/settings", "elsewhere/settings"},
        {"linked texture file", "Addons/textures/link.dat", "elsewhere/one.dat"},
        {"linked preset file", "Addons/settings/link.ini", "elsewhere/one.ini"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(user + "Addons").removeRecursively();
        QDir(m_Dir.filePath("elsewhere")).removeRecursively();
        const QString target = m_Dir.filePath(c.target);
        // The target's extension tells the two kinds of case apart: a single file, or a folder
        // with one .dat and one .ini file in it.
        if (target.endsWith(".dat") || target.endsWith(".ini")) {
            writeFile(target, "precious");
        } else {
            writeFile(target + "/a.dat", "precious");
            writeFile(target + "/b.ini", "precious");
        }
        writeFile(addons() + "textures/stale.dat", "s");
        QDir().mkpath(addons() + "settings");
        const QString link = user + c.link;
        // In the folder cases the link takes the place of a real folder, which therefore has to go
        // first. With textures, stale.dat goes along with it, which is why the check at the end of
        // the loop leaves that case out. For a file link nothing is at the path yet.
        QDir(link).removeRecursively();
        ASSERT_TRUE(QFile::link(target, link));
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.removeUnusedAddonFiles();
        if (target.endsWith(".dat") || target.endsWith(".ini")) {
            EXPECT_TRUE(QFile::exists(target));
        } else {
            EXPECT_TRUE(QFile::exists(target + "/a.dat"));
            EXPECT_TRUE(QFile::exists(target + "/b.ini"));
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        if (QString(c.link) != "Addons/textures") {
            EXPECT_FALSE(QFile::exists(addons() + "textures/stale.dat"));
        }
    }

    // The whole "Addons" folder a link: nothing of its target is deleted.
    QDir(user + "Addons").removeRecursively();
    const QString outside = m_Dir.filePath("otherAddons/");
    writeFile(outside + "textures/a.dat", "precious");
    writeFile(outside + "settings/b.ini", "precious");
    // With the link one level higher, textures and settings are ordinary folders inside the
    // target, so a check on these two alone would not notice it.
    ASSERT_TRUE(QFile::link(outside, user + "Addons"));
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.removeUnusedAddonFiles();
    EXPECT_TRUE(QFile::exists(outside + "textures/a.dat"));
    EXPECT_TRUE(QFile::exists(outside + "settings/b.ini"));
}

// A package reached through links is refused before anything is copied.
TEST_F(AddonManagerTest, ImportRefusesLinkedPackageFiles)
{
    // Links at different levels: the description, the XML file, a preset, a texture, and a whole
    // folder whose files are themselves ordinary.
    const std::vector<const char *> linked = {"stoffe.praddon", "xml/stoffe.xml", "settings/st_a.ini",
                                              "textures/2d_b.dat", "textures"};
    for (const char *name : linked) {
        SCOPED_TRACE(name);
        QDir(user + "Addons").removeRecursively();
        QDir(package).removeRecursively();
        QDir(m_Dir.filePath("moved")).removeRecursively();
        makePackage();
        const QString original = package + name;
        const QString moved = m_Dir.filePath("moved/") + name;
        QDir().mkpath(QFileInfo(moved).absolutePath());
        // Moving the item and linking back to it keeps path and content the same, so only its
        // being a link can cause the refusal.
        ASSERT_TRUE(QDir().rename(original, moved));
        ASSERT_TRUE(QFile::link(moved, original));
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.importAddon(package + "stoffe.praddon");
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, IAddonHost::EIcon::Warning);
        EXPECT_EQ(host.boxes[0].text, "Dieses Addon enthält verknüpfte Dateien und wurde nicht importiert.");
        EXPECT_FALSE(QFileInfo::exists(user + "Addons"));
        EXPECT_TRUE(m.importedNames().isEmpty());
    }
}

TEST_F(AddonManagerTest, RemovalDeletesListedFilesInsideAddonsOnly)
{
    {
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.importAddon(makePackage());
    }
    // A hostile entry pointing outside "Addons/" is never deleted.
    const QString outside = m_Dir.filePath("precious.txt");
    writeFile(outside, "keep");
    {
        QSettings list(addons() + "stoffe.ini", QSettings::IniFormat);
        // The list now claims 8 entries, so index 7 is within the count and its remove flag is
        // true; only its place outside "Addons" keeps the file alive.
        list.setValue("Amount", 8);
        list.setValue("name7", outside);
        list.setValue("remove7", true);
    }
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.loadAddons();
    // Only the file name of the choice counts: the installed copy is removed, and the package's
    // own file is still there at the end.
    host.chosen = package + "stoffe.praddon"; // a file of that name elsewhere
    m.removeAddonClicked();
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "stoffe.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_EQ(host.boxes[1].title, "Addon entfernt");
    EXPECT_FALSE(QFile::exists(addons() + "stoffe.praddon"));
    EXPECT_FALSE(QFile::exists(addons() + "xml/stoffe.xml"));
    EXPECT_FALSE(QFile::exists(addons() + "stoffe.ini"));
    // Textures have a false remove flag, so this one stays until the clean-up at the end, which no
    // longer finds a list naming it.
    EXPECT_TRUE(QFile::exists(addons() + "textures/2d_a.dat"));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(package + "stoffe.praddon"));
    EXPECT_EQ(m.removedNames(), QStringList{"stoffe.praddon"});
    EXPECT_TRUE(m.infoText().contains("stoffe.praddon - Deaktivierung"));

    // Again, with no file list left: nothing removed, and it says so.
    writeDescription(addons() + "stoffe.praddon", goodKeys());
    host.boxes.clear();
    // The description is back, but stoffe.ini went with the first removal, so there is nothing to
    // go by. The name in removedNames() is still the one from the first time.
    m.removeAddonClicked();
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].icon, IAddonHost::EIcon::Warning);
    EXPECT_TRUE(host.boxes[1].text.startsWith("Das Addon wurde nicht entfernt"));
    EXPECT_EQ(m.removedNames(), QStringList{"stoffe.praddon"});

    // The next start clears the left-over presets and textures.
    CFakeHost host2(user);
    CAddonManager next(host2, false);
    next.removeUnusedAddonFiles();
    EXPECT_FALSE(QFile::exists(addons() + "textures/2d_a.dat"));
    EXPECT_FALSE(QFile::exists(addons() + "settings/st_a.ini"));
}

// File lists whose "Amount" is out of range: below 1 the start keeps the
// add-on inactive and a removal deletes nothing and says so; a huge count
// only costs the entries the list holds.
TEST_F(AddonManagerTest, FileListAmountsOutOfRange)
{
    struct SCase { const char *what; QVariant amount; bool usable; };
    // The last three amounts are text because they are no int values. Cut to 32 bits, -2147483649
    // would turn into 2147483647 and pass as a huge count, so the range has to be checked before
    // narrowing.
    const std::vector<SCase> cases = {
        {"negative", -5, false},
        {"zero", 0, false},
        {"huge", 1000000000, true},
        {"below the 32-bit range", "-2147483649", false},
        {"above the 64-bit range", "99999999999999999999", false},
        {"not a number", "viele", false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(user + "Addons").removeRecursively();
        {
            CFakeHost host(user);
            CAddonManager m(host, false);
            m.importAddon(makePackage());
        }
        CFakeHost host(user);
        CAddonManager m(host, false);
        m.loadAddons(); // known and active with the list as written
        ASSERT_TRUE(m.isAddonActive(0));
        // The unnamed QSettings is destroyed at the end of this statement, which writes the file
        // before next loads it. m keeps what it loaded earlier and is the one used for the
        // removal.
        QSettings(addons() + "stoffe.ini", QSettings::IniFormat).setValue("Amount", c.amount);
        CAddonManager next(host, false);
        next.loadAddons();
        EXPECT_EQ(next.isAddonActive(0), c.usable);

        host.chosen = addons() + "stoffe.praddon";
        m.removeAddonClicked();
        ASSERT_EQ(host.boxes.size(), 2u);
        // m still has the add-on as active from its own load, yet the outcome follows the changed
        // Amount: the removal reads the list again instead of relying on the loaded state.
        EXPECT_EQ(host.boxes[1].title, c.usable ? QString("Addon entfernt") : QString("Warnung"));
        EXPECT_EQ(QFile::exists(addons() + "stoffe.praddon"), !c.usable);
        EXPECT_TRUE(QFile::exists(addons() + "textures/2d_a.dat"));
    }
}

TEST_F(AddonManagerTest, InformationWithoutAddonsAndNameEscaping)
{
    CFakeHost host(user);
    CAddonManager m(host, false);
    m.loadAddons();
    EXPECT_EQ(m.infoText(), "Es konnten keine importierten Addons gefunden werden.");
    // Nothing is installed and chosen is empty, so a warning comes at once: one box, with no
    // question before it.
    m.removeAddonClicked();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, IAddonHost::EIcon::Warning);
    m.importAddon(makePackage(goodKeys("<b>x</b>")));
    // m did its load before the import, so it lists the add-on by file name as waiting for a
    // restart. The name from the description appears only after next has loaded it.
    const QString info = m.infoText();
    EXPECT_TRUE(info.contains("<font color=\"#bfbf5f\">NEUSTART erforderlich</font>"));
    EXPECT_TRUE(info.contains("<font color=\"#5fbf5f\">stoffe.praddon - Aktivierung</font>"));
    // A package's name is shown as text, never as markup.
    CAddonManager next(host, false);
    next.loadAddons();
    EXPECT_TRUE(next.infoText().contains("Addon -> &lt;b&gt;x&lt;/b&gt; - "));
}

} // namespace
