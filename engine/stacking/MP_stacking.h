#pragma once
// Averaging a sequence of frames into one master frame: every frame's RGB48
// values are added into 32-bit sums (30000 frames of 65535 stay below 2^32),
// and the mean is formed once at the end. Both run in row bands on the job
// runner. Results: 0 done; -2 missing buffer; -7 width or height below 1.
#include <cstdint>

int MP_accumulateRGB48(const std::uint16_t *frame, std::uint32_t *sums, int width, int height);

// sums / count truncated into mean16 (RGB48) and sums / 65535 / count into
// meanFloat (three floats per pixel, 0..1). count below 1 gives -2.
int MP_meanFromSums(const std::uint32_t *sums, int count, int width, int height, std::uint16_t *mean16,
                    float *meanFloat);
