#pragma once
// The IPTC-NAA block a saved file carries. FreeImage's IPTC model holds
// record 2 only (the character set a writer declares in record 1 never
// reaches it) and joins repeated datasets such as keywords into one value,
// so the source's own block is read from its file with bounds and written
// as it is, with the program's own datasets in it and, where text that is
// not plain ASCII comes without a declaration, the UTF-8 declaration when
// the bytes are UTF-8.
#include "imageio/MP_containers.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct FIBITMAP;
class QIODevice;

// The record 1 declaration of UTF-8 ("ESC % G").
extern const QByteArray kIptcUtf8Declaration;

// The source file's IPTC block (a JPEG's Photoshop segments, the resource
// joined where it goes on over several; a TIFF's IPTC-NAA entry; a
// Photoshop file's image resource 1028); empty when there is none or it
// does not fit the file. format is FreeImage's.
QByteArray ReadSourceIptcBlock(const QString &path, int format);
// The same of a JPEG file's bytes (from the device's current position).
QByteArray JpegIptcBlock(QIODevice &device);
// The block goes with the bitmap's metadata (every clone takes it along)
// when it is made of whole datasets; an empty one removes what was there.
void KeepSourceIptcBlock(FIBITMAP *bitmap, const QByteArray &block);
QByteArray SourceIptcBlock(FIBITMAP *bitmap);

// The block a file written from the bitmap carries: the source's kept block
// with the program's datasets (the bitmap's IPTC tags "OriginatingProgram"
// and "ProgramVersion") put in place of those of the same number, or, with
// no kept block, the bitmap's IPTC tags as FreeImage encodes them; in both
// cases with the UTF-8 declaration added where text that is not plain ASCII
// has none and all of it is UTF-8. Empty without IPTC.
QByteArray IptcBlockForWriting(FIBITMAP *bitmap);

// The JPEG's bytes with the block in Photoshop segments in front of its
// first segment that is no application segment or comment, replacing the
// Photoshop segments it had. A block beyond one segment's room goes on
// over as many segments as it needs (the resource continued in the next
// segment's payload, as Photoshop writes it). Empty for bytes that are no
// JPEG.
QByteArray JpegWithIptcBlock(const QByteArray &jpeg, const QByteArray &block);
// The same for a written file, rewritten in place. False when it could not
// be read, is no JPEG or could not be written.
bool WriteJpegIptc(const QString &path, const QByteArray &block);
