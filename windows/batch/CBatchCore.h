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

// Creates an empty file for the result in the folder, atomically and never
// over an existing one (QIODevice::NewOnly): title + extension, else
// title_0 + extension, title_1 + extension, ... Returns the path created,
// or an empty text with the reason in *error (folder missing or not
// writable).
QString ReserveResultFile(const QString &folder, const QString &title, const QString &extension,
                          QString *error = nullptr);

// "%1/%2 abgeschlossen" with the remaining time estimated from the mean
// time per series so far, as the run reports it after each series.
QString RunReport(int done, int total, double elapsedMs);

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
