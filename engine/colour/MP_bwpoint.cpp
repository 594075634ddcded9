/*
 * Stretches 16-bit RGB values linearly between a black point and a white point, by way of lookup
 * tables with one entry per possible value. An operator checks its call, gets memory for its
 * tables, resets the shared State, fills the tables in bands of indices and then maps the picture
 * in bands of rows. Workers reach everything through job.shared, so a table has to be complete
 * before the mapping that reads it begins. The masked operators also prepare their geometry first
 * and choose between a plain lookup and a layered mapping.
 */
#include "engine/colour/MP_bwpoint.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourframe.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
namespace mpbwpoint {

using mp_colour::kInv65535;
using mp_colour::forBandPixels;

// What the workers of one call share. The table, lummin and lummax fields belong to the fill in
// progress and change with each fill; the tables array, layer and geometry fields serve the
// mapping that follows.
struct State {
    int width = 0;
    int height = 0;
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    unsigned short *table = nullptr;      // table being filled
    const unsigned short *tables[3] = {}; // red, green, blue tables of the mapping
    int layerMode = 0;
    float opacity = 1.0f;
    int geometryRow = 0;
    float lummin = 0.0f;
    float lummax = 0.0f;
    bool rgbRule = false; // scale 1 instead of the identity for an empty range
};
// One instance serves all the operators and each call overwrites it, so calls have to run one
// after another.
State s_state;

void tableBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    // The negated comparison also catches a NaN range. Here the values are only shifted down: with
    // lummin 0.2, an input of 0.5 becomes 0.3, and inputs below 0.2 become 0.
    if (st.rgbRule && !(st.lummax - st.lummin > 0.0f)) {
        for (int i = job.ystart; i < job.yend; ++i)
            st.table[i] = mp_colour::store01(mp_colour::clampUnit(float(i) * kInv65535 - st.lummin));
        return;
    }
    MP_fillBWPointTable(st.table, job.ystart, job.yend, st.lummin, st.lummax);
}

void fastBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const unsigned short *tr = st.tables[0], *tg = st.tables[1], *tb = st.tables[2];
    forBandPixels(job, st.width, st.source, st.destination, [&](const unsigned short *sp, unsigned short *out) {
        const unsigned short r = tr[sp[0]], g = tg[sp[1]], b = tb[sp[2]];
        out[0] = r;
        out[1] = g;
        out[2] = b;
    });
}

// Averages each value with its table entry, which gives half the stretch. It reads tables[0]
// alone, so the channels need no telling apart and the loop counts single values, three per pixel.
void halfBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const unsigned short *table = st.tables[0];
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i) {
        const unsigned v = st.source[i];
        // The sum is at most 131070 and needs more than 16 bits, so it is halved before the cast.
        // The shift rounds down: 2000 and 1001 give 1500.
        st.destination[i] = (unsigned short)((table[v] + v) >> 1);
    }
}

void fullBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const MP_Params *params = job.params;
    const unsigned short *tr = st.tables[0], *tg = st.tables[1], *tb = st.tables[2];
    const mp_colour::LayeredFrame f{st.width, st.height, st.source, st.destination, params, st.geometryRow,
                                    params->geometry_needed != 0, st.layerMode, st.opacity};
    // The pixel handed in as floats is ignored: the tables are indexed by the 16-bit source
    // values, which are read again at offset `at`. The result goes back as 0..1 floats for the
    // layer step.
    mp_colour::layeredRows(f, job.ystart, job.yend, [&](const MP_float3 &, int, int, std::size_t at) {
        const unsigned short *sp = st.source + at;
        return MP_float3{float(tr[sp[0]]) * kInv65535, float(tg[sp[1]]) * kInv65535, float(tb[sp[2]]) * kInv65535};
    });
}

State &startState(int width, int height, const unsigned short *src, unsigned short *dst)
{
    State &st = s_state;
    // Clears the tables and rgbRule left by the call before, so anything an operator sets itself
    // must come after this.
    st = State{};
    MP_setBandFrame(st, width, height, src, dst);
    return st;
}

// Passes the range to tableBand through the State. It does not enter the table in st.tables; the
// caller does that before mapping.
void fillTable(State &st, unsigned short *table, float lummin, float lummax, const MP_Params *params, int tasks)
{
    st.table = table;
    st.lummin = lummin;
    st.lummax = lummax;
    mp_colour::runTablePass(tableBand, &st, params, tasks);
}

// One pass of thread-count row bands, no chunks.
void mapRows(MP_WorkerFunc worker, State &st, const MP_Params *params)
{
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    job.xstart = 0;
    job.xend = st.width;
    MP_runBands(worker, job, st.height, mp_colour::threadCount());
}

// The masked operators' mapping: layer combo of `layerRow`, geometry of the
// row after it (prepared by the caller).
void mapMasked(State &st, const MP_Params *params, int layerRow)
{
    st.layerMode = mp_colour::comboMode(params, layerRow);
    st.opacity = mp_colour::comboOpacity(params, layerRow);
    st.geometryRow = layerRow + 1;
    // fastBand ignores layer mode, opacity and geometry and stores the table values directly, so
    // it may run only when none of them affects the result.
    mapRows(mp_colour::needsFullWorker(params, st.layerMode, st.opacity) ? fullBand : fastBand, st, params);
}

// 65536 entries of two bytes, 131072 bytes in all, so any 16-bit value is a valid index.
constexpr std::int64_t kTableBytes = 65536 * std::int64_t(sizeof(unsigned short));

} // namespace mpbwpoint
} // namespace

// Fills entries first..end-1, with both bounds held to the table, so that bands can share the
// work. For a range of 0.25 to 0.75 the factor is 2: an input of 0.5 stays 0.5, 0.25 and below
// become 0, 0.75 and above become 1.
void MP_fillBWPointTable(unsigned short *table, int first, int end, float lummin, float lummax)
{
    first = MP_clamp(first, 0, 65536);
    end = MP_clamp(end, 0, 65536);
    const float d = lummax - lummin;
    // An empty, reversed or NaN range gives the identity, which also keeps the division below away
    // from zero.
    if (!(d > 0.0f)) {
        for (int i = first; i < end; ++i)
            table[i] = (unsigned short)i;
        return;
    }
    const float inv = 1.0f / d;
    for (int i = first; i < end; ++i) {
        const float v = (float(i) * mp_colour::kInv65535 - lummin) * inv;
        table[i] = mp_colour::store01(mp_colour::clampUnit(v));
    }
}

int MP_calcPixelbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *table = static_cast<unsigned short *>(MP_malloc(kTableBytes));
    if (!table)
        return -1;
    State &st = startState(width, height, src, dst);
    // The range is taken from params as the caller left it; this operator reads no parameter rows
    // for it.
    fillTable(st, table, params->lummin, params->lummax, params, mp_colour::tableTasks16());
    st.tables[0] = st.tables[1] = st.tables[2] = table;
    mapRows(fastBand, st, params);
    std::free(table);
    return 0;
}

int MP_calcPixelhalfbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *table = static_cast<unsigned short *>(MP_getScratchBuffer(kTableBytes));
    if (!table)
        return -1;
    State &st = startState(width, height, src, dst);
    fillTable(st, table, params->lummin, params->lummax, params, mp_colour::tableTasks16());
    st.tables[0] = table;
    mapRows(halfBand, st, params);
    return 0;
}

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Without its table the operator would hand the image back unchanged as
    // if it had been stretched: a failure, reported as one.
    auto *table = static_cast<unsigned short *>(MP_getScratchBuffer(kTableBytes));
    // The 3 is the geometry row and has to agree with mapMasked, which uses the row after layer
    // row 2, and with the descriptor below.
    if (!table || mp_colour::prepareGeometry(width, height, 3, params) != 0) {
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    // For sliders within 0..1 the black point stays at or below 0.499 and the white point at or
    // above 0.501, so the range cannot become empty. Sliders at 0.2 and 0.8 give 0.0998 and
    // 0.9002. Both are written to params and stay there after the call.
    params->lummin = 0.499f * MP_paramValue(params, 0, 0);
    params->lummax = 0.499f * MP_paramValue(params, 1, 0) + 0.501f;
    State &st = startState(width, height, src, dst);
    fillTable(st, table, params->lummin, params->lummax, params, mp_colour::threadCount());
    st.tables[0] = st.tables[1] = st.tables[2] = table;
    mapMasked(st, params, 2);
    MP_reportOperatorProgress(1.0f);
    return 0;
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *table = static_cast<unsigned short *>(MP_getScratchBuffer(kTableBytes));
    if (!table || mp_colour::prepareGeometry(width, height, 1, params) != 0)
        return -1;
    State &st = startState(width, height, src, dst);
    fillTable(st, table, params->lummin, params->lummax, params, mp_colour::threadCount());
    st.tables[0] = st.tables[1] = st.tables[2] = table;
    // Layer row 0 implies geometry row 1, the row prepared above.
    mapMasked(st, params, 0);
    return 0;
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *tables = static_cast<unsigned short *>(MP_getScratchBuffer(3 * kTableBytes));
    if (!tables || mp_colour::prepareGeometry(width, height, 7, params) != 0)
        return -1;
    State &st = startState(width, height, src, dst);
    // Set after startState, which clears it, and before the first fillTable, whose workers read
    // it.
    st.rgbRule = true;
    for (int c = 0; c < 3; ++c) {
        // Rows come in pairs per channel: 0 and 1 for red, 2 and 3 for green, 4 and 5 for blue.
        // The three fills reuse the same State fields, so each must finish before the next starts.
        // Afterwards params holds the blue range.
        params->lummin = 0.499f * MP_paramValue(params, 2 * c, 0);
        params->lummax = 0.499f * MP_paramValue(params, 2 * c + 1, 0) + 0.501f;
        fillTable(st, tables + c * 65536, params->lummin, params->lummax, params, mp_colour::threadCount());
        st.tables[c] = tables + c * 65536;
    }
    mapMasked(st, params, 6);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bwpoint()
{
    // Row 0 at zero and row 1 at full give the range 0 to 1, for which the table changes nothing.
    static constexpr MP_NeutralCondition kBWPointOff[] = {MP_neutralZero(0), MP_neutralFull(1), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kBWPointOffRule{3, kBWPointOff};
    // Each geometryRow repeats the number its operator passes to prepareGeometry; change them
    // together.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelbwpoint", .place = 74, .run = MP_calcPixelbwpoint, .halo = MP_haloFixed(0),
         .openCL = MP_OpenCLBody::Unguarded},
        {.name = "MP_calcPixelmanualbwpoint", .place = 75, .run = MP_calcPixelmanualbwpoint, .halo = MP_haloFixed(0),
         .geometryRow = 3, .neutral = &kBWPointOffRule},
        {.name = "MP_calcPixelautomaticbwpoint", .place = 76, .run = MP_calcPixelautomaticbwpoint,
         .halo = MP_haloFixed(0), .geometryRow = 1},
        {.name = "MP_calcPixelManualRGBpoint", .place = 77, .run = MP_calcPixelManualRGBpoint, .halo = MP_haloFixed(0),
         .geometryRow = 7},
    };
    return kOperators;
}
