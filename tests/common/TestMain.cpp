/*
 * Runs a gtest binary under its own temporary home folder: main() redirects the environment, then
 * creates the Qt application, with widgets if VERDANE_TEST_GUI is defined, and runs the tests. The
 * redirection comes first so that paths Qt derives from these variables already lie in that
 * folder.
 */
#include "tests/common/TestHome.h"

#ifdef VERDANE_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QTemporaryDir *g_home = nullptr;

void redirectHome()
{
    g_home = new QTemporaryDir(QDir::tempPath() + "/verdane-test-XXXXXX");
    const QByteArray home = QFile::encodeName(g_home->path());
    setenv("HOME", home.constData(), 1);
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray dir = home + "/" + var;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        // Owner-only access (0700) is what the XDG rules demand of the runtime folder.
        QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv(var, dir.constData(), 1);
    }
}
} // namespace

QString TestSupport::testHome() { return g_home ? g_home->path() : QString(); }

int main(int argc, char **argv)
{
    redirectHome();
#ifdef VERDANE_TEST_GUI
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    // Deleting the object also removes the folder with its contents.
    delete g_home;
    return rc;
}
