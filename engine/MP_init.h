#pragma once
// Engine start and end: start values of every setting, the process-wide
// lookup tables operators read, and release of the engine's buffers.

// texturePath: folder of the system textures (8-bit text). Returns the
// result of the start-up preview it renders last (0 on success).
int MP_UI_InitEngine(const char *texturePath, int idealThreadCount, int screenWidth, int screenHeight);
void MP_UI_ExitEngine();

const char *MP_getTexturePath();

// Tables of 65536 floats indexed by a 16-bit value j:
// exp(-j / 65535), sqrt(j / 65535), its square root, and log2(j / 65535 + 1)
// with entry 0 replaced by 0.001.
const float *MP_getExpTable();
const float *MP_getSqrtTable();
const float *MP_getSqrt4Table();
const float *MP_getLog2Table();
// 131072 entries for the values -65536..65535: entry v + 65536 is v clamped
// to -32767..32767.
const short *MP_getClampTable();
