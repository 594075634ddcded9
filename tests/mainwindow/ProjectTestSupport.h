/*
 * Drives the real main window with dialog answers that a test sets beforehand. ProjectWindowTest's
 * SetUp installs callbacks that read and write its members, so a test fills in an answer, triggers
 * a command through window() and then looks at the counters and recorded texts. The image helpers
 * feed the window with generated TIFFs, while snapshot() and exposureBytes() turn folders and
 * exposures into values that can be compared before and after a save or load. CTestParticipant and
 * CFakeTimeline take the place of real components and keep what they were given. The callbacks
 * hold a pointer to the fixture, so TearDown must remove them.
 */
#pragma once
// Shared parts of the project tests: a window with images loaded through its
// own slots, dialogs answered by the test, snapshots of folder trees, and
// participants that stand in for the components of other libraries.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "engine/settings/MP_preferences.h"

#include "model/CExposureSeries.h"
#include "app/IProject.h"
#include "app/ProgressService.h"
#include "windows/options/HDROptionsWindow.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>

#include <map>
#include <stdexcept>

namespace ProjectTestSupport {

// A 16-bit RGB TIFF with a gradient; seed shifts the values.
inline bool writeTiff16(const QString &path, int w, int h, int seed)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        // FreeImage counts scan lines from the bottom, so green rises from the lower edge of the
        // picture to the upper one.
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            // WORD wraps above 65535, which limits the width: with seed 3 red is 16000 + x * 400
            // and stays in range up to x = 123. The default width of 96 ends at 54000.
            line[x].red = WORD(1000 + seed * 5000 + x * 400);
            line[x].green = WORD(2000 + seed * 3000 + y * 500);
            line[x].blue = WORD(30000 + (x + y) * 50 + seed);
        }
    }
    // The result is kept rather than returned at once, so that the bitmap is also released after a
    // failed save.
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// Every file below a folder (relative path -> content hash); folders as "/".
inline std::map<QString, QByteArray> snapshot(const QString &root)
{
    // The map is sorted by path, so two snapshots can be compared with == whatever order the
    // iterator delivers.
    std::map<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // The trailing slash and the empty value set a folder apart from a file, since even an
            // empty file has a 32-byte hash. Empty folders therefore count in a comparison too.
            out[rel + QLatin1Char('/')] = QByteArray();
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out[rel] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
    }
    return out;
}

// A participant of its own: a key in its group and a side file in its
// folder; failAfterFile makes it fail midway (after writing its side file),
// either by throwing or by reporting the failure.
class CTestParticipant : public IProject
{
public:
    // Both kinds of failure come after the value and the side file are written, so a test can
    // check what becomes of a half-finished save.
    enum EFail { eNone, eThrow, eReport };
    void SaveProject(QSettings *s, const QString &dataFolder) override
    {
        s->setValue(QStringLiteral("TestParticipant/Value"), m_strValue);
        QDir().mkpath(dataFolder + QStringLiteral("/testpart"));
        QFile side(dataFolder + QStringLiteral("/testpart/side.bin"));
        if (side.open(QIODevice::WriteOnly))
            side.write(m_Side);
        side.close();
        // Counted before the failure branches, so a failing save raises the counter as well.
        ++m_iSaves;
        if (m_eFail == eThrow)
            throw std::runtime_error("test participant failed");
        if (m_eFail == eReport)
            reportProjectSaveFailure(QStringLiteral("test participant failed"));
    }
    void LoadProject(QSettings *s, const QString &dataFolder) override
    {
        m_strLoaded = s->value(QStringLiteral("TestParticipant/Value")).toString();
        QFile side(dataFolder + QStringLiteral("/testpart/side.bin"));
        // A missing side file replaces the bytes of an earlier load with an empty array, so old
        // data cannot pass for newly loaded data.
        m_LoadedSide = side.open(QIODevice::ReadOnly) ? side.readAll() : QByteArray();
        ++m_iLoads;
    }
    QString m_strValue = QStringLiteral("chain: sharpen 0.25; LUT film.cube");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end: 3 control bytes + 9 characters + 1 last byte = 13.
    QByteArray m_Side = QByteArray("\x00\x01\x02side data\xff", 13);
    QString m_strLoaded;
    QByteArray m_LoadedSide;
    EFail m_eFail = eNone;
    int m_iSaves = 0;
    int m_iLoads = 0;
};

// The timeline as the main window sees it.
class CFakeTimeline : public IRestorePointTimeline
{
public:
    void addEntry(const QByteArray &thumbnail, int index, const QString &note, bool) override
    {
        // Keeps the thumbnail's size instead of its bytes, enough to tell whether a picture came
        // along.
        m_Entries.append({index, note, thumbnail.size()});
        m_iHighest = index;
    }
    int entryCount() const override { return int(m_Entries.size()); }
    void clearEntries() override
    {
        // While busy, the entries survive the call but the highest index and the busy flag are
        // reset. After setBusy(true) the first clearEntries() thus keeps the list and a second one
        // empties it.
        if (!m_bBusy)
            m_Entries.clear();
        m_iHighest = -1;
        m_bBusy = false;
    }
    void removeEntry(int index) override
    {
        if (index >= 0 && index < m_Entries.size())
            m_Entries.removeAt(index);
        // Closes the gap so that an entry's index equals its position: removing 1 from 0, 1, 2, 3
        // leaves 0, 1, 2. m_iHighest is not touched here.
        for (int i = index; i < m_Entries.size(); ++i)
            m_Entries[i].index = i;
    }
    void updateTitle() override {}
    void clearHighlights() override {}
    void setBusy(bool busy) override { m_bBusy = busy; }
    int highestIndex() const override { return m_iHighest; }
    void setHighestIndex(int index) override { m_iHighest = index; }

    struct SEntry {
        int index;
        QString note;
        qsizetype thumbBytes;
    };
    QList<SEntry> m_Entries;
    bool m_bBusy = false;
    int m_iHighest = -1;
};

// Fixture for tests that save and open projects. Answers are read at the moment a dialog is asked
// for, so a test may change them between two commands.
class ProjectWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_work.isValid());
        HDRMainWindow::SetOpenFilesDialog([this](QWidget *, const QString &, const QString &, const QString &,
                                                 QString *, bool) { return m_openAnswer; });
        HDRMainWindow::SetSaveFileDialog([this](QWidget *, const QString &caption, const QString &startPath,
                                                const QString &filter, QString *) {
            m_saveCaption = caption;
            m_saveStart = startPath;
            m_saveFilter = filter;
            ++m_iSaveDialogs;
            return m_saveAnswer;
        });
        HDRMainWindow::SetProjectOpenDialog([this](QWidget *, const QString &, const QString &, const QString &) {
            ++m_iOpenDialogs;
            return m_projectOpenAnswer;
        });
        m_answer = QStringLiteral("Nein");
        answerBoxes();
        MP_UI_SetSaveUndoWithProject(0);
        MP_UI_SetHistoryRecording(1);
    }

    void TearDown() override
    {
        // The window goes first, while the callbacks and settings it was running with are still in
        // place.
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetProjectOpenDialog({});
        SetProgressOptionReader({});
        MP_UI_SetSaveUndoWithProject(0);
        MainWindowTest::TearDown();
    }

    // The window without progress windows and with the save question on.
    HDRMainWindow &window()
    {
        // Set on both sides of build(): the first reader serves the construction, the second holds
        // even if the construction installed one of its own.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        HDRMainWindow &w = build();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        securityQueries(true);
        // A fixed answer keeps the tests independent of the space left on the real disk.
        w.setFreeSpaceQuery([] { return 1.0e6; });
        return w;
    }

    // Works through the check box of the options window and does nothing while that window does
    // not exist, so call it after build().
    static void securityQueries(bool on)
    {
        if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox)
            g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on);
    }

    QString image(const QString &name, int seed, int w = 96, int h = 64)
    {
        const QString path = m_work.path() + QLatin1Char('/') + name;
        // EXPECT rather than ASSERT, because the function has to return a path even when writing
        // failed.
        EXPECT_TRUE(writeTiff16(path, w, h, seed)) << path.toStdString();
        return path;
    }

    // A series of three loaded through the window's own command.
    void loadSeries(HDRMainWindow &w)
    {
        // The seeds make the three pictures differ: their first red values are 6000, 11000 and
        // 16000.
        const QStringList paths = {image(QStringLiteral("a.tif"), 1), image(QStringLiteral("b.tif"), 2),
                                   image(QStringLiteral("c.tif"), 3)};
        w.loadExposureLatitude(paths, true);
        // A failed ASSERT leaves this function but not the calling test, which carries on unless
        // it checks HasFatalFailure().
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        ASSERT_GE(w.m_pExposureSeries->Count(), 1);
    }

    // Colour data and signed weights of every exposure, byte for byte.
    static QList<QByteArray> exposureBytes(const CExposureSeries &series)
    {
        QList<QByteArray> out;
        for (const CExposure *e : series.m_vecExposures) {
            // Three 16-bit channels make 6 bytes per pixel and a weight takes 2, so a 96 x 64
            // exposure gives 36864 and 12288 bytes. The arrays are deep copies and stay valid
            // after the series is gone. Four items are added per exposure, so exposure i starts at
            // item 4 * i.
            const qsizetype pixels = qsizetype(e->m_iWidth) * e->m_iHeight;
            out << QByteArray(reinterpret_cast<const char *>(e->m_pImage), pixels * 6)
                << QByteArray(reinterpret_cast<const char *>(e->m_pSignedWeightMap), pixels * 2)
                << e->GetFilePath().toUtf8()
                << QByteArray::number(e->GlobalWeight) + QByteArray::number(e->Master);
        }
        return out;
    }

    // Joined without a separator, so userFolder() has to end with a slash.
    QString historyFolder() const { return userFolder() + QStringLiteral("History/"); }
    int historyFiles() const
    {
        // A folder that does not exist yet lists nothing and counts as 0.
        return int(QDir(historyFolder()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files).size());
    }

    QTemporaryDir m_work;
    QStringList m_openAnswer;
    QString m_saveAnswer;
    QString m_saveCaption, m_saveStart, m_saveFilter;
    int m_iSaveDialogs = 0;
    QString m_projectOpenAnswer;
    int m_iOpenDialogs = 0;
};

} // namespace ProjectTestSupport
