#pragma once
// Exposures: one decoded source image held at full size and as a reduced
// working copy (the preview), both RGB48 (three 16-bit channels a pixel,
// rows packed), allocated with malloc and owned by the object.
//
// IExposure is the bare image holder (the series derives from it for its
// result); CExposure is one source image of a series with its file, EXIF
// fields, role flags and two per-pixel weight layers at both sizes;
// CExposureBatch keeps only what the batch window needs.
//
// Which arrays image code works on is decided by the application's
// preview-mode flag (getApplicationSettings()->m_bPreviewMode).
#include "helper/HelperExceptions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// Average border colour of the last full-size exposure pixmap, read by the
// central preview for its frame (46, 46, 46 after a histogram picture).
extern unsigned char g_PreviewBorderColor[3];

// The file name of a path: the part after the last "\\" and the part after
// the last "/" are taken, the shorter one wins ("/" on a tie).
QString FileNameFromPath(const QString &path);

// Fits a requested size into the source's aspect. When both requested sides
// are > 0 and neither exceeds the source side, the request is shrunk to the
// source aspect; in every other case the result is the source size. Returns
// true when a size was requested (width > 0 or height > 0 on entry).
bool FitSizeKeepingAspect(int &width, int &height, int sourceWidth, int sourceHeight);

// Pixmap of an RGB48 image, nearest-sampled to the target size (limited by
// the engine's image size limit), with the display gamma when the options'
// gamma view and the engine's exposure-edit flag are both on. Safe from any
// thread.
QPixmap CreatePixmapFromRGB48(const std::uint16_t *image, int width, int height, int targetWidth,
                              int targetHeight);
// Histogram picture of an RGB48 image; the target is clamped to the source
// size. Sets g_PreviewBorderColor to (46, 46, 46). Safe from any thread.
QPixmap CreateHistogramPixmap(const std::uint16_t *image, int width, int height, int targetWidth,
                              int targetHeight, bool f1, bool f2, bool f3, bool f4, bool f5);

// Thrown when an image file cannot be turned into an exposure; carries the
// reason and the file's name. Caught as the model's IO failure.
class CExposureFileError : public Helper::CExceptionIOFailure
{
public:
    explicit CExposureFileError(const QString &message) : m_Message(message.toUtf8()) {}
    const char *what() const noexcept override { return m_Message.constData(); }
    QString Message() const { return QString::fromUtf8(m_Message); }

private:
    QByteArray m_Message;
};

class IExposure
{
    Q_DECLARE_TR_FUNCTIONS(IExposure)

public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure &) = delete;
    IExposure &operator=(const IExposure &) = delete;

    // Allocates the full and preview images for the current sizes (present
    // arrays are released first) and, when there is none yet, the shared
    // render scratch array for the full size. False after reporting an
    // allocation failure (or for sizes that are not set); arrays already
    // allocated stay with the object. Calls OnAllocated() on success.
    virtual bool Allocate();
    virtual void OnAllocated() {}

    // Sends "not enough memory" as an error line through the progress service.
    static void ReportOutOfMemory();

    // The image fitted into the requested size; -1, -1 asks for the working
    // size and also updates g_PreviewBorderColor. Small results (a fitted
    // side below 500 pixels, 120 in the video edition) come from the preview.
    QPixmap GetPixmap(int width = -1, int height = -1);

    // In preview mode: frees the full-size image so that only the preview
    // stays (the batch window keeps previews only). Nothing otherwise.
    void FreeFullSizeInPreviewMode();

    // Live exposure objects (all derived classes included).
    static int InstanceCount();
    // Bytes of the shared render scratch array; 0 when none exists.
    static std::size_t ScratchBytes();

    int m_iWidth = -1;
    int m_iHeight = -1;
    std::uint16_t *m_pImage = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    std::uint16_t *m_pPreviewImage = nullptr;

protected:
    // Frees the full and preview images.
    void ReleaseImages();
    // Whether a block Allocate made is still in place with the given size:
    // a later Allocate for the same sizes keeps such blocks instead of
    // freeing them and faulting in fresh ones.
    struct SKeptBlock {
        const void *block = nullptr;
        std::size_t bytes = 0;
        bool Holds(const void *current, std::size_t wanted) const
        {
            return current && current == block && bytes == wanted;
        }
    };
    SKeptBlock m_KeptImage, m_KeptPreviewImage;
    // The size below which pictures are drawn from the preview image.
    static int SmallPictureSide();
    // Size of the source the current mode works on.
    void WorkingSize(int &width, int &height) const;

    friend class CExposureRenderAccess;
};

class CExposure : public IExposure
{
    Q_DECLARE_TR_FUNCTIONS(IExposure)

public:
    CExposure();
    ~CExposure() override;

    bool Allocate() override;
    void OnAllocated() override;

    // Takes the file path and the sizes of a loaded bitmap; the preview size
    // follows the engine's preview megapixel limit. Without a bitmap (or with
    // one whose sides are outside 1..32767) an error line is sent and the
    // result is false.
    virtual bool SetFile(const QString &path, FIBITMAP *bitmap);
    // Allocates and converts; takes ownership of the bitmap (unloaded in
    // every case). On success AvgLuminance is measured.
    virtual bool Prepare(FIBITMAP *bitmap, float previewLuminance);
    // Converts the bitmap into the full image, applies the pre-processing of
    // the RAW development settings and makes the preview. The bitmap is
    // unloaded and *bitmap set to null. The signed weight maps keep their
    // values.
    virtual bool Convert(FIBITMAP **bitmap, float previewLuminance);
    // Prepare for a picture read straight into RGB48 (CImageFile::
    // LoadTiffDirect): the block becomes the full image without a copy, then
    // the same pre-processing and preview follow. Takes both; false (both
    // released) when the header's size is not the exposure's or memory ran
    // out.
    bool PrepareRGB48(FIBITMAP *header, std::uint16_t *rgb48, float previewLuminance);
    // Reads the exposure's file again (same size required) and converts it.
    bool ReloadFile();

    QString GetFileName() const { return m_strFileName; }
    QString GetFilePath() const { return m_strFilePath; }
    QString GetCameraModel() const { return m_strCameraModel; }

    // The weight plane with its signed corrections as a grey picture.
    QPixmap GetWeightmapPixmap(int width = -1, int height = -1);
    // Histogram picture; -1, -1 stands for the working size.
    QPixmap GetHistogramPixmap(int width, int height, bool f1, bool f2, bool f3, bool f4, bool f5);

    // --- pixel operations -------------------------------------------------------
    // Keeps [left, right) x [top, bottom). Returns false and changes nothing
    // for a rectangle that is empty or leaves the image; false after an
    // allocation failure of the preview arrays.
    bool Crop(int left, int top, int right, int bottom, bool rescale);
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    // Re-exposes both images from ExposureValue to ev; returns AvgLuminance.
    float ReExpose(float ev);
    void BalanceShadowLight(float strength);
    void AdjustToCameraPreview(float previewLuminance);
    bool ReExposeSynthetic(const CExposure *source, float ev);

    // --- file ------------------------------------------------------------------------
    QString m_strFilePath;
    QString m_strFileName;

    // --- EXIF (filled by the EXIF reader) ------------------------------------------
    // Reads the EXIF fields and the dock's tables once: from the metadata
    // carrier when the exposure has one, else from its file.
    void LoadExif();
    // What a project keeps of the source file's metadata (a one-pixel JPEG
    // with its EXIF, IPTC, XMP and ICC profile, MakeMetadataCarrier), so that
    // a reopened project shows and saves them without the file; empty: the
    // file at m_strFilePath is the source.
    QByteArray m_baMetadata;
    QMap<int, QString> m_ExifHeadings;
    QMap<int, QString> m_ExifTables;
    bool m_bExifRead = false;
    float AvgLuminance = 0.0f;
    float GlobalWeight = 0.5f;
    std::int32_t m_iCaptureTime = -1;
    std::int32_t m_iISO = -1;
    std::int32_t m_iResolutionX = 0;
    std::int32_t m_iResolutionY = 0;
    QString m_strCameraMaker;
    QString m_strCameraModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strLatitudeRef;
    QString m_strLongitudeRef;
    QString m_strLatitude;
    QString m_strLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;

    // --- weight layers ---------------------------------------------------------------
    std::uint16_t *m_pWeightPlane = nullptr;
    std::int16_t *m_pSignedWeightMap = nullptr;
    std::uint16_t *m_pPreviewWeightPlane = nullptr;
    std::int16_t *m_pPreviewSignedWeightMap = nullptr;
    bool m_bSignedMapsReady = false;

    // --- role flags ------------------------------------------------------------------
    bool Master = false;
    bool Dark = false;
    bool Flat = false;
    bool Active = true;
    bool Synthetic = false;
    float ExposureValue = 0.5f;
    bool m_bSyntheticInPreviewMode = false;

protected:
    void ReleaseWeightPlanes();
    SKeptBlock m_KeptWeightPlane, m_KeptPreviewWeightPlane;
    bool m_bSignedMapsZero = false; // both signed maps were just allocated zeroed
    // The megapixel limit of the preview made by SetFile.
    virtual float PreviewMegapixelLimit() const;
    // The RAW development pre-processing passes on the full image.
    void PreProcess();
    // The steps of Convert after the full image holds the picture: camera
    // preview adjustment, pre-processing and the preview image.
    bool FinishConversion(float previewLuminance);
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool Allocate() override;
    void OnAllocated() override;
    // As CExposure::SetFile, without the error line.
    bool SetFile(const QString &path, FIBITMAP *bitmap) override;
    // Converts; the bitmap remains the caller's.
    bool Prepare(FIBITMAP *bitmap, float previewLuminance) override;
    // Converts without the RAW development pre-processing; refuses bitmaps
    // below 500 pixels a side (120 in the video edition). In preview mode
    // only the preview image is kept. The bitmap is not unloaded.
    bool Convert(FIBITMAP **bitmap, float previewLuminance) override;

protected:
    float PreviewMegapixelLimit() const override;
};
