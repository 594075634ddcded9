/*
 * Checks how the project file type is registered in two places: the registry store, which is a
 * text file, and the desktop's MIME package and application entry. The fixture points the store
 * into a temporary folder, clears the desktop folders in the test home and turns modal dialogs
 * into list entries. A test then runs the registration and reads back keys, files and boxes. These
 * settings outlive a single test, so TearDown resets them. Owned extensions, failed writes, a
 * broken store and the cache tools have tests of their own.
 */
#include "app/CDesktopFileType.h"
#include "tests/common/FileSizeLimit.h"
#include "gui/GUIQueries.h"
#include "platform/PlatformRegistry.h"
#include "tests/common/TestHome.h"
#include "app/WindowsRegistryHelper.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One dialog caught by the modal runner; the text stays empty when the dialog was not a message
// box.
struct SBox {
    QString title;
    QString text;
};

QString readText(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a null string, so a following contains() check fails in
    // the normal way.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool writeText(const QString &path, const QByteArray &bytes)
{
    // The parent folders are created first, because opening a file for writing does not create
    // them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Default value of a key under HKEY_CLASSES_ROOT; "<missing>" for a missing key.
QString classesValue(const QString &key)
{
    Platform::WCHAR buffer[1024];
    // The size is in bytes, not characters: 1024 units of two bytes make 2048.
    Platform::LONG size = sizeof buffer;
    const std::u16string k = key.toStdU16String();
    const Platform::LONG rc = Platform::RegQueryValueW(Platform::HKEY_CLASSES_ROOT, k.c_str(), buffer, &size);
    if (rc == Platform::ERROR_FILE_NOT_FOUND)
        return QStringLiteral("<missing>");
    // Other failures come back as a readable marker with their code, so a failed comparison shows
    // the reason.
    return rc == Platform::ERROR_SUCCESS ? QString::fromUtf16(buffer) : QStringLiteral("<error %1>").arg(rc);
}

class FileTypeRegistration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_store = m_dir.filePath("registry.ini");
        Platform::setRegistryStorePath(m_store);
        GUI::SetModalRunner([this](QDialog &dialog) {
            // A real box would block the test. Its contents are copied now, while the dialog
            // exists, and the answer is the same as a press on OK.
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            m_boxes.push_back({dialog.windowTitle(), box ? box->text() : QString()});
            return int(QMessageBox::Ok);
        });
        m_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // Has to stand before the two removals below: it leaves SetUp when the data folder is
        // outside the test home, so a user's own MIME and application folders are not deleted.
        ASSERT_TRUE(m_data.startsWith(TestSupport::testHome()));
        QDir(m_data + "/mime").removeRecursively();
        QDir(m_data + "/applications").removeRecursively();
        // No cache tools unless a test asks for them.
        CDesktopFileType::SetToolFolders({m_dir.filePath("no-tools")});
        // The blank in the path makes missing quotes visible in the expected commands.
        WindowsRegistryHelper::SetExecutablePath("/opt/My Apps/Verdane");
    }
    void TearDown() override
    {
        // The runner captures this fixture, so it must not stay installed after the test.
        GUI::SetModalRunner({});
        Platform::setRegistryStorePath(QString());
        CDesktopFileType::SetToolFolders({});
        CDesktopFileType::SetToolTimeoutMs(0);
        WindowsRegistryHelper::SetExecutablePath(QString());
    }

    // Gives the extension an owner before the registration runs, as another program would have
    // done.
    void presetExtension(const QString &value)
    {
        ASSERT_TRUE(WindowsRegistryHelper::SetUserRegistryValue(".verdaneProject", value, QString()));
    }

    // The folder is deleted together with the fixture, after TearDown has pointed the registry
    // store elsewhere.
    QTemporaryDir m_dir{TestSupport::testHome() + "/ftype-XXXXXX"};
    QString m_store;
    QString m_data;
    std::vector<SBox> m_boxes;
};

} // namespace

TEST_F(FileTypeRegistration, FreshRegistrationWritesEveryEntryWithTheQuotedExecutable)
{
    registerProjectFileType();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(classesValue("Verdane.Project"), "Verdane Projektdatei");
    // The icon index follows the path outside the quotes.
    EXPECT_EQ(classesValue("Verdane.Project\\DefaultIcon"), "\"/opt/My Apps/Verdane\",1");
    // The placeholder for the project file has quotes of its own, since that path may contain
    // blanks as well.
    EXPECT_EQ(classesValue("Verdane.Project\\shell\\Open\\command"), "\"/opt/My Apps/Verdane\" \"%1\"");
    EXPECT_EQ(classesValue("Applications\\Verdane\\DefaultIcon"), "\"/opt/My Apps/Verdane\",1");
    EXPECT_EQ(classesValue("Applications\\Verdane\\shell\\Open\\command"), "\"/opt/My Apps/Verdane\" \"%1\"");
    EXPECT_EQ(classesValue(".verdaneProject"), "Verdane.Project");
    // classesValue() reads a key's default value, but NullFile is a named value, so it is looked
    // up in the store's text. The text also shows that the entries are written below the current
    // user's classes, although they are read through HKEY_CLASSES_ROOT.
    EXPECT_TRUE(readText(m_store).contains("[HKEY_CURRENT_USER\\Software\\Classes\\.verdaneProject\\ShellNew]\n"
                                           "\"NullFile\"=\"\""));

    // The desktop's form: the extension maps to the type, the entry opens it.
    const QString package = readText(m_data + "/mime/packages/verdane-project.xml");
    EXPECT_TRUE(package.contains("type=\"application/x-verdane-project\"")) << package.toStdString();
    EXPECT_TRUE(package.contains("<glob pattern=\"*.verdaneProject\"/>"));
    const QString entry = readText(m_data + "/applications/verdane-project.desktop");
    // The line breaks on both sides pin the complete line. %f stands outside the quotes because
    // the desktop entry rules do not allow field codes inside a quoted argument.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Apps/Verdane\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-verdane-project;\n"));
}

TEST_F(FileTypeRegistration, AnExtensionOfAnotherProgramKeepsItsOwner)
{
    // The long name checks that the owner is still recognised and kept when the value has 300
    // characters.
    const std::vector<QString> owners = {"Other.Program", QString(300, QLatin1Char('L'))};
    for (const QString &owner : owners) {
        SCOPED_TRACE(owner.left(20).toStdString());
        presetExtension(owner);
        WindowsRegistryHelper::RegisterFileType("Verdane.Project", "Beschreibung", ".verdaneProject", 1);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(classesValue("Verdane.Project"), "Beschreibung");
        EXPECT_EQ(classesValue("Applications\\Verdane\\DefaultIcon"), "\"/opt/My Apps/Verdane\",1");
        // With a foreign owner the type and application keys are still written, but the extension
        // gets no entry for creating new files.
        EXPECT_FALSE(readText(m_store).contains("NullFile"));
        Platform::LONG size = 0;
        // Without a buffer the call reports just the size, which is enough to see that the long
        // value was not cut.
        ASSERT_EQ(Platform::RegQueryValueW(Platform::HKEY_CLASSES_ROOT, u".verdaneProject", nullptr, &size),
                  Platform::ERROR_SUCCESS);
        // Counted in bytes with the closing null: 13 characters of "Other.Program" give 28, and
        // 300 characters give 602.
        EXPECT_EQ(size, (owner.size() + 1) * 2);
    }
}

TEST_F(FileTypeRegistration, ASecondStartPicksUpAMovedInstallation)
{
    registerProjectFileType();
    WindowsRegistryHelper::SetExecutablePath("/home/u/new place/Verdane");
    // The extension now belongs to the program's own type, so this run must not treat it as
    // foreign and has to replace the old path in both places.
    registerProjectFileType();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(classesValue("Verdane.Project\\shell\\Open\\command"), "\"/home/u/new place/Verdane\" \"%1\"");
    EXPECT_EQ(classesValue(".verdaneProject"), "Verdane.Project");
    EXPECT_TRUE(readText(m_data + "/applications/verdane-project.desktop")
                    .contains("\nExec=\"/home/u/new place/Verdane\" %f\n"));
}

TEST_F(FileTypeRegistration, AFailedWriteShowsOneWarningAndStopsThere)
{
    // No file name after the last separator: the "Applications" key is invalid.
    WindowsRegistryHelper::SetExecutablePath("/opt/broken/");
    WindowsRegistryHelper::RegisterFileType("Verdane.Project", "Beschreibung", ".verdaneProject", 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, "Error in setting Registry values");
    EXPECT_EQ(m_boxes[0].text, "The configuration registry key is invalid.");
    // Shows the order of the writes: the type's command comes before the application key, the
    // extension after it. What was written before the failure stays; nothing is rolled back.
    EXPECT_EQ(classesValue("Verdane.Project\\shell\\Open\\command"), "\"/opt/broken/\" \"%1\"");
    EXPECT_EQ(classesValue("Applications"), "<missing>");
    EXPECT_EQ(classesValue(".verdaneProject"), "<missing>");
}

// A German user reads the registry's complaint in German, in a box of the
// window that runs the registration (so in its style).
TEST_F(FileTypeRegistration, TheWarningIsInTheUsersLanguageAndBelongsToTheWindow)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("translation_de"), QStringLiteral(VERDANE_QM_DIR)));
    QCoreApplication::installTranslator(&german);
    QWidget window;
    QWidget *parent = nullptr;
    // Replaces the fixture's runner to note the parent as well. It refers to locals of this test,
    // so it must not be called after the test body; TearDown removes it.
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        m_boxes.push_back({dialog.windowTitle(), box ? box->text() : QString()});
        parent = dialog.parentWidget();
        return int(QMessageBox::Ok);
    });
    WindowsRegistryHelper::SetExecutablePath("/opt/broken/");
    registerProjectFileType(SProjectFileType::ImageEdition(), &window);
    // Looked up while the translator is installed, since afterwards the same call would give the
    // English text.
    const QString germanTitle = QCoreApplication::translate("WindowsRegistryHelper", "Error in setting Registry values");
    // Done before the ASSERT below, which may leave the test early.
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(parent, &window);
    // Without this check, a missing translation would make both sides of the next comparison
    // English and let it pass.
    EXPECT_NE(germanTitle, QStringLiteral("Error in setting Registry values"));
    EXPECT_EQ(m_boxes[0].title, germanTitle);
    EXPECT_EQ(m_boxes[0].text, QString::fromUtf8("Der Registrierungsschl\u00fcssel ist ung\u00fcltig."));
    EXPECT_EQ(Platform::registryErrorText(Platform::ERROR_CANTWRITE),
              QStringLiteral("The configuration registry key could not be written."));
}

TEST_F(FileTypeRegistration, ABrokenStoreIsNamedInTheWarningAndLeftAsItWas)
{
    const QByteArray broken = "[HKEY_CURRENT_USER\\Software\\Classes\\X]\n@=\"cut off";
    ASSERT_TRUE(writeText(m_store, broken));
    WindowsRegistryHelper::RegisterFileType("Verdane.Project", "Beschreibung", ".verdaneProject", 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(m_boxes[0].text.startsWith("The configuration registry database is corrupt.\n"));
    EXPECT_TRUE(m_boxes[0].text.contains(m_store + ": line 2"));
    // RegisterFileType on its own does not touch a store that it cannot read; the repair belongs
    // to registerProjectFileType, tested further down.
    EXPECT_EQ(readText(m_store).toUtf8(), broken);
}

TEST_F(FileTypeRegistration, DesktopFormOnAFullDiskKeepsTheOldFiles)
{
    const SProjectFileType type = SProjectFileType::ImageEdition();
    const CDesktopFileType::SResult first = CDesktopFileType::Register(type, "Beschreibung", "/opt/Verdane");
    ASSERT_TRUE(first.ok);
    const QString package = readText(first.mimePackageFile);
    const QString entry = readText(first.desktopFile);
    CDesktopFileType::SResult second;
    {
        // The limit holds until the end of this block. The result is declared outside, so it can
        // be checked once files can be written again.
        TestSupport::FileSizeLimit full(0);
        ASSERT_TRUE(full.active());
        // The path differs from the first call, so a successful write would change the entry and
        // the comparison below would notice.
        second = CDesktopFileType::Register(type, "Beschreibung", "/opt/moved/Verdane");
    }
    EXPECT_FALSE(second.ok);
    EXPECT_FALSE(second.problems.isEmpty());
    EXPECT_EQ(readText(first.mimePackageFile), package);
    EXPECT_EQ(readText(first.desktopFile), entry);
}

TEST_F(FileTypeRegistration, ABrokenStoreIsRepairedOnceAtTheStartAndKept)
{
    const QByteArray broken = "[HKEY_CURRENT_USER\\Software\\Classes\\X]\n@=\"cut off";
    // The first backup name is taken already, so the broken store has to move to ".corrupt1" and
    // must not overwrite the older copy.
    ASSERT_TRUE(writeText(m_store + ".corrupt", "an older broken store"));
    ASSERT_TRUE(writeText(m_store, broken));
    registerProjectFileType();
    // The repair happens before the entries are written, so the same call ends with a complete
    // registration, as the two keys below show.
    ASSERT_EQ(m_boxes.size(), 1u); // one note, no warning
    EXPECT_EQ(m_boxes[0].title, "Registrierung repariert");
    EXPECT_TRUE(m_boxes[0].text.endsWith(m_store + ".corrupt1")) << m_boxes[0].text.toStdString();
    EXPECT_EQ(readText(m_store + ".corrupt1").toUtf8(), broken);
    EXPECT_EQ(readText(m_store + ".corrupt"), "an older broken store");
    EXPECT_EQ(classesValue("Verdane.Project\\shell\\Open\\command"), "\"/opt/My Apps/Verdane\" \"%1\"");
    EXPECT_EQ(classesValue(".verdaneProject"), "Verdane.Project");

    registerProjectFileType(); // the next start is a normal one
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST(DesktopExecLine, QuotesByTheDesktopEntryRules)
{
    struct Case {
        const char *path;
        const char *expected;
    };
    // Two layers of escaping add up. Quoting puts a backslash before a quote, backtick, dollar or
    // backslash, and the file format then doubles each backslash. A quote thus ends up behind two
    // backslashes and a single backslash becomes four. A percent sign is doubled so that it is not
    // read as a field code, and a line break becomes \n.
    const std::vector<Case> cases = {
        {"/opt/Verdane", "\"/opt/Verdane\""},
        {"/opt/My Apps/Verdane", "\"/opt/My Apps/Verdane\""},
        {"/opt/a\"b/V", "\"/opt/a\\\\\"b/V\""},
        {"/opt/100%/V", "\"/opt/100%%/V\""},
        {"/opt/back\\slash/V", "\"/opt/back\\\\\\\\slash/V\""},
        {"/opt/$HOME/`x`/V", "\"/opt/\\\\$HOME/\\\\`x\\\\`/V\""},
        {"/opt/line\nbreak/V", "\"/opt/line\\nbreak/V\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CDesktopFileType::QuoteExecArgument(QString::fromUtf8(c.path)).toStdString(), c.expected) << c.path;
}

TEST_F(FileTypeRegistration, DesktopFormLeavesAnExtensionOfAnotherTypeAlone)
{
    // The other type's pattern is in lower case while the extension is .verdaneProject, so the
    // search for an owner has to ignore case.
    ASSERT_TRUE(writeText(m_data + "/mime/packages/other.xml",
                          "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                          "shared-mime-info\">\n<mime-type type=\"application/x-other\">"
                          "<glob pattern=\"*.verdaneproject\"/></mime-type>\n</mime-info>\n"));
    const SProjectFileType type = SProjectFileType::ImageEdition();
    const CDesktopFileType::SResult r = CDesktopFileType::Register(type, "Beschreibung", "/opt/Verdane");
    // A foreign owner is not an error. The type is still declared and the entry can still open
    // files; just the pattern that would claim the extension is left out.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.owner, "application/x-other");
    const QString package = readText(r.mimePackageFile);
    EXPECT_TRUE(package.contains("application/x-verdane-project"));
    EXPECT_FALSE(package.contains("<glob"));
    EXPECT_TRUE(readText(r.desktopFile).contains("\nExec=\"/opt/Verdane\" %f\n"));
    EXPECT_TRUE(readText(m_data + "/mime/packages/other.xml").contains("x-other"));
}

TEST_F(FileTypeRegistration, CacheToolsRunByAbsolutePathAndAreStoppedAfterTheTimeOut)
{
    const QString tools = m_dir.filePath("tools");
    const QString log = m_dir.filePath("tool-args.txt");
    // The script logs the path it was called by and then its arguments, one per line, so the log
    // shows both the absolute path and the folder passed to it.
    ASSERT_TRUE(writeText(tools + "/update-mime-database", QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '%1'\n").arg(log).toUtf8()));
    // exec puts sleep in the place of the shell, so stopping the started process stops the sleep
    // itself and leaves no child running for 30 seconds.
    ASSERT_TRUE(writeText(tools + "/update-desktop-database", "#!/bin/sh\nexec sleep 30\n"));
    // Newly written files are not executable, so the scripts could not be started without this.
    for (const char *name : {"/update-mime-database", "/update-desktop-database"})
        QFile::setPermissions(tools + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    CDesktopFileType::SetToolFolders({tools});
    CDesktopFileType::SetToolTimeoutMs(300);

    QElapsedTimer clock;
    clock.start();
    const CDesktopFileType::SResult r =
        CDesktopFileType::Register(SProjectFileType::ImageEdition(), "Beschreibung", "/opt/Verdane");
    // Far above the 300 ms limit but well below the 30 seconds of sleep, so passing means that the
    // tool was stopped.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(r.ok); // the files are written; the tools are only a refresh
    EXPECT_EQ(readText(log), tools + "/update-mime-database\n" + m_data + "/mime\n");
    // One problem for two tools: the MIME tool ran to its end, and the desktop tool's time-out is
    // noted without making the result a failure.
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_TRUE(r.problems[0].contains("update-desktop-database stopped after 300 ms"));
}

TEST_F(FileTypeRegistration, TheInstalledMimeToolCompilesTheUsersDatabase)
{
    if (QStandardPaths::findExecutable("update-mime-database", {"/usr/bin", "/bin", "/usr/local/bin"}).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // An empty list lifts the fixture's restriction to a folder without tools, so the installed
    // tool can be found.
    CDesktopFileType::SetToolFolders({});
    const CDesktopFileType::SResult r =
        CDesktopFileType::Register(SProjectFileType::ImageEdition(), "Beschreibung", "/opt/Verdane");
    // Only this tool's messages count here, since the desktop tool may be missing on the same
    // machine.
    EXPECT_TRUE(r.problems.filter("update-mime-database").isEmpty()) << r.problems.join('\n').toStdString();
    EXPECT_TRUE(readText(m_data + "/mime/globs2").contains("application/x-verdane-project:*.verdaneproject")); // compiled lists keep patterns in lower case
    // Our own compiled entry is not another owner: a second start keeps the pattern.
    EXPECT_EQ(CDesktopFileType::ExtensionOwner(".verdaneProject", "application/x-verdane-project"), "");
    // Asked on behalf of a different type, the same lookup does name the entry. This shows that
    // the check above passed because the entry is the type's own, not because nothing was found.
    EXPECT_EQ(CDesktopFileType::ExtensionOwner(".verdaneProject", "application/x-someone-else"),
              "application/x-verdane-project");
}
