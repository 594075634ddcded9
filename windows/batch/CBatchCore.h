#pragma once
// The batch window's rules that need no widget: which files a scan of the
// source folder takes and in which order, how many load threads run in each
// wave, when a freshly loaded image joins an existing series, how cards and
// result files are named, the remaining-time report of a run, and the
// remembered output format of each mode ("batchsaveformat.ini").
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// True when b in lower case sorts before a in lower case: as a sort
// predicate it orders names from Z to A, ignoring case.
bool caseInsensitiveGreaterThan(const QString &a, const QString &b);

namespace BatchCore {

// The file-type bits of the type filter: 1 JPEG family, 2 TIFF, 4 HDR
// formats, 8 camera RAW, 16 PNG, 32 other formats; 63 takes all.
QStringList ExtensionsForBits(int bits);

enum class EScan {
    eOk,          // the list may still be empty: nothing matched
    eNoSource,    // empty, relative or missing folder
    eRootRefused, // a scan of a whole file-system root with its sub-folders
};

struct SScanRequest {
    QString strFolder;
    bool bRecursive = false;
    int iTypeBits = 63;
    QString strTextFilter;
};

struct SScanResult {
    EScan eResult = EScan::eOk;
    int iCandidates = 0; // files seen before the filters
    QStringList paths;   // accepted, ordered by caseInsensitiveGreaterThan
};

// Lists the folder (with sub-folders when asked, links not followed, hidden
// entries left out), sorts the candidates and keeps the paths whose ending
// is one of the type bits' extensions (any case) and whose name, from its
// last "/" on, holds the text filter (any case).
SScanResult ScanSourceFolder(const SScanRequest &request);

// Thread counts of the load waves for `files` files: match mode N > 0
// limits a wave to N threads, automatic grouping (0) to the engine's thread
// count.
QVector<int> PlanLoadWaves(int files, int matchMode, int threadCount);

// Automatic grouping. An image takes part only with a mean luminance in
// [0.01, 0.95).
bool AcceptedForGrouping(float luminance);
// The score a series must beat: 0.5 (0.4 with an alignment block size of
// 6), lowered by the distance above 0.8 or below 0.2.
float GroupingThreshold(float luminance, int mtbBlockSize);
// Index of the card the image joins, or -1 for a new card. scores[i] is the
// score of card i, negative for a card that is not considered. The walk
// starts at the newest card: 0.99 or more wins at once, otherwise a card
// must beat the best so far strictly, so a tie goes to the newer card.
int ChooseSeries(const QVector<float> &scores, float threshold);

// Two exposure times in seconds are the same shutter value; an unknown
// time (0 or less) is the same as none.
bool SameExposureTime(float a, float b);

// How a card fits an image in automatic grouping.
struct SCardFit {
    float fScore = -1.0f;  // membership score, negative: not considered
    bool bRoom = true;     // the card takes one more image
    bool bSameTime = false; // it holds an image of the new one's exposure time
};
// The card an image joins, or -1 for a new card: ChooseSeries over the
// cards with room, where a card that holds an image of the same exposure
// time is chosen only when no other card would take the image. A bracket
// has one frame of each time, so two brackets of one scene stay apart.
int ChooseSeriesForFrame(const QVector<SCardFit> &cards, float threshold);

// Grouping by size (video edition, modes 1 to 9): the index of the card an
// image of that size joins, walking from the newest card; a card is passed
// over when it is gone (count < 0), holds min(mode, 3) images or more (a
// batch series takes three) or has another size. -1: the image starts a
// new card, so images beyond a full series are never lost.
struct SCardShape {
    int iCount = -1;
    int iWidth = 0;
    int iHeight = 0;
};
int ChooseSeriesBySize(const QVector<SCardShape> &cards, int width, int height, int mode);

// A card's title from its first image's file name: the part before the
// last "." and the part after it joined by "_" ("IMG_0001.CR2" ->
// "IMG_0001_CR2"); a name without a dot gives "README_README".
QString CardTitleForFile(const QString &fileName);

// A title as a plain file name: letters of every script stay, control
// characters go, path separators and characters file systems refuse become
// "_", leading dots and blanks go. Never empty ("Batch").
QString SafeFileTitle(const QString &title);

// The extension a writer really gives a file (".tif32" is written as ".tif").
QString WrittenExtension(const QString &extension);

// The first of title + extension, title_0 + extension, title_1 +
// extension, ... that nothing in the folder has. The name is only chosen,
// not created: nothing may appear under a result's name before the result
// is complete. Empty, with the reason in *error, for a folder that is
// missing or relative, or when no name is free.
QString FreeResultName(const QString &folder, const QString &title, const QString &extension,
                       QString *error = nullptr);

// Gives a complete result file (staged in the same file system) the first
// free name of that row by a rename that never replaces: a name another
// writer took since it was chosen is passed over for the next number.
// Returns the path it now has, or an empty text with the reason in *error
// (the staged file then stays where it was).
QString PlaceResultFile(const QString &staged, const QString &folder, const QString &title,
                        const QString &extension, QString *error = nullptr);

// A private folder inside a target folder, where results are written until
// they are complete (".verdane-batch-XXXXXX", mode 0700). It is locked while
// it lives and removed with all it holds when it goes. A run killed half-way
// leaves it behind with its lock free: the next staging made in that folder
// removes it.
class CResultStaging
{
public:
    explicit CResultStaging(const QString &folder);
    ~CResultStaging();
    CResultStaging(const CResultStaging &) = delete;
    CResultStaging &operator=(const CResultStaging &) = delete;

    bool isValid() const { return m_iLock >= 0; }
    // Why the folder refused the staging (empty when it is valid).
    QString errorString() const { return m_strError; }
    QString filePath(const QString &fileName) const;

private:
    QString m_strPath;
    QString m_strError;
    int m_iLock = -1;
};

// Removes the stagings of the folder whose lock is free (their run is gone);
// returns how many went.
int RemoveStaleResultStagings(const QString &folder);

// "%1/%2 abgeschlossen" with the remaining time estimated from the mean
// time per series so far, as the run reports it after each series.
QString RunReport(int done, int total, double elapsedMs);

// The closing line of a run: the pictures written, the series that failed
// and the pictures the scan left out, each counted, and whether the user
// stopped the run.
QString RunSummary(int written, int failed, int leftOut, bool cancelled);

// Progress of the run after passing list index i of n (counting down).
float RunProgress(int index, int count);

// ---- save formats -------------------------------------------------------------------------
struct SSaveFormat {
    const char *text;      // source text, context HDRBatchWindow
    const char *extension; // item data
};
const QVector<SSaveFormat> &SaveFormats(bool hdr32);
// The remembered index of the mode in "<userFolder>/batchsaveformat.ini";
// the mode's default (1 post-processing, 0 32-bit) when the file, the key
// or a number is missing, and also when the stored index names no entry.
int LoadSaveFormat(const QString &userFolder, bool hdr32);
// Stores the index under the mode's key; the other key stays. Negative
// indexes store nothing.
void StoreSaveFormat(const QString &userFolder, bool hdr32, int index);

} // namespace BatchCore
