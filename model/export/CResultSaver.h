#pragma once
// Renders a result picture for saving and writes it: crop, burnt-in
// subtitle, target size, the bit depth and writer chosen by the target's
// ending, the metadata of a source image, and a report of every outcome
// through the progress service (step 4). Also the two direct writers for a
// prepared 32-bit bitmap and for one exposure with its weights as alpha, and
// the silent JPEG writer of the job runner.
//
// A file is written to a private temporary file beside the target and
// renamed over it only when every write reached the disk (FreeImage itself
// reports success for a file cut short by a full disk) and the file reads
// back as a picture, so a failed write leaves what was there before.
#include "model/export/CropSubtitle.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

struct FIBITMAP;
struct SCropData;
class CExposureSeries;

// Where the saver's reports go; the default is the progress service.
class ISaveReporter
{
public:
    virtual ~ISaveReporter() = default;
    virtual void SendMessage(quint32 step, const QString &text, int level, float fraction) = 0;
    virtual void SendText(quint32 step, const QString &text, int level) = 0;
    virtual void SetValue(quint32 step, float fraction) = 0;
};
ISaveReporter &ProgressSaveReporter();

enum class ESaveResult {
    eSaved,
    eUnsupportedFormat, // the ending is not one the program writes: nothing written
    eInvalidPicture,    // no picture, or a size outside 1..32767
    eOutOfMemory,       // the output bitmap or the 32-bit merge could not be allocated
    eCropFailed,        // the crop buffers could not be allocated: nothing written
    eScaleFailed,       // the target size could not be made: nothing written
    eWriteFailed,       // FreeImage could not write the file (or the rename failed)
};

// The arguments of one render-and-write.
struct SRenderRequest {
    QString strTargetPath;                 // its ending (any case) selects the format
    const std::uint16_t *pPicture = nullptr; // RGB48, rows top first, read only
    int iJpegQuality = 100;                // 1..99 used as given, else the options' quality
    bool bSeriesResult = false;            // a 32-bit target may come from the float picture or the series
    const float *pFloatPicture = nullptr;  // RGB float of the same size, may be null
    int iWidth = 0;
    int iHeight = 0;
    QString strMetadataSource;             // image whose metadata is copied; may be empty
    const SCropData *pCropData = nullptr;  // crop, subtitle and target size; may be null
};

class CResultSaver
{
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    CResultSaver();

    // The current exposure series: source of the 32-bit merge and of the
    // master exposure's resolution. May be null.
    void SetSeries(const CExposureSeries *series) { m_pSeries = series; }
    // null: the progress service.
    void SetReporter(ISaveReporter *reporter);
    // Paints the subtitle into the black paint image; the crop window installs
    // its own. Empty: PaintCropSubtitleOnDevice.
    void SetSubtitlePainter(FSubtitlePainter painter) { m_fnSubtitlePainter = std::move(painter); }

    ESaveResult RenderResultForSave(const SRenderRequest &request);
    // The main window's argument order.
    ESaveResult RenderResultForSave(const QString &targetPath, const std::uint16_t *picture, int jpegQuality,
                                    bool seriesResult, const float *floatPicture, int width, int height,
                                    const QString &metadataSource, const SCropData *cropData);

    // A prepared FIT_RGBF bitmap (owned by the caller) as ".hdr", ".exr",
    // ".tif32" (written as ".tif", LZW) or ".pfm".
    ESaveResult SaveHDR32Image(const QString &targetPath, int width, int height, FIBITMAP *image);

    // One exposure as an uncompressed TIFF with alpha: ".tif" 8 bits,
    // ".tiff" 16 bits a channel. alpha 0: opaque; otherwise weight plane plus
    // signed map, clamped to 0..65535 (either plane may be null: 0). The
    // metadata of masterPath is copied. No success message.
    ESaveResult ExportExposureImage(const QString &targetPath, const std::uint16_t *image,
                                    const std::uint16_t *weights, const std::int16_t *signedMap, unsigned width,
                                    unsigned height, int alpha, const QString &masterPath);

    // ".jpg" only; no metadata, thumbnail or messages. True when written.
    static bool WriteRGB48AsJpeg(const QString &targetPath, const std::uint16_t *picture, int flags, int width,
                                 int height);

    // Writes through a temporary file in the target's folder and renames it
    // over the target. False when FreeImage fails, a write fails (full disk),
    // the written file does not read back, or the folder is not writable.
    static bool WriteBitmapFile(int fif, FIBITMAP *bitmap, const QString &fileName, int flags);

    // The active exposures of the series merged into a FIT_RGBF bitmap of the
    // series' working size (preview or full by the preview-mode flag).
    // 0 done; -2 no series, no active exposure of the working size, or a
    // bitmap of another size or type; -1 out of memory.
    static int FuseSeriesIntoBitmap(const CExposureSeries *series, FIBITMAP *bitmap, int step);

private:
    // The metadata source for a path: the project's carrier of the series'
    // exposure from that file, else the file itself (LoadMetadataSource).
    FIBITMAP *loadMetadataSource(const QString &path) const;
    void reportFileError(const QString &targetPath);
    void reportUnsupported(const QString &targetPath);

    const CExposureSeries *m_pSeries = nullptr;
    ISaveReporter *m_pReporter;
    FSubtitlePainter m_fnSubtitlePainter;
};

// The ending of the program's temporary result files (".NAME" + this while
// a save writes them; the X's are filled in).
inline constexpr const char kResultTempEnding[] = ".verdane-XXXXXX.part";
// Removes the program's temporary result files in the folder whose writer
// is gone (their lock is free); other files, and other programs' temporary
// files, stay. Returns how many went.
int RemoveStaleResultTemporaries(const QString &folder);
