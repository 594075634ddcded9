#pragma once
// Small pieces the artistic operators share: a colour's store, the family
// state cleared for a picture, and the start of the tops whose kernel walk
// wraps its columns in a panorama (black and white, wax paint and foil).
#include "engine/base/MP_params.h"
#include "engine/artistic/MP_artisticframe.h"

#include <cstdlib>

namespace mp_artistic {

// A colour in 0..1 stored as one RGB48 pixel (store16 on each channel).
inline void storeRGB(unsigned short *out, const MP_float3 &c)
{
    out[0] = store16(c.x);
    out[1] = store16(c.y);
    out[2] = store16(c.z);
}

// The family state cleared and pointed at a width x height picture and its
// parameter block.
inline ArtState &freshState(int width, int height, const MP_Params *params)
{
    ArtState &st = familyState();
    st = ArtState{};
    st.width = width;
    st.height = height;
    st.params = params;
    return st;
}

// The column table of the wrapped walk (wrappedColumns: shared read-only by
// all bands, freed by the caller) in *columns and st.columns, then the
// family state's start (begin with `comboRow` and `geometryRow`). 0; -1
// without the table; else begin's result, the table freed.
inline int beginWrapped(ArtState &st, int width, int height, const unsigned short *src, unsigned short *dst,
                        MP_Params *params, int comboRow, int geometryRow, int **columns)
{
    if (!wrappedColumns(width, columns))
        return -1;
    if (const int rc = begin(st, width, height, src, dst, params, comboRow, geometryRow)) {
        std::free(*columns);
        *columns = nullptr;
        return rc;
    }
    st.columns = *columns;
    return 0;
}

} // namespace mp_artistic
