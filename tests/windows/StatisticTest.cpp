// The usage-statistics store and its page: counters, maxima, the file they
// live in, hostile files, concurrent reports and the statistics window.
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "windows/statistics/HDRStatistic.h"
#include "windows/statistics/HDRStatisticWindow.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <thread>

namespace {

// Each test works on a statistic.ini in its own temporary folder. Results are checked in two ways:
// in memory through the store's value(), and on disk through stored() or a separate QSettings.
class Statistic : public ::testing::Test
{
protected:
    void TearDown() override
    {
        MP_UI_SetVideoEdition(0);
        MP_UI_SetScreenSize(1920, 1080);
    }
    // Ends in a slash, which file() relies on when it appends the name. The store is given the
    // same string.
    QString folder() const { return m_Dir.path() + QLatin1Char('/'); }
    QString file() const { return folder() + QStringLiteral("statistic.ini"); }
    // The file is closed when f goes out of scope, so a store built after the call finds the whole
    // text.
    void writeFile(const QByteArray &text)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Reads through its own QSettings and not through the store. A missing key or one that is not
    // a number gives 0.
    int stored(const char *key) const
    {
        return QSettings(file(), QSettings::IniFormat).value(QLatin1String(key)).toInt();
    }
    // The text of a page row: from its label to the line break.
    static QString row(const QString &page, const QString &label)
    {
        // The colon belongs to the search, so a longer label with the same beginning does not
        // match. For "Addons entfernt: -1<br/>" the result is "Addons entfernt: -1"; an unknown
        // label gives a null string, which fails the comparisons made with it.
        const int at = page.indexOf(label + QLatin1Char(':'));
        if (at < 0)
            return QString();
        return page.mid(at, page.indexOf(QStringLiteral("<br/>"), at) - at);
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(Statistic, AFirstStartWritesTheHeaderAndEveryCounter)
{
    HDRStatistic store(folder());
    store.addValue(QStringLiteral("m_iProgramStarted"), 1);
    QSettings ini(file(), QSettings::IniFormat);
    // Six header keys, checked below, and 104 others. The count matters because toInt() also
    // answers 0 for a missing key, so the loop over the counters alone could not tell a missing
    // one from a zero.
    EXPECT_EQ(ini.allKeys().size(), 110);
    EXPECT_EQ(ini.value("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(ini.value("VERSION_FAMILY").toString(), QStringLiteral("Verdane"));
    EXPECT_EQ(ini.value("VERSION").toInt(), 200);
    EXPECT_EQ(ini.value("VERSION_MAJOR").toInt(), 1);
    EXPECT_EQ(ini.value("VERSION_MINOR").toInt(), 12);
    EXPECT_EQ(ini.value("VERSION_BUILD").toInt(), 3607);
    // The keys are C strings, so strcmp() compares their text; == would compare addresses.
    for (const char *key : HDRStatistic::kKeys)
        EXPECT_EQ(ini.value(QLatin1String(key)).toInt(), std::strcmp(key, "m_iProgramStarted") == 0 ? 1 : 0) << key;
}

TEST_F(Statistic, SumsAddMaximaOnlyRiseAndOnlyChangesAreWritten)
{
    HDRStatistic store(folder());
    store.addValue(QStringLiteral("m_iLargestImageLoaded"), 7);
    struct Case {
        // The name reported. It differs from the counter checked where the name is unknown, so
        // those rows can show that a neighbouring counter stays untouched.
        const char *name;
        int amount;
        const char *counter;
        int expected;
        bool written;
    };
    // The rows share one store and build on each other, so their order matters. The image maximum
    // starts at 7, ignores 5 and 7 and rises to 9. A maximum that does not rise writes nothing,
    // while a sum writes even when 0 is added, and so does a name the store does not know.
    const Case cases[] = {
        {"m_iLargestImageLoaded", 5, "m_iLargestImageLoaded", 7, false},
        {"m_iLargestImageLoaded", 7, "m_iLargestImageLoaded", 7, false}, // equal is no rise
        {"m_iLargestImageLoaded", 9, "m_iLargestImageLoaded", 9, true},
        {"m_iHighestPPCalcTime", -3, "m_iHighestPPCalcTime", 0, false},
        {"m_iWindowsResetted", -1, "m_iWindowsResetted", -1, true}, // sums may go negative
        {"m_iUndoSaved", 2, "m_iUndoSaved", 2, true},
        {"m_iUndoSaved", 0, "m_iUndoSaved", 2, true},
        {"M_IUNDOSAVED", 5, "m_iUndoSaved", 2, true}, // case matters; still rewritten
        {"no such key", 5, "m_iUndoSaved", 2, true},
        {"", 5, "m_iUndoSaved", 2, true},
    };
    for (const Case &c : cases) {
        // A report that writes brings the deleted file back.
        QFile::remove(file());
        store.addValue(QLatin1String(c.name), c.amount);
        EXPECT_EQ(store.value(c.counter), c.expected) << c.name << " " << c.amount;
        ASSERT_EQ(QFile::exists(file()), c.written) << c.name << " " << c.amount;
        if (c.written) {
            // The file was deleted just before the report, so a correct value here means the store
            // wrote its counters from memory and did not patch an existing file.
            EXPECT_EQ(stored(c.counter), c.expected) << c.name;
        }
    }
}

TEST_F(Statistic, HostileFilesLoadWhatTheyCanAndKeepForeignKeys)
{
    // Has to be written before the store is built, since the constructor does the loading. Apart
    // from the good 41, the counters hold text, an overflow, a negative, a fraction and nothing;
    // the version lines carry foreign values.
    writeFile("[General]\nm_iProgramStarted=41\nm_iUndoSaved=lots\nm_iUndoLoaded=99999999999\n"
              "m_iImagesSaved=-4\nm_iAboutOpened=2.5\nm_iHelpOpened=\nVERSION_MINOR=99\nVERSION_FAMILY=Other\n"
              "Foreign=keep me\n");
    HDRStatistic store(folder());
    EXPECT_EQ(store.value("m_iProgramStarted"), 41);
    EXPECT_EQ(store.value("m_iUndoSaved"), 0);   // text
    // The largest int is 2147483647. The value is dropped to 0, neither clamped to that limit nor
    // wrapped, which would give 1215752191.
    EXPECT_EQ(store.value("m_iUndoLoaded"), 0);  // beyond 32 bits
    EXPECT_EQ(store.value("m_iImagesSaved"), -4); // negative numbers are numbers
    EXPECT_EQ(store.value("m_iAboutOpened"), 0); // not whole
    EXPECT_EQ(store.value("m_iHelpOpened"), 0);
    EXPECT_EQ(store.value("m_iOptionsOpened"), 0); // missing
    // The constructor already rewrote the file with the program's header.
    QSettings ini(file(), QSettings::IniFormat);
    // The 99 from the file is replaced by the image edition's 12: header lines are written, not
    // taken over.
    EXPECT_EQ(ini.value("VERSION_MINOR").toInt(), 12);
    EXPECT_EQ(ini.value("VERSION_FAMILY").toString(), QStringLiteral("Verdane"));
    // Rewriting must leave keys it does not know in place, so it cannot simply start from an empty
    // file.
    EXPECT_EQ(ini.value("Foreign").toString(), QStringLiteral("keep me"));
    EXPECT_EQ(ini.value("m_iProgramStarted").toInt(), 41);
    EXPECT_EQ(ini.value("m_iUndoSaved").toInt(), 0);
}

TEST_F(Statistic, ReportsFromTwoThreadsAreAllCounted)
{
    HDRStatistic store(folder());
    // Captures the store by reference, which is valid because the second thread is joined before
    // the store goes out of scope.
    auto report = [&store](const char *key) {
        for (int i = 0; i < 50; ++i)
            store.addValue(QLatin1String(key), 1);
    };
    // Two threads with 50 reports each must give 100. If reading, adding and storing were not one
    // protected step, two threads could start from the same value and a count would be lost.
    std::thread batch(report, "m_iUndoSaved");
    report("m_iUndoSaved");
    batch.join();
    EXPECT_EQ(store.value("m_iUndoSaved"), 100);
    // The file must agree too, so the write that lands last has to carry the full count.
    EXPECT_EQ(stored("m_iUndoSaved"), 100);
}

TEST_F(Statistic, ThePageShowsEachRowOnceWithItsValue)
{
    HDRStatistic store(folder());
    const QString empty = store.getStatisticText();
    EXPECT_TRUE(empty.startsWith(QStringLiteral("<center><font size=\"5\">")));
    EXPECT_TRUE(empty.endsWith(QStringLiteral("</font></center>")));
    // The megapixel value is right-aligned to six characters after one space: 0.00 has three
    // spaces in front, 24.00 below has two. The seconds are not padded.
    EXPECT_EQ(row(empty, QStringLiteral("Größte geladene Bilddatei (in Megapixel)")),
              QStringLiteral("Größte geladene Bilddatei (in Megapixel):   0.00"));
    EXPECT_EQ(row(empty, QStringLiteral("Aufwendigste Berechnung (in Sekunden)")),
              QStringLiteral("Aufwendigste Berechnung (in Sekunden): 0.00"));

    // Reported in pixels and shown in millions: 24000000 becomes 24.00.
    store.addValue(QStringLiteral("m_iLargestImageLoaded"), 24000000);
    // Reported in thousandths of a second: 1234 is shown as 1.23, with two decimals.
    store.addValue(QStringLiteral("m_iHighestPPCalcTime"), 1234);
    // Two saves against one load, so swapped rows would show up as 1 and 2.
    store.addValue(QStringLiteral("m_iUndoSaved"), 1);
    store.addValue(QStringLiteral("m_iUndoSaved"), 1);
    store.addValue(QStringLiteral("m_iUndoLoaded"), 1);
    store.addValue(QStringLiteral("m_iAddonDeleted"), -1);
    const QString page = store.getStatisticText();
    EXPECT_EQ(page.count(QStringLiteral("Programmstarts")), 1); // rebuilt, not appended
    // section(':', 1) returns all that follows the first colon, leading spaces included, so the
    // padding is compared as well.
    EXPECT_EQ(row(page, QStringLiteral("Größte geladene Bilddatei (in Megapixel)")).section(':', 1),
              QStringLiteral("  24.00"));
    EXPECT_EQ(row(page, QStringLiteral("Aufwendigste Berechnung (in Sekunden)")).section(':', 1),
              QStringLiteral(" 1.23"));
    EXPECT_EQ(row(page, QStringLiteral("Gesicherte Wiederherstellungspunkte")).section(':', 1), QStringLiteral(" 2"));
    EXPECT_EQ(row(page, QStringLiteral("Geladene Wiederherstellungspunkte")).section(':', 1), QStringLiteral(" 1"));
    EXPECT_EQ(row(page, QStringLiteral("Addons entfernt")).section(':', 1), QStringLiteral(" -1"));

    // The headings in order, each framed by its blank lines.
    const QString headings[] = {
        QStringLiteral("Programmstarts: 0<br/><br/><b>Laden & Speichern</b><br/><br/>Einzelbilder"),
        QStringLiteral("Addons entfernt: -1<br/><br/><br/><b>Post-Processing & Voreinstellungen</b><br/><br/>Aufw"),
        QStringLiteral("umbenannt: 0<br/><br/><br/><br/><b>Modulnutzung</b><br/><br/>Bilddaten-Browser"),
        QStringLiteral("zurückgesetzt: 0<br/><br/><br/><b>Zusatzfunktionen</b><br/><br/>Eingangsbilddaten"),
    };
    // Each string runs from the row before a heading to the row after it. That fixes the order and
    // the number of line breaks in one comparison.
    for (const QString &h : headings)
        EXPECT_TRUE(page.contains(h)) << h.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("zugeschnitten: 0<br/><br/>Belichtungsreihe horizontal")));
}

TEST_F(Statistic, TheVideoEditionShowsItsOwnRows)
{
    MP_UI_SetVideoEdition(1);
    HDRStatistic store(folder());
    // No report has been made yet, so this also shows that the constructor writes the file. The
    // edition must therefore be set before the store is built.
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("VERSION_MINOR").toInt(), 14);
    const QString page = store.getStatisticText();
    EXPECT_TRUE(page.contains(QStringLiteral("V1.14.03607")));
    for (const char *gone : {"Einzelbilder eingeladen", "Vom Plugin", "Bilddaten-Browser", "Kratzer", "lokale Anpassungen",
                             "Verlaufs-Browser", "Eingangsbilddaten"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Laden & Speichern</b><br/><br/>Videos eingeladen: 0")));
    // Three videos loaded: the second line of the list ends in 3.
    store.addValue(QStringLiteral("m_iVideosLoaded"), 3);
    store.addValue(QStringLiteral("m_iDragDropLoadVideo"), 1);
    const QString counted = store.getStatisticText();
    EXPECT_TRUE(counted.contains(QStringLiteral("<br/>Videos eingeladen: 3<br/>")));
    EXPECT_TRUE(counted.contains(QStringLiteral("Einzelbilder per Drag & Drop geladen: 0<br/>Videos per Drag & Drop geladen: 1<br/>")));
    // page was built before the two reports and keeps its zeros, so it still shows the state
    // without any video.
    EXPECT_TRUE(page.contains(QStringLiteral("Drag & Drop geladen: 0<br/>Videos per Drag & Drop geladen: 0<br/>Projekte")));
    // The crop row goes with the blank line before the next row.
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Zusatzfunktionen</b><br/><br/>Belichtungsreihe horizontal")));
}

TEST_F(Statistic, TheWindowShowsTheCurrentPageAtItsScreenSize)
{
    HDRStatistic store(folder());
    struct Case {
        int screen, browser, buttonW, buttonH;
    };
    for (const Case &c : {Case{3839, 600, 76, 34}, Case{3840, 800, 106, 42}}) {
        MP_UI_SetScreenSize(c.screen, 2160);
        // The window is given a function that returns the store, not the store itself, so it can
        // also be built when there is none, as at the end of this test.
        HDRStatisticWindow window([&store] { return &store; });
        EXPECT_EQ(window.textBrowser()->size(), QSize(c.browser, c.browser)) << c.screen;
        // Wider only where its caption needs more room: here the caption is
        // the untranslated key, a little wider than the small screen's button.
        EXPECT_EQ(window.exitButton()->height(), c.buttonH) << c.screen;
        EXPECT_GE(window.exitButton()->width(), c.buttonW) << c.screen;
        // The upper bound is the larger of the nominal width and the caption's need: with a size
        // hint of 90, a nominal 76 may grow to 90 but not beyond.
        EXPECT_LE(window.exitButton()->width(), std::max(c.buttonW, window.exitButton()->sizeHint().width())) << c.screen;
        // The page is filled by show(), not by the constructor. The report made in between must
        // therefore already be on it.
        EXPECT_TRUE(window.textBrowser()->toPlainText().isEmpty());
        store.addValue(QStringLiteral("m_iProgramStarted"), 1);
        window.show();
        // Both rounds share one store, so the count is 1 for the first window and 2 for the
        // second; the expected text takes it from the store.
        EXPECT_TRUE(window.textBrowser()->toPlainText().contains(
            QStringLiteral("Programmstarts: %1").arg(store.value("m_iProgramStarted"))));
        window.exitButton()->click();
        EXPECT_FALSE(window.isVisible());
    }
    // Without a store the window still opens, empty.
    HDRStatisticWindow none([] { return nullptr; });
    none.show();
    EXPECT_TRUE(none.textBrowser()->toPlainText().isEmpty());
}
