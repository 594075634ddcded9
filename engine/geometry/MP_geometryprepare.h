#pragma once
// Steps the geometry operators' prepare functions share: the centre of a
// position row and the inverse of a zoom row.
#include "engine/frames/MP_geometryframe.h"

namespace mp_geometry {

// The centre of a position row, in pixels.
inline void setCentre(GeoState &st, int row)
{
    st.cx = float(st.width) * pos(st.params, row, 0);
    st.cy = float(st.height) * pos(st.params, row, 1);
}

// 1 / (zoom + 1) of a zoom row.
inline float inverseZoom(const GeoState &st, int row) { return 1.0f / (pos(st.params, row) + 1.0f); }

} // namespace mp_geometry
