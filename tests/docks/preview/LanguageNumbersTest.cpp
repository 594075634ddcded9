// Numbers and dates in the interface language, whatever the system's: a
// German user with LANG=C reads a decimal comma in the preview's size and
// German dates in the file dialogs.
#include "app/CApplicationSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utime.h>

// Each case gives the probe a private home folder and a folder holding one dated file, then
// compares only the start of what the probe prints.
TEST(LanguageNumbers, TheStoredLanguageSetsNumbersAndFileDialogDates)
{
    const struct {
        const char *locale; // stored language, nullptr for none
        // 640 x 400 is 256000 pixels, or 0.256 megapixels, which rounds to 0.26; only the decimal
        // sign differs between the locales.
        const char *size, *date;
    } cases[] = {
        {"de_DE", "(0,26 ", "30.12.26"},
        {"fr_FR", "(0,26 ", "30/12/2026"},
        {"en_GB", "(0.26 ", "30/12/2026"},
        {nullptr, "(0.26 ", "30 Dec 2026"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale ? c.locale : "none");
        // Two separate folders, so that picture.jpg is the only entry in the one the probe lists
        // and its row 0 is this file.
        QTemporaryDir home, files;
        ASSERT_TRUE(home.isValid() && files.isValid());
        const QString file = files.filePath(QStringLiteral("picture.jpg"));
        {
            // The block closes the file before utime runs, so closing it cannot change the time
            // set below.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // 30 December 2026, midday local time.
        const QDateTime when(QDate(2026, 12, 30), QTime(12, 0));
        struct utimbuf times = {time_t(when.toSecsSinceEpoch()), time_t(when.toSecsSinceEpoch())};
        ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        // These variables take precedence over LANG; a value left over from the tester's own
        // session would defeat LANG=C.
        for (const char *name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANGUAGE", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (c.locale) {
            ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Verdane 1")));
            QFile language(home.path() + QStringLiteral("/Verdane 1/language.ini"));
            ASSERT_TRUE(language.open(QIODevice::WriteOnly));
            language.write(QByteArray("[General]\nlocale=") + c.locale + "\n");
        }
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(VERDANE_LANGUAGE_PROBE_PATH), {files.path()});
        // 30 seconds is longer than the probe's own 10 second wait for the listing, so a file that
        // is not found shows up as exit code 2 and not as a timeout here.
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        ASSERT_EQ(probe.exitCode(), 0) << out.toStdString() << probe.readAllStandardError().toStdString();
        QString size, date;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            // Both prefixes are five characters long, hence mid(5). A missing line leaves its
            // string empty, and the checks below then fail.
            if (line.startsWith(QLatin1String("SIZE ")))
                size = line.mid(5);
            if (line.startsWith(QLatin1String("DATE ")))
                date = line.mid(5);
        }
        EXPECT_TRUE(size.contains(QLatin1String(c.size))) << size.toStdString();
        EXPECT_TRUE(date.startsWith(QLatin1String(c.date))) << date.toStdString();
    }
}
