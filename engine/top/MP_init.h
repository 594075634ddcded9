#pragma once
// Engine start and end: start values of every setting, the process-wide
// lookup tables operators read (built here, declared in shared/MP_tables.h),
// and release of the engine's buffers.

// texturePath: folder of the system textures (8-bit text). Returns the
// result of the start-up preview it renders last (0 on success).
int MP_UI_InitEngine(const char *texturePath, int idealThreadCount, int screenWidth, int screenHeight);
void MP_UI_ExitEngine();

const char *MP_getTexturePath();
