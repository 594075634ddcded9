#pragma once
// The runs of the system texture set: which files fill which slots, at which
// size, data format code and depth. Plain data without Qt, so that the
// build's texture generator draws exactly the files the loader reads.
namespace TextureFiles {

struct STextureRun
{
    const char *group;
    int firstSlot;
    const char *prefix; // the whole base name when count is 0
    int count;          // 0: one file named prefix + ".dat"
    int digits;
    int width;
    int height;
    int format;
    bool eightBit;
};

// Loading order within each group, as the operators' slots expect them.
inline constexpr STextureRun kTextureRuns[] = {
    {"2d", 2, "2d_structure", 0, 0, 993, 993, 0, false},
    {"2d", 3, "2d_cubes", 0, 0, 512, 512, 0, false},
    {"2d", 4, "2d_Fabric", 7, 2, 512, 512, 0, true},
    {"2d", 11, "2d_crack", 7, 2, 512, 512, 0, true},
    {"2d", 18, "2d_paper", 7, 2, 512, 512, 0, true},
    {"2d", 25, "2d_metal", 7, 2, 512, 512, 0, true},
    {"2d", 33, "2d_puzzle1", 0, 0, 1024, 768, 0, true},
    {"2d", 34, "2d_puzzle2", 0, 0, 768, 1024, 0, true},
    {"2d", 35, "2d_puzzle3", 0, 0, 512, 512, 0, true},
    {"2d", 36, "2d_puzzle4", 0, 0, 1024, 1024, 0, true},
    {"2d", 37, "2d_puzzle5", 0, 0, 1024, 768, 0, true},
    {"2d", 38, "2d_puzzle6", 0, 0, 768, 1024, 0, true},
    {"2d", 39, "2d_puzzle7", 0, 0, 512, 512, 0, true},
    {"2d", 40, "2d_bubble", 6, 1, 128, 128, 0, false},
    {"2d", 46, "2d_linen", 7, 2, 512, 512, 0, true},
    {"2d", 400, "2d_wave", 4, 2, 1024, 1024, 0, true},
    {"2d", 440, "2d_pbrush", 32, 2, 64, 64, 0, false},
    {"2d", 510, "2d_chalk", 4, 2, 512, 512, 1, true},
    {"2d", 540, "2d_theme", 4, 2, 384, 384, 1, false},
    {"2d", 770, "2d_Aquarell", 16, 2, 128, 128, 0, false},
    {"2d", 950, "2d_harmonic", 30, 2, 50, 50, 1, false},
    {"cd0", 360, "cd0_flag", 32, 2, 1024, 768, 1, true},
    {"cd0", 420, "cd0_motiv_", 10, 2, 1024, 768, 1, true},
    {"cd2", 480, "cd2_hwmotiv", 18, 2, 1024, 1024, 1, true},
    {"an", 18, "an_paper", 7, 2, 512, 512, 0, true},
    {"an", 680, "an_lierr", 10, 2, 1024, 1024, 1, true},
    {"an", 200, "an_stone", 28, 2, 512, 512, 0, true},
    {"an", 61, "an_Staub", 7, 2, 512, 512, 0, false},
    {"an", 68, "an_Bokeh", 32, 2, 64, 64, 0, false},
    {"an", 110, "an_light", 30, 2, 512, 512, 1, false},
    {"an", 140, "an_tone", 32, 2, 128, 128, 1, false},
    {"an", 240, "an_vignette", 21, 2, 320, 320, 1, true},
    {"an", 280, "an_double", 12, 2, 768, 768, 2, true},
    {"an", 300, "an_frame", 30, 2, 1024, 1024, 1, true},
    {"an", 340, "an_obscura", 6, 2, 1024, 1024, 3, true},
    {"nat", 32, "nat_snow", 0, 0, 576, 640, 1, false},
    {"nat", 1, "nat_moon", 0, 0, 1000, 1000, 0, true},
    {"nat", 520, "nat_fog", 8, 2, 512, 512, 1, true},
    {"li", 600, "li_glow", 24, 2, 1000, 1000, 1, true},
    {"li", 630, "li_border", 24, 2, 1000, 1000, 1, true},
    {"li", 660, "li_bokeh", 18, 2, 64, 64, 0, false},
    {"li", 680, "li_lierr", 10, 2, 1024, 1024, 1, true},
    {"li", 720, "li_firework", 18, 2, 512, 512, 1, true},
    {"li", 740, "li_spot", 24, 2, 600, 600, 1, true},
    {"li", 790, "li_window", 10, 2, 1000, 1000, 1, true},
    {"li", 930, "li_laser", 12, 2, 1000, 1000, 1, true},
};

} // namespace TextureFiles
