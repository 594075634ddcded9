/* ------------------------------------------------------------------------ */
/* Geometry operators.                                                      */
/* ------------------------------------------------------------------------ */

#ifndef CL_DISABLE_PixelRotate
/* Geometry: rotation with twist and zoom about a centre. The device computes
 * sine and cosine where the processor reads its sine table, so the two differ
 * by the table's angle steps. Rows: 0 angle, 1 twist, 2 zoom, 3 centre,
 * 4 layer, 5 geometry. */
__kernel void MP_calcPixelRotate(const uint sizex, const uint sizey, __global const ushort *source,
                                 __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float W = (float)sizex;
    const float H = (float)sizey;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 5, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float scale = clamp(params->previewscalingfactor, 0.01f, 1.0f);
        const float twist = (0.5f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f)) * 0.01f / scale;
        const float zoom = MP_paramClamp(params->p[2][0], 0.0f, 1.0f) + 1.0f;
        const float cx = W * MP_paramClamp(params->p[3][0], 0.0f, 1.0f);
        const float cy = H * MP_paramClamp(params->p[3][1], 0.0f, 1.0f);
        const float dx = (float)x - cx;
        const float dy = (float)y - cy;
        const float len = sqrt(dx * dx + dy * dy) * 0.9995f / zoom;
        const float angle = (1.0f - MP_paramClamp(params->p[0][0], 0.0f, 1.0f) - 0.75f) * 6.2831855f
                            + atan2(dy, dx) + len * twist;
        const float sx = cx - sin(angle) * len;
        const float sy = cy + cos(angle) * len;
        if (sx >= 0.0f && sx < W && sy >= 0.0f && sy < H)
            colore = MP_tex2D16intBilinear(sx, sy, sizex, sizey, source);
        else
            colore = (float4)(0.0f);
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 4, dest, params);
}
#endif
