#include "imageio/MP_rawdecode.h"

#include "imageio/MP_tiffdirect.h"
#include "engine/shared/MP_statistics.h"

#include <libraw/libraw.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {
namespace rawdecode {

// LibRaw with its tone curve maker at hand: copy_mem_image writes every
// developed value through the curve it makes from the output gamma.
class Developer : public LibRaw
{
public:
    Developer() : LibRaw(0) {}
    using LibRaw::gamma_curve;
    bool writeLinear(unsigned char *top, std::ptrdiff_t stride);
};

// One band of rows of copy_mem_image's 16-bit RGB output.
struct SLinearCopy {
    const unsigned short (*image)[4] = nullptr;
    const unsigned short *curve = nullptr;
    unsigned char *top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    std::ptrdiff_t first = 0;   // the developed pixel of the top left output pixel
    std::ptrdiff_t column = 0;  // from one output column to the next
    std::ptrdiff_t row = 0;     // from one output row's first pixel to the next one's
};

void copyLinearRows(TaskFuncParams band)
{
    const SLinearCopy &copy = *static_cast<const SLinearCopy *>(band.shared);
    for (int y = band.ystart; y < band.yend; ++y) {
        auto *out = reinterpret_cast<std::uint16_t *>(copy.top + std::ptrdiff_t(y) * copy.stride);
        std::ptrdiff_t pixel = copy.first + std::ptrdiff_t(y) * copy.row;
        for (int x = 0; x < copy.width; ++x, pixel += copy.column) {
            const unsigned short *in = copy.image[pixel];
            out[x * 3 + 0] = copy.curve[in[0]];
            out[x * 3 + 1] = copy.curve[in[1]];
            out[x * 3 + 2] = copy.curve[in[2]];
        }
    }
}

// What copy_mem_image(top, stride, 0) writes for a three-colour 16-bit
// development: the curve made the same way from the output gamma and the
// histogram, the picture turned the same way, each value looked up in the
// curve. The rows are written in bands on the load's threads, and so are the
// fresh pages of the target faulted in on all of them instead of one.
bool Developer::writeLinear(unsigned char *top, std::ptrdiff_t stride)
{
    if ((imgdata.progress_flags & LIBRAW_PROGRESS_THUMB_MASK) < LIBRAW_PROGRESS_PRE_INTERPOLATE ||
        imgdata.params.output_bps != 16 || imgdata.idata.colors != 3 || !imgdata.image)
        return false;
    libraw_output_params_t &o = imgdata.params;
    libraw_image_sizes_t &size = imgdata.sizes;
    if (libraw_internal_data.output_data.histogram) {
        int t_white = 0x2000;
        int perc = int(size.width * size.height * o.auto_bright_thr);
        if (libraw_internal_data.internal_output_params.fuji_width)
            perc /= 2;
        if (!((o.highlight & ~2) || o.no_auto_bright))
            for (int c = t_white = 0; c < imgdata.idata.colors; c++) {
                int val = 0x2000;
                for (int total = 0; --val > 32;)
                    if ((total += libraw_internal_data.output_data.histogram[c][val]) > perc)
                        break;
                if (t_white < val)
                    t_white = val;
            }
        gamma_curve(o.gamm[0], o.gamm[1], 2, int((t_white << 3) / o.bright));
    }
    // The turn as copy_mem_image works it out, with the sizes it sets for it.
    const libraw_image_sizes_t kept = size;
    size.iheight = size.height;
    size.iwidth = size.width;
    if (size.flip & 4)
        std::swap(size.height, size.width);
    SLinearCopy copy;
    copy.first = flip_index(0, 0);
    copy.column = flip_index(0, 1) - copy.first;
    copy.row = flip_index(1, 0) - flip_index(0, size.width) + std::ptrdiff_t(size.width) * copy.column;
    copy.width = size.width;
    const int height = size.height;
    size = kept;
    copy.image = imgdata.image;
    copy.curve = imgdata.color.curve;
    copy.top = top;
    copy.stride = stride;
    MP_runStripBands(height, &copy, copyLinearRows);
    return true;
}

struct Release {
    void operator()(Developer *raw) const { delete raw; }
};
using Processor = std::unique_ptr<Developer, Release>;

Processor openFile(const char *nativePath)
{
    if (!nativePath || !*nativePath)
        return nullptr;
    Processor raw(new (std::nothrow) Developer);
    if (!raw || raw->open_file(nativePath) != LIBRAW_SUCCESS)
        return nullptr;
    return raw;
}

// FreeImage's RAW reader sets these before it unpacks; the processing
// steps see nothing else, so one development serves both outputs.
void setProcessing(LibRaw &raw)
{
    libraw_output_params_t &p = raw.imgdata.params;
    p.shot_select = 0;
    p.use_camera_wb = 1;     // the camera's white balance where the file has one,
    p.use_auto_wb = 1;       // else one measured over the picture
    p.use_camera_matrix = 1;
    p.half_size = 0;
    p.no_auto_bright = 1;
    p.user_qual = 3; // AHD
}

// The white balance measured over the whole picture (one pass over every
// raw value, on one thread) is thrown away when the camera's own takes its
// place. LibRaw's colour scaling turns to the camera's for a first
// multiplier above 0.00001, and then sets all four multipliers: to 1 where
// the camera has applied its balance already, else from the camera's white
// patch where that holds all four colours, else from the camera's
// multipliers where the third is above 0.00001 too; else it keeps the
// measured ones. So the measurement is left out only where the camera has
// applied its balance or its third multiplier is usable as well: the
// multipliers are then the camera's whatever the measurement gave.
void skipOverwrittenWhiteMeasurement(LibRaw &raw)
{
    libraw_output_params_t &p = raw.imgdata.params;
    const libraw_colordata_t &colour = raw.imgdata.color;
    constexpr float kUsable = 0.00001f;
    if (p.use_camera_wb && colour.cam_mul[0] > kUsable && (colour.as_shot_wb_applied || colour.cam_mul[2] > kUsable))
        p.use_auto_wb = 0;
}

// What differs between the linear 16-bit picture and the 8-bit display
// picture is only how the developed values are written out.
void setOutput(LibRaw &raw, int bits)
{
    libraw_output_params_t &p = raw.imgdata.params;
    p.output_bps = bits;
    if (bits == 16) {
        p.gamm[0] = 1.0;
        p.gamm[1] = 1.0;
    } else {
        p.gamm[0] = 1.0 / 2.222; // BT.709
        p.gamm[1] = 4.5;
    }
}

// The 8-bit display development written packed into the second half of
// `block` (width x height x 6 bytes), each value widened in place to a
// 16-bit word with it as the high byte from the front of the block (each
// word lands at or before the byte it is made from, which is read first),
// and measured as a preview picture is.
float displayLuminanceByCopy(LibRaw &raw, unsigned char *block, int width, int height)
{
    const std::size_t values = std::size_t(width) * std::size_t(height) * 3;
    unsigned char *bytes = block + values;
    setOutput(raw, 8);
    if (raw.copy_mem_image(bytes, width * 3, 0) != LIBRAW_SUCCESS)
        return -1.0f;
    auto *words = reinterpret_cast<std::uint16_t *>(block);
    for (std::size_t i = 0; i < values; ++i)
        words[i] = static_cast<std::uint16_t>(bytes[i] << 8);
    return MP_UI_GetAverageLuminance(float(width), float(height), words);
}

// The same luminance from the linear picture just written at `target`,
// when that picture holds the developed values themselves (the curve it
// went through is the identity): each display value is the display curve's
// value of the developed one, and only the pixels the measurement samples
// are looked up. False when the linear curve is another one (the caller
// then writes the display picture out).
bool displayLuminanceFromLinear(Developer &raw, const SRawTarget &target, int width, int height, float *luminance)
{
    const unsigned short *linear = raw.imgdata.color.curve;
    for (int v = 0; v < 0x10000; ++v)
        if (linear[v] != v)
            return false;
    // An identity curve is made for the white point 0x10000 alone; the
    // display curve of copy_mem_image uses the same one.
    setOutput(raw, 8);
    raw.gamma_curve(raw.imgdata.params.gamm[0], raw.imgdata.params.gamm[1], 2, 0x10000);
    const unsigned short *display = raw.imgdata.color.curve;
    const std::size_t perRow = std::size_t(width + 3) / 4;
    const std::size_t rows = std::size_t(height + 3) / 4;
    std::unique_ptr<std::uint16_t[]> samples(new (std::nothrow) std::uint16_t[perRow * rows * 3]);
    if (!samples)
        return false;
    std::uint16_t *out = samples.get();
    for (int y = 0; y < height; y += 4) {
        const auto *row = reinterpret_cast<const std::uint16_t *>(target.top + std::ptrdiff_t(y) * target.stride);
        for (int x = 0; x < width; x += 4)
            for (int c = 0; c < 3; ++c)
                *out++ = static_cast<std::uint16_t>((display[row[x * 3 + c]] >> 8) << 8);
    }
    *luminance = MP_UI_GetAverageLuminanceOfSamples(float(width), float(height), samples.get());
    return true;
}

} // namespace rawdecode
} // namespace

SRawDeveloped MP_developRaw(const char *nativePath, const SRawDevelopment &request)
{
    using namespace rawdecode;
    SRawDeveloped result;
    if (!request.target)
        return result;
    Processor raw = openFile(nativePath);
    if (!raw)
        return result;
    setProcessing(*raw);
    setOutput(*raw, 16);
    if (raw->unpack() != LIBRAW_SUCCESS)
        return result;
    skipOverwrittenWhiteMeasurement(*raw);
    if (raw->dcraw_process() != LIBRAW_SUCCESS)
        return result;
    int width = 0, height = 0, colours = 0, bits = 0;
    raw->get_mem_image_format(&width, &height, &colours, &bits);
    if (colours != 3 || bits != 16 || width <= 0 || height <= 0)
        return result;
    const SRawTarget target = request.target(width, height);
    if (!target.top || target.stride == 0 || (target.stride < 0 ? -target.stride : target.stride) < std::ptrdiff_t(width) * 6)
        return result;
    if (!raw->writeLinear(target.top, target.stride))
        return result;
    result.developed = true;
    if (request.displayLuminance &&
        (request.displayByCopy ||
         !displayLuminanceFromLinear(*raw, target, width, height, &result.displayLuminance))) {
        // The target's rows span one block of at least width x height x 6
        // bytes; it holds the display picture until the real one is written
        // again.
        unsigned char *block = target.stride > 0 ? target.top : target.top + std::ptrdiff_t(height - 1) * target.stride;
        result.displayLuminance = displayLuminanceByCopy(*raw, block, width, height);
        setOutput(*raw, 16);
        result.developed = raw->writeLinear(target.top, target.stride);
    }
    return result;
}

bool MP_rawHasEmbeddedPreview(const char *nativePath)
{
    using namespace rawdecode;
    Processor raw = openFile(nativePath);
    return raw && raw->unpack_thumb() == LIBRAW_SUCCESS;
}

SRawPreview MP_rawPreviewOf(const void *data, std::size_t size)
{
    using namespace rawdecode;
    SRawPreview result;
    if (!data || size == 0)
        return result;
    Processor raw(new (std::nothrow) Developer);
    if (!raw || raw->open_buffer(const_cast<void *>(data), size) != LIBRAW_SUCCESS)
        return result;
    result.opened = true;
    result.width = raw->imgdata.sizes.width;
    result.height = raw->imgdata.sizes.height;
    if (raw->unpack_thumb() != LIBRAW_SUCCESS)
        return result;
    result.embedded = true;
    result.form = ERawPreviewForm::eOther;
    int error = 0;
    libraw_processed_image_t *thumb = raw->dcraw_make_mem_thumb(&error);
    if (!thumb)
        return result;
    if (thumb->type == LIBRAW_IMAGE_JPEG) {
        result.form = ERawPreviewForm::eJpeg;
    } else if (thumb->type == LIBRAW_IMAGE_BITMAP) {
        result.form = ERawPreviewForm::eBitmap;
        result.bitmapWidth = thumb->width;
        result.bitmapHeight = thumb->height;
        result.bitmapColours = thumb->colors;
        result.bitmapBits = thumb->bits;
    }
    if (result.form != ERawPreviewForm::eOther)
        result.encoded.assign(reinterpret_cast<const char *>(thumb->data), thumb->data_size);
    LibRaw::dcraw_clear_mem(thumb);
    return result;
}

bool MP_rawBitmapPreviewSound(const SRawPreview &preview)
{
    if (preview.form != ERawPreviewForm::eBitmap || preview.bitmapColours != 3 || preview.bitmapBits != 8 ||
        preview.bitmapWidth <= 0 || preview.bitmapHeight <= 0)
        return false;
    const std::uint64_t expected = std::uint64_t(preview.bitmapWidth) * std::uint64_t(preview.bitmapHeight) *
                                   std::uint64_t(preview.bitmapColours) * std::uint64_t(preview.bitmapBits) / 8;
    return preview.encoded.size() == expected;
}
