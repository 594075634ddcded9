#pragma once
// zlib streams from files inflated into at most a fixed number of bytes: a
// small stream can stand for gigabytes, and qUncompress would grow its
// buffer until it holds them all.
#include <QByteArray>

// The inflated bytes, or empty when the stream is damaged or would give
// more than limit bytes (then tooLarge, when not null, is set); the buffer
// never grows beyond limit.
QByteArray MP_inflateBounded(const QByteArray &stream, qsizetype limit, bool *tooLarge = nullptr);
