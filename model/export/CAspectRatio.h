#pragma once
// The aspect ratio chosen for a crop: one of 72 presets and the two ratio
// values A:B it stands for (or values the user typed), plus the image's own
// aspect. The names under which the crop window lists the presets belong to
// the crop window; the ratio values live here so that the record can be
// filled and checked without any window.

class CAspectRatio
{
public:
    enum ERatios : int
    {
        eRATIO_FREE = 0,   // no constraint
        eRATIO_IMAGE = 1,  // the image's own aspect
        eRATIO_CUSTOM = 2, // free values A:B
        // 3 .. 71: fixed presets (photo, film, paper, card and screen formats)
        eRATIO_COUNT = 72
    };

    // Smallest and largest ratio value; typed or computed values are kept inside.
    static constexpr float kMinValue = 1.0f;
    static constexpr float kMaxValue = 999.99f;

    // A = a and B = b, each clamped to 1..999.99 (a NaN becomes 1), and the preset.
    void Set(float a, float b, ERatios preset);
    // A and B of the preset; 0 gives 1:1 (unused, no constraint), 1 the image
    // factors. A value outside 0..71 leaves A = B = -1 and the preset as it
    // was, so that the crop aspect becomes unconstrained.
    void SetPreset(int preset);
    // Only the ratio values, clamped as in Set; the preset stays.
    void SetValues(float a, float b);

    // The table values of a fixed preset (2..71); false for any other value.
    static bool PresetValues(int preset, float *a, float *b);
    static bool IsValidPreset(int preset) { return preset >= 0 && preset < eRATIO_COUNT; }
    static float ClampValue(float v);

    ERatios m_eRatio = eRATIO_FREE;
    float m_fImageX = 1.0f; // (w / h, 1) for landscape or square images ...
    float m_fImageY = 1.0f; // ... (1, h / w) for portrait ones
    float m_fCustomA = 1.0f;
    float m_fCustomB = 1.0f;
};
