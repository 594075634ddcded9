// Every operator of the dispatch table, run through the kernel runner on the
// processor under four parameter blocks (a layer mode and opacity, geometry
// sets, changed sliders with bent spline rows, and in place), each result
// hashed and compared with the hashes an earlier build gave. Changes that
// must leave every result as it was (a new layout of the operators' state, a
// faster loop) show here as the operators whose bits moved.
//
// VERDANE_PRINT_OPERATOR_HASHES=1 prints the table from the running build
// instead of comparing, for a change that moves results on purpose.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/top/MP_traits.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace operator_results_test {

// The recorded blocks, then those the fast-form table runs besides.
enum Block { kLayer, kGeometry, kSplines, kInPlace, kBlocks, kLayerWhole = kBlocks };
// Indexed by a Block below kBlocks, in the order of the enum, so a new recorded block needs its
// name inserted at the same place. kLayerWhole has the value of kBlocks itself, which is one past
// the end here; the second test therefore carries its own texts for its settings.
const char *const kBlockNames[kBlocks] = {"layer", "geometry", "splines", "in place"};

using Hashes = std::array<std::uint64_t, kBlocks>;

// Per operator, the hashes of its four results: any change of an operator's
// bits shows as a mismatch here.
extern const std::map<std::string, Hashes> kRecorded;

// One control of a definition, in the order of the operator's rows.
struct Control {
    // The XML tag as it was read. fillBlock compares it with the seven words listed here; a tag
    // that matches none of them still takes up a row, which then stays zero.
    std::string kind; // slider, combo, geometry, spline, color, position, line
    // Read for every control, whatever its kind, but fillBlock uses it for sliders alone. A
    // control without a default attribute gets 0, because toFloat gives 0 for an empty string.
    float value = 0.0f; // a slider's default
};

// Reads the operator definitions in one forward pass and returns them keyed by kernel name. Each
// start tag after an operator tag becomes one Control of that operator, in document order, and
// this order is what fillBlock later turns into row numbers. Reordering the controls in the XML
// therefore moves values to other rows and changes the hashes.
std::map<std::string, std::vector<Control>> readDefinitions()
{
    // Stays empty when the file cannot be opened. The first test asks for more than 200 entries
    // before it runs anything, so a wrong path shows up there as one clear failure and not as
    // hundreds of changed hashes.
    std::map<std::string, std::vector<Control>> out;
    // The macro has to expand to a string literal, since QStringLiteral builds the string at
    // compile time and does not take a run-time value.
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    // Points at the vector of the operator being read. Holding the pointer while more operators
    // are added is sound because std::map never moves its elements on insertion; with an unordered
    // flat container the pointer could dangle. It is null until the first operator tag, which
    // keeps anything ahead of it out of the result.
    std::vector<Control> *current = nullptr;
    // atEnd is also true once the reader has met a syntax error, so malformed XML ends the loop as
    // well, and the map then holds what was read up to that point.
    while (!xml.atEnd()) {
        // End tags, text and comments are passed over. Nesting is not tracked either: a start tag
        // inside a control would count as a further control of the same operator and push the
        // following rows down by one.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        if (tag == QLatin1String("operator")) {
            // operator[] creates the entry even when the operator has no controls. That matters in
            // run: an entry with an empty list gives an all-zero set of rows, while a kernel with
            // no entry gets the mid values meant for operators reached only from code. Two
            // operator tags naming the same kernel would append to one list.
            current = &out[xml.attributes().value(QLatin1String("kernel")).toString().toStdString()];
        } else if (current && tag != QLatin1String("operators")) {
            // A fresh Control for each tag, so no value carries over from the one before.
            Control c;
            c.kind = tag.toStdString();
            c.value = xml.attributes().value(QLatin1String("default")).toFloat();
            current->push_back(c);
        }
    }
    return out;
}

// The six points of a curve row, x and y in turn.
void setCurve(float *row, bool bent)
{
    // Both curves use the same x positions, 0 to 1 in steps of 0.2, and differ in y alone. The
    // straight one has y equal to x. The bent one lifts the low end to 0.05, lowers the high end
    // to 0.95 and crosses the diagonal in between: 0.1 at x = 0.2, but 0.75 at x = 0.6.
    const float straight[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    const float sCurve[12] = {0.0f, 0.05f, 0.2f, 0.1f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f, 0.85f, 1.0f, 0.95f};
    // Copies 12 floats, so the row must have at least 12 cells. One size serves both arrays
    // because they have the same length; a curve with another number of points would need both
    // changed together.
    std::memcpy(row, bent ? sCurve : straight, sizeof(straight));
}

// An additive ellipse and a subtractive spot inside it: type, half width
// and height, hardness, shape, opacity, centre.
void setGeometry(float *row)
{
    // Two sets of eight cells, laid one after the other in a single row. The centre of the second
    // lies within the first: it is 0.15 away in each direction, and (0.15 / 0.3)² + (0.15 / 0.25)²
    // = 0.25 + 0.36 = 0.61, below 1. So the block covers an additive and a subtractive set acting
    // on the same pixels.
    const float sets[2][8] = {{1.0f, 0.3f, 0.25f, 0.3f, 0.5f, 1.0f, 0.45f, 0.55f},
                              {2.0f, 0.08f, 0.1f, 0.5f, 0.2f, 0.8f, 0.6f, 0.4f}};
    // Writes all 16 floats in one go, which relies on the two sets being contiguous and on the row
    // having room for 16 cells.
    std::memcpy(row, sets, sizeof(sets));
}

// Builds the complete parameter block for one run: fixed general values first, then the rows,
// either from the operator's definition or, when controls is null, from mid values. The block
// argument acts through a few comparisons only, so an operator whose controls do not react to a
// given block gets the same rows as under another one. Any change of a value here changes recorded
// hashes.
void fillBlock(MP_Params &p, const char *kernel, const std::vector<Control> *controls, Block block)
{
    // The same MP_Params object serves run after run, so it is cleared first; otherwise rows of
    // the operator before would leak into this one and the result would depend on the order of the
    // runs. Cells that nothing below writes are zero for the same reason.
    std::memset(&p, 0, sizeof(MP_Params));
    p.loopstep = 1;
    // The three luminance weights are the usual Rec. 601 ones and add up to 1 (0.299 + 0.587 +
    // 0.114), so a grey pixel keeps its level when they are applied.
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    // Taken from the engine at the time of the call and not fixed here, so the block follows the
    // engine's current setting.
    p.kernel_exponent = MP_UI_GetKernelExponent();
    // One flag for two effects: it bends the curve rows and moves the sliders. Under the other
    // blocks curves are straight and sliders stand at their defaults.
    const bool bent = block == kSplines;
    // Without a definition the layer, whole-layer and in-place blocks produce identical rows,
    // since this branch looks only at bent and kGeometry. The spline block gives each row its own
    // value, 0.35 for row 0, 0.4 for row 1, 0.5 for row 3, so that two rows exchanged by mistake
    // change the result; with 0.5 everywhere they would not.
    if (!controls) {
        // Operators reached only from code: every row a mid value, the rows
        // the traits name as spline and geometry rows shaped as such.
        for (int k = 0; k < MP_MAX_PARAMETER; ++k)
            p.p[k][0] = bent ? 0.35f + 0.05f * float(k) : 0.5f;
        // Done after the mid values, because the curve has to replace the value just put into cell
        // 0 of its row. An index below zero or beyond the rows means there is no row to shape, and
        // the checks keep it from being used as a subscript.
        if (const int s = MP_getSplineParameterIndex(kernel); s >= 0 && s < MP_MAX_PARAMETER)
            setCurve(p.p[s], bent);
        // The geometry row is cleared in every block, not just the geometry one: the 0.5 left in
        // cell 0 by the loop above would otherwise stand where a set's type belongs. After this
        // the row is either all zero or the two full sets.
        if (const int g = MP_getGeometryParameterIndex(kernel); g >= 0 && g < MP_MAX_PARAMETER) {
            std::memset(p.p[g], 0, sizeof(p.p[g]));
            if (block == kGeometry)
                setGeometry(p.p[g]);
        }
        // Leaves before the walk over the controls below, which dereferences the pointer that is
        // null here.
        return;
    }
    // The row of a control is its position in the list. Nothing in the definition names a row, so
    // the list and the rows the operator reads have to agree in order.
    int row = 0;
    for (const Control &c : *controls) {
        // Controls past the last row are ignored, since writing them would run over the end of the
        // array.
        if (row >= MP_MAX_PARAMETER)
            break;
        // The counter moves on before the kind is looked at, so a control of an unknown kind uses
        // up its row too and those after it stay lined up.
        float *cells = p.p[row++];
        // A moved slider ends 0.3 above its default, or 0.4 below it from 0.6 upwards: 0 becomes
        // 0.3, 0.5 becomes 0.8, 0.75 becomes 0.35 and 1 becomes 0.6. For any default between 0 and
        // 1 the result stays within that range, so the change is large without leaving the
        // slider's span, and no slider stays where it was.
        if (c.kind == "slider") {
            // The spline block moves every slider a good way off its default.
            cells[0] = bent ? (c.value < 0.6f ? c.value + 0.3f : c.value - 0.4f) : c.value;
        } else if (c.kind == "combo") {
            // Mode 3 belongs to the layer block and mode 51 to the whole-layer one, which the
            // second test describes as a colour-space mode; the remaining blocks leave it at 0. An
            // operator with several combos gets the same pair of cells in each of them.
            cells[0] = block == kLayer ? 3.0f : block == kLayerWhole ? 51.0f : 0.0f; // layer mode
            // The layer block alone uses a partial opacity, 65. At 100 the blend with the source
            // could be skipped, so this is the setting that makes a partial mix take part in the
            // result.
            cells[1] = block == kLayer ? 65.0f : 100.0f; // opacity in per cent
        } else if (c.kind == "geometry") {
            // Outside the geometry block the row keeps the zeros from the memset, so both of its
            // sets have type 0.
            if (block == kGeometry)
                setGeometry(cells);
        } else if (c.kind == "spline") {
            // Written under every block, because the cleared row would be a curve with all six
            // points at (0, 0) and not a neutral one. The straight curve is what stands for
            // "unchanged".
            setCurve(cells, bent);
        } else if (c.kind == "color") {
            // Three different values, so that two colour channels swapped in an operator show in
            // the hash. Cells 0 and 1 of the row stay zero. The colour is the same under every
            // block.
            cells[2] = 0.8f;
            cells[3] = 0.5f;
            cells[4] = 0.3f;
        } else if (c.kind == "position") {
            // Off the middle on both axes, and by different cell values, so that an operator
            // mixing up x and y, or falling back to the centre, gives other bits.
            cells[0] = 0.4f;
            cells[1] = 0.6f;
        } else if (c.kind == "line") {
            // Four distinct cell values, none of them 0 or 1, and the same under every block. As
            // with the position, exchanging any two of them alters what the operator is given.
            cells[0] = 0.2f;
            cells[1] = 0.3f;
            cells[2] = 0.8f;
            cells[3] = 0.7f;
        }
    }
}

// A gradient with noise from a fixed seed and a bright square, so that
// edges, flat areas and both ends of the range occur.
std::vector<unsigned short> picture(int width, int height)
{
    // Three 16-bit words a pixel, stored one pixel after another and row by row without padding.
    // This is the six bytes a pixel that run states for the source.
    std::vector<unsigned short> out(std::size_t(width) * std::size_t(height) * 3);
    // The generator is plain 32-bit unsigned arithmetic that wraps by definition, so the same
    // picture comes out with each compiler and platform. The seed, the two constants and the order
    // of the three loops all feed the recorded hashes and cannot be changed without recording
    // again.
    std::uint32_t seed = 12345u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // Advanced once per channel, also for pixels the bright square will overwrite, so
                // the square's place and size have no influence on the noise elsewhere.
                seed = seed * 1664525u + 1013904223u;
                // The horizontal ramp grows stronger from channel 0 to 2 and the vertical one
                // weaker, so the channels differ nearly everywhere. In the 37 by 26 picture the
                // last pixel has ramps 63763 and 38461: channel 0 gets 21254 + 38461 = 59715,
                // channel 2 gets 63763 + 12820 = 76583, which the clamp below cuts to 65535. The
                // multiplications fit an int up to x = 32768, far above the widths used.
                int v = (x * 65535 / width) * (c + 1) / 3 + (y * 40000 / height) * (3 - c) / 3;
                // The top 12 bits of the seed give 0 to 4095, shifted to -2048 to 2047. They are
                // taken because the low bits of such a generator repeat after short periods. The
                // very first draw yields 83, so v is -1965 there and clamps to 0: the dark corner
                // reaches the lower end of the range.
                v += int(seed >> 20) - 2048;
                // Both comparisons exclude their ends, so the square is seven pixels on a side:
                // columns 19 to 25 and rows 5 to 11 in the 37 by 26 picture. In the picture 9 rows
                // high it is cut off after four rows. Assigning v and not adding to it drops the
                // noise, which makes the area perfectly flat with hard edges.
                if (x > width / 2 && x < width / 2 + 8 && y > 4 && y < 12)
                    v = 64000 - c * 1000;
                // The clamp comes last, after the noise, because v can leave the 16-bit range at
                // either end and the cast alone would wrap: -1 would turn into 65535.
                out[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(c)] =
                    static_cast<unsigned short>(v < 0 ? 0 : v > 65535 ? 65535 : v);
            }
        }
    }
    return out;
}

// Hashes a run of bytes and can continue from an earlier value: passing the previous result as h
// gives the hash of the pieces joined together. The lengths of the pieces are not part of it. Zero
// bytes return h as it came. The start value and the multiplier are built into all recorded
// hashes, so neither may change without a new table.
std::uint64_t fnv1a(const void *data, std::size_t bytes, std::uint64_t h = 1469598103934665603ull)
{
    // Reading through unsigned char is allowed for any object, so the same function takes the int
    // result code and the 16-bit pictures. It sees them in memory order, which ties the recorded
    // hashes to the byte order of the processor.
    const auto *b = static_cast<const unsigned char *>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        // Each byte is mixed in before the multiplication, so the position of a byte counts and
        // two swapped words give another hash. The product wraps at 64 bits, as unsigned
        // arithmetic does.
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The texture slots the loader fills in the program, with plain contents:
// slot, width, height, bytes a texel, fill byte.
const int kTextureSlots[][5] = {
    {950, 4, 4, 6, 0x5A},    {68, 64, 64, 6, 0xFF},   {660, 64, 64, 6, 0xFF},  {2, 8, 8, 6, 0x3C},
    {3, 64, 64, 6, 0x9C},    {40, 16, 16, 6, 0x9C},   {41, 16, 16, 6, 0x9C},   {42, 16, 16, 6, 0x9C},
    {43, 16, 16, 6, 0x9C},   {44, 16, 16, 6, 0x9C},   {45, 16, 16, 6, 0x9C},   {540, 12, 12, 6, 0x9C},
    {360, 8, 6, 3, 0x9C},    {420, 8, 6, 3, 0x9C},    {480, 8, 8, 3, 0x9C},    {140, 512, 512, 6, 0x6A},
    {61, 512, 512, 6, 0x6A}, {110, 512, 512, 6, 0x6A}, {240, 16, 16, 3, 0x6A}, {280, 16, 16, 3, 0x6A},
    {4, 16, 16, 3, 0x6A},    {46, 16, 16, 3, 0x6A},   {11, 16, 16, 3, 0x6A},   {200, 16, 16, 3, 0x6A},
    {18, 16, 16, 3, 0x6A},   {25, 16, 16, 3, 0x6A},   {400, 16, 16, 3, 0x6A},  {33, 16, 16, 3, 0x6A},
    {1, 16, 16, 3, 0x80},    {510, 16, 16, 3, 0x80},  {440, 16, 16, 6, 0xA7},  {770, 16, 16, 6, 0xA7},
    {600, 16, 16, 3, 0xA7},  {740, 16, 16, 3, 0xA7},  {720, 16, 16, 3, 0xA7},  {630, 16, 16, 3, 0xA7},
    {680, 16, 16, 3, 0xA7},  {300, 16, 16, 3, 0x74},  {340, 16, 16, 3, 0x74},  {790, 16, 16, 3, 0x74},
    {930, 16, 16, 3, 0x74},  {1000, 16, 16, 3, 0x74}, {1001, 16, 16, 3, 0x74}, {1002, 16, 16, 3, 0x74},
    {1003, 16, 16, 3, 0x74}, {1004, 16, 16, 3, 0x74}, {1005, 16, 16, 3, 0x74}, {1006, 16, 16, 3, 0x74},
};

// Decides by the start of the name whether the destination is a weight map of one word a pixel.
// The lengths 15 and 19 are those of the two prefixes, so MP_calcPixelHDRaverage and
// MP_calcPixelFastHDRentropy match, while MP_calcPixelHDSharpen differs at its fifteenth character
// and does not. A new operator whose name begins this way is given the smaller destination, so
// names have to follow this pattern.
bool writesWeightMap(const char *name)
{
    return std::strncmp(name, "MP_calcPixelHDR", 15) == 0 || std::strncmp(name, "MP_calcPixelFastHDR", 19) == 0;
}

// The engine as both tables run it: processor only, four threads, the
// texture slots filled; the destructor puts things back.
class OperatorRuns
{
public:
    // Brings the engine into one fixed state before the first run. The order matters: the
    // verbosity is saved before it is changed, the engine is started before its settings and slots
    // are touched. A failure does not stop the constructor but is kept in m_started, since a gtest
    // ASSERT cannot end the test from inside a constructor; each test checks started() itself.
    OperatorRuns()
    {
        // Read ahead of the start and of the call that sets it to 0, so that the destructor can
        // put back what was there before this object.
        m_verbose = MP_UI_GetVerbose();
        // Swallows what the engine prints while starting. The capture must be closed by
        // GetCapturedStdout before another one can begin, and until then nothing printed reaches
        // the console, hence the single call between the two. The captured text is dropped.
        testing::internal::CaptureStdout();
        // Four threads, so that work split into bands is part of what gets compared. Zero means
        // success here, as it does for the slot and buffer calls below.
        m_started = MP_UI_InitEngine("", 4, 1920, 1080) == 0;
        testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        // Together with the call above, a limit of 0 for both kinds of OpenCL device serves to
        // hold the runs to the processor. The recorded bits would otherwise depend on the device
        // and driver of the machine at hand.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        for (const auto &t : kTextureSlots) {
            // The && keeps an earlier failure and also stops further allocations after one, so
            // m_started ends up true only if the engine and all slots came up.
            m_started = m_started && MP_UI_AllocTextureSlot(t[0], t[1], t[2], t[3], 0) == 0;
            // The buffer is filled over its full size, width times height times bytes a texel: the
            // first row of the table means 4 * 4 * 6 = 96 bytes of 0x5A. As all bytes of a slot
            // are equal, its 16-bit words read the same in either byte order. A null buffer is
            // passed over.
            if (unsigned char *b = MP_UI_GetTextureSlotBuffer(t[0]))
                std::memset(b, t[4], std::size_t(t[1]) * std::size_t(t[2]) * std::size_t(t[3]));
        }
        m_definitions = readDefinitions();
    }
    // Runs also when an ASSERT leaves a test early, since that is an ordinary return. The settings
    // and buffers touched here belong to the engine and not to this object, so they would
    // otherwise carry over into the tests that follow in the same process.
    ~OperatorRuns()
    {
        // Leaves the fast forms switched on for whatever runs next, whichever set the last run had
        // chosen.
        MP_setFastPaths(true);
        MP_UI_FreeSharedBuffers();
        // Goes through the whole table, including slots that the constructor did not get to after
        // a failed allocation.
        for (const auto &t : kTextureSlots)
            MP_UI_FreeTextureSlot(t[0]);
        MP_UI_SetVerbose(m_verbose);
    }
    // Has to be checked before run is used: without the engine and its textures the results would
    // say nothing about the operators.
    bool started() const { return m_started; }
    // A reference to the member, valid as long as this object lives.
    const std::map<std::string, std::vector<Control>> &definitions() const { return m_definitions; }

    // What one run leaves: its result code, the destination (or the
    // picture, in place), the source where it was not written over, and the
    // shared mask that mask operators write. Mask operators combine their
    // mask with the one an earlier run left; freshMask starts from a new one
    // (every word 65535) instead.
    struct Result {
        // What executeKernel returned, or -100 when the shared buffers could not be allocated and
        // no operator ran. A non-zero code from the operator is not an error to these tests: it is
        // hashed and compared like the pixels, so an operator that refuses a block has to go on
        // refusing it with the same code.
        int rc = 0;
        // All three hold 16-bit words. After an in-place run src is empty, as there is no separate
        // source left; mask is empty when the engine offers none of the picture's size. The tests
        // rely on emptiness to tell "not there" from "there and unchanged".
        std::vector<unsigned short> out, src, mask;
        // Compares the code and the three vectors member by member, lengths included. A field
        // added later takes part in the comparison without a change here.
        bool operator==(const Result &) const = default;
    };
    // Odd sizes, so that bands and wraps do not divide evenly and row loops
    // of eight pixels end on a tail.
    static constexpr int kW = 37, kH = 26;
    // Rows of two whole runs of the layer stage's fast form and a tail.
    static constexpr int kWideW = 150, kWideH = 9;

    // One operator under one block: builds the parameters, copies the picture, runs the kernel and
    // collects what it left. It calls fillBlock for the rows and writesWeightMap for the
    // destination's format. Shared buffers outlive the call, so without freshMask the result
    // depends on the runs before it.
    Result run(const char *name, Block block, bool freshMask = false, bool wide = false)
    {
        // The 37 pixels of a normal row are four groups of eight and a tail of five, and 26 rows
        // do not split evenly among four threads.
        const int w = wide ? kWideW : kW, h = wide ? kWideH : kH;
        // A kernel that no definition names is passed on as a null pointer, which fillBlock takes
        // as the sign to use mid values. Null and an empty list mean different things there.
        const auto def = m_definitions.find(name);
        const std::vector<Control> *controls = def == m_definitions.end() ? nullptr : &def->second;
        // Bytes a pixel: one 16-bit word for a weight map, three for a picture. Halved, it gives
        // the words a pixel for the destination's size further down.
        const int dstBpp = writesWeightMap(name) ? 2 : 6;
        // Filled anew for each run, so nothing an operator may have written into the block reaches
        // the next one.
        fillBlock(*m_params, name, controls, block);
        Result r;
        // A copy, because an in-place run overwrites it and an operator that wrongly writes to its
        // source must not spoil the picture for later runs. Keeping the copy in the result also
        // lets the tests see such a write.
        r.src = wide ? m_wideSource : m_source;
        // A weight map cannot be written over its source.
        const bool inPlace = block == kInPlace && dstBpp == 6;
        // The destination starts as 0x1234 in every word, 37 * 26 * 3 = 2886 of them for a normal
        // picture and 962 for a weight map. Pixels an operator leaves out thus keep a known value,
        // and the result stays the same from run to run. For an in-place run it stays empty until
        // the swap below.
        r.out.assign(inPlace ? 0 : std::size_t(w) * h * std::size_t(dstBpp / 2), 0x1234);
        // In place, source and destination are the same memory. Neither vector may be resized from
        // here until the kernel has returned, or this pointer would dangle.
        unsigned short *out = inPlace ? r.src.data() : r.out.data();
        // Must come before the allocation below, which then has to set up new buffers. The second
        // test needs this, since the runs it compares must start from the same mask. The first
        // test does without it, so its hashes for mask operators also depend on the operators and
        // blocks that ran before, and so on the order of the dispatch table.
        if (freshMask)
            MP_UI_FreeSharedBuffers();
        // Asked for at each run, as the wide and the normal picture alternate in the second test
        // and the buffers have to fit the size at hand.
        if (MP_UI_AllocSharedBuffers(w, h) != 0) {
            // The value marks a failure of the setup and not of an operator; both tests stop on
            // it.
            r.rc = -100;
            return r;
        }
        // The 6 and dstBpp state the bytes a pixel of source and destination and must agree with
        // how the two vectors were sized above, since the kernel gets bare pointers and no
        // lengths.
        r.rc = executeKernel(nullptr, name, w, h, r.src.data(), out, 6, unsigned(dstBpp), m_params.get(), -1, 0.0f,
                             1.0f, true, true);
        // Moves the result to where the tests look for it, so that in-place and ordinary runs are
        // compared through the same field. As out was left empty, src is empty afterwards, which
        // tells the tests that no source remains to be checked.
        if (inPlace)
            r.out.swap(r.src);
        // The sizes are checked because the next statement reads w * h words from a bare pointer;
        // a buffer kept from another picture size could be shorter. The mask is copied, since the
        // next run may overwrite or free it. It is taken for every operator, so one that touches
        // the mask without being meant to is noticed too.
        if (const unsigned short *mask = MP_UI_GetSharedMaskBuffer();
            mask && MP_UI_GetSharedBufferWidth() == w && MP_UI_GetSharedBufferHeight() == h)
            r.mask.assign(mask, mask + std::size_t(w) * h);
        return r;
    }

private:
    // The level found at the start, given back by the destructor.
    int m_verbose = 0;
    bool m_started = false;
    // Read once in the constructor and then only looked up, so both tests' many runs do not parse
    // the XML again.
    std::map<std::string, std::vector<Control>> m_definitions;
    // Built by the member initialisers, that is before the constructor's body runs, and const from
    // then on. run works on copies, so each operator starts from the same pixels.
    const std::vector<unsigned short> m_source = picture(kW, kH);
    const std::vector<unsigned short> m_wideSource = picture(kWideW, kWideH);
    // One block on the heap, reused by every run. The unique_ptr also makes this class impossible
    // to copy, which fits an object whose destructor frees engine-wide buffers: a second copy
    // would free them twice.
    std::unique_ptr<MP_Params> m_params = std::make_unique<MP_Params>();
};

// Runs each built operator under the four recorded blocks and folds the result code, the
// destination, the source and the mask into one hash per block. That order is fixed by the table:
// hashing the same pieces in another order gives other values.
TEST(OperatorResults, EveryOperatorGivesTheRecordedBitsUnderEachBlock)
{
    OperatorRuns runs;
    ASSERT_TRUE(runs.started());
    // A definition file that is not found or breaks off early would let many operators fall back
    // to mid values and report changed bits for them. Stopping here names the real cause.
    ASSERT_GT(runs.definitions().size(), 200u);
    // Anything but the number 1 means comparing: the function gives 0 for a variable that is unset
    // or not a number.
    const bool print = qEnvironmentVariableIntValue("VERDANE_PRINT_OPERATOR_HASHES") == 1;
    int compared = 0;
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const char *name = MP_getKernelName(i);
        // An operator left out of this build is neither run nor counted. If the table has a row
        // for it, the count at the end comes out too low and the test fails.
        if (!MP_isKernelBuilt(name))
            continue;
        Hashes got{};
        // Ends before kLayerWhole, which has no column in the table. The blocks run in the order
        // layer, geometry, splines, in place, and since the mask is carried from one to the next,
        // this order is part of the recorded values.
        for (int b = 0; b < kBlocks; ++b) {
            const OperatorRuns::Result r = runs.run(name, Block(b));
            // An ASSERT and not an EXPECT: once buffers cannot be had, the remaining operators
            // would only repeat the same failure.
            ASSERT_NE(r.rc, -100) << name;
            // The hash starts with the code, so an operator that returns another code while
            // leaving the same pixels still shows as changed.
            std::uint64_t h = fnv1a(&r.rc, sizeof(r.rc));
            h = fnv1a(r.out.data(), r.out.size() * sizeof(unsigned short), h);
            // Empty for a true in-place run. Weight maps keep a separate source even under the
            // in-place block, so theirs is hashed there as well.
            if (!r.src.empty())
                h = fnv1a(r.src.data(), r.src.size() * sizeof(unsigned short), h); // the source stays as it was
            // Comes last in the chain. With an empty mask the hash simply ends with the source, so
            // gaining or losing the mask changes the value.
            if (!r.mask.empty())
                h = fnv1a(r.mask.data(), r.mask.size() * sizeof(unsigned short), h);
            got[std::size_t(b)] = h;
        }
        if (print) {
            // Each line has the form of a row in kRecorded, braces and trailing comma included, so
            // the output can be pasted there. %016llx keeps leading zeros, and the casts are
            // needed because std::uint64_t is not unsigned long long on every platform.
            std::printf("    {\"%s\", {0x%016llxull, 0x%016llxull, 0x%016llxull, 0x%016llxull}},\n", name,
                        (unsigned long long)got[0], (unsigned long long)got[1], (unsigned long long)got[2],
                        (unsigned long long)got[3]);
            // Printing replaces comparing altogether: nothing is counted, which is why the check
            // after the loop is left out in this mode.
            continue;
        }
        // Looked up by name and not by position, so the table's rows may stand in any order.
        const auto rec = kRecorded.find(name);
        if (rec == kRecorded.end()) {
            // A new operator joins the table once its result is settled; until
            // then it is named here and not compared.
            std::printf("%s: no recorded hashes, not compared\n", name);
            continue;
        }
        // Four separate EXPECTs, so a failure tells which blocks moved. A change in "layer" alone
        // points to the blending, one in "splines" alone to slider or curve handling.
        for (int b = 0; b < kBlocks; ++b)
            EXPECT_EQ(got[std::size_t(b)], rec->second[std::size_t(b)]) << name << ", block " << kBlockNames[b];
        // Counts operators that have a row, whether or not their hashes agreed; mismatches have
        // already been reported above.
        ++compared;
    }
    if (!print) {
        // Falls short when a recorded operator was removed, renamed or not built, cases the loop
        // itself passes over without a failure. A new operator without a row does not disturb it,
        // since it is not counted.
        EXPECT_EQ(compared, int(kRecorded.size())); // every recorded operator still runs
    }
}

// Words that differ; a difference in length counts as every word.
std::size_t differing(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
{
    // Also covers the case that one side has no data at all: an empty mask against one of 37 * 26
    // words is reported as 962.
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    std::size_t n = 0;
    // The comparison yields 0 or 1 and is added as a number. This function only serves the failure
    // message of the test below, as gtest evaluates the streamed values just when the expectation
    // fails; whether two results agree is decided by Result's own operator.
    for (std::size_t k = 0; k < a.size(); ++k)
        n += a[k] != b[k];
    return n;
}

// Every operator of the dispatch table gives the same bits with its fast
// forms off, with only the fast forms that need no AVX2 (what a processor
// without it runs) and with all of them: a fast form added later is held to
// its plain twin here without a test of its own. The definitions' defaults,
// a layer mode at 65 % opacity and a colour-space one (HSV saturation) at
// full opacity (the operators' masked workers and layer stages), a geometry
// set and moved sliders, on the odd-width picture at four threads.
TEST(OperatorResults, EveryOperatorGivesTheSameBitsWithEachSetOfFastForms)
{
    // Starts from its own engine setup and needs no recorded hashes: the results are compared with
    // each other, so this test holds on its own when results are moved on purpose.
    OperatorRuns runs;
    ASSERT_TRUE(runs.started());
    const struct {
        // These two are each measured against a run with all forms on. That one is not listed, as
        // it is the reference and runs once per setting: 7 settings with 3 runs each make 21 runs
        // an operator.
        MP_FastPathForms forms;
        const char *what;
    } kForms[] = {{MP_FastPathForms::Plain, "plain"}, {MP_FastPathForms::WithoutAvx2, "without AVX2"}};
    // The in-place block holds every control at its default; the spline
    // block moves every slider off it.
    const struct {
        // May be kLayerWhole, which has a value past the recorded blocks. run and fillBlock only
        // compare the value and never use it as an index, so that works.
        Block block;
        const char *what;
        // Left at false by the rows that do not name it. The wide picture is used for the two
        // layer settings, since its width is chosen for the layer stage's fast form.
        bool wide = false;
    } kSettings[] = {{kInPlace, "defaults"},
                     {kLayer, "layer mode at 65 %"},
                     {kLayerWhole, "a colour-space layer mode at 100 %"},
                     {kLayer, "layer mode at 65 %, 150 pixels wide", true},
                     {kLayerWhole, "a colour-space layer mode at 100 %, 150 pixels wide", true},
                     {kGeometry, "geometry"},
                     {kSplines, "sliders moved, curves bent"}};
    // Counts the operators that were really run, for the check at the end.
    int operators = 0;
    for (int i = 0; i < MP_getKernelCount(); ++i) {
        const char *name = MP_getKernelName(i);
        if (!MP_isKernelBuilt(name))
            continue;
        ++operators;
        for (const auto &s : kSettings) {
            // Set before each reference run and not once ahead of the loops, so that the reference
            // does not rest on what the code before it left switched on. The choice is held by the
            // engine and applies to everything that runs until it is changed.
            MP_setFastPaths(MP_FastPathForms::All);
            // The third argument asks for a new mask. All three runs of a setting thereby start
            // alike; a mask carried over from the run before would make mask operators differ even
            // when their fast and plain forms agree.
            const OperatorRuns::Result fast = runs.run(name, s.block, true, s.wide);
            ASSERT_NE(fast.rc, -100) << name;
            for (const auto &f : kForms) {
                MP_setFastPaths(f.forms);
                // Takes the same arguments as the reference run. The set of forms has to be the
                // single difference, or a mismatch would not tell anything about them.
                const OperatorRuns::Result other = runs.run(name, s.block, true, s.wide);
                // Switched back straight after the run, ahead of the comparison, so that the
                // reduced set covers exactly one kernel call.
                MP_setFastPaths(MP_FastPathForms::All);
                // Demands equality to the last bit in code, result, source and mask, with no
                // tolerance for rounding. When it fails, the counts tell the cases apart: a
                // handful of words hints at a loop's tail or edge, nearly all of them at the
                // arithmetic, and zeros throughout mean that only the result code differs.
                EXPECT_TRUE(other == fast) << name << ", " << s.what << ", " << f.what << ": result code " << other.rc
                                           << " (fast " << fast.rc << "), words differing in the result "
                                           << differing(other.out, fast.out) << ", the source "
                                           << differing(other.src, fast.src) << ", the mask "
                                           << differing(other.mask, fast.mask);
            }
        }
    }
    // Without this the test would pass with nothing compared if the dispatch table were empty or
    // most operators were not built.
    EXPECT_GT(operators, 200);
}

// The declaration further up made this name extern, which lets the tests use a const object
// defined only here. It is filled before main, so before any test runs. The columns follow the
// Block enum: layer, geometry, splines, in place. MP_calcPixelHDRaverage, for instance, has one
// value in the first, second and fourth and another under splines. Of two rows with the same name
// the map would keep the first. Equal values in different rows mean equal code, pixels and mask
// for that block.
const std::map<std::string, Hashes> kRecorded = {
    {"MP_calcPixelCombinedPrePass", {0xce2bf56c4dd72652ull, 0xce2bf56c4dd72652ull, 0xd36672c020739f21ull, 0x110cd55d750b4618ull}},
    {"MP_calcPixelRAWGeometry", {0x3375799ef2564765ull, 0x3375799ef2564765ull, 0x3b761ff2dc9b891cull, 0x694ce2f22687a4c3ull}},
    {"MP_calcPixelEnhance", {0x1a9be8a2e5872548ull, 0xc7987686f073f01bull, 0x50beffb60398fd1full, 0x9bf8f889d391bcccull}},
    {"MP_calcPixelColorEnhance", {0xb28fd79e0740f72eull, 0xb092886ea1097f88ull, 0xf273780ffc45b40full, 0x1ac5bae60c0dde1eull}},
    {"MP_calcPixelArtworkEnhance", {0x98bac2d3d3cd4a70ull, 0x056e68c4883c77ddull, 0xfa6c4dfa6c33369cull, 0x8e4340cca8e012beull}},
    {"MP_calcPixelOilpaint", {0xe7d45965e6ae3c69ull, 0x0bdc2163f51e3695ull, 0xc445009adfe177c6ull, 0xa67be40cd41d89dcull}},
    {"MP_calcPixelTMmeandiff", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMmeanlog", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMmeanlin", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMmeanexp", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMfattal", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMgradlum", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMconstgradlum", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMsigmoid", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMlummeangrad", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMintense", {0x87696977464d8444ull, 0xb092886ea1097f88ull, 0x87696977464d8444ull, 0xed115788d3158012ull}},
    {"MP_calcPixelTMitercontrast", {0x92617fcc3f4a3e3full, 0x77e0d761491e2f27ull, 0x129c23f8ee51704aull, 0x4e6ed177c6b6fa63ull}},
    {"MP_calcPixelTMiterbrillance", {0x3200fa02b909eb01ull, 0xcbbbf33af47e98cdull, 0x719969979c813260ull, 0xa0f2b1bc9fc2603dull}},
    {"MP_calcPixelMaskRemove", {0x46e63d5fadd7c195ull, 0x46e63d5fadd7c195ull, 0x46e63d5fadd7c195ull, 0xbcb3a2f1acf44635ull}},
    {"MP_calcPixelMaskDetail", {0x8518887a3421191aull, 0x8518887a3421191aull, 0x84d6225710b1e7c9ull, 0x66acbf7e8d7a4b4bull}},
    {"MP_calcPixelMaskNonDetail", {0xa131894dff6e615eull, 0x0e397a41d572da20ull, 0xfcf02524449b2ad6ull, 0x930502e6018220b7ull}},
    {"MP_calcPixelMaskLuminance", {0x99899d0a6ea8742bull, 0x293d2d79f13f56c4ull, 0xa240f64a14762101ull, 0xd70c6fc416037694ull}},
    {"MP_calcPixelMaskSaturation", {0x6a275cf82e25ffa8ull, 0x860faeb0a1c7c384ull, 0x68a01d7497bc8f0bull, 0xaff0964fae95eee3ull}},
    {"MP_calcPixelMaskColor", {0xb4f777a36025bcc0ull, 0x501d1fc4c8f65261ull, 0xf2c972d5fc88c1edull, 0xb3484a8d2de0d8ccull}},
    {"MP_calcPixelMaskHighlights", {0xb8e2d1090eb2a0edull, 0xdcb67b168d201fcbull, 0x49e1296393c72e92ull, 0x1d1bd8604d73be5cull}},
    {"MP_calcPixelMaskMidtones", {0xb2d277a0d7f35172ull, 0xcc4d4caba3abe4a7ull, 0x6d664b07fd5c8016ull, 0xe70ea2e737f05008ull}},
    {"MP_calcPixelMaskShadows", {0xa07bb8c832f3aeafull, 0x15f6b9fa0c5eed2cull, 0xacf94ecce3db57baull, 0x03bcc5a939381ce2ull}},
    {"MP_calcPixelMaskChannelR", {0x56923f4fbe35ae87ull, 0xcdad38aa164c2c57ull, 0x73168a3e77449f33ull, 0x7a8dfb8ae73082f5ull}},
    {"MP_calcPixelMaskChannelG", {0xfa75272572d387ecull, 0x425a085bc10c0703ull, 0x07074362fcfa797cull, 0x03b8c523f45e4295ull}},
    {"MP_calcPixelMaskChannelB", {0xbe64424920cdea81ull, 0x0eaac06b4b983adaull, 0xde1cc1f7fc164e9eull, 0x01e984ccf7c2ddfeull}},
    {"MP_calcPixelMaskMinMax", {0xad56cc9c650b3b29ull, 0x8c221d6f75ed37bcull, 0xc8690c548c8e3b9full, 0x8f9733d10e37805dull}},
    {"MP_calcPixelMaskGradation", {0x4abb6d954e55b373ull, 0x304c961fc1292d4aull, 0xeec1de2ed8f34443ull, 0x3f70b38618979421ull}},
    {"MP_calcPixelMaskGradient", {0x1c8a96a6d441dea8ull, 0x1c8a96a6d441dea8ull, 0x6729c3b416789594ull, 0xdb26c8be17d460c8ull}},
    {"MP_calcPixelMaskVignette", {0x01199e8035447165ull, 0x01199e8035447165ull, 0xc972bee2c15bb3cdull, 0x333bd766f6517d45ull}},
    {"MP_calcPixelMaskSkin", {0xff38f15c54fec0eeull, 0xff38f15c54fec0eeull, 0xfba74261d9300fd4ull, 0x5721359330472a96ull}},
    {"MP_calcPixelMaskProtectSkin", {0xd46cc63ae04f32c7ull, 0xd46cc63ae04f32c7ull, 0x4caf03913befeba4ull, 0xd3813b9ca9478827ull}},
    {"MP_calcPixelMaskSky", {0xeab97bbe20886765ull, 0xeab97bbe20886765ull, 0x2387cdf162baf8a5ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelMaskGrass", {0xeab97bbe20886765ull, 0xeab97bbe20886765ull, 0x2387cdf162baf8a5ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelMaskArtifacts", {0x2b2927a8423fb331ull, 0x2b2927a8423fb331ull, 0x16518da337ab5ebdull, 0x5c5adb90092de53dull}},
    {"MP_calcPixelDeNoiseAverage", {0xace248dccddb458bull, 0xd9b8d5e09176ae66ull, 0x6c6d54feeafc06c5ull, 0x4de722c81919e76eull}},
    {"MP_calcPixelSubDeNoiseAverage", {0xb369698d076fc6aaull, 0xb369698d076fc6aaull, 0x17dc7ac323e587d2ull, 0xd1ee1b12c5c27950ull}},
    {"MP_calcPixelDeNoiseMedian", {0x312420bfaa06c1d1ull, 0x5b9014ed1707ee4eull, 0x4f086504f8fa0f8full, 0x4a30a9134494b4dcull}},
    {"MP_calcPixelDeNoiseGapfill", {0xa424f14c59b7ffaeull, 0xf711c45725f38f83ull, 0x9ff62110c1776212ull, 0xb846028a5c5cd7d1ull}},
    {"MP_calcPixelDeNoiseVariance", {0x0cc080a0fb3be2cdull, 0xac470270c00f23acull, 0x6dc6526d7ccaca66ull, 0x47bdd14a9e7b2f94ull}},
    {"MP_calcPixelDeNoiseMinMax", {0x27d344b121f28591ull, 0x7ceba0ff7dca5f61ull, 0x64f8bbb83d766267ull, 0x1c8cc2fdec27656dull}},
    {"MP_calcPixelDeNoiseIterative", {0xe2892fceda47b688ull, 0x33edd5b562bc2b3full, 0xa725c25102fe87b7ull, 0x76085205d6b495a0ull}},
    {"MP_calcPixelDeNoiseHD", {0x9e228b6f7e35ecf4ull, 0x52615e0ae597fc34ull, 0x2eb580671a5bd8bbull, 0x94a685a21a660c9bull}},
    {"MP_calcPixelDeNoiseUHD", {0x46c2499d1c8cd8d1ull, 0xf66a173dfcc1fd02ull, 0xb096d3d87d30dae0ull, 0x512d88b80e4328e6ull}},
    {"MP_calcPixelDeNoiseU2HD", {0xe83e1171dc9747e6ull, 0x8402d03ef0ff95aeull, 0x17ed71b151a5864cull, 0xe3ae239c2a66ada6ull}},
    {"MP_calcPixelDeNoiseLumHD", {0x112805e43c324435ull, 0x4f840b1c89def121ull, 0x80f4714c84d9017dull, 0xd3daabd442f731ccull}},
    {"MP_calcPixelMaskDeNoiseLumHD", {0x066d7a0ec80b60b7ull, 0x70d826f804dfbc7bull, 0xb60f2eb32abd4c6dull, 0xc9c04216e82a19afull}},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", {0xd572d52157f1c348ull, 0xa268c280fa33ae21ull, 0x4760caeb4a52a186ull, 0x32fd8a24beff2b60ull}},
    {"MP_calcPixelDeNoiseLumIterHD", {0x9db529d24a966a8bull, 0xe48dedf2477974edull, 0xc895cf39f6998dbbull, 0x88a760e19f1ba8c3ull}},
    {"MP_calcPixelDeNoiseLumUHD", {0x3fec736813539ef1ull, 0x2014f010563e2861ull, 0x1f72c0fed686a024ull, 0x294bb7e7099190f1ull}},
    {"MP_calcPixelDeNoiseLumU2HD", {0xf9ff9eea684d4e84ull, 0x08f985d6befefa44ull, 0x66ab337ff921c109ull, 0x17be90486d25d86cull}},
    {"MP_calcPixelOriginalBlend", {0xef13680da047fdc1ull, 0xcb713b7f62048089ull, 0x2ed15a13391e8b45ull, 0x53f590f2776b359bull}},
    {"MP_calcPixelSyntheticExposePicture", {0x9dd37857a4fb1268ull, 0x9dd37857a4fb1268ull, 0xa299f2633865f849ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelReExposePicture", {0x9dd37857a4fb1268ull, 0x9dd37857a4fb1268ull, 0x37f97598c3235185ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelLocalWhitebalance", {0x5634383c8bd39d4dull, 0x4dede01e536b1754ull, 0x0a887508e9fe2155ull, 0x9e205d66a31d7e2aull}},
    {"MP_calcPixelColorIntensity", {0x804643a4368a8d47ull, 0x8c0aec33e931405cull, 0x5fcbf266c812c136ull, 0x6e72fead5bddc116ull}},
    {"MP_calcPixelColorVibrance", {0x5a3ccddbbb0bdd90ull, 0xa9acfdfb83b23d5full, 0xd0aabfcb1b9329fcull, 0x2e3dec8a2cff1580ull}},
    {"MP_calcPixelSmartColorVibrance", {0xfa68c7e9b455491full, 0xdd9717bc318924f5ull, 0xf570b09c13adacdfull, 0x560554b39f5b7a62ull}},
    {"MP_calcPixelColorMix", {0xf4375f9c6363615eull, 0x9e08ec2fc42b2a51ull, 0xb710a9ed2b6859d2ull, 0xa9edc6b20474cecbull}},
    {"MP_calcPixelColorTemperature", {0x035425c383559825ull, 0xeab97bbe20886765ull, 0xe23194b4444cde40ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelDaytime", {0xc0223ddf6c5f6f22ull, 0x09ae40555970139dull, 0xffe7a18bcc8738fcull, 0x713a065dd0bca407ull}},
    {"MP_calcPixelYeartime", {0x03f3f426bb1a9616ull, 0x387828b2bf16671aull, 0xd52172edbd2d6260ull, 0x4ade441307912804ull}},
    {"MP_calcPixelPolfilter", {0xb5f2178071e94109ull, 0x99772ed2ab4abd77ull, 0xcce8fb6d5288a0d1ull, 0xc1522aa7e6440819ull}},
    {"MP_calcPixelPastell", {0xd56a5df2aa68e099ull, 0x10f549c35bfb39c9ull, 0x8914a0945ec9930dull, 0x55a6c906263320f0ull}},
    {"MP_calcPixelWeighedBW", {0x88ceed33c632fad8ull, 0x46add790556725acull, 0x261bcdce6530abb1ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelHalfWeighedBW", {0x25f9a47b3313e697ull, 0x46add790556725acull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelWeighedRGB", {0x2a8052d2b5649bc4ull, 0x894632d1deb4080eull, 0xbceea6ad9f97f9abull, 0x44ea8482846af5b0ull}},
    {"MP_calcPixelReduceFog", {0xdb108543f5e9eacdull, 0x41ca82b50f1ad4ddull, 0x589d41797d436bc3ull, 0x5783d7527a8992bfull}},
    {"MP_calcPixelFlattenLuminance", {0xbe90a2e0ec97f9c6ull, 0x1241b7bdc5433428ull, 0x647912ce958f6d17ull, 0x529cf6be2f872b5bull}},
    {"MP_calcPixelColorTint", {0x95d415e73353457full, 0x2c438215f0700ec8ull, 0x5a41184e0c4dca3bull, 0xbc253590823a443bull}},
    {"MP_calcPixelbwpoint", {0x25f9a47b3313e697ull, 0x25f9a47b3313e697ull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelmanualbwpoint", {0x88ceed33c632fad8ull, 0xeab97bbe20886765ull, 0x6e9522bcb1de7460ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelautomaticbwpoint", {0x035425c383559825ull, 0x46add790556725acull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelManualRGBpoint", {0x88ceed33c632fad8ull, 0x46add790556725acull, 0x6e9522bcb1de7460ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelLightShadow", {0xd8932b413b232764ull, 0xeab97bbe20886765ull, 0xa701703830e561b2ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelColorLightShadow", {0x826035f468cba641ull, 0xeab97bbe20886765ull, 0x49ebbe086fa91ed7ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelExposureValue", {0x035425c383559825ull, 0x7847029601e81cdcull, 0x4c887c6b75615167ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelBalanceShadowLight", {0x48bed717af47aa9dull, 0x082797aaa38e4afaull, 0x3c07d2ba89380f36ull, 0x23b17733d9b7deb3ull}},
    {"MP_calcPixelBalanceRGBShadowLight", {0x13a62554d194d882ull, 0xa66614914e11b27full, 0x57b728930408cd48ull, 0x4c9def6bc9c36758ull}},
    {"MP_calcPixelColorHarmonic", {0xf170806944d0dad8ull, 0x55439c0ade423f33ull, 0x726a4e8bc739fa48ull, 0x28a181f7cc2217dcull}},
    {"MP_calcPixelChromaticAberration", {0x31afc8e71d1ce42eull, 0x02c49de329efb681ull, 0x8dabd068202c7f88ull, 0x60bb66224a9cbceeull}},
    {"MP_calcPixelLightPaint", {0x93ebd087d352e4a6ull, 0x62f1068e51a6e5c9ull, 0x4d7d10edb431459aull, 0xb22d5bd7791a18d2ull}},
    {"MP_calcPixelComicPaint", {0x4335334af81ffc4cull, 0x4558a4e8a4ccc4c4ull, 0xa32ebce97255623eull, 0xfd97602a5431a838ull}},
    {"MP_calcPixelPencilPaint", {0x9040cfaeb4e24cf1ull, 0xca8debda58fc12f5ull, 0xb11162178f68cf80ull, 0x6b713a79b40076e1ull}},
    {"MP_calcPixelColorPencilPaint", {0xa48b5bba52e7b65full, 0x56a8953699a3960cull, 0x7972eb7817a02255ull, 0x455c65d659e9cf35ull}},
    {"MP_calcPixelChannelSmooth", {0x44fe8da29a071905ull, 0x3f9e36126f1bd472ull, 0x9fb808ce6ed86c1aull, 0x9c36839e343015b7ull}},
    {"MP_calcPixelImageSmooth", {0xca2186ed65881988ull, 0x9af394f05b7308daull, 0x4475d95b932c5741ull, 0xee633dce7a2cd675ull}},
    {"MP_calcPixelGaussSmooth", {0x035425c383559825ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelGaussAura", {0x5c1662d76d1e7c1dull, 0x854f9e4e20d09c1full, 0x73f7faffeb17ded0ull, 0x97b8fbea2f83d433ull}},
    {"MP_calcPixelVeilingGlare", {0x6ee98dee2129cff0ull, 0x7351791ebf36d228ull, 0xb933aab05b8c2420ull, 0x62dcb878c014515bull}},
    {"MP_calcPixelLocalContrast", {0x37e7fe0e0c4e60aeull, 0xd05aee65e3210871ull, 0x60e6cd85338b5b89ull, 0xd6322a9df58f6a58ull}},
    {"MP_calcPixelMaskLocalContrast", {0x3560da09ff75b274ull, 0x4fd980fdcc82ee96ull, 0xb654cc98990932c3ull, 0xbaf740530489b05aull}},
    {"MP_calcPixelLocalContour", {0x23aaa4c19eeb233cull, 0xbab8d1a83a74f223ull, 0xfd2c71cdb6ebeebeull, 0x285a0561ca8c8927ull}},
    {"MP_calcPixelColorContrast", {0xfdd03a102bd0ca82ull, 0x36c3bcc044a103e0ull, 0x57e4c2326c224712ull, 0x5da0eb8f2d31fb5eull}},
    {"MP_calcPixelColorClouds", {0xc60f706487d4ab45ull, 0xec6bd6146e5b8a17ull, 0x7695dc17cf5ae701ull, 0x0794b9e4fd68006full}},
    {"MP_calcPixelBalanceChroma", {0x7aff55c59cae24b1ull, 0xd83636e34369a4edull, 0x56ca3379f10b68e6ull, 0x855ee00fee2d3be2ull}},
    {"MP_calcPixelDeNoiseBanding", {0x2f19ce083b5f6813ull, 0xc05878d121d0993cull, 0x3001abfeb93cce47ull, 0xa35303c06ae0cbdcull}},
    {"MP_calcPixelDeNoiseColor", {0xdd3121fb5107b6f5ull, 0x03e3a74ff0731a35ull, 0xc83f65808aff2005ull, 0xed3bdbdacc24a70bull}},
    {"MP_calcPixelDeNoiseFlatten", {0x035425c383559825ull, 0x46add790556725acull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelDeNoiseRecover", {0xef13680da047fdc1ull, 0xfb9a1d8f16510ab1ull, 0xeab97bbe20886765ull, 0x1bae43a7544d791bull}},
    {"MP_calcPixelColorSmooth", {0x4237c1f34a4a98dfull, 0xec12e2e7c5613ebfull, 0x63ebc4bd6264ce02ull, 0xceba86fed678e0cdull}},
    {"MP_calcPixelSkySmooth", {0x333eade60febd7f9ull, 0x0ff75e784a82252bull, 0x9ba88ed13385b722ull, 0xdb900a0a17e84d95ull}},
    {"MP_calcPixelImageBloom", {0x2d0dfb097f3a3d10ull, 0xad73cb44bae5c94dull, 0x370695610752e946ull, 0xaf70ff3ca4dce836ull}},
    {"MP_calcPixelNeonLight", {0xa110f4128f0c97a4ull, 0xb9e0b7189afdaaceull, 0x160401cbeaf77d00ull, 0x5a6a8885683f31cbull}},
    {"MP_calcPixelSharpen", {0x88f93ddbd6c600ecull, 0x2bf38d040e689f2eull, 0xd5345e2131758631ull, 0x7e8b6841fc2ebbc9ull}},
    {"MP_calcPixelHDSharpen", {0xdd8488b7dceb707full, 0x60cba2c7f6c4ee48ull, 0x2f1da65afbfaaebcull, 0xa1eaaff064dc11cfull}},
    {"MP_calcPixelHDLumSharpen", {0x4e033ccffeafbe0dull, 0xd6dd48d576475609ull, 0x06e2c7d57608aafeull, 0x8dcd38be590463c2ull}},
    {"MP_calcPixelMaskHDLumSharpen", {0x83dee921090089b5ull, 0x3dd1be8e28dc8a2full, 0x83dbed989cbc0d2aull, 0x2d88802800ba7ff6ull}},
    {"MP_calcPixelUHDLumSharpen", {0x76d95d32c69ab90bull, 0xfc9f67cf67d0da00ull, 0x487fc69cffb9dfd2ull, 0x80246a028b2fe60aull}},
    {"MP_calcPixelU2HDLumSharpen", {0xd13f6948badccbe2ull, 0xc1b3ccb0c39ded61ull, 0x0c6b8c6446633be9ull, 0x3b623fdb5d9e515dull}},
    {"MP_calcPixelSubSharpen", {0x567a9ef0f16b59f2ull, 0x567a9ef0f16b59f2ull, 0xb46f5fac17e8d2bdull, 0xeae54853525baaa8ull}},
    {"MP_calcPixelBasicTools", {0x26c75d6459e202e4ull, 0xeab97bbe20886765ull, 0x6ef73599e09ca946ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelHighlightProtect", {0xafc05e45cf9f19fbull, 0xffb5cadcb559ee85ull, 0xad495c363887b8b9ull, 0x2d31c5bcd14b2afeull}},
    {"MP_calcPixelHighlightRecover", {0xb6bebec54f1ddeaaull, 0x4ed825d8c0cad0ddull, 0x1e94433fa1eb2bbfull, 0x564d1003212aa848ull}},
    {"MP_calcPixelAddGrain", {0x678df1e57088fb25ull, 0xe98e0296f2400c2dull, 0x90075aebe416917cull, 0x507f07356a709efaull}},
    {"MP_calcPixelFractalGrain", {0x1e0d758b1b8be96full, 0x34f343c40c1baf81ull, 0x7e3dd5270a5b721eull, 0x980bb7b11794dcd9ull}},
    {"MP_calcPixelFractalHSVGrain", {0x38806a72b2a6d2d1ull, 0x0db07f0ff94377a3ull, 0x7c4490f1db05e26full, 0x68262f48b9091b9dull}},
    {"MP_calcPixelFractalHSLGrain", {0x21662c197fcba362ull, 0x4c9f65fa195ea6a0ull, 0xa6ca45109616de13ull, 0xce28ad32d388fd47ull}},
    {"MP_calcPixelAnalogGrain", {0xcf4c52603a7ee930ull, 0x282fd5ef2819c347ull, 0x903bb215e839ba49ull, 0x435b5a56f27940dfull}},
    {"MP_calcPixelAnalogHSVGrain", {0x35486eb11d13dd81ull, 0xfc576b6be2e943f3ull, 0x984c34217858cf2full, 0xe3e0b7c75e7ea055ull}},
    {"MP_calcPixelAnalogHSLGrain", {0x18185eaf6e75a607ull, 0x50674606da82e0bcull, 0x5c8ba28dee5bb402ull, 0x2bc3d280ebd3cc41ull}},
    {"MP_calcPixelHSL", {0x5d222f74b80bd355ull, 0xeab97bbe20886765ull, 0x6f90bd5733438260ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelAdjustHSL", {0x5d222f74b80bd355ull, 0x69fc131072227e7eull, 0x609ad2dc84f8c6c7ull, 0x7c1a0923c01db277ull}},
    {"MP_calcPixelHueShift", {0x70141fabbbefb793ull, 0xeab97bbe20886765ull, 0x24513a540d9e388dull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelHueExpose", {0x163e46a2beb4c07full, 0xeab97bbe20886765ull, 0xc3db30346a9e4287ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelVignette", {0x6ac45044809e0226ull, 0xd53580b1fbcc3920ull, 0x374c6dbf787e552aull, 0x7e9538dc25081608ull}},
    {"MP_calcPixelCenterLight", {0x30b2b4e660799664ull, 0xc8a07d93718a3dbdull, 0x1469b58cdc13c408ull, 0x0904ce6d88c503b0ull}},
    {"MP_calcPixelLensCorrection", {0x035425c383559825ull, 0x46add790556725acull, 0x561d97533bd6fe5cull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelChromaticMove", {0x44fcc38eac1be742ull, 0x63e097010b900231ull, 0x2722a6e422932df7ull, 0x57308582e37db78bull}},
    {"MP_calcPixelFocus", {0x9f47fd43c772ad01ull, 0x8ffd3b93a60ca3ddull, 0x429cb46cc0759deeull, 0xb603688a72a52caeull}},
    {"MP_calcPixelBokehBlur", {0x35ca0fe0c34c8cdcull, 0x30711b53a146ea21ull, 0x01f54f13f82d1b31ull, 0x9da5bd4f4135833full}},
    {"MP_calcPixelBokehLight", {0x5886c38354b6c66aull, 0x7a45deacace48643ull, 0x01f54f13f82d1b31ull, 0x7e2ee60b2528c954ull}},
    {"MP_calcPixelTiltShift", {0xfc06c65ddc73a748ull, 0x401859984e04c90bull, 0xcb93ad10a270e7b6ull, 0xf7f8709cb579fd64ull}},
    {"MP_calcPixelTiltFog", {0x25f9a47b3313e697ull, 0x25f9a47b3313e697ull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelFlash", {0xf8e8b5f5c993dd01ull, 0xed5e62b83710f476ull, 0xe5284839e4f1b2a9ull, 0x5b0998ba9a574cd6ull}},
    {"MP_calcPixelTiltColor", {0xded8d480f317716full, 0x3fd475360eefae95ull, 0xee4a64cadde57d5full, 0xb7879608ac50811dull}},
    {"MP_calcPixelTiltGamma", {0xaff3f7e5089643c8ull, 0xa6eb3d5913eee63aull, 0x72eedf63381b111full, 0x456e31bfa87e54a6ull}},
    {"MP_calcPixelBWcorrection", {0x035425c383559825ull, 0xeab97bbe20886765ull, 0x20d4b8b262633834ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelToneCalibrate", {0x37f638d870071c57ull, 0x479c6f7944a23363ull, 0x627b8e8fbccbaad2ull, 0xbbad7caa011b4d94ull}},
    {"MP_calcPixelRGBTransform", {0x88ceed33c632fad8ull, 0x46add790556725acull, 0x3f7979d9147f8c71ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelAutoRGBTransform", {0x47a39addbc67a7d3ull, 0xb80cf58b60a44af0ull, 0x6d4a8e0d80ebda9eull, 0x2175b62faa2a7cddull}},
    {"MP_calcPixelRetinex", {0x9dd37857a4fb1268ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelLumRetinex", {0x9dd37857a4fb1268ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelHistogramEqualize", {0xe8c99c5bf418dc19ull, 0x914893a62dfa19eeull, 0x3f271bb6bcbc642bull, 0x336306a693bca263ull}},
    {"MP_calcPixelWhitebalance", {0x71f23e117fc2a871ull, 0x6af66bfa60b08c89ull, 0x2f848ae4bff2269dull, 0x99e521b279bf044bull}},
    {"MP_calcPixelGradationLagrange", {0xcd2baa91d6ea0853ull, 0xeab97bbe20886765ull, 0x2ea482010dae33e7ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelLogGradationLagrange", {0x195469d547b222e4ull, 0xeab97bbe20886765ull, 0x13bbffa59f93b6b5ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelAdjustLuminance", {0x62dcc9a94fbe81d4ull, 0x2e2e79f017fa0468ull, 0x3a597fc224a0b2ffull, 0x9b3e99f08ef973ebull}},
    {"MP_calcPixelColorGradation", {0xcd2baa91d6ea0853ull, 0x4e74ee6a77d0e5cdull, 0xda8183d0e6a94fceull, 0x396a1e6623281cb2ull}},
    {"MP_calcPixelLogColorGradation", {0x305eaed2b5239e47ull, 0xcfcc80809c89d88dull, 0x813f819c8dae7ddeull, 0x585b5336e6dfdc30ull}},
    {"MP_calcPixelDynamicLuminance", {0xae4071ff70da42b6ull, 0x8aa9d529f8a0eda0ull, 0xee957d57bfdaf6a3ull, 0xd6a22560943af48aull}},
    {"MP_calcPixelDoubleDynamicLuminance", {0x9dd37857a4fb1268ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelBleachBypass", {0x069528f90463a777ull, 0x0591216cde2af394ull, 0x0baf58ebff34372cull, 0xc4eb63744e61c14aull}},
    {"MP_calcPixelPosterize", {0xaf60ac475f3e5910ull, 0x920017e042890c85ull, 0x833cadbdba3bd2aaull, 0x825b84bd0d079c3bull}},
    {"MP_calcPixelLightTuner", {0x7241aa1ec1061a6cull, 0x9d01ac6124b6f87bull, 0x42bcd6629b124c14ull, 0x21e544c1b4382cb0ull}},
    {"MP_calcPixelWaxPaint", {0xfabc33f5518a290cull, 0xbbdff48effa79f47ull, 0x8e122d99e3b8360aull, 0x179c7fd947ab61cfull}},
    {"MP_calcPixelGradientHDSharpen", {0x94c44253669334e5ull, 0x4d5f1da2860bd99bull, 0xb5e7c0883c98c468ull, 0x6c49c794c3da6366ull}},
    {"MP_calcPixelGradientSoften", {0x7de03bc7db614092ull, 0xb58e038298c0a306ull, 0xca3ed7686b7715b1ull, 0xdb73f439a7dee1ceull}},
    {"MP_calcPixelKirlian", {0x69b945e1016c410cull, 0x6d9235e8e6663551ull, 0x4c98a1de5cc22ef7ull, 0x3d24f3b4e38b25f6ull}},
    {"MP_calcPixelFire", {0x6d5c6c86aa8245e8ull, 0x6e3d263ab7004b56ull, 0x5101c7559ebffbe9ull, 0xef7b3ae4aa227064ull}},
    {"MP_calcPixelSmoke", {0x6df4a408013ae080ull, 0xe5b11709c714fb1full, 0xf64bfdc608f8a70cull, 0xfaae182382c78f05ull}},
    {"MP_calcPixelSoftKirlian", {0x46c01077592fa448ull, 0xbc7d8033d81ab000ull, 0xe64b331e670f9a12ull, 0x25641198882f04f9ull}},
    {"MP_calcPixelFluidKirlian", {0x04314cdc173051a4ull, 0xdf32d9903c2d80afull, 0xa7023cd33665efffull, 0xfe73fb5fd52cca04ull}},
    {"MP_calcPixelSoftRelief", {0x9a9b1e5ad6766394ull, 0xcfe0802541d3832aull, 0xa9da21286b2f3bc7ull, 0x50c58b1fab80d23full}},
    {"MP_calcPixelOelbild", {0xc9f4748443760be2ull, 0x60bf8532bb9e402aull, 0x489113a8f2be74ddull, 0x7f9868b75c9e8046ull}},
    {"MP_calcPixelPaintbrush", {0x85071981de4132b4ull, 0x9da2720a357ee57eull, 0x01f54f13f82d1b31ull, 0xfd32cf4052ddf2d4ull}},
    {"MP_calcPixelAquaPaintbrush", {0xbd74a42c0fa31b66ull, 0x8de0ba718bafbe3bull, 0x01f54f13f82d1b31ull, 0xbf86cc72aa45ad1cull}},
    {"MP_calcPixelChalkPaint", {0x932f7d1c63c8587dull, 0xfe99c491fadfcef5ull, 0x3b3941825f83ca90ull, 0x451a3512b138a86cull}},
    {"MP_calcPixelPlastics", {0xcd891905c7181b06ull, 0xb0dcf10b9a9a45afull, 0xb1cc0ffcd677fe45ull, 0xf193c741759f2a48ull}},
    {"MP_calcPixelAddReflector", {0xe8a86f102149f4bbull, 0x342a558de599aa65ull, 0x9def4f3476f5c811ull, 0x97c2df7ba9b02a1full}},
    {"MP_calcPixelUnderWater", {0xcaeeb5dbee9c8bd4ull, 0x4090492e3f084dddull, 0xa1132eeaf59b56b8ull, 0x597fcb409c6bb050ull}},
    {"MP_calcPixelColorSolarize", {0xba1abcb71c41784full, 0x2b23eeeeaa8574e5ull, 0xb931f880e9fb4284ull, 0x67b3cca3b8bd3833ull}},
    {"MP_calcPixelGreyscale", {0x62f72d4ac997ec0aull, 0x0b8cef295d234880ull, 0x4cf41ff33d4b4b68ull, 0x8f24938d06f3eaa5ull}},
    {"MP_calcPixelColorFilter", {0x070e6314c5579f0eull, 0x3bdcc286bcf13c3cull, 0x8a1cbf95e6d6afa8ull, 0x755838ba19e35938ull}},
    {"MP_calcPixelNegative", {0xefc8f83b277d1560ull, 0xded9e6be79d4c0c3ull, 0x1c999d6fec53fe43ull, 0xf7047fe3c7016111ull}},
    {"MP_calcPixelGammaColor", {0x035425c383559825ull, 0x46add790556725acull, 0xa572117cb99c8e5dull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelSigmoidColor", {0x8a67f7d790f5e731ull, 0x76043dfcde3f2037ull, 0xa5a70b83d507b483ull, 0xb381adab56f61172ull}},
    {"MP_calcPixelSepia", {0xd2db36fa596c3c04ull, 0x9682f3dee8bd1be5ull, 0x2ba975ce3c9cdb65ull, 0x489788b28b934a8dull}},
    {"MP_calcPixelColorBalance", {0x035425c383559825ull, 0xeab97bbe20886765ull, 0x5101c7559ebffbe9ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelColorExchange", {0x035425c383559825ull, 0x46add790556725acull, 0x8074b95ae4f3699dull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelColorPalette", {0x035425c383559825ull, 0xeab97bbe20886765ull, 0x566bf04cbcb1278cull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelColorSpectrum", {0x9dd37857a4fb1268ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelMandelbrot", {0xff27e688688013a7ull, 0xd427706c36855a40ull, 0x74f1d8b5d0363b17ull, 0x45f2923d14e4548cull}},
    {"MP_calcPixelC64", {0xfbcb54d33b6ffdbbull, 0xba20e5c2d5c272a7ull, 0x2aa5f252ca6afd02ull, 0xee9a1a66092a4463ull}},
    {"MP_calcPixelHalftone", {0x4ce12549374ca719ull, 0x7847029601e81cdcull, 0x4f08d656f41accceull, 0x6e803a30e0b6618full}},
    {"MP_calcPixelPainting", {0xd084ae2730180ae6ull, 0x223d783a753e36aaull, 0xe3805456e538445aull, 0xb747bbf5e60a5bb8ull}},
    {"MP_calcPixelBubble", {0x248fb113c5f03deeull, 0x7024ea733b716cddull, 0x69f7f0eac2ef50c1ull, 0xa366f86f10e6cbecull}},
    {"MP_calcPixelAirbag", {0xd97a87dedb3ab046ull, 0x122bb6ef00888307ull, 0xce790dd53835cdc5ull, 0xca16ea17f6f8b344ull}},
    {"MP_calcPixelRotate", {0x5f6662747d86c931ull, 0x4b76dd4038a51f71ull, 0x86adc2f84241bfd7ull, 0xbfa80c9651664252ull}},
    {"MP_calcPixelChromaticZoom", {0x035425c383559825ull, 0x46add790556725acull, 0xbea40f3c68b2393aull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelKaleidoskop", {0x9f97b8490dece8ebull, 0x4383ec37826a694full, 0x8634a42a0adef25full, 0xb7a7d66d2d4be30full}},
    {"MP_calcPixelAddFrame", {0xb22d5dbce479ede8ull, 0xc2d5daee75f194d1ull, 0x3a54c3d5c0549042ull, 0x05476a0596e6678eull}},
    {"MP_calcPixelTrapez", {0x035425c383559825ull, 0x46add790556725acull, 0xff400bc78e19b3acull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelOffset", {0x035425c383559825ull, 0x46add790556725acull, 0x51e64b10a2021763ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelPerspective", {0x035425c383559825ull, 0x46add790556725acull, 0xb40c0ce25cc57a9cull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelScissor", {0x035425c383559825ull, 0x46add790556725acull, 0xcd17adbb3ce08becull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelStretch", {0x035425c383559825ull, 0x46add790556725acull, 0x4b68158638ee1496ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelHorizon", {0xa14d48d969250c44ull, 0xe24246cb84ba7135ull, 0x1f081dcd776e1fdfull, 0x6a74d279f2576f04ull}},
    {"MP_calcPixelPointilize", {0x16eebbcb9332de6cull, 0x4ad69f38a361d301ull, 0xd5cd64c2ba8cbbcaull, 0x976cb3c399a1e727ull}},
    {"MP_calcPixelDissolve", {0xae01e077c5cebab4ull, 0xeba192f81fd92e75ull, 0x5c110f5101dd8c46ull, 0xcb44ad3b12bd77a4ull}},
    {"MP_calcPixelHorMirror", {0x17d9c8f8ac04805dull, 0x9893b8269249c16full, 0xec7744744b377715ull, 0x9a72ce82454ebf45ull}},
    {"MP_calcPixelVerMirror", {0xf792ea69267eeae0ull, 0xd411fd13dcb30996ull, 0x95b3d129498f4dfbull, 0x22a8b4a9e8c684efull}},
    {"MP_calcPixelTwirl", {0xa1c3b8edf46f5c53ull, 0x12196b1cbbd9fc46ull, 0x152a2c67a0f064ebull, 0x77ae02475990feb6ull}},
    {"MP_calcPixelMagnet", {0xc91c11a0028b2b9full, 0x8ee81567c81bdf75ull, 0x8a83814634f99fd3ull, 0xf524a4b704a02930ull}},
    {"MP_calcPixelWarp", {0xa05cb92fc8c56f1eull, 0xbc1cfc532371415cull, 0x5231f9560a183bbbull, 0x4453db48c3304824ull}},
    {"MP_calcPixelDirBlur", {0x4481f486f28a8f58ull, 0xfec7db6b6c20a7d9ull, 0x4e83b690063fa6ceull, 0x27fc4621e8bc8170ull}},
    {"MP_calcPixelHorBlur", {0x181f0a2020156b84ull, 0x347b0457e5e76f23ull, 0x26bcce303b759cd5ull, 0xe4abc615fe91339cull}},
    {"MP_calcPixelVerBlur", {0xf25bf58b69b1862aull, 0x02215bc34fc4ac11ull, 0xb5aabcf64f1f4ed5ull, 0x33dec300d506c0e4ull}},
    {"MP_calcPixelDirSharpen", {0x977b3a72cea8cfe0ull, 0xdadbfde773a3d385ull, 0xe31325d2bf4c5261ull, 0x74ab28009f32e1d8ull}},
    {"MP_calcPixelGradientSharpen", {0xfaa93d1b029f546dull, 0xcddd5272f566251eull, 0x78c11649756ba22full, 0xb5c6400d6da4176bull}},
    {"MP_calcPixelKernelSharpen", {0x45cd6b77e8fabd77ull, 0x2d1b42e7e12a78fbull, 0x27d61e2d4f40ed13ull, 0xd9519d95e6380901ull}},
    {"MP_calcPixelKernelRGBSharpen", {0xffc4f0e3ce592427ull, 0x92b7f93cb985c746ull, 0xd156c286536563a1ull, 0x79da11a76f9e0d1full}},
    {"MP_calcPixelLocalKernelSharpen", {0x9dd37857a4fb1268ull, 0x46add790556725acull, 0x9dd37857a4fb1268ull, 0xa60d53a461ff3e36ull}},
    {"MP_calcPixelRadialBlur", {0x2e968573decb49d7ull, 0x88436d7dc9332b30ull, 0x2ab758279937e4a2ull, 0xb76d800c282efa86ull}},
    {"MP_calcPixelWaveDistort", {0xfb869161b44a030cull, 0xde6a4687af0d75d2ull, 0x6569df480d541f45ull, 0xe56dde0445cf9a1aull}},
    {"MP_calcPixelBorder", {0x10dc72acef4cced6ull, 0x46add790556725acull, 0x4c7a10b300010854ull, 0x95316904c51e582eull}},
    {"MP_calcPixelColorSpaceConversion", {0xdd1316b2e776b716ull, 0xdd1316b2e776b716ull, 0xe0488cc8a7b0bd41ull, 0x6e491aafec0b111cull}},
    {"MP_calcPixelSinCity", {0x751b6f4ed40bf7bfull, 0xacc337b9e629e047ull, 0x841bbfaea49dfb06ull, 0x60e70c11d4d5a64dull}},
    {"MP_calcPixelInvSinCity", {0xd0500f7dfe250417ull, 0xea85af164c95cd1aull, 0x0f3035f7cfbb49a2ull, 0xc2713a47178fa65dull}},
    {"MP_calcPixelStars", {0x035425c383559825ull, 0x7847029601e81cdcull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelOrnament", {0x724d729e1887dd80ull, 0x9829e317b8e9a9c3ull, 0xd1ba018aa2951a11ull, 0xededd3672bee0151ull}},
    {"MP_calcPixelReflection", {0x925873ca282ad76bull, 0x6b4c631f00ff8196ull, 0x5c7c773529b54e40ull, 0x01788b9c3905b065ull}},
    {"MP_calcPixelMoon", {0x5250809ab7e2bf0cull, 0x3203f809034ff852ull, 0xf370df67ad674250ull, 0x6f49b1c6eebb2c0cull}},
    {"MP_calcPixelGlasStruct", {0x445ff6cbefe59934ull, 0xeda524dc8b3bdd32ull, 0x597499175d051e14ull, 0x5436f0fd1ea3f917ull}},
    {"MP_calcPixelCubify", {0x01f54f13f82d1b31ull, 0x01f54f13f82d1b31ull, 0x01f54f13f82d1b31ull, 0xada89bda83ae35b1ull}},
    {"MP_calcPixelLightBorder", {0x434751db4ed4deb3ull, 0x6bddc02bd7ee50a9ull, 0x01f54f13f82d1b31ull, 0xcc91488305359d6cull}},
    {"MP_calcPixelLightWindow", {0xc3a2817e93e914eeull, 0x04ff9e9a39fe48bdull, 0x01f54f13f82d1b31ull, 0x7b01eac10769bc5bull}},
    {"MP_calcPixelFaultExposure", {0x88be93cc8efb7b8cull, 0x89b260b02c2ff5fcull, 0x01f54f13f82d1b31ull, 0x4d771ca698032fe0ull}},
    {"MP_calcPixelStructureTone", {0x5bcae8c59f12bfd5ull, 0xb0aa123a1f960db3ull, 0x01f54f13f82d1b31ull, 0x20c99b218659289dull}},
    {"MP_calcPixelStructureDust", {0x99d395f002eb9413ull, 0x39a1270f1d860cf7ull, 0x01f54f13f82d1b31ull, 0x86af10bd413fa4f1ull}},
    {"MP_calcPixelStructureLight", {0xef32ae0218062e26ull, 0xe667eafeef20c014ull, 0x01f54f13f82d1b31ull, 0xe13ef931373cce36ull}},
    {"MP_calcPixelStructureGlow", {0x46f4ca9ec4b34e19ull, 0xdd703554ce1bd9eeull, 0x01f54f13f82d1b31ull, 0xdfedb2f35ab17fb1ull}},
    {"MP_calcPixelStructureLaser", {0xce7b88848629b87aull, 0x7aba70483a2cde9dull, 0x01f54f13f82d1b31ull, 0x7a053779002d1be1ull}},
    {"MP_calcPixelStructureSpot", {0x035425c383559825ull, 0x7847029601e81cdcull, 0x01f54f13f82d1b31ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelStructureFirework", {0xe39df16c3c9987deull, 0x997edcd19d9ef64bull, 0x01f54f13f82d1b31ull, 0x6a7719e5a08a0b57ull}},
    {"MP_calcPixelStructureDouble", {0x61cf26ae423efed4ull, 0xcf22fdfbb7d2b4adull, 0x01f54f13f82d1b31ull, 0x6ed79874f22673d5ull}},
    {"MP_calcPixelStructureFilmframe", {0xa8ada82ad7753678ull, 0xe1999f1d80a64c37ull, 0x01f54f13f82d1b31ull, 0x2ec26ee72c75ed64ull}},
    {"MP_calcPixelStructureProjection", {0x5b8fa35b7cfe054aull, 0x849c5d28c39c11e7ull, 0x01f54f13f82d1b31ull, 0xc6504807d6436128ull}},
    {"MP_calcPixelStructureVignette", {0xcb458084d2892c13ull, 0xaa19f304804fba22ull, 0x01f54f13f82d1b31ull, 0x202bc13feba6b42aull}},
    {"MP_calcPixelStructureCloth", {0x651ba0f53299e235ull, 0xb5c6e58d39d407a3ull, 0x01f54f13f82d1b31ull, 0xa735d38a2a798d9cull}},
    {"MP_calcPixelStructureLinen", {0x651ba0f53299e235ull, 0xb5c6e58d39d407a3ull, 0x01f54f13f82d1b31ull, 0xa735d38a2a798d9cull}},
    {"MP_calcPixelStructureCrack", {0x651ba0f53299e235ull, 0xb5c6e58d39d407a3ull, 0x01f54f13f82d1b31ull, 0xa735d38a2a798d9cull}},
    {"MP_calcPixelStructureStone", {0xe39305f4fd653ca2ull, 0x5bb7ca06eb763720ull, 0x01f54f13f82d1b31ull, 0xb838e4a7b8486847ull}},
    {"MP_calcPixelStructurePaper", {0x12ba350bebbf2069ull, 0xe20a13b6fa5d6e06ull, 0x01f54f13f82d1b31ull, 0x2887c3f12f9f597cull}},
    {"MP_calcPixelStructureMetal", {0x60b4acb6a194647bull, 0x4d993b897c05e24aull, 0x01f54f13f82d1b31ull, 0xd9ada30a916b5ac8ull}},
    {"MP_calcPixelStructureWave", {0x0b2481fbdf703c87ull, 0x32dcf96ac3dce1a5ull, 0x73f5fb9b75d62f01ull, 0x08c8eca41501ed6full}},
    {"MP_calcPixelStructurePuzzle", {0x636eea2f313c0f4bull, 0x4078fa7601db5814ull, 0x01f54f13f82d1b31ull, 0x3d9201d190a6b765ull}},
    {"MP_calcPixelAging", {0xaa05785ea2a08d27ull, 0x6e7a5acc2635c91bull, 0xdaef98588acaa181ull, 0x7e0b9c70627900e0ull}},
    {"MP_calcPixelAddMicroStructure", {0x01f54f13f82d1b31ull, 0x01f54f13f82d1b31ull, 0x01f54f13f82d1b31ull, 0xada89bda83ae35b1ull}},
    {"MP_calcPixelFlags", {0x9d79e495466cbe74ull, 0xf3ee59ee006d7ab9ull, 0x01f54f13f82d1b31ull, 0x6a722d6dffa01082ull}},
    {"MP_calcPixelMotiv", {0xcffb7ab2af936708ull, 0xaeaf894790a21df2ull, 0x01f54f13f82d1b31ull, 0x72c308d35826aa20ull}},
    {"MP_calcPixelHWMotiv", {0xcffb7ab2af936708ull, 0xaeaf894790a21df2ull, 0x01f54f13f82d1b31ull, 0x72c308d35826aa20ull}},
    {"MP_calcPixelBlackWhite", {0xda96595d7bcf884full, 0xc6461b8859694eceull, 0xdb64e68acc1e0c78ull, 0xcd6fd9819a93cfa9ull}},
    {"MP_calcPixelLensFlare", {0xfe42e279e12fbba1ull, 0xc42af544f0b0d466ull, 0x1b8631bf66fb44c8ull, 0xff7b36763ed88198ull}},
    {"MP_calcPixelLensGlow", {0x79afcc8758d265b4ull, 0xe3f4e688bb2631aeull, 0x2e7d11f1292b63c0ull, 0xaa41b700cf510a45ull}},
    {"MP_calcPixelRain", {0x13cf73e3afd295ecull, 0x3fbec02687caa3cbull, 0xc36ad3324c7429faull, 0x5ebf1f8b92c2ec28ull}},
    {"MP_calcPixelHatching", {0x8ec24b453d288ec1ull, 0x09a2f4b42fbcc8f6ull, 0xf677079a5d158ebeull, 0xee59a963a2d3e9baull}},
    {"MP_calcPixelSnow", {0x035425c383559825ull, 0x7847029601e81cdcull, 0x25f9a47b3313e697ull, 0x9b7b7febb4bbc605ull}},
    {"MP_calcPixelAirBubbles", {0xb494a1eacae60b37ull, 0x29ed664f92a78cebull, 0x8ac37da08e86255full, 0xdbb598ff5268d14cull}},
    {"MP_calcPixelSoapBubbles", {0xeb7f6547e95eeb0bull, 0x3b7c7f3f8a455f0bull, 0x667d01117b5c1aebull, 0xeff4bedefc2ef007ull}},
    {"MP_calcPixelRegenbogen", {0x9da3d5789b5a13d4ull, 0x21534ec7236c1760ull, 0xfdfb20eb79b2f8ecull, 0x7e3117757dedfc2eull}},
    {"MP_calcPixelPolarLight", {0xd41ff6c8a1ed104cull, 0xf54be72595799e68ull, 0x5279713944f99da3ull, 0x1560e20e40ff0335ull}},
    {"MP_calcPixelPopart", {0xbfc94b921b393f51ull, 0xf12308174d536462ull, 0x1c403bae9da220a8ull, 0xe636e7f533cf2567ull}},
    {"MP_calcPixelPsycho", {0x92044e35dec366bbull, 0xe7ca0a2b4bb4e047ull, 0x33b828c07634d674ull, 0x42599fb2210246beull}},
    {"MP_calcPixelSoftContrast", {0xab697216456b671full, 0x85ea57d5b4cd8109ull, 0x37b66bd8af49e766ull, 0x924b75f27dcd8f3aull}},
    {"MP_calcPixelLuminanceContrast", {0x4f3f933a1bca6d09ull, 0x07f88a75e907201full, 0x04e57e055bb07ad1ull, 0x4c73cbcec192c235ull}},
    {"MP_calcPixelSoftDetail", {0xc17844d7c0e0db09ull, 0x72c890c50153a00bull, 0x3dddf064e7c775d1ull, 0xf10c8ae19d2540fcull}},
    {"MP_calcPixelSoftContour", {0x0b835d899294949cull, 0x6bddd7ecd0b8aa3dull, 0x0218312dd7784b41ull, 0x5b28dd5168f57f38ull}},
    {"MP_calcPixelSoftRGBContrast", {0xd9fe3d4ef30e7a80ull, 0x9dd3a7754bd508b9ull, 0xddad3fcf8d7780c4ull, 0x8349223d104acf25ull}},
    {"MP_calcPixelSoftBorderlight", {0x040041c1e54e30f0ull, 0x4eef28b12d55d419ull, 0xcc8ad33f54ac18ecull, 0x66c4795dfab62af1ull}},
    {"MP_calcPixelRemoveArtifacts", {0xfa758522f91c8764ull, 0x43cf4006dd54a65aull, 0xcf0c3a362b5b4a72ull, 0x926badc095bba081ull}},
    {"MP_calcPixelDitherFS", {0x496dd0dbf02e64f6ull, 0xf50c247ab6bbbca6ull, 0xd82ce28a86d5c9ffull, 0x251c74985c753451ull}},
    {"MP_calcPixelPolygonize", {0x11db2351a946cb16ull, 0xbdee01523b90e047ull, 0x4a6925040c152cadull, 0xc5aa2b0b02957aeeull}},
    {"MP_calcPixelpercentbwpoint", {0x6155b9736568323bull, 0xfb651927a2882bf9ull, 0x2f13a4df001a45bdull, 0xe6eb47efe4d36ac5ull}},
    {"MP_calcPixelErode", {0x362d0ce14fecf13aull, 0x88e56c3a7e4c58b0ull, 0x3b38f19d2f0bd152ull, 0x5a3fbcf5a8c5546cull}},
    {"MP_calcPixelDilate", {0x5b0d157fd9372067ull, 0xa0af1a7c1962f371ull, 0x67521a70a0ecffffull, 0x0865b770ff25c7adull}},
    {"MP_calcPixelDoppler", {0x21cd8e063dace68eull, 0x2cc4d95c5b57f59aull, 0xf7276c31436c5268ull, 0xda1fae0dad0ad924ull}},
    {"MP_calcPixelRedEyes", {0x30cbad0f151418bfull, 0x46add790556725acull, 0xfba8476f75b576b6ull, 0x8f2558b1f38f5d21ull}},
    {"MP_calcPixelStyleIndianSummer", {0xdb3dd6d0eee99a07ull, 0x9464fdddfdee9dacull, 0x2546ebe0d50483efull, 0xeb004d7c5040fa39ull}},
    {"MP_calcPixelStyleButtercream", {0xc464b5d19f70528aull, 0x00ca61200dbf7cdaull, 0x1a6cdb66697efa51ull, 0x48feae439894ff92ull}},
    {"MP_calcPixelStyleHolga", {0xc21d4d29ffee6657ull, 0xfbc4fac97f118b98ull, 0x22cd2e28df33b5a7ull, 0x3dc62ca14e09a43eull}},
    {"MP_calcPixelStyleOrton", {0x00676b0471584af0ull, 0x9c6dcdeda72fc09bull, 0x72da09d43c30caa5ull, 0x93e0d20c5c9e35cfull}},
    {"MP_calcPixelStyleLomo", {0xd9c675805f047542ull, 0x25d420cfca29739eull, 0x5128ff61fd8e35f8ull, 0x08501e81778fbf08ull}},
    {"MP_calcPixelStyleDragan", {0xd7e961dc0e655a2cull, 0xb3b5c1b637057106ull, 0x1b783913252aa1fcull, 0xb54e91b016d0fa7full}},
    {"MP_calcPixelStyleLithPrint", {0x9ab745651e6a48aeull, 0xd3f3289d22fc8d33ull, 0x661e74c21afc0c78ull, 0xe9029bd186c99370ull}},
    {"MP_calcPixelStyleInfrared", {0x11ee3654f0d884aeull, 0x0864da309e2c32a8ull, 0x09acf7a2803dd01eull, 0x7b60fc65add71047ull}},
    {"MP_calcPixelStyleHighKey", {0xb39f7b59263fe677ull, 0xdf311f0699ea8a7aull, 0x19ea72161e28448bull, 0xbce2a823496f81b3ull}},
    {"MP_calcPixelStyleLowKey", {0x8e25985251f5c8acull, 0x86d004438a15effbull, 0x28befdf737d7e626ull, 0x2688f7e534459df3ull}},
    {"MP_calcPixelFotoMosaik", {0x49771eafe8c1720cull, 0x68bf262fbb9fdc98ull, 0xd0a0bf0d21b2657full, 0x1890c5387e3706d8ull}},
    {"MP_calcPixelThemeMosaik", {0xb80815dd35815999ull, 0xbfac95c43d1b9e65ull, 0x15a1052973a4d480ull, 0xac5f907e09e84a3dull}},
    {"MP_calcPixelStyleCross", {0xcc7245b741f73af2ull, 0xc141ebdc4d369e24ull, 0xb9c5fe3a46f8fc87ull, 0x3e4aa6c2fad305b4ull}},
    {"MP_calcPixelHDRaverage", {0x1bedac3aaa594915ull, 0x1bedac3aaa594915ull, 0x68ede6dcfde340f9ull, 0x1bedac3aaa594915ull}},
    {"MP_calcPixelFastHDRentropy", {0xed11d7818fb0eb33ull, 0xed11d7818fb0eb33ull, 0xf6d4950a141fd958ull, 0xed11d7818fb0eb33ull}},
    {"MP_calcPixelFastHDRdistance", {0x81975891238b1165ull, 0x81975891238b1165ull, 0xd672672dc0f72895ull, 0x81975891238b1165ull}},
    {"MP_calcPixelFastHDRrgrbgb", {0xe895042be151b70aull, 0xe895042be151b70aull, 0x9272cba9ab34679cull, 0xe895042be151b70aull}},
    {"MP_calcPixelHDRlumentropy", {0x1aa537762525677eull, 0x1aa537762525677eull, 0x88eee42608ac3962ull, 0x1aa537762525677eull}},
    {"MP_calcPixelHDRlumrgb", {0xccc752807215d42aull, 0xccc752807215d42aull, 0x522bda8d09b982ffull, 0xccc752807215d42aull}},
    {"MP_calcPixelHDRlinear", {0x1c4089ed57309e03ull, 0x1c4089ed57309e03ull, 0x9c063aa9c39d3eb0ull, 0x1c4089ed57309e03ull}},
    {"MP_calcPixelHDRloglinear", {0x001f9457a006557cull, 0x001f9457a006557cull, 0x41f188b02e953594ull, 0x001f9457a006557cull}},
    {"MP_calcPixelHDRquadriclinear", {0xcffd02fb22985413ull, 0xcffd02fb22985413ull, 0x1bdd19ca3e33fc79ull, 0xcffd02fb22985413ull}},
    {"MP_calcPixelHDRsatlig", {0x61f720e580a196edull, 0x61f720e580a196edull, 0x1ad81e8c22fc10deull, 0x61f720e580a196edull}},
    {"MP_calcPixelFastHDRabsdist", {0x288ea5371fa1ae28ull, 0x288ea5371fa1ae28ull, 0x313e0eee30f29d51ull, 0x288ea5371fa1ae28ull}},
    {"MP_calcPixelHDRdetail", {0xb4c296fac312ff8cull, 0xb4c296fac312ff8cull, 0x43fdcbfd57926eadull, 0xb4c296fac312ff8cull}},
    {"MP_calcPixelHDRrgbdetail", {0x748600db5c8126efull, 0x748600db5c8126efull, 0x73d1a28818dc20d2ull, 0x748600db5c8126efull}},
    {"MP_calcPixelFastHDRrgbabsdist", {0x9d478d7636d31b13ull, 0x9d478d7636d31b13ull, 0x05586bf6c60539bcull, 0x9d478d7636d31b13ull}},
    {"MP_calcPixelFastHDRmaxentropy", {0x45ed636b5d0c0673ull, 0x45ed636b5d0c0673ull, 0x9f16e49d859b8fd0ull, 0x45ed636b5d0c0673ull}},
    {"MP_calcPixelHDRfocusstacklin", {0xd7166dcf158cb838ull, 0xd7166dcf158cb838ull, 0x05f8feb4ba24d200ull, 0xd7166dcf158cb838ull}},
    {"MP_calcPixelHDRfocusstacklum", {0xf67c8022a27e3d0cull, 0xf67c8022a27e3d0cull, 0x443e0bc3e3bff559ull, 0xf67c8022a27e3d0cull}},
    {"MP_calcPixelHDRfocusstackrgb", {0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull}},
    {"MP_calcPixelHDRfocusstackvar", {0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull}},
    {"MP_calcPixelHDRfocusstackmse", {0xdafeb22a952491d1ull, 0xdafeb22a952491d1ull, 0xd58c377d94549b53ull, 0xdafeb22a952491d1ull}},
    {"MP_calcPixelHDRfocusstackmce", {0x736eea04ab3dd3c0ull, 0x736eea04ab3dd3c0ull, 0x904aab0d2b9e8286ull, 0x736eea04ab3dd3c0ull}},
    {"MP_calcPixelHDRfocusstackpyramidmse", {0x452ad182852944b7ull, 0x452ad182852944b7ull, 0xf9b78d832313ced0ull, 0x452ad182852944b7ull}},
    {"MP_calcPixelHDRfocusstackpyramidmce", {0xd7cd322900ef4495ull, 0xd7cd322900ef4495ull, 0xe69689199b022140ull, 0xd7cd322900ef4495ull}},
    {"MP_calcPixelHDRfocusstackpyramidrgb", {0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull}},
    {"MP_calcPixelHDRfocusstackpyramidvar", {0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull, 0xe8c4a63115258e3dull}},
    {"MP_calcPixelHDRlinBlurHorVer", {0x2f341d02d117b2a5ull, 0x2f341d02d117b2a5ull, 0x2f341d02d117b2a5ull, 0x2f341d02d117b2a5ull}},
};

} // namespace operator_results_test
