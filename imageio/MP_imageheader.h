#pragma once
// Picture sizes read from a file's own header, without FreeImage, so that the
// size guard can refuse a picture before any decoder runs:
// - formats whose FreeImage reader cannot read a header alone and decodes
//   the whole picture first (JPEG 2000 codestream and JP2, GIF, SGI,
//   IFF/LBM, PICT, KOALA, DDS, MNG, XBM, WBMP): a few hundred bytes
//   declaring 20000 x 20000 pixels would otherwise cost seconds and
//   gigabytes before the refusal;
// - Radiance RGBE (.hdr): FreeImage's header reader takes any number on the
//   resolution line and crashes on huge or negative sides, so the header is
//   checked here before FreeImage sees the file at all;
// - files FreeImage's readers loop on forever or decode past their buffers,
//   checked here as far as that takes: XBM (the whole bits array: a short
//   or garbled one never ends), IFF (every chunk up to the pixels within the
//   file), PICT (the rows of the first pixel opcode) and PSD (its sections
//   and resources, and every run-length row of the picture).
// A header that cannot be read, or that FreeImage's reader would read
// otherwise than here, is refused.
#include <QString>

struct SDeclaredImage {
    quint64 width = 0;
    quint64 height = 0;
    // Bits a pixel holds while the picture is decoded: the decoded bitmap's
    // depth, or the decoder's own where that is larger (JPEG 2000 holds 32
    // bits for every sample).
    unsigned bitsPerPixel = 0;
};

// True for the formats read here (FreeImage format numbers).
bool MP_declaredImageKnown(int fif);

// The size the file declares. False for another format, a file that does
// not open, and a header that is unsound or not one FreeImage's reader of
// that format accepts (for XBM also a bits array FreeImage cannot read to
// its end).
bool MP_readDeclaredImage(int fif, const QString &path, SDeclaredImage *out);
