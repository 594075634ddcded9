#pragma once
// Engine functions of the video edition's per-frame work: 8-bit frames into
// RGB48, combining stored frames by a statistic, a split view of two images,
// and the two sorts the median statistics use. Invalid arguments return at
// once without touching the output.

// RGB24 frame (rows packed, 3 bytes a pixel) into RGB48 (each value x 257),
// mirrored left to right with flipX and upside down with flipY.
void MP_convertRGB24ToRGB48(int width, int height, unsigned short *destination, const unsigned char *source,
                            int flipX, int flipY);

// Combines the frames of the ring (slots may be null; the newest is
// `current`, older ones at current - 1, - 2 ... modulo ringSize; at most 1000
// are used) channel by channel into destination. Modes 1 to 11: mean, minimum,
// maximum, weighted by deviation, weighted by closeness, deviation, deviation
// heat map, median, mid-range, weighted by recency, kurtosis. Other modes
// write nothing.
void MP_calcVideoFrameStack(unsigned short **ring, unsigned short *destination, int width, int height, int current,
                            int ringSize, int mode);

// Mode 1: the left half of destination shows source, with a light divider;
// mode 2: the centre half of source left of the centre half of destination.
void MP_renderVideoSplitView(const unsigned short *source, unsigned short *destination, int width, int height,
                             int mode);

// Ascending in place: values[first..last] (both included) and
// values[first..end - 1].
void MP_sortUInt16(unsigned short *values, int first, int last);
void MP_insertionSortUInt16(unsigned short *values, int first, int end);

// Upper bound of frames MP_calcVideoFrameStack combines.
constexpr int MP_VIDEO_MAX_STACK = 1000;
