#pragma once
// Data-buffer files: one raw array of a project stored under one base name,
// split into part files "base", "base1", "base2", ... that hold consecutive
// byte ranges. Each part holds the raw bytes, or, when the engine's
// project-data compression flag is on at writing time, qCompress of them
// (4-byte big-endian length, then a zlib stream). The files carry no header
// of their own: the reader learns the size from its caller and applies the
// compression flag that holds at reading time.
//
// Results: 0 success, 1 failure. A failed write leaves no half-written part
// under the final name (each part goes through a temporary file and a
// rename); a failed read may have filled part of the buffer but never writes
// past its end.

#include <QString>
#include <QtGlobal>

// A part never holds more than this many bytes.
constexpr qint64 kDataBufferMaxPart = 0x6FFFFFFF;

// File name of part i: the base name itself for 0, else base name + i.
QString DataPartFileName(const QString &baseName, int part);
// Size of every part but the last: parallel -> ceil(size / threads) (at
// least 1, threads clamped to 1..64), one at a time -> kDataBufferMaxPart;
// both capped at kDataBufferMaxPart.
qint64 DataPartSize(qint64 size, bool parallel, int threads);

// The options window's "use all processor cores" box: parts are written in
// parallel, one per engine thread (on by default; read at every write).
void SetDataBufferParallel(bool on);
bool DataBufferParallel();

// Writes bytes offset .. offset + size of data into one file.
int WriteDataPart(const char *data, qint64 offset, qint64 size, const QString &fileName);
// Writes the whole array as part files. An empty array: 1 one at a time,
// 0 (nothing written) in parallel mode.
int WriteDataBuffer(const char *data, qint64 size, const QString &baseName);
// Reads the parts of the base name until size bytes have arrived. Fails
// (1) for a missing or unreadable part, a part holding more bytes than the
// buffer has left, an empty part, a part that does not decompress or whose
// stated length is wrong, and a size < 0 or no buffer. Leftover parts of an
// earlier longer split are not read.
int ReadDataBuffer(void *buffer, qint64 size, const QString &baseName);
// The most bytes ReadDataBuffer could get from the parts of the base name,
// learnt from their sizes and headers alone (a compressed part gives at most
// what its stated length and zlib's largest inflation allow); stops counting
// once `needed` is reached. Lets a caller refuse a size no part set can fill
// before it makes a buffer for it.
qint64 DataBufferAvailableBytes(const QString &baseName, qint64 needed);

// Writes / reads a list of blocks (widths[i] x heights[i] x elementSizes[i]
// bytes under names[i]), one job per block with a data pointer, run in
// parallel (at most 64 at once, one at a time when the engine's
// parallel-jobs flag is off) and joined before returning. Result: 0, -2
// without any work when an array is missing (or count < 0), else the error
// code of a failed block (1; also for a negative or overflowing block size).
// Print "MT_SaveDataBuffer" / "MT_LoadDataBuffer", " - Error:", the result,
// " - Time: ", the milliseconds and " ms" on standard output. The shape
// matches SProjectDataBlockList::SetDataBufferFunctions.
int MT_SaveDataBuffer(int count, QString *names, char **data, int *widths, int *heights, int *elementSizes);
int MT_LoadDataBuffer(int count, QString *names, char **data, int *widths, int *heights, int *elementSizes);
