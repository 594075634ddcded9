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

// How a frame was exposed, as its metadata give it; 0 or less: not known.
struct SExposureSetting {
    float fTime = 0.0f;    // seconds
    float fFNumber = 0.0f; // the aperture's f-number
    float fISO = 0.0f;
};
// The f-number of a metadata text such as "F5.6" or "f/8" (0: none).
float FNumberFromText(const QString &text);
// Two frames of one exposure value: the light they took in (exposure time
// x ISO / f-number squared) is the same within 1 %. The exposure time must
// be known on both; f-number and ISO count where both frames know them. A
// bracket has one frame of each exposure value, so such two frames never
// belong to one bracket.
bool SameExposureValue(const SExposureSetting &a, const SExposureSetting &b);
// Whether two frames shot `secondsApart` seconds apart (as their capture
// times, to the second, tell) can belong to one bracket whose longest
// exposure is `longestExposure` seconds: the camera takes the frames of a
// bracket one after the other, each after the one before has been exposed
// (and, for long exposures, cleaned by a dark frame of the same length).
bool TakenTogether(qint64 secondsApart, float longestExposure);

// How a card fits a frame in automatic grouping.
struct SCardFit {
    float fScore = -1.0f;    // membership score, negative: not considered
    bool bRoom = true;       // the card takes one more frame
    bool bSameExposure = false; // it holds a frame of the new one's exposure value
    // Seconds between the frame and the card's frame nearest to it in
    // time; negative when the frame or the card carries no capture time.
    qint64 iSecondsApart = -1;
    bool bTakenTogether = true; // TakenTogether for that distance
};
// The card a frame joins, or -1 for a new card. A card that is full, that
// holds a frame of the same exposure value or whose picture cannot be
// compared (score 0 or less) never takes it. When the frames of the scan
// carry distinct capture times (`timesDistinct`) and the frame has one,
// it goes to the card taken nearest in time among those taken together
// with it (the score decides between equally near cards); a card taken at
// another moment is not considered. Otherwise, and for cards without a
// capture time, ChooseSeries decides by the score.
int ChooseSeriesForFrame(const QVector<SCardFit> &cards, float threshold, bool timesDistinct);

// Grouping by size (video edition, modes 1 to 9): the index of the card an
// image of that size joins, walking from the newest card; a card is passed
// over when it is gone (count < 0), holds min(mode, 3) images or more (a
// batch series takes three) or has another size. -1: the image starts a
// new card, so images beyond a full series are never lost. A card that
// holds a frame of the image's exposure value is passed over as well.
struct SCardShape {
    int iCount = -1;
    int iWidth = 0;
    int iHeight = 0;
    bool bSameExposure = false;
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

// Why the scan gave a picture no card.
enum class ELeftOut {
    eUnreadable,   // no picture could be read from the file
    eTooSmall,     // a side below the batch's smallest
    eTooLarge,     // a side beyond the largest the program takes
    eNotPrepared,  // read, but could not be made into an exposure
    eTooDark,      // mean luminance below the grouping's lowest
    eTooBright,    // mean luminance at or above the grouping's bound
    eNoRoom,       // no series took it
};
// The status line that names a left-out picture: "name: why".
QString LeftOutLine(const QString &fileName, ELeftOut why);
// The short form the closing line of a run lists: "name: why".
QString LeftOutNote(const QString &fileName, ELeftOut why);

// The pictures the status and the closing line name one by one; the rest
// are counted ("... and 12 more"), so that a large folder's lines keep the
// window on the screen. The program's output and the run's log name every
// one of them.
constexpr int kLeftOutNamed = 10;

// The closing line of a run: the pictures written, the series that failed
// and the pictures the scan left out, each counted (the left-out ones then
// named with their reasons, `leftOutNotes`, up to kLeftOutNamed of them),
// and whether the user stopped the run.
QString RunSummary(int written, int failed, int leftOut, bool cancelled, const QStringList &leftOutNotes = {});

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
