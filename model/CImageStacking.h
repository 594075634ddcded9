#pragma once
// Averaging a sequence of image files of one frame kind (bias, dark, flat or
// light frames) into one master frame. Frames are loaded and, for light
// frames, aligned in waves on the alignment worker pool, added into 32-bit
// sums and averaged at the end. Light frames are first brought to the
// brightness of the first light frame, turned by a half turn when they lie
// upside down against it, and queued for alignment against it.
//
// No widgets here: the main window asks for the kind, the files and the
// target and shows progress; this file holds the run and its rules.
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class CAlignmentThreadPool;

enum EStackFrameKind : int {
    eSFK_BIAS = 1,
    eSFK_DARK = 2,
    eSFK_FLAT = 3,
    eSFK_LIGHT = 4,
};

namespace Stacking {

constexpr int kMaxFiles = 30000;
constexpr int kMaxWaveSize = 64;
// The stack format remembered when none is stored: "TIFF 16-Bit (*.tiff)".
constexpr int kDefaultStackFormat = 2;

// Plain string order (by character code: IMG_10 before IMG_9, upper case
// before lower case), the first 30000 only.
QStringList SortedStackFiles(QStringList files);

// Texts of a kind, translated (button in "CExposureSeries", caption and
// suffix in "HDRMainWindow"); empty for another value.
QString KindButtonText(int kind);
QString KindCaption(int kind);
QString KindSuffix(int kind);

// The memory check before the run: the report lines (each ending in CR LF)
// and the wave size lowered so that two picture-sized buffers per frame of a
// wave fit into the available memory. Sizes in MB of 2^20 bytes; disk sizes
// in GB, reported only when both are positive.
struct SMemoryCheck {
    int iWaveSize = 1;
    QString strLog;
};
SMemoryCheck MemoryCheck(int waveSize, int fileCount, int width, int height, float totalMB, float availableMB,
                         double diskTotalGB, double diskFreeGB);

// Width and height from the file's header only (no pixels); false when the
// format is unknown or the header does not read.
bool ReadHeaderSize(const QString &path, int *width, int *height);

// Proposed name of the saved mean: the first path's file name without its
// ending, "_plus_" and count - 1, "_" and the kind's suffix.
QString ProposedName(const QString &firstPath, int count, const QString &suffix);
// "lastSavedStackFormat" of "lastsaveformat.ini" (the rows of the result
// format table): the stored index, 2 without file or key, -1 for a value
// that names no row.
int FetchLastStackFormat();
// Stores the index of the chosen name's ending; an empty name or another
// ending leaves the key as it was. Returns the stored index or -1.
int StoreLastStackFormat(const QString &path);

// Light-frame state of one run: the reference luminance, the reference
// bitmaps and the work planes. Buffers that cannot be allocated stay null
// and the steps that need them are skipped.
struct SStackReference {
    float fReferenceLuminance = 0.0f;
    std::unique_ptr<unsigned char[]> pReferenceMTB;
    std::unique_ptr<unsigned char[]> pNormalisedMTB;
    std::unique_ptr<unsigned char[]> pScratch;
    std::unique_ptr<unsigned char[]> pFrameMTB;
    std::unique_ptr<std::uint16_t[]> pLuminanceWork;
    int iNextSlot = 0;
};

using FStackLog = std::function<void(const QString &text)>;

// Re-exposes the frame toward the preview luminance P of its RAW file; the
// returned b (0.01..1) is the target value of the re-exposure.
float CorrectLightFrameToPreview(std::uint16_t *frame, int width, int height, float previewLuminance);
// Brightness match: the reference records its luminance; a later frame is
// searched on a quarter-size copy (at least 32 pixels a side) for the b
// whose re-exposure meets the reference within 0.001 (at most 10 steps),
// and re-exposed with it. Returns the b applied (0.5: unchanged).
float MatchLightFrameLuminance(SStackReference &ref, std::uint16_t *frame, int width, int height,
                               const QString &name, bool isReference, const FStackLog &log);
// Registration: the reference builds the two bitmaps; a later frame is
// turned by a half turn when its bitmap agrees better that way, then an
// alignment job is added to the pool (when a pool is given). Returns true
// when the frame was turned.
struct SAlignParameters {
    float fRadius = 0.5f;
    float fAccuracy = 0.6f;
    int iInterpolation = 0;
    int iWaveSize = 1;
};
bool RegisterLightFrame(SStackReference &ref, std::uint16_t *frame, int width, int height, const QString &name,
                        bool isReference, CAlignmentThreadPool *pool, const SAlignParameters &align,
                        const FStackLog &log);

struct SStackRun {
    int eKind = eSFK_BIAS;
    QStringList files;          // sorted, at most 30000
    int iWaveSize = 1;          // 1..64
    SAlignParameters align;     // light frames only
    bool bPreviewCorrection = false;
};

struct SStackResult {
    int iCount = 0; // frames added
    int iWidth = 0;
    int iHeight = 0;
    QString strFirstPath;
    std::unique_ptr<std::uint16_t[]> pMean16;
    std::unique_ptr<float[]> pMeanFloat;
    QStringList errors; // progress error lines (out of memory)
    // Milliseconds per step of the timing report, in report order.
    QVector<QPair<QString, double>> timers;
};

// The timing report of a run: one "%10.3f sec - label" line per timer, a dash
// line and the full time, each line ending in LF.
QString TimingReport(const QVector<QPair<QString, double>> &timers, double fullMs);

// progress(done, total) after each wave's frames are added.
SStackResult RunStack(const SStackRun &run, const FStackLog &log, const std::function<void(int, int)> &progress);

} // namespace Stacking
