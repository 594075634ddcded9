#pragma once
// The reference scenes the looks are judged on, drawn by the project itself:
// a high-dynamic-range interior, a landscape with sky, a chart of skin-tone
// patches, a night scene, a low-contrast fog scene and a colour chart. Each
// is an RGB48 picture (sRGB-encoded, rows packed) of any requested size; the
// same size gives the same pixels on every run.
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace Looks {

struct SScene
{
    QString key;   // "interior", "landscape", "skin", "night", "fog", "chart"
    QString title; // shown on the contact sheet
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> pixels;
    // Patches that are grey in the scene (inner parts, clear of their edges).
    std::vector<QRect> neutralPatches;
    // A JPEG at its own size: its 8 x 8 grid lies on the pixel grid, so
    // the looks must not make it show.
    bool jpeg = false;
};

std::vector<SScene> ReferenceScenes(int width, int height);

// Scenes on which whole classes of photos once failed a look: "disc on
// black" (a grey disc on a nearly black, neutral ground, as a museum object
// or the moon), "dim figure" (a softly shaded figure fading into a dark
// ground, as a statue in a dark hall) and "white sign" (white paper with
// black lettering). They are judged as photos, at full size beside their
// preview, and stay off the contact sheet and the scenes' pair distances.
std::vector<SScene> GateScenes(int width, int height);

} // namespace Looks
