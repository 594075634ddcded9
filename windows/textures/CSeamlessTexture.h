#pragma once
// A picture turned into a user texture that tiles without seams: scaled to
// 1024 x 1024, optionally evened out in brightness, its opposite edges made
// to meet by one of three edge-matching methods, stored as the slot's user
// texture file and loaded into the slot.
#include <QString>

#include <cstdint>

namespace SeamlessTexture {

constexpr int kSide = 1024;

enum EMethod : int { eNone = 0, eSymmetry = 1, eRadial = 2, eStencilCopy = 3 };

// The answers of the three questions.
struct SChoice
{
    int method = eNone;
    float radius = 0.05f; // structure size, a fraction of the texture (StencilCopy only)
    bool brightness = false;
};

// 14-bit blend weight of position k (0..1023) of the mirror blend.
int SymmetryWeight(int k);
// dst = src shifted by half a side along the rows (y) and/or the columns (x);
// each shift is its own inverse. src and dst are 1024 x 1024 RGB48, distinct.
void Shift(const std::uint16_t *src, std::uint16_t *dst, bool rows, bool columns);

// Edge matching on a (the texture, result in a), b a work buffer of the same size.
void MatchSymmetry(std::uint16_t *a, std::uint16_t *b);
void MatchRadial(std::uint16_t *a, std::uint16_t *b);
// The seam list of StencilCopy for structure radius r: destination x, y and
// radius (fractions), at most 200 entries; returns the number of entries.
int BuildStencilList(float r, float *x, float *y, float *radius);
void MatchStencilCopy(std::uint16_t *a, std::uint16_t *b, float r);
// Five soft-contrast passes over a with the engine's panorama mode on (set
// back afterwards).
void MatchBrightness(std::uint16_t *a);

// Steps after the questions: 0 made, stored and loaded; -1 picture unreadable;
// -2 work buffers missing; -8 empty path; -10 not a user slot; -12 (UserTextures::kWriteFailed) the file could
// not be written, the former file and the slot stay as they were.
int MakeSeamlessTexture(const QString &userFolder, const QString &path, int slot, const SChoice &choice);

} // namespace SeamlessTexture
