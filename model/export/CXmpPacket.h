#pragma once
// XMP packets larger than one JPEG segment. A JPEG carries such a packet in
// the extended form: a standard packet that fits its segment and names the
// rest by its GUID (xmpNote:HasExtendedXMP, the MD5 of the rest in upper-case
// hex), and the rest, a packet of its own, cut into "extension" APP1
// segments that each carry the GUID, the full length and their offset. The
// library's JPEG reader knows only the standard packet and its writer cuts a
// larger one in two invalid halves: the program reads and writes both parts
// itself.
#include <QByteArray>
#include <QString>

struct FIBITMAP;

// The room a standard packet has in its segment (65533 bytes less the
// "http://ns.adobe.com/xap/1.0/\0" header).
constexpr int kXmpStandardRoom = 65533 - 29;
// The room each extension segment has for its piece of the rest.
constexpr int kXmpExtensionRoom = 65533 - 35 - 32 - 4 - 4;

// A JPEG's XMP packet, joined: the standard packet with the extension's
// properties put back into it (and its HasExtendedXMP gone) when the
// extension segments of its GUID are all there; the standard packet alone
// when they are not; empty without XMP.
QByteArray JpegXmpPacket(const QByteArray &jpeg);

// The standard packet and the rest of a packet too large for one segment:
// the largest properties go to the rest until the standard packet fits.
// False when the packet cannot be split (no RDF structure the split reads).
bool SplitXmpPacket(const QByteArray &packet, QByteArray *standard, QByteArray *extended, QByteArray *guid);

// The APP1 segments that carry the packet: one standard segment, or, for a
// packet beyond its room, the standard one and the extension segments.
// Empty when the packet is empty or cannot be split.
QByteArray XmpSegments(const QByteArray &packet);

// The JPEG's bytes with the packet's segments in place of its XMP segments
// (standard and extension), right behind its leading JFIF/EXIF segments;
// empty for bytes that are no JPEG or a packet that cannot be written.
QByteArray JpegWithXmpPacket(const QByteArray &jpeg, const QByteArray &packet);

// The same for a written file, rewritten in place. False when it could not
// be read, is no JPEG, the packet cannot be written or the file could not
// be written.
bool WriteJpegXmp(const QString &path, const QByteArray &packet);

// The bitmap's XMP packet (its "XMLPacket" tag), without a closing zero.
QByteArray BitmapXmpPacket(FIBITMAP *bitmap);
// Sets (or, with an empty packet, removes) the bitmap's packet.
void SetBitmapXmpPacket(FIBITMAP *bitmap, const QByteArray &packet);
// Whether the bitmap's packet is too large for the library's JPEG writer.
bool XmpPacketBeyondSegment(FIBITMAP *bitmap);

// A JPEG source's packet joined with its extension, read from the file
// itself (the library's reader keeps the standard packet only).
void TakeJpegExtendedXmp(const QString &path, FIBITMAP *bitmap);
