#pragma once
// The one check every EXIF block passes before FreeImage reads it. The
// library's EXIF reader trusts the block: a directory that claims more
// entries than the block holds, a value offset beyond its end or a pointer
// back to a directory already read make it read past its buffer or loop.
// A block that fails here is dropped whole (the picture opens without it);
// one that passes goes on without its thumbnail (MP_exifBlockForLibrary).
// The check stands below the streams that carry blocks
// (MP_metadatastreams): it knows no container.
#include <QByteArray>
#include <QString>

// True when the library may read the block: every directory it follows
// (the first and the thumbnail's, the EXIF, GPS and interoperability
// directories, the maker's note where the library reads it as a directory)
// and every value lie inside the block, and no directory is reached twice.
// The block is the TIFF structure, with or without the "Exif\0\0" header.
// why (when not null) receives the reason of a refusal.
bool MP_exifBlockSound(const QByteArray &block, QString *why = nullptr);

// The copy of a block the library is handed: empty when the block fails
// MP_exifBlockSound, else the same bytes with the first directory's link to
// the next one set to 0. That next directory is the thumbnail's, and the
// library decodes a thumbnail with its own JPEG reader, metadata and all,
// which nothing before it has walked; the program never uses a source's
// thumbnail (a result gets one made of its own pixels). No offset or
// length moves. thumbnail (when not null) receives whether the link was set.
QByteArray MP_exifBlockForLibrary(const QByteArray &block, QString *why = nullptr, bool *thumbnail = nullptr);

// Logs a dropped block ("EXIF block dropped (where): why").
void MP_logDroppedExif(const char *where, const QString &why);
