#include "engine/top/MP_init.h"

#include "engine/artistic/MP_artistic.h"

#include "engine/shared/MP_buffers.h"
#include "engine/display/MP_charts.h"
#include "engine/colour/MP_analoggrain.h"
#include "engine/denoise/MP_kernelsharpen.h"
#include "engine/display/MP_view.h"
#include "engine/hdr/MP_align.h"
#include "engine/composites/MP_stencil.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/shared/MP_tables.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
char g_texturePath[4096] = {};
} // namespace

const char *MP_getTexturePath() { return g_texturePath; }

int MP_UI_InitEngine(const char *texturePath, int idealThreadCount, int screenWidth, int screenHeight)
{
    std::snprintf(g_texturePath, sizeof g_texturePath, "%s", texturePath ? texturePath : "");
    // Thread count, screen size and every start value; the stopwatch starts here.
    const bool verboseBefore = MP_UI_GetVerbose() != 0;
    MP_resetSettings(idealThreadCount, screenWidth, screenHeight);
    MP_startTimer();
    if (verboseBefore)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_UI_GetAlignMTBSize());
    MP_UI_SetVerbose(1);
    std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", MP_UI_GetVideoResolutionModulo());
    std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", MP_UI_GetProgressBarUpdateDelayTime());

    MP_initKernelSharpenConstants();
    MP_UI_SetStencilQuality(1);
    MP_UI_SetAlignQuality(1);
    MP_UI_SetVideoExportMode(0);
    MP_freeGeometryTables();
    MP_UI_InitTextureSlots();
    // The texture loader's list has no grain stamps: the analog grain
    // operators use the program's own.
    MP_installGrainStamps();

    MP_buildEngineTables();
    MP_buildNormalizedColorTable();
    MP_UI_CalcZoomTable(1);
    MP_buildColorWheelPicture();
    // The colour module's HSV table is built by its first user, not here.
    // The position picker's background: the Mandelbrot set at its defaults.
    MP_Params block;
    MP_mandelbrotPickerParams(&block);
    unsigned short *picture = MP_getPreviewPicture();
    return MP_calcPixelMandelbrot(MP_PREVIEW_PICTURE_SIZE, MP_PREVIEW_PICTURE_SIZE, picture, picture, 6, 6, &block);
}

void MP_UI_ExitEngine()
{
    MP_ClearBuffer(); // keeps the scratch buffer while a video export runs
    MP_UI_FreeTextureSlots();
    MP_freeGeometryTables();
    MP_freeBrushOverlay();
    MP_UI_FreeSharedBuffers();
}
