#pragma once
// Every image file the program reads or writes goes through FreeImage. Paths
// are Qt texts and may hold any Unicode character; FreeImage's wide-character
// entry points do nothing on Linux, so each wrapper hands FreeImage the
// path in the file system's own 8-bit encoding (QFile::encodeName).
//
// All functions keep no state of their own beyond the two options below and
// may be called from any thread (load threads, worker jobs, the GUI thread).

#include <QString>

#include <cstdint>

struct FIBITMAP;

class CImageFile
{
public:
    // FreeImage values used by name.
    static constexpr int kFifUnknown = -1;     // FIF_UNKNOWN
    static constexpr int kFifJpeg = 2;         // FIF_JPEG
    static constexpr int kFifRaw = 34;         // FIF_RAW
    static constexpr int kFifTiff = 18;        // FIF_TIFF
    static constexpr int kJpegLoadFlags = 10;  // JPEG_ACCURATE | JPEG_EXIFROTATE
    static constexpr int kRawPreviewFlags = 1; // RAW_PREVIEW

    // Why LoadImageToFiBitmap gave no bitmap.
    enum EError
    {
        eOK = 0,
        eFILE_NOT_FOUND = 1,  // no such file, or it does not open for reading
        eNOT_AN_IMAGE = 2,   // FreeImage cannot identify or read the format, or only the
                             // name claims one and the file does not decode
        eDECODE_FAILED = 3,  // the contents show a known format, but decoding failed (also: a
                             // header that claims far more pixels than the file can hold)
        eINCOMPLETE = 4,     // a bitmap was loaded, but the file ends before its picture data do:
                             // the missing part is filled in (a warning, not a failure)
        eTOO_LARGE = 5,      // refused from its header: decoding it needs more memory than there is
        eMETADATA_REFUSED = 6, // refused before any reader runs: it holds metadata the library would
                               // parse unchecked and the program cannot leave out (a JPEG XR file's
                               // descriptive tags or EXIF directories)
    };

    // Thin wrappers: FreeImage's result unchanged (null / false / -1 on failure).
    // Load guards the readers FreeImage runs unsoundly: a TIFF is read with
    // its IPTC block hidden from FreeImage (which reads past its buffer) and
    // the block decoded with bounds; an EXR whose header does not fit its
    // file gives null at once; a file of a format FreeImage decodes in full
    // whatever the flags say (GIF, JPEG 2000, PICT, ...; see
    // MP_imageheader.h) gives null when its header cannot be read or the
    // size it declares fails CheckDecodeSize, and so does a Radiance file
    // with an unsound header (its size is checked for loads with pixels).
    // Readers that parse metadata out of the file (JPEG, Photoshop, WebP,
    // JNG) get its bytes read once and rebuilt from the parts that passed
    // their checks (MP_metadatastreams.h); a RAW file goes to FreeImage's
    // reader only when its embedded preview passes, else LibRaw develops it
    // here without metadata; a JPEG XR file with any tag but the picture's
    // own, XMP and ICC (its reader parses them unchecked) and a format not
    // known to be safe give null.
    static FIBITMAP *Load(int format, const QString &path, int flags);
    static bool Save(int format, FIBITMAP *bitmap, const QString &path, int flags);
    // Format from the file's contents (callers pass size 0).
    static int GetFileType(const QString &path, int size = 0);
    // Format from the file name's ending.
    static int GetFIFFromFilename(const QString &path);

    // Format by contents first, by name when the contents say nothing; -1
    // when neither tells or FreeImage cannot read that format. A file named
    // .tif/.tiff with a TIFF header is TIFF even when LibRaw would claim it.
    static int ReadableFormat(const QString &path);

    // Angle (degrees, FreeImage_Rotate convention: positive turns
    // counter-clockwise) that shows an image upright for an EXIF orientation
    // value 1..8: 3 -> 180, 6 -> -90, 8 -> 90; every other value, the
    // mirrored ones (2, 4, 5, 7) included, -> 0.
    static int OrientationAngle(int orientation);
    // The bitmap's EXIF orientation (FIMD_EXIF_MAIN "Orientation"), 0 when
    // it has none.
    static int ExifOrientation(FIBITMAP *bitmap);
    // When automatic rotation is on: the bitmap rotated upright by its EXIF
    // orientation, the given one unloaded. Otherwise, for a null bitmap, for
    // an upright or mirrored orientation, or when the rotation fails: the
    // given bitmap. The orientation tag of a rotated bitmap is set to 1, so a
    // second call (or FreeImage's own JPEG rotation before it) never turns
    // the picture twice.
    static FIBITMAP *ApplyExifOrientation(FIBITMAP *bitmap);
    // Whether the program's load shows the pixels of a file of this format,
    // whose reader gives this EXIF orientation, turned to the orientation's
    // upright form: a JPEG always (its load flags turn it, mirrored
    // orientations included), a camera RAW file always (its development
    // turns it), any other file when automatic rotation is on and the
    // orientation is one ApplyExifOrientation turns. False for no
    // orientation or an upright one.
    static bool LoadShowsUpright(int format, int orientation);
    // Sets the bitmap's EXIF orientation (a single SHORT) to 1: its pixels
    // are upright now, and nobody may turn them again.
    static void MarkUpright(FIBITMAP *bitmap);

    // Loads any readable image file with the program's fixed flags (JPEG:
    // accurate decoding with EXIF rotation, after which the orientation tag
    // reads 1 because the pixels are upright; RAW: the full image, flags 0;
    // others: flags 0). No further EXIF rotation is applied here.
    // rawPreviewLuminance (optional) receives the average luminance 0..1 of
    // a RAW file's embedded preview when camera-display matching is on, else
    // -1. error (optional) receives an EError. The caller owns the bitmap.
    // The header is read first (by FreeImage where it can read a header
    // alone, else by MP_readDeclaredImage; a format neither can measure is
    // refused): a picture whose decoding (with the development-size rescale
    // computed from the header) needs more memory than the load limit, or
    // whose header claims over 200000 bytes of pixels for each byte of the
    // file, is refused before any pixel is decoded. A JPEG, PNG, TIFF, BMP,
    // TGA or binary PNM file that ends early loads with eINCOMPLETE (a PNG
    // with the rows it holds, the rest mid-grey; a TIFF only when its
    // directory lies before the cut).
    static FIBITMAP *LoadImageToFiBitmap(const QString &path, float *rawPreviewLuminance, int *error = nullptr);

    // A 16-bit RGB TIFF the direct reader takes (uncompressed or packed in
    // strips, see MP_tiffdirect.h) as its header bitmap (sizes and metadata,
    // no pixels) with its picture read straight into a new RGB48 block (*rgb48: rows top first, free it with std::free). Null, with
    // *rgb48 null, for every other file, for one whose strips do not unpack
    // cleanly and for one that fails any check of LoadImageToFiBitmap: the
    // caller then loads it that way, which also says why it failed.
    static FIBITMAP *LoadTiffDirect(const QString &path, std::uint16_t **rgb48);

    // The same for a camera RAW file developed once (see MP_rawdecode.h): its
    // header bitmap with the picture in a new RGB48 block, and (optional,
    // when camera-display matching is on) the luminance LoadImageToFiBitmap
    // gives. Null, with *rgb48 null, where that load would refuse the file,
    // where the picture must still be turned by its EXIF orientation, or when
    // the development does not give the header's size: the caller then loads
    // it that way.
    static FIBITMAP *LoadRawDirect(const QString &path, std::uint16_t **rgb48, float *rawPreviewLuminance);

    // Bytes a picture of width x height at bitsPerPixel may need while it is
    // loaded and developed, and the check against the limit and the file's
    // size: eOK, eTOO_LARGE or eDECODE_FAILED (implausibly small file).
    static quint64 LoadMemoryNeed(quint64 width, quint64 height, unsigned bitsPerPixel);
    static int CheckDecodeSize(quint64 width, quint64 height, unsigned bitsPerPixel, qint64 fileBytes);
    // Memory a load may use: 0 (the start value) means the physical memory
    // available at the time of the load.
    static void SetLoadMemoryLimit(quint64 bytes);
    static quint64 LoadMemoryLimit();

    // A short user-facing text for an EError (translation context "CImageFile").
    static QString ErrorText(int error);

    // The two options of the RAW development window that steer loading; the
    // window sets them when its check boxes change, they are read at every
    // call. Start values are the check boxes' defaults: automatic rotation
    // off, camera-display matching on.
    static void SetAutoRotate(bool on);
    static bool AutoRotate();
    static void SetCameraDisplayMatch(bool on);
    static bool CameraDisplayMatch();
};

// Free-function form used by load jobs.
inline FIBITMAP *LoadImageToFiBitmap(const QString &path, float *rawPreviewLuminance)
{
    return CImageFile::LoadImageToFiBitmap(path, rawPreviewLuminance);
}
