#pragma once
// The unattended part of a batch run: it works only from a snapshot taken
// when the run starts (cards with their files, titles and check states,
// operator, preset, format, target folder and the chain run's values), so
// the worker thread never
// touches a widget and the same run serves the window, the tests and the
// benchmark. Each checked series is loaded again from its files, merged and
// either post-processed and written as an 8/16-bit image or fused into a
// float bitmap and written in an HDR format. Nothing is ever overwritten:
// every result gets a fresh name (title, title_0, title_1, ...), and only
// once it is complete.
#include "postprocessing/CPostProcessingRunSettings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

struct SBatchCardJob {
    QString strTitle;
    QStringList files; // full paths; empty: an entry whose card is gone
    bool bChecked = true;
};

struct SBatchRunSnapshot {
    QVector<SBatchCardJob> cards; // in list order; the run works from the last
    bool bHDR32 = false;
    QString strExtension;    // item data of the chosen format (".jpg", ".tif32", ...)
    QString strTargetFolder; // absolute, existing
    QString strOperatorKernel;
    std::vector<float> operatorParameters; // 11 rows of 256 values; empty: all 0
    QString strPresetFile;                 // empty: the empty chain
    // The chain run's values (film type, LUT, luminance weights) as they
    // stood at the start, with their own LUT tables: a change in the dock
    // during the run reaches no picture of it.
    SChainRunSettings runSettings;
    // Pictures of the source folder that the scan gave no card (too small,
    // unreadable, too dark or too bright): the closing line counts them.
    int iLeftOutAtScan = 0;
    QStringList leftOutNotes; // each of them with its reason (LeftOutNote)
};

// Where a run reports. Called from the thread that runs it.
class IBatchRunSink
{
public:
    virtual ~IBatchRunSink() = default;
    // A log line of the run (level 0 green, 1 yellow, 2 red).
    virtual void Message(const QString &text, int level) = 0;
    // List index i has been passed (processed or not); progress 0..1.
    // failed: the card was checked and wrote no file, so it stays for
    // another run; every other card is retired.
    virtual void CardPassed(int index, float progress, bool failed) = 0;
    virtual bool CancelRequested() const = 0;
};

// Reports to the progress service as step 11. It asks for no stop: the
// window's process thread, which forwards its reports here, answers that.
class CProgressRunSink : public IBatchRunSink
{
public:
    void Message(const QString &text, int level) override;
    void CardPassed(int index, float progress, bool failed) override;
    bool CancelRequested() const override { return false; }
};

struct SBatchRunResult {
    int iChecked = 0;        // series the run was asked to do
    int iDone = 0;           // series passed (written or failed)
    QStringList written;     // files written
    QStringList failed;      // titles of series that produced no file
    bool bCancelled = false;
    QString strSummary; // the closing line, as the log got it
};

class CBatchRunner
{
    Q_DECLARE_TR_FUNCTIONS(HDRBatchProcessThread)

public:
    static SBatchRunResult Run(const SBatchRunSnapshot &snapshot, IBatchRunSink &sink);
    // For tests: called in the running thread with the path of each result
    // once it is complete in its staging folder, before it gets its name.
    static void SetPlacingObserver(std::function<void(const QString &staged)> observer);
};
