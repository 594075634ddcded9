#include "app/CShortcutRegistry.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

QString portable(const QKeySequence &s) { return s.toString(QKeySequence::PortableText); }

class ShortcutRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CShortcutRegistry::SetSettingsFolder(m_dir.path());
    }
    void TearDown() override { CShortcutRegistry::SetSettingsFolder(QString()); }

    void writeIni(const QByteArray &content)
    {
        QFile f(CShortcutRegistry::DefaultFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }
    QByteArray iniBytes() const
    {
        QFile f(CShortcutRegistry::DefaultFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir{TestSupport::testHome() + "/shortcuts-XXXXXX"};
};

const QByteArray kShortcutsIni = "[Menu]\n"
                                 "saveProjectAct=QKeySequence::Save\n"
                                 "saveProjectAsAct=QKeySequence::SaveAs\n"
                                 "exitAct=QKeySequence::Quit\n"
                                 "lowerCase=QKeySequence::saveas\n"
                                 "redoAct=Ctrl+Shift+Z\n"
                                 "chord=\"Ctrl+K, Ctrl+C\"\n"
                                 "emptyAct=\n"
                                 "[GeometryPainter]\n"
                                 "moveLeft=Qt::Key_Left\n"
                                 "home=Qt::Key_Home\n"
                                 "find=F\n";

} // namespace

TEST_F(ShortcutRegistry, TurnsEachValueFormIntoItsSequence)
{
    writeIni(kShortcutsIni);
    CShortcutRegistry registry(CShortcutRegistry::DefaultFilePath());
    struct Case {
        const char *group;
        const char *name;
        int modifier;
        QKeySequence expected;
    };
    const std::vector<Case> cases = {
        {"Menu", "saveProjectAct", 0, QKeySequence(QKeySequence::Save)},
        {"Menu", "saveProjectAsAct", 0, QKeySequence(QKeySequence::SaveAs)},
        {"Menu", "exitAct", 0, QKeySequence(QKeySequence::Quit)},
        {"Menu", "lowerCase", 0, QKeySequence()},
        {"Menu", "redoAct", 0, QKeySequence::fromString("Ctrl+Shift+Z", QKeySequence::PortableText)},
        {"Menu", "redoAct", 7, QKeySequence::fromString("Ctrl+Shift+Z", QKeySequence::PortableText)},
        {"Menu", "chord", 0, QKeySequence::fromString("Ctrl+K, Ctrl+C", QKeySequence::PortableText)},
        {"Menu", "emptyAct", 0, QKeySequence()},
        {"Menu", "notConfigured", 0, QKeySequence()},
        {"GeometryPainter", "moveLeft", 0, QKeySequence(Qt::Key_Left)},
        {"GeometryPainter", "moveLeft", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
        {"GeometryPainter", "moveLeft", 2, QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {"GeometryPainter", "home", 0, QKeySequence()},
        {"GeometryPainter", "home", 2, QKeySequence()},
        {"GeometryPainter", "find", 2, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"GeometryPainter", "find", 1, QKeySequence(Qt::SHIFT | Qt::Key_F)},
    };
    for (const Case &c : cases) {
        registry.SetGroup(c.group);
        EXPECT_EQ(portable(registry.GetKeySequence(c.name, c.modifier)), portable(c.expected))
            << c.group << "/" << c.name << " modifier " << c.modifier;
    }
    EXPECT_EQ(portable(registry.GetKeySequence("find", 0)), "F");
    registry.SetGroup("Menu");
    EXPECT_EQ(portable(registry.GetKeySequence("saveProjectAct")), "Ctrl+S");

    // Each unusable value is reported once, naming the file and the key.
    const QStringList d = registry.Diagnostics();
    ASSERT_EQ(d.size(), 2) << d.join('\n').toStdString();
    EXPECT_TRUE(d[0].contains("[Menu/lowerCase]: unknown standard key \"saveas\""));
    EXPECT_TRUE(d[0].contains(CShortcutRegistry::DefaultFilePath()));
    EXPECT_TRUE(d[1].contains("[GeometryPainter/home]: unknown key \"Key_Home\""));
}

TEST_F(ShortcutRegistry, CachesEachDistinctSequenceOncePerName)
{
    writeIni(kShortcutsIni);
    CShortcutRegistry registry(CShortcutRegistry::DefaultFilePath());
    EXPECT_TRUE(registry.GetKeySequence("moveLeft").isEmpty()); // no group selected yet
    EXPECT_EQ(registry.GetSequenceCount("", "moveLeft"), 0);

    registry.SetGroup("GeometryPainter");
    registry.GetKeySequence("find", 0);
    registry.GetKeySequence("find", 0);
    EXPECT_EQ(registry.GetSequenceCount("GeometryPainter", "find"), 1);
    for (int modifier : {0, 1, 2, 1})
        registry.GetKeySequence("moveLeft", modifier);
    ASSERT_EQ(registry.GetSequenceCount("GeometryPainter", "moveLeft"), 3);
    EXPECT_EQ(portable(registry.GetCachedSequence("GeometryPainter", "moveLeft", 0)), "Left");
    EXPECT_EQ(portable(registry.GetCachedSequence("GeometryPainter", "moveLeft", 1)), "Shift+Left");
    EXPECT_EQ(portable(registry.GetCachedSequence("GeometryPainter", "moveLeft", 2)), "Ctrl+Left");
    EXPECT_TRUE(registry.GetCachedSequence("GeometryPainter", "moveLeft", 3).isEmpty());
    EXPECT_TRUE(registry.GetCachedSequence("GeometryPainter", "moveLeft", -1).isEmpty());
    registry.GetKeySequence("home", 1); // nothing to cache
    EXPECT_EQ(registry.GetSequenceCount("GeometryPainter", "home"), 0);
    EXPECT_EQ(registry.GetSequenceCount("Menu", "moveLeft"), 0);

    registry.ClearCache();
    EXPECT_EQ(registry.GetSequenceCount("GeometryPainter", "moveLeft"), 0);
}

TEST_F(ShortcutRegistry, CreatedShortcutFiresOnItsKeyInTheWindow)
{
    writeIni(kShortcutsIni);
    CShortcutRegistry registry(CShortcutRegistry::DefaultFilePath());
    registry.SetGroup("GeometryPainter");
    QWidget window;
    EXPECT_EQ(registry.CreateShortcut(&window, "home"), nullptr);
    EXPECT_EQ(registry.CreateShortcut(&window, "unknownName"), nullptr);
    QShortcut *shortcut = registry.CreateShortcut(&window, "find", 2);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &window);
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(portable(shortcut->key()), "Ctrl+F");

    QSignalSpy activated(shortcut, &QShortcut::activated);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(activated.count(), 1);
    QTest::keyClick(&window, Qt::Key_F);
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(ShortcutRegistry, BadFilesAndValuesAreReportedAndAssignNothing)
{
    struct Case {
        const char *what;
        QByteArray content;
        const char *diagnostic;
    };
    const std::vector<Case> cases = {
        {"truncated section", "[Menu\nfind=F\n", "format error"},
        {"unquoted list", "[Menu]\nfind=Ctrl+S, Ctrl+Q\n", "the value is a list"},
        {"unknown variant", "[Menu]\nfind=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n", "not a text"},
        {"not a sequence", "[Menu]\nfind=Ctrl+Bogus\n", "\"Ctrl+Bogus\" is not a key sequence"},
        {"binary junk", QByteArray("[Menu]\nfind=\xff\xfe\x01\x02\n"), "is not a key sequence"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeIni(c.content);
        {
            CShortcutRegistry registry(CShortcutRegistry::DefaultFilePath());
            registry.SetGroup("Menu");
            for (int modifier : {0, 1, 2})
                EXPECT_TRUE(registry.GetKeySequence("find", modifier).isEmpty());
            EXPECT_EQ(registry.GetSequenceCount("Menu", "find"), 0);
            ASSERT_EQ(registry.Diagnostics().size(), 1) << registry.Diagnostics().join('\n').toStdString();
            EXPECT_TRUE(registry.Diagnostics()[0].contains(c.diagnostic))
                << registry.Diagnostics()[0].toStdString();
        }
        EXPECT_EQ(iniBytes(), c.content); // the registry never writes the file
    }
}

TEST_F(ShortcutRegistry, MissingHugeOrFolderFilesGiveNoShortcuts)
{
    struct Case {
        const char *what;
        QString path;
        const char *diagnostic;
    };
    const QString huge = m_dir.filePath("huge.ini");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.write("[Menu]\nfind=F\n") > 0);
        ASSERT_TRUE(f.resize(32ll * 1024 * 1024));
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.ini"));
    const std::vector<Case> cases = {
        {"missing", m_dir.filePath("none.ini"), "file not found"},
        {"huge", huge, "file too large"},
        {"folder", m_dir.filePath("folder.ini"), "not a regular file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CShortcutRegistry registry(c.path);
        registry.SetGroup("Menu");
        EXPECT_TRUE(registry.GetKeySequence("find", 0).isEmpty());
        ASSERT_EQ(registry.Diagnostics().size(), 1);
        EXPECT_TRUE(registry.Diagnostics()[0].contains(c.diagnostic)) << registry.Diagnostics()[0].toStdString();
    }
    EXPECT_EQ(QFileInfo(huge).size(), 32ll * 1024 * 1024);
}

TEST(ShortcutRegistryFolder, DefaultsToTheProgramsSettingsFolder)
{
    CShortcutRegistry::SetSettingsFolder(QString());
    EXPECT_EQ(CShortcutRegistry::DefaultFilePath(), QCoreApplication::applicationDirPath() + "/settings/shortcuts.ini");
}
