#pragma once
// Metadata every saved result receives from its metadata source: the
// source's own metadata models and ICC profile, a print resolution and two
// IPTC tags naming the program and its version.
struct FIBITMAP;
class CExposureSeries;
class QByteArray;
class QString;

// The print resolution of a series' master exposure in dots per inch (the
// larger axis as read from its file); 0 without series or master.
int MasterResolutionDpi(const CExposureSeries *series);

// Clone of the source's metadata and ICC profile, 300 dpi, then the master's
// resolution when masterDpi > 0, then the program tags; the statements of
// the picture's size and orientation then say the bitmap's
// (StateWrittenPicture). Nothing unless both bitmaps exist.
void ApplySaveMetadata(FIBITMAP *source, FIBITMAP *bitmap, int masterDpi);
void CloneICCProfile(FIBITMAP *source, FIBITMAP *bitmap);
// dots per metre = dpi / 0.0254 in single precision, truncated, on both axes.
void SetImageDPI(FIBITMAP *bitmap, int dpi);
void SetProgramTags(FIBITMAP *bitmap);
// One ASCII tag (length and count include the terminating zero).
void SetTextTag(int model, FIBITMAP *bitmap, const char *key, const QString &value);
// The two tag values of the current edition, translated in context "Program".
QString OriginatingProgramTag();
// The program's name, edition and version ("Verdane 1 V1.12.03607"),
// written as EXIF "Software".
QString ProgramVersionTag();
// The IPTC "ProgramVersion": the version number without its "V", at most
// the ten bytes IPTC allows ("1.12.03607").
constexpr int kIptcProgramVersionBytes = 10;
QString IptcProgramVersionTag();

// FreeImage's TIFF writer leaves out the camera's EXIF; this adds it to a
// written little-endian TIFF, from the bitmap's raw EXIF block where it has
// one (its models otherwise): Make, Model, Orientation, DateTime, Artist,
// Copyright and the descriptive tags (ImageDescription, DocumentName,
// PageName, HostComputer, Rating, RatingPercent, the XP texts, PrintIM) in
// the first directory, the EXIF tags in an EXIF directory, the GPS and the
// interoperability directory, and the maker's note of a maker whose offsets
// the program knows how to move (Canon, Panasonic, Apple, Olympus,
// Fujifilm, Nikon's third form; any other is left out, and the log names
// it); the thumbnail's directory states the picture's orientation;
// together with an IPTC-NAA block
// (tag 33723, LONG words as the tag is defined, padded with zeros), which
// FreeImage's TIFF writer cuts to a quarter. eWritten also when there was
// nothing to add; eNotAdded: the file's layout does not take them (the
// picture is still whole); eWriteFailed: the file could not be opened or
// written (a full disk).
enum class ETiffMetadata { eWritten, eNotAdded, eWriteFailed };
ETiffMetadata WriteTiffMetadata(const QString &path, FIBITMAP *bitmap, const QByteArray &iptc);

// Replaces the EXIF values FreeImage read from a TIFF file by the file's own
// (FreeImage turns rationals such as 1/125 s into other numbers), and takes
// the file's GPS directory. The file's own directories also become the
// bitmap's raw EXIF block (with the interoperability directory and a
// maker's note that can move), from which every result takes its EXIF.
void TakeTiffExif(const QString &path, FIBITMAP *bitmap);
// A camera RAW file's embedded preview need not carry the camera's data
// (and a file without a preview carries nothing): the camera tags of the
// file's own first directory (names, orientation, date, artist, copyright),
// its EXIF directory (exposure time, aperture, ISO, capture date, focal
// length, ...) and its GPS directory go into the bitmap's EXIF models where
// it has no tag of the same name, for every RAW format built on the TIFF
// structure, and the raw EXIF block (as TakeTiffExif makes it) where the
// preview brought none. Nothing of the picture is developed.
void TakeRawCameraExif(const QString &path, FIBITMAP *bitmap);
// The raw EXIF block ("Exif", two zero bytes, a TIFF structure) a written
// file carries: the bitmap's own (a JPEG source's, or the one the load made
// of a TIFF or RAW file's directories) with the bitmap's
// "Software" put into its first directory, or one made from the bitmap's
// EXIF tags (a source without a block). Empty without EXIF or beyond a JPEG
// segment.
QByteArray ExifBlockForWriting(FIBITMAP *bitmap);
// FreeImage's JPEG writer writes only the raw EXIF block: it becomes
// ExifBlockForWriting's.
void AddRawExifForJpeg(FIBITMAP *bitmap);

// The flags with which a file's metadata are read: its header alone where
// the format's reader can stop there, a RAW file's embedded preview where it
// has one (its header otherwise).
int MetadataLoadFlags(int fif, const QString &path);
// Loads the metadata source (format by contents, else by name; RAW files
// only their embedded preview, or their header; a TIFF's EXIF as
// TakeTiffExif reads it, a RAW file's as TakeRawCameraExif does; the
// file's own IPTC block, KeepSourceIptcBlock). Null for an empty, missing
// or unreadable path; the caller unloads the bitmap. The metadata are those
// of the file as it is (see MarkMetadataAsShown).
FIBITMAP *LoadMetadataSource(const QString &path);
// The metadata say the picture is upright (top-left): the main EXIF
// orientation, the one in the first directory of the raw EXIF block (its
// value changed in place) and an XMP packet's tiff:Orientation.
void MarkMetadataUpright(FIBITMAP *source);
// What a file written from the program's picture of the file at path says
// of its orientation: upright where the load turned the pixels to the
// orientation's upright form (CImageFile::LoadShowsUpright, with the
// orientation the format's own reader gives), the source's otherwise.
void MarkMetadataAsShown(FIBITMAP *source, const QString &path);
// What the metadata say of the bitmap's pixels made true: every statement
// of its size (EXIF PixelXDimension and PixelYDimension in the raw block and
// the models, the XMP packet's exif:PixelXDimension, exif:PixelYDimension,
// tiff:ImageWidth and tiff:ImageLength) gives the bitmap's, and the XMP
// packet's tiff:Orientation says what its EXIF orientation says (1 where
// that says nothing). Statements the metadata do not make stay unmade.
void StateWrittenPicture(FIBITMAP *bitmap);

// --- the metadata a project keeps of its pictures ------------------------------

// The largest metadata carrier a project reads back.
constexpr long long kMaxMetadataCarrierBytes = 32ll << 20;
// A one-pixel JPEG file (as bytes) that carries everything a save copies
// from the source: its metadata models (the raw EXIF block as it is, or one
// made from its EXIF tags), its ICC profile and its resolution. Empty
// without a source or when it cannot be written.
QByteArray MakeMetadataCarrier(FIBITMAP *source);
// The carrier read back as a metadata source (no pixels); null for bytes
// that are no JPEG or too many. The caller unloads the bitmap.
FIBITMAP *LoadMetadataCarrier(const QByteArray &carrier);
// True when the bytes are such a carrier and carry metadata (a tag of any
// model or an ICC profile).
bool IsMetadataCarrier(const QByteArray &bytes);

// --- EXIF where FreeImage writes and reads none --------------------------------

// Puts the raw EXIF block (ExifBlockForWriting, its "Exif" header left out)
// into a written PNG file as an "eXIf" chunk before its picture data,
// replacing one that is there. True when there was nothing to add or it was
// added; false when the file could not be read or written.
bool WritePngExif(const QString &path, const QByteArray &exifBlock);
// The EXIF of a PNG file's "eXIf" chunk, as FreeImage reads a JPEG's EXIF,
// into the bitmap's EXIF models (its tags replace those of the same name),
// and the file's ICC profile where FreeImage's reader gave none.
void TakePngExif(const QString &path, FIBITMAP *bitmap);
// A written JPEG 2000 file (JP2) gets the raw EXIF block in the standard
// "JpgTiffExif->JP2" UUID box behind its header box, and the ICC profile in
// its colour box (restricted ICC method), replacing the enumerated colour
// space FreeImage writes. True when nothing was to add or it was added;
// false when the file could not be read, was no JP2 FreeImage writes, or
// could not be written.
bool WriteJp2Metadata(const QString &path, const QByteArray &exifBlock, const QByteArray &icc);
// The EXIF of such a UUID box into the bitmap's EXIF models, and the colour
// box's ICC profile where the bitmap has none.
void TakeJp2Metadata(const QString &path, FIBITMAP *bitmap);
