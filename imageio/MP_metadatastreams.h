#pragma once
// The bytes FreeImage's readers get for the formats whose metadata they
// parse themselves. Those readers trust what they find: an EXIF block in a
// JPEG's segment, a Photoshop file's resource or a WebP chunk, or a JPEG
// thumbnail they decode on the side, is read as it stands. Each stream is
// rebuilt here from the parts the program has walked: the parts those
// readers would read and the program does not use are left out, and an EXIF
// block goes in only when it passes MP_exifBlockSound, and without its
// thumbnail. The caller reads the file once and hands the library the
// rebuilt bytes, so that no other bytes than the checked ones are ever
// decoded.
#include <QByteArray>

// What FreeImage's reader of format `fif` may read of `file`, or an empty
// array when the reader must not run (a format whose metadata path is not
// checked, or a structure that does not walk). Formats whose readers parse
// no metadata the program has to check come back unchanged; so do TIFF
// (read through MP_loadTiff) and camera RAW files (their preview is checked by the loader).
// `dropped` (when not null) receives how many parts were left out (for a
// JPEG: see MP_jpegStreamForLibrary). An EXIF block goes on without its
// thumbnail (MP_exifBlockForLibrary).
QByteArray MP_streamForLibrary(int fif, const QByteArray &file, int *dropped = nullptr);

// Whether FreeImage's reader of format `fif` may run at all: a reader that
// reads no EXIF, or one whose stream MP_streamForLibrary rebuilds or checks
// (a JPEG XR file only when its first directory holds the picture's own
// tags, XMP and ICC alone: its reader parses every other tag unchecked).
bool MP_libraryReaderAllowed(int fif);

// Whether the reader of `fif` parses metadata out of the file's bytes, so
// that the file has to be read into memory and go through
// MP_streamForLibrary (camera RAW files included: their preview).
bool MP_libraryReaderNeedsStream(int fif);

// The JPEG stream as libjpeg walks it, through the data of every scan to
// the end of the picture: bytes between segments that libjpeg skips
// (anything but 0xFF, fill bytes, 0xFF 0x00) are left out; before the first
// scan an APP1 segment is kept only as a sound EXIF block ("Exif\0\0"
// header), without its thumbnail (MP_exifBlockForLibrary), or as an XMP
// packet, and a JFIF extension segment (APP0 "JFXX": a thumbnail the
// library would decode) is left out; after the first scan only the markers the pixels need (tables,
// restart interval and markers, line count, scan headers, the end); the
// stream ends where libjpeg would stop at a marker it does not know or a
// second frame header. `where` names the way in for the dropped-block line;
// `dropped` (when not null) is raised by the number of EXIF blocks that
// failed the check, of JFIF extension segments and of application and
// comment segments after the first scan. Empty when the bytes do not start a JPEG.
QByteArray MP_jpegStreamForLibrary(const QByteArray &jpeg, const char *where, int *dropped = nullptr);

// A JPEG file's bytes as the library may read them (MP_jpegStreamForLibrary
// for a JPEG file); dropped (when not null) receives how many parts went.
// The bytes come back unchanged when the walk keeps them all; empty when
// they do not start a JPEG.
QByteArray MP_jpegWithoutUnsoundExif(const QByteArray &jpeg, int *dropped = nullptr);

// An embedded picture the library decodes by its contents from the bytes
// as they stand (a RAW file's preview): true when it is of a format whose
// reader may run and the walk of its stream would leave nothing out nor
// change anything (a JPEG: no segment after its first scan, no EXIF block
// that fails the check or carries a thumbnail, no JFIF extension thumbnail,
// no marker the walk stops at before the end of the picture). False for no
// bytes at all.
bool MP_embeddedPictureSound(const QByteArray &picture, const char *where);
