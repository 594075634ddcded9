/*
 * Checks the rules behind the history view without opening a window: how an entry is named, which
 * entries pass the search and the age limit, and how the position moves through the list. Entries,
 * day numbers and positions come in as arguments, so no test depends on the clock or the disk.
 * Entries to filter are read through a callback, which lets a map take the place of the files.
 */
#include "windows/views/CHistoryViewModel.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace HistoryView;

TEST(HistoryViewModel, ImageEntryIsNamedByItsFirstPathAndTheFurtherCount)
{
    SEntryKeys e;
    e.imagePaths = {"/a/one.tif", "/a/two.tif", "/a/three.tif"};
    e.images = 3;
    // The number in brackets is images minus one, 3 - 1 = 2. A project path replaces the whole
    // name, count included.
    EXPECT_EQ(entryName(e, 1400), "/a/one.tif (+2)");
    e.projectPath = "/p/work.vdp";
    EXPECT_EQ(entryName(e, 1400), "/p/work.vdp");
    // Long names are shortened in the middle: W/14 = 20, n = 8.
    SEntryKeys longName;
    longName.imagePaths = {"/very/long/folder/name/of/images/file.tif"};
    EXPECT_EQ(entryName(longName, 280), "/very/lo ... file.tif");
}

// Bad or missing keys: the defaults must neither crash nor invent a name.
TEST(HistoryViewModel, EntriesWithMissingKeys)
{
    struct SCase {
        SEntryKeys entry;
        QString name;
        bool keptToday;
    };
    SEntryKeys noPaths;
    noPaths.images = 3; // count claims paths that are not there
    SEntryKeys zeroImages;
    zeroImages.imagePaths = {"/x.tif"};
    zeroImages.images = 0;
    SEntryKeys oldEntry;
    oldEntry.imagePaths = {"/old.tif"};
    oldEntry.dayNumber = 100;
    const SCase cases[] = {{noPaths, QString(), false}, {zeroImages, "/x.tif", true}, {oldEntry, "/old.tif", false}};
    for (const SCase &c : cases) {
        EXPECT_EQ(entryName(c.entry, 1400), c.name);
        // zeroImages has no day number either and is kept, so noPaths fails for its lack of an
        // image path. Day 100 lies far outside the period before 2461000.
        EXPECT_EQ(keepEntry(c.entry, QString(), 2461000, periodDays(0)), c.keptToday) << c.name.toStdString();
    }
}

TEST(HistoryViewModel, SearchIgnoresCaseAndNeverLooksAtTheProjectPath)
{
    QMap<QString, SEntryKeys> files;
    files["/h/hist_000000001.ini"] = {QString(), {"/pics/sunset.tif"}, 1, 2461000};
    files["/h/hist_000000002.ini"] = {"/projects/SUNSET.vdp", {"/pics/other.tif"}, 1, 2461000};
    files["/h/hist_000000003.ini"] = {QString(), {"/pics/a.tif", "/pics/Sunset2.tif"}, 2, 2461000};
    const auto read = [&](const QString &p) { return files.value(p); };
    const QStringList all = files.keys();
    EXPECT_EQ(filterEntries(all, "SUNSET", 2461000, periodDays(5), read),
              QStringList({"/h/hist_000000001.ini", "/h/hist_000000003.ini"}));
    // With periodDays(1) an age of 10 days drops all three entries; an age of 5 days, in the next
    // line, keeps them.
    EXPECT_EQ(filterEntries(all, QString(), 2461010, periodDays(1), read).size(), 0);
    EXPECT_EQ(filterEntries(all, QString(), 2461005, periodDays(1), read).size(), 3);
}

TEST(HistoryViewModel, NavigationStepsAndClamps)
{
    EXPECT_FLOAT_EQ(previousPage(5.0f, 9.0f), 2.0f);
    EXPECT_FLOAT_EQ(nextPage(5.0f, 9.0f), 8.0f);
    EXPECT_FLOAT_EQ(toPrev(5.0f, 9.0f), 4.0f);
    EXPECT_FLOAT_EQ(toNext(5.0f, 9.0f), 6.0f);
    EXPECT_FLOAT_EQ(previousPage(1.0f, 9.0f), 0.0f);
    // A page is 3 steps: 8 + 3 = 11 stops at the last index 9. A last index of -1 must give 0, not
    // -1.
    EXPECT_FLOAT_EQ(nextPage(8.0f, 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(nextPage(0.0f, -1.0f), 0.0f); // empty list
    EXPECT_FALSE(showsCircle(0));
    EXPECT_FALSE(showsCircle(1));
    EXPECT_TRUE(showsCircle(2));
}
