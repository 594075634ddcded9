#pragma once
// Camera RAW files developed by LibRaw directly, with the options of
// FreeImage's RAW reader for a full load: 16 bits per channel, linear, the
// camera's white balance, AHD interpolation, no automatic brightening. The
// pixels are those of FreeImage_Load(FIF_RAW, path, 0), written where the
// caller wants them, without FreeImage's cleared bitmap in between.
//
// The same development also gives the picture FreeImage's preview load falls
// back to for a file without an embedded preview (8 bits per channel on the
// BT.709 curve, nothing else changed): its average luminance comes from the
// one development instead of a second one.
//
// Kept apart from FreeImage's header: the two libraries' headers declare
// their own INT64.
#include <cstddef>
#include <functional>
#include <string>

struct SRawTarget {
    unsigned char *top = nullptr; // first byte of the top row; null: do not develop
    std::ptrdiff_t stride = 0;    // bytes from one row to the next, negative for rows stored bottom up
};

struct SRawDevelopment {
    // Called once with the developed size (width x height RGB pixels of three
    // 16-bit words, red first); the rows it gives must not overlap (the size
    // of a row in bytes at most the stride's magnitude) and lie in one block
    // with the bytes between them, which the measurement below may use
    // before the picture is written again.
    std::function<SRawTarget(int width, int height)> target;
    // Measure the average luminance (MP_UI_GetAverageLuminance of each 8-bit
    // value as the high byte) of the 8-bit display development too. It is
    // read off the linear picture: each display value follows from the
    // developed one by LibRaw's display curve, so only the sampled pixels
    // are looked up and the display picture is never written.
    bool displayLuminance = false;
    // Write the display picture out whole into the target and measure it
    // there, then write the linear picture again: the same luminance the
    // long way (the way taken as well should the linear picture ever not
    // hold the developed values themselves).
    bool displayByCopy = false;
};

struct SRawDeveloped {
    bool developed = false;       // the target holds the picture
    float displayLuminance = -1.0f; // -1 when it was not asked for or not measured
};

// Develops the file once; nativePath in the file system's encoding. Not
// developed: a file LibRaw cannot open or unpack, a development of other than
// three colours (FreeImage's reader refuses those too), or a null target. The
// work of the development runs on LibRaw's own OpenMP threads, the writing of
// the developed picture into the target on the engine's thread count.
SRawDeveloped MP_developRaw(const char *nativePath, const SRawDevelopment &request);

// Whether LibRaw finds an embedded preview it can unpack in the file (the
// first step of FreeImage's preview load; without one that load develops the
// whole file at 8 bits instead). Reads the file's header and the preview only.
bool MP_rawHasEmbeddedPreview(const char *nativePath);

// What FreeImage's RAW reader would take from a RAW file's bytes before it
// decodes anything: the size its header gives and the embedded preview it
// hands on (LibRaw's thumbnail as dcraw_make_mem_thumb writes it, an EXIF
// segment LibRaw makes included): a JPEG to the library's JPEG reader, a
// bitmap copied row by row as width x height pixels of three bytes.
enum class ERawPreviewForm {
    eNone,   // LibRaw unpacks no preview: the reader decodes nothing of one
    eJpeg,   // `encoded` holds its file's bytes
    eBitmap, // `encoded` holds its pixels, with the size LibRaw gives them
    eOther,  // unpacked, but not made into a JPEG or a bitmap (any other kind)
};

struct SRawPreview {
    bool opened = false;      // LibRaw reads the bytes as a RAW file
    int width = 0;            // the size of FreeImage's header bitmap
    int height = 0;
    bool embedded = false;    // a preview LibRaw can unpack
    ERawPreviewForm form = ERawPreviewForm::eNone;
    std::string encoded;      // the preview's bytes (a JPEG file, or a bitmap's pixels)
    // A bitmap preview's size as LibRaw reports it (0 for the other forms).
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    int bitmapColours = 0;
    int bitmapBits = 0;
};

SRawPreview MP_rawPreviewOf(const void *data, std::size_t size);

// Whether the library may copy a bitmap preview as it does: 8-bit RGB whose
// bytes are exactly width x height x colours x bits / 8 (LibRaw hands on
// the bytes of the file's strips, whatever size the preview's directory
// claims). False for every other form.
bool MP_rawBitmapPreviewSound(const SRawPreview &preview);
