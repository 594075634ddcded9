#pragma once
// The before-and-after web animation: fourteen frames in which the processed
// picture wipes in over the unprocessed one and back, written either as JPEG
// files with an HTML page that plays them, or as one QuickTime Motion-JPEG
// movie whose container this file writes itself (big-endian atoms).
//
// Everything here is free of widgets and dialogs: the main window chooses
// the folders, renders the frames and hands the pieces to these functions.
#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

namespace WebAnimation {

constexpr int kFrameCount = 14;
constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;
// Offset of the first frame's data in the movie file (ftyp, wide, mdat head).
constexpr int kMovieDataOffset = 36;
constexpr int kMovieAtomSize = 736;

// Size of the page's JPEG frames for a working size w x h: at most 1024
// high for portrait pictures, at most 1280 wide otherwise (single-precision,
// truncated). An empty size for a side below 1.
QSize PageFrameSize(int w, int h);

// Split column of frame k (0..13) for a picture w wide: the integer w * n / 5
// with n = k for frames 1..4 and n = k - 9 for frames 10..13, else 0.
int SplitColumn(int frame, int w);

// Frame k into out (w x h RGB48): columns left of the split from one image,
// the rest from the other (frames 0..4 end in `before`, 5..13 in `after`).
// False for a missing buffer, a side below 1 or a frame outside 0..13.
bool ComposeFrame(int frame, const std::uint16_t *before, const std::uint16_t *after, int w, int h,
                  std::uint16_t *out);

// The heading of the page: title, author or "title - author"; empty when
// both are empty.
QString HeadingText(const QString &title, const QString &author);
// Characters outside Latin-1 become question marks.
QString ReduceToLatin1(const QString &text);

struct SPageTexts {
    QString strPageTitle;   // the program's name and version, shown in the browser's title
    QString strTitle;       // the user's title, may be empty
    QString strAuthor;      // the user's author, may be empty
    QString strDateTime;    // "date, time" as the footer shows it
    QString strCreatedWith; // "Erstellt mit" translated
    QString strHomepage;    // the homepage address without scheme, may be empty
};
// The whole page; every line ends in LF. User texts are reduced to Latin-1
// and HTML-escaped, so a title cannot inject markup into the page.
QString PageHtml(const SPageTexts &texts);

// Folder name of one animation: "<name>_html_<yyyyMMdd>_<hhmmss>".
QString AnimationFolderName(const QString &programName, const QString &date, const QString &time);

// Content size and place of a w x h picture inside the 800 x 600 movie frame
// (single-precision, truncated; enlarged as well as reduced).
QSize MovieContentSize(int w, int h);
QPoint MovieContentOrigin(const QSize &content);

// The chosen movie name with ".mov" appended unless it already ends so (any case).
QString MovieFileName(const QString &chosen);

// The 36 bytes before the frame data for frames of `dataBytes` bytes in all.
QByteArray MovieHead(quint32 dataBytes);
// The 736-byte movie atom for the fourteen frame sizes.
QByteArray MovieAtom(const QVector<quint32> &frameSizes);

// One 800 x 600 movie frame: frame k of before/after (w x h) composed in
// `composite` (w x h), the margin (a fraction of each side, 0 for none) cut
// away, the rest scaled to the content size into `scaled`, and placed on the
// black `canvas`. False for a frame index, size or buffer that is not usable.
bool ComposeMovieFrame(int frame, const std::uint16_t *before, const std::uint16_t *after, int w, int h,
                       float margin, std::uint16_t *composite, std::uint16_t *scaled, std::uint16_t *canvas);

enum class EMovieResult {
    eWritten,
    eFrameMissing,   // a frame file is missing, empty, unreadable, or no whole 800 x 600 JPEG: nothing written
    eTooLarge,       // the frames do not fit the 32-bit atom sizes
    eWriteFailed,    // the movie file could not be written: what was there stays
};
// Writes the movie from fourteen JPEG files in frame order. The file is
// written under a temporary name and renamed over `moviePath` only when
// complete.
EMovieResult WriteMovie(const QString &moviePath, const QStringList &framePaths);

} // namespace WebAnimation
