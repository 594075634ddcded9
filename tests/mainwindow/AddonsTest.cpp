// The Addons menu and the ".praddon" drop in the running main window: import,
// start-up loading after a restart, information and removal.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "windows/addons/CAddonManager.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {
namespace addons_test {

// Drives the add-on menu actions and the file drop of a real main window against a small package
// built in a temporary folder. The fixture answers the open dialog with a preset path and records
// its captions, while the message boxes shown end up as texts that the tests compare. Each test
// prepares files first, then calls build(), since part of the behaviour happens only while a
// window starts. A further build() stands for a restart, with the user folder carrying the state
// from one window to the next.
class AddonsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_package.isValid());
        // An empty m_openAnswer gives an empty list, the same result as a cancelled dialog. The
        // lambda captures this and is held outside the fixture, so TearDown must replace it before
        // the fixture dies.
        HDRMainWindow::SetOpenFilesDialog([this](QWidget *, const QString &caption, const QString &, const QString &,
                                                 QString *, bool) {
            m_captions << caption;
            return m_openAnswer.isEmpty() ? QStringList() : QStringList{m_openAnswer};
        });
        m_answer = QStringLiteral("Ja");
        answerBoxes();
    }
    void TearDown() override
    {
        // The window goes first, so it never runs without the dialog replacement while the fixture
        // is being taken apart.
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        MainWindowTest::TearDown();
    }

    // Builds the package afresh on disk and returns the path of its description file. The xml and
    // textures entries are folder names relative to that file, so the layout made here must match
    // them.
    QString makePackage()
    {
        const QString folder = m_package.path() + QStringLiteral("/pkg/");
        QDir().mkpath(folder + QStringLiteral("xml"));
        QDir().mkpath(folder + QStringLiteral("textures"));
        {
            // The inner block matters: QSettings writes its values at the latest when destroyed,
            // so the description is complete on disk before the path is returned.
            QSettings ini(folder + QStringLiteral("stoffe.praddon"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Stoffe"));
            ini.setValue(QStringLiteral("Addon/family"), 15);
            ini.setValue(QStringLiteral("Addon/hash"), kAddonIdentityCode);
            ini.setValue(QStringLiteral("Addon/majorversion"), 1);
            ini.setValue(QStringLiteral("Addon/minorversion"), 12);
            ini.setValue(QStringLiteral("Addon/buildversion"), 0);
            ini.setValue(QStringLiteral("Addon/ppxml"), QStringLiteral("stoffe.xml"));
            ini.setValue(QStringLiteral("Addon/xml"), QStringLiteral("xml"));
            ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("textures"));
            ini.setValue(QStringLiteral("Addon/textures_2d"), true);
        }
        writeFile(folder + QStringLiteral("xml/stoffe.xml"), "<operators/>");
        writeFile(folder + QStringLiteral("textures/2d_Fabric01.dat"), QByteArray(6, '\1'));
        return folder + QStringLiteral("stoffe.praddon");
    }

    // A failed ASSERT_NE leaves only this helper; the calling test carries on and fails at its own
    // checks.
    void trigger(HDRMainWindow &w, const char *action)
    {
        auto *act = w.findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(act, nullptr) << action;
        act->trigger();
    }

    QTemporaryDir m_package;
    QString m_openAnswer;
    QStringList m_captions;
};

TEST_F(AddonsTest, MenuImportRestartInformationAndRemoval)
{
    const QString package = makePackage();
    {
        HDRMainWindow &w = build();
        EXPECT_FALSE(w.isAddonActive(0));
        m_openAnswer = package;
        trigger(w, "importAddonAct");
        // Must be fatal, because the next line indexes the first entry.
        ASSERT_EQ(m_boxTexts.size(), 1);
        EXPECT_TRUE(m_boxTexts[0].startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.")));
        EXPECT_EQ(m_captions, QStringList{QStringLiteral("Addon importieren")});
        EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("Addons/textures/2d_Fabric01.dat")));
        trigger(w, "infoAddonAct");
        EXPECT_TRUE(m_boxTexts.last().contains(QStringLiteral("stoffe.praddon - Aktivierung")));
    }
    // Restart: the start-up loading accepts it.
    HDRMainWindow &w = build();
    EXPECT_TRUE(w.isAddonActive(0));
    EXPECT_EQ(w.getAddonPPXml(0), QStringLiteral("stoffe.xml"));
    m_boxTexts.clear();
    trigger(w, "infoAddonAct");
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(m_boxTexts[0].contains(QStringLiteral("Addon -> Stoffe -  aktiv")));

    m_boxTexts.clear();
    // Removal is pointed at the installed copy in the user folder, not at the package the import
    // came from.
    m_openAnswer = userFolder() + QStringLiteral("Addons/stoffe.praddon");
    trigger(w, "removeAddonAct");
    ASSERT_EQ(m_boxTexts.size(), 2);
    EXPECT_TRUE(m_boxTexts[1].startsWith(QStringLiteral("Das Addon wurde erfolgtreich entfernt.")));
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("Addons/stoffe.praddon")));
    EXPECT_TRUE(w.isAddonActive(0)); // until the next start

    // The next start removes the texture nobody lists any more.
    build();
    // Asks m_pWindow because w still names the window from the previous start.
    EXPECT_FALSE(m_pWindow->isAddonActive(0));
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("Addons/textures/2d_Fabric01.dat")));
}

TEST_F(AddonsTest, DroppedDescriptionIsImported)
{
    const QString package = makePackage();
    HDRMainWindow &w = build();
    // Both events keep only a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(package)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    ASSERT_FALSE(m_boxTexts.isEmpty());
    EXPECT_TRUE(m_boxTexts.last().startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.")));
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("Addons/stoffe.ini")));
}

// In the running program: a start keeps every file of a linked texture
// folder, and the menu's import refuses a package whose texture is a link.
TEST_F(AddonsTest, LinksNeitherLoseFilesAtStartNorEnterByImport)
{
    const QString elsewhere = m_package.path() + QStringLiteral("/elsewhere/");
    QDir().mkpath(elsewhere);
    writeFile(elsewhere + QStringLiteral("photo.jpg"), "precious");
    QDir().mkpath(userFolder() + QStringLiteral("Addons"));
    // The link must exist before build(), so that the start-up clean-up meets it. No add-on lists
    // photo.jpg, which makes it just the kind of file that clean-up would delete from an ordinary
    // textures folder.
    ASSERT_TRUE(QFile::link(elsewhere, userFolder() + QStringLiteral("Addons/textures")));
    HDRMainWindow &w = build();
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("photo.jpg")));

    const QString package = makePackage();
    const QString texture = QFileInfo(package).path() + QStringLiteral("/textures/2d_Fabric01.dat");
    // Moving the texture out and linking back to it keeps the path readable, so the refusal comes
    // from the link and not from a missing file.
    ASSERT_TRUE(QFile::rename(texture, elsewhere + QStringLiteral("2d_Fabric01.dat")));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("2d_Fabric01.dat"), texture));
    m_openAnswer = package;
    trigger(w, "importAddonAct");
    // Comparing the whole list also proves that no second box, such as a success message,
    // appeared.
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Dieses Addon enthält verknüpfte Dateien und wurde nicht importiert.")});
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("Addons/stoffe.praddon")));
}

} // namespace addons_test
} // namespace
