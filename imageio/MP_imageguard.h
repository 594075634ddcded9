#pragma once
// Guards around FreeImage's readers for files from outside, and the TIFF
// IPTC block FreeImage can neither write nor read soundly:
// - an EXR header is checked against the file's size before the decoder
//   sees it (a cut or mutated header otherwise keeps OpenEXR busy for
//   minutes);
// - a JPEG, PNG, TIFF, BMP, TGA or binary PNM file that ends before its
//   picture data does is recognised, so that the caller can warn instead of
//   showing a picture whose missing part FreeImage filled in silently; a
//   PNG, which FreeImage refuses whole then, is decoded as far as it goes;
// - FreeImage's TIFF writer stores only a quarter of the IPTC block (it
//   passes the block's length in 32-bit words where libtiff counts bytes),
//   and its reader copies four times the bytes libtiff read, past the end
//   of libtiff's buffer. TIFF files are therefore loaded with the IPTC entry
//   hidden from FreeImage, and the block is read and written here; so is
//   the ICC profile, which FreeImage reads from freed memory in a file with
//   an EXIF directory.
#include <QByteArray>
#include <QString>

struct FIBITMAP;

// Header check of an OpenEXR file: magic and version, every attribute within
// the file, a data window of positive size, a known compression, a channel
// list, and a chunk offset table that lies within the file and points into
// it. True when the header is sound (the decoder may then read it).
bool MP_exrHeaderSound(const QString &path);
bool MP_exrHeaderSound(const QByteArray &file);

// FreeImage format numbers the completeness check knows (FIF_JPEG, FIF_PNG,
// FIF_TIFF, FIF_BMP, FIF_TARGA and the six PNM formats, which are told apart
// by the file's own magic: only the binary P4, P5 and P6 are checked). True
// when the file certainly ends before the picture data its header
// announces: a JPEG without an end marker after its first scan, a PNG whose
// chunks stop before IEND while its image data are still open, a TIFF whose
// first directory or one of whose strips or tiles lies past the end, an
// uncompressed BMP, TGA or binary PNM shorter than its pixel rows. False
// when it is complete, for compressed variants whose size cannot be told in
// advance, and for every other format.
bool MP_imageFileIncomplete(int fif, const QString &path);

// MP_imageFileIncomplete, and for a file it flags, nothing of the file's
// own shown where its rows are lost: in the bitmap decoded from a TIFF
// every row from the first strip or tile the file does not hold whole
// (offset plus byte count past its end) is set to black, rather than to
// what the decoder filled in (copies of earlier rows). The other formats'
// decoders leave no copies of their rows there. The bitmap may be null.
bool MP_blackenLostRows(int fif, const QString &path, FIBITMAP *bitmap);

// The rows a PNG file holds before it ends, as FreeImage would not give
// them: a 24-bit bitmap (RGB16 for a 16-bit file; palette and grey expanded,
// alpha dropped, the ICC profile kept) whose rows past the end are
// mid-grey. Null when not even the header and the first rows' set-up can be
// read, or without memory. The caller owns the bitmap.
FIBITMAP *MP_loadIncompletePng(const QString &path);

// The IPTC-NAA block (tag 33723) of the first directory of a TIFF file, read
// within the file's bounds; empty when there is none or it does not fit.
QByteArray MP_readTiffIptcBlock(const QString &path);

// FreeImage_Load for a TIFF file (any flags, FIF_LOAD_NOPIXELS included)
// with its IPTC entries and its ICC profile hidden from FreeImage (which
// reads the profile after libtiff freed it when the file has an EXIF
// directory), and its Photoshop resources (whose JPEG thumbnail FreeImage
// would decode); the IPTC tags are then set from the block read with bounds
// (from those resources too) and the profile from the file's bytes. The caller owns the bitmap; null on
// failure.
FIBITMAP *MP_loadTiff(const QString &path, int flags);

// The IPTC-NAA block (resource 0x0404) among Photoshop image resources
// ("8BIM" blocks, as a JPEG's Photoshop segment and a Photoshop file hold
// them), read within the bytes' bounds; empty when there is none.
QByteArray MP_iptcFromPhotoshopResources(const QByteArray &resources);

// The bitmap's IPTC tags (FIMD_IPTC) as an IPTC-NAA block, encoded the way
// FreeImage encodes them for a JPEG; empty without tags.
QByteArray MP_iptcBlockFromBitmap(FIBITMAP *bitmap);
// Replaces the bitmap's IPTC tags by those of the block (decoded by
// FreeImage's bounded IPTC reader). False when the block holds none.
bool MP_setIptcFromBlock(FIBITMAP *bitmap, const QByteArray &block);
