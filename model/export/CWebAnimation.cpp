/*
 * Builds a before/after animation in two forms: the text of an HTML page that cycles through JPEG
 * frames, and a QuickTime movie that holds the same frames as Motion JPEG. Both rest on
 * ComposeFrame, which wipes between two pictures of equal size; the movie path then crops, scales
 * and centres the result on a fixed canvas. The caller stores the frames as JPEG files between
 * composing and WriteMovie, which reads them back, checks them and writes head, picture data and
 * index in that order. The functions share no state, only the constants for frame count, movie
 * size and file layout, which must agree with the bytes written here.
 */
#include "model/export/CWebAnimation.h"

#include "engine/shared/MP_resample.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace WebAnimation {

// Limits a portrait picture by height and any other by width, truncating the computed side. 3000 x
// 4000 becomes 768 x 1024, 6000 x 4000 becomes 1280 x 853. A square counts as landscape, so 2000 x
// 2000 becomes 1280 x 1280. Smaller pictures keep their size, and a side below 1 gives an invalid
// size.
QSize PageFrameSize(int w, int h)
{
    if (w < 1 || h < 1)
        return QSize();
    const float fw = float(w);
    const float fh = float(h);
    if (h > w && h > 1024)
        return QSize(int(fw * 1024.0f / fh), 1024);
    if (w > 1280)
        return QSize(1280, int(fh * 1280.0f / fw));
    return QSize(w, h);
}

// The wipe's edge in pixels from the left, in fifths of the width. At width 1280, frame 2 gives
// 512 and frame 12 (n = 3) gives 768. Other frames give 0, which ComposeFrame reads as one picture
// over the full width.
int SplitColumn(int frame, int w)
{
    int n = 0;
    if (frame >= 1 && frame <= 4)
        n = frame;
    else if (frame >= 10 && frame <= 13)
        n = frame - 9;
    // The product is formed in 64 bits so that a wide picture cannot overflow it before the
    // division. As n is at most 4, the split stays below w.
    return int(qint64(w) * n / 5);
}

// The three buffers hold w * h pixels of three 16-bit values without row padding. out must not
// overlap an input, because rows are copied with memcpy.
bool ComposeFrame(int frame, const std::uint16_t *before, const std::uint16_t *after, int w, int h,
                  std::uint16_t *out)
{
    if (!before || !after || !out || w < 1 || h < 1 || frame < 0 || frame >= kFrameCount)
        return false;
    // Frames 0..4: `after` sweeps in from the left over `before`; 5..9 show
    // `after` whole; 10..13: `before` sweeps back in from the left.
    const bool firstHalf = frame <= 4;
    // The two pictures swap sides after frame 4. With split 0 only the right one is copied: that
    // is `before` for frame 0 and `after` for frames 5 to 9, so the loop from frame 13 back to 0
    // ends the second sweep.
    const std::uint16_t *left = firstHalf ? after : before;
    const std::uint16_t *right = firstHalf ? before : after;
    const int split = SplitColumn(frame, w);
    const size_t row = size_t(w) * 3;
    for (int y = 0; y < h; ++y) {
        const size_t offset = size_t(y) * row;
        if (split > 0)
            std::memcpy(out + offset, left + offset, size_t(split) * 3 * sizeof(std::uint16_t));
        // The right part starts at the same column in source and target, so the pictures stay in
        // register and only the edge moves. With w = 10 and frame 3 the split is 6: 18 values come
        // from `after`, 12 from `before`.
        std::memcpy(out + offset + size_t(split) * 3, right + offset + size_t(split) * 3,
                    size_t(w - split) * 3 * sizeof(std::uint16_t));
    }
    return true;
}

// The separator appears only between two non-empty parts. Both empty gives an empty string, on
// which PageHtml leaves out the heading line.
QString HeadingText(const QString &title, const QString &author)
{
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// Works on UTF-16 units, so a character outside the basic plane, stored as a surrogate pair, turns
// into two question marks.
QString ReduceToLatin1(const QString &text)
{
    QString reduced = text;
    for (QChar &c : reduced) {
        if (c.unicode() > 0xFF)
            c = QLatin1Char('?');
    }
    return reduced;
}

QString PageHtml(const SPageTexts &texts)
{
    const QString pageTitle = texts.strPageTitle.toHtmlEscaped();
    QStringList lines;
    // The script keeps the frame count in slot 1, the current frame in slot 2 and the timer in
    // slot 3. Next advances and wraps, ShowImage swaps the source, and the image's onload starts
    // the delay for the next step, so a slow frame is never skipped. onload passes an event
    // instead of an index, which is why NextImage falls back to 0 when parseInt gives no number.
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
          << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
          << QStringLiteral("<title>%1</title>").arg(pageTitle)
          << QStringLiteral("<script language=\"JavaScript\">;") << QStringLiteral("var DelayMs = 1000;")
          << QStringLiteral("var AnimationArr = new Array ();")
          << QStringLiteral("AnimationArr[0] = new Array ();") << QStringLiteral("AnimationArr[0][1] = %1;").arg(kFrameCount)
          << QStringLiteral("AnimationArr[0][2] = 0;") << QStringLiteral("AnimationArr[0][3] = null;")
          << QStringLiteral("function StartAnimation() {")
          << QStringLiteral("  for (var i = 0; i < AnimationArr.length; i++) Next(i);") << QStringLiteral("}")
          << QStringLiteral("function ShowImage(idx) {")
          << QStringLiteral("  var img = document.getElementById(\"Animation\");")
          << QStringLiteral("  var frame = document.getElementById(\"FP\" + AnimationArr[idx][2]);")
          << QStringLiteral("  img.onload = NextImage;") << QStringLiteral("  img.src = frame.src;")
          << QStringLiteral("}") << QStringLiteral("function Next(idx) {")
          << QStringLiteral("  AnimationArr[idx][2]++;")
          << QStringLiteral("  if (AnimationArr[idx][2] > AnimationArr[idx][1] - 1) AnimationArr[idx][2] = 0;")
          << QStringLiteral("  ShowImage(idx);") << QStringLiteral("}") << QStringLiteral("function NextImage(idx) {")
          << QStringLiteral("  if (isNaN(parseInt(idx))) idx = 0;")
          << QStringLiteral("  AnimationArr[idx][3] = setTimeout(\"Next(\" + idx + \")\", DelayMs);")
          << QStringLiteral("}") << QStringLiteral("</script>") << QStringLiteral("<style type=\"text/css\">")
          << QStringLiteral("BR.clear { height: 2px; font-size: 2px; clear: both; }")
          << QStringLiteral("#LoadAllImages { display: none; }")
          << QStringLiteral("#ImageStart { float: left; margin: 0 0px; padding: 3px; border: 3px solid #808080; }")
          << QStringLiteral("#resolution { float: left; margin: 0 0px; padding: 3px; border: 3px solid #808080; "
                            "display: none; }")
          << QStringLiteral("</style>") << QStringLiteral("</head>")
          << QStringLiteral("<body bgcolor=\"#272727\">") << QStringLiteral("<font face=\"Arial,Verdana\">");
    // Characters are reduced before escaping, since the escaped text is plain markup that must not
    // be altered afterwards.
    const QString heading = HeadingText(ReduceToLatin1(texts.strTitle), ReduceToLatin1(texts.strAuthor));
    if (!heading.isEmpty())
        lines << QStringLiteral("<font size=\"6\" color=\"#cfcfcf\">%1</font></br>").arg(heading.toHtmlEscaped());
    lines << QStringLiteral("<div id=\"frame\">") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<div id=\"content\">") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<div id=\"images-container\">")
          << QStringLiteral("<div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" "
                            "align=\"left\" valign=\"top\" /></div>")
          << QStringLiteral("<div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>")
          << QStringLiteral("<br class=\"clear\" />") << QStringLiteral("</div>")
          << QStringLiteral("<br class=\"clear\" />") << QStringLiteral("</div>")
          << QStringLiteral("<br class=\"clear\" />") << QStringLiteral("</div>");
    // The hidden images make the browser fetch every frame before window.onload starts the
    // animation. Their ids are also what ShowImage looks up: frame 7 is file 0007.jpg with id FP7,
    // so file names, ids and script must change together.
    QString preload = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int k = 0; k < kFrameCount; ++k)
        preload += QStringLiteral("<img src=\"ImageSequence/%1.jpg\" id=\"FP%2\" />")
                       .arg(k, 4, 10, QLatin1Char('0'))
                       .arg(k);
    preload += QStringLiteral("</div>");
    lines << preload;
    lines << QStringLiteral("<font size=\"4\" color=\"#cfcfcf\">%1</font><br /><br />")
                 .arg(texts.strDateTime.toHtmlEscaped());
    // The three texts are filled in by a single arg call, so a percent sign with a digit inside
    // one of them is not taken for a placeholder. The homepage must come without a scheme, as the
    // template supplies it.
    lines << QStringLiteral("<font size=\"5\" color=\"#cfcfcf\">%1 <a href=\"http://%2\">%3</a></font><br />")
                 .arg(texts.strCreatedWith.toHtmlEscaped(), texts.strHomepage.toHtmlEscaped(), pageTitle);
    lines << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("<script language=\"JavaScript\">")
          << QStringLiteral("window.onload = function() { StartAnimation(); };") << QStringLiteral("</script>")
          << QStringLiteral("</html>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The parts are joined unchanged; the caller must pass a date and time whose characters a folder
// name may contain.
QString AnimationFolderName(const QString &programName, const QString &date, const QString &time)
{
    return programName + QStringLiteral("_html_") + date + QLatin1Char('_') + time;
}

// Fits the picture to the full movie width first and falls back to the full height when that is
// too tall. For an 800 x 600 movie, 6000 x 4000 gives 800 x 533; 3000 x 4000 first gives a height
// of 1066, then 450 x 600. Small pictures are enlarged.
QSize MovieContentSize(int w, int h)
{
    if (w < 1 || h < 1)
        return QSize();
    int cw = kMovieWidth;
    int ch = int(float(h) * float(kMovieWidth) / float(w));
    if (ch > kMovieHeight) {
        cw = int(float(kMovieWidth) * float(kMovieHeight) / float(ch));
        ch = kMovieHeight;
    }
    // Truncation can bring the short side of an extreme panorama to 0; the clamp keeps at least
    // one pixel.
    return QSize(std::clamp(cw, 1, kMovieWidth), std::clamp(ch, 1, kMovieHeight));
}

// An odd remainder goes to the right or bottom: a height of 533 leaves 67 rows, 33 above and 34
// below.
QPoint MovieContentOrigin(const QSize &content)
{
    return QPoint(std::max(0, (kMovieWidth - content.width()) / 2), std::max(0, (kMovieHeight - content.height()) / 2));
}

// The caller owns all buffers, three 16-bit values per pixel: composite holds w * h pixels, scaled
// the content size, canvas the whole movie frame. The wipe is made at full size and scaled
// afterwards, so its edge is cropped and scaled with the picture.
bool ComposeMovieFrame(int frame, const std::uint16_t *before, const std::uint16_t *after, int w, int h,
                       float margin, std::uint16_t *composite, std::uint16_t *scaled, std::uint16_t *canvas)
{
    const QSize content = MovieContentSize(w, h);
    // The margin test is written as a negation so that NaN fails too. Below 0.5 the crop's left
    // edge stays left of its right edge. ComposeFrame comes last and checks the remaining pointers
    // and the frame number.
    if (!scaled || !canvas || content.isEmpty() || !(margin >= 0.0f && margin < 0.5f)
        || !ComposeFrame(frame, before, after, w, h, composite))
        return false;
    const float fw = float(w), fh = float(h);
    // The margin is cut from each side as a share of that side, which keeps the proportions: 0.1
    // of a width of 6000 leaves columns 600 to 5400.
    MP_MT_ScaleRGB48(float(content.width()), float(content.height()), float(content.width()), fw, fh, margin * fw,
                     margin * fh, (1.0f - margin) * fw, (1.0f - margin) * fh, composite, scaled);
    // Black bars around the content; only they are cleared.
    const QPoint origin = MovieContentOrigin(content);
    const size_t canvasRow = size_t(kMovieWidth) * 3;
    const size_t contentRow = size_t(content.width()) * 3;
    for (int y = 0; y < kMovieHeight; ++y) {
        std::uint16_t *row = canvas + size_t(y) * canvasRow;
        const int cy = y - origin.y();
        // With content 533 rows high starting at row 33, rows 0 to 32 and 566 to 599 are black.
        if (cy < 0 || cy >= content.height()) {
            std::memset(row, 0, canvasRow * sizeof(std::uint16_t));
            continue;
        }
        const size_t left = size_t(origin.x()) * 3;
        std::memset(row, 0, left * sizeof(std::uint16_t));
        std::memcpy(row + left, scaled + size_t(cy) * contentRow, contentRow * sizeof(std::uint16_t));
        // Content 450 wide in an 800 wide frame starts at pixel 175: 525 values of black, 1350 of
        // picture, 525 of black.
        std::memset(row + left + contentRow, 0, (canvasRow - left - contentRow) * sizeof(std::uint16_t));
    }
    return true;
}

// The check ignores case, so clip.MOV stays as it is; another extension is kept and extended,
// clip.mp4 becoming clip.mp4.mov.
QString MovieFileName(const QString &chosen)
{
    if (chosen.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".mov");
}

namespace {
namespace web_animation_atoms {

// Big-endian writer of one atom tree.
class CAtomWriter
{
public:
    // Shifts put the high byte first whatever the host's byte order.
    void u32(quint32 v)
    {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        m_Data.append(b, 4);
    }
    void u16(quint32 v)
    {
        const char b[2] = {char(v >> 8), char(v)};
        m_Data.append(b, 2);
    }
    void u8(quint32 v) { m_Data.append(char(v)); }
    // Writes neither a length nor a terminating zero; where the format wants a counted string, the
    // caller writes the count first.
    void text(const char *t) { m_Data.append(t, qsizetype(std::strlen(t))); }
    void zeros(int n) { m_Data.append(QByteArray(n, '\0')); }
    // Opens an atom; close() writes its size once its content is complete.
    int open(const char *type)
    {
        const int at = int(m_Data.size());
        u32(0);
        text(type);
        return at;
    }
    // The size counts from the atom's first byte, so it includes the eight bytes of size and type.
    // Inner atoms must be closed before the atom around them.
    void close(int at)
    {
        const quint32 size = quint32(m_Data.size() - at);
        m_Data[at] = char(size >> 24);
        m_Data[at + 1] = char(size >> 16);
        m_Data[at + 2] = char(size >> 8);
        m_Data[at + 3] = char(size);
    }
    // The identity matrix: 1.0 is 0x00010000 in the 16.16 entries but 0x40000000 in the last one,
    // which is 2.30.
    void matrix()
    {
        for (quint32 v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
            u32(v);
    }
    QByteArray m_Data;
};

} // namespace web_animation_atoms
} // namespace

using web_animation_atoms::CAtomWriter;

// Yields 36 bytes: 20 for ftyp, 8 for the empty wide atom and 8 for the mdat header, whose size
// field counts itself as well as the data. WriteMovie compares the length with kMovieDataOffset,
// where the first frame must start.
QByteArray MovieHead(quint32 dataBytes)
{
    CAtomWriter a;
    a.u32(20);
    a.text("ftyp");
    a.text("qt  ");
    a.u32(0x00000200);
    a.text("qt  ");
    a.u32(8);
    a.text("wide");
    a.u32(dataBytes + 8);
    a.text("mdat");
    return a.m_Data;
}

// The length depends only on kFrameCount, not on the argument, since missing sizes are written as
// 0. WriteMovie relies on this to know the file size in advance, so a field added or removed here
// needs kMovieAtomSize changed too.
QByteArray MovieAtom(const QVector<quint32> &frameSizes)
{
    CAtomWriter a;
    const int moov = a.open("moov");
    {
        const int mvhd = a.open("mvhd");
        a.u32(0);     // version, flags
        a.u32(0);     // creation
        a.u32(0);     // modification
        a.u32(1000);  // time scale
        a.u32(14000); // duration
        a.u32(0x00010000);
        a.u16(0x0100);
        a.zeros(10);
        a.matrix();
        for (int i = 0; i < 6; ++i)
            a.u32(0); // preview, poster, selection and current times
        a.u32(2);     // next track ID
        a.close(mvhd);
    }
    const int trak = a.open("trak");
    {
        const int tkhd = a.open("tkhd");
        a.u32(3); // version 0, flags: enabled, in movie
        a.u32(0);
        a.u32(0);
        a.u32(1); // track ID
        a.u32(0);
        a.u32(14000);
        a.zeros(8);
        a.u16(0); // layer
        a.u16(0); // alternate group
        a.u16(0); // volume
        a.u16(0);
        a.matrix();
        // Track dimensions are 16.16 fixed point, hence the shift; the sample entry below takes
        // them as plain 16-bit numbers.
        a.u32(quint32(kMovieWidth) << 16);
        a.u32(quint32(kMovieHeight) << 16);
        a.close(tkhd);
    }
    {
        const int edts = a.open("edts");
        const int elst = a.open("elst");
        a.u32(0);
        a.u32(1);
        a.u32(14000);
        a.u32(0);
        a.u32(0x00010000);
        a.close(elst);
        a.close(edts);
    }
    const int mdia = a.open("mdia");
    {
        const int mdhd = a.open("mdhd");
        a.u32(0);
        a.u32(0);
        a.u32(0);
        a.u32(15360);
        // Fourteen samples of 1024 ticks. It is a literal, so it has to follow a change of
        // kFrameCount or of the sample duration in stts.
        a.u32(14336);
        a.u16(0);
        a.u16(0);
        a.close(mdhd);
        const int hdlr = a.open("hdlr");
        a.u32(0);
        a.text("mhlr");
        a.text("vide");
        a.u32(0);
        a.u32(0);
        a.u32(0);
        // Counted string: this number must equal the length of the name that follows, here and in
        // the data handler.
        a.u8(12);
        a.text("VideoHandler");
        a.close(hdlr);
    }
    const int minf = a.open("minf");
    {
        const int vmhd = a.open("vmhd");
        a.u32(1);
        a.u16(0);
        a.u16(0);
        a.u16(0);
        a.u16(0);
        a.close(vmhd);
        const int hdlr = a.open("hdlr");
        a.u32(0);
        a.text("dhlr");
        a.text("url ");
        a.u32(0);
        a.u32(0);
        a.u32(0);
        a.u8(11);
        a.text("DataHandler");
        a.close(hdlr);
        const int dinf = a.open("dinf");
        const int dref = a.open("dref");
        a.u32(0);
        a.u32(1);
        // A reference entry of 12 bytes: size, type and flags. Flag 1 says the media lies in this
        // same file, so no location follows.
        a.u32(12);
        a.text("url ");
        a.u32(1);
        a.close(dref);
        a.close(dinf);
    }
    const int stbl = a.open("stbl");
    {
        const int stsd = a.open("stsd");
        a.u32(0);
        a.u32(1);
        const int entry = a.open("jpeg");
        a.zeros(6);
        // Index of the data reference, the single entry written in dref.
        a.u16(1);
        a.u16(0);
        a.u16(0);
        a.text("FFMP");
        a.u32(512);
        a.u32(512);
        a.u16(kMovieWidth);
        a.u16(kMovieHeight);
        a.u32(0x00480000);
        a.u32(0x00480000);
        a.u32(0);
        a.u16(1);
        a.zeros(32);
        a.u16(24);
        a.u16(0xFFFF);
        a.close(entry);
        a.close(stsd);
        const int stts = a.open("stts");
        a.u32(0);
        a.u32(1);
        a.u32(kFrameCount);
        a.u32(1024);
        a.close(stts);
        // All frames form one chunk, so stco needs a single offset; a player finds each later
        // frame by adding up the sizes in stsz.
        const int stsc = a.open("stsc");
        a.u32(0);
        a.u32(1);
        a.u32(1);
        a.u32(kFrameCount);
        a.u32(1);
        a.close(stsc);
        const int stsz = a.open("stsz");
        a.u32(0);
        // A common sample size of 0 announces that a table of individual sizes follows.
        a.u32(0);
        a.u32(kFrameCount);
        for (int k = 0; k < kFrameCount; ++k)
            a.u32(k < frameSizes.size() ? frameSizes[k] : 0);
        a.close(stsz);
        const int stco = a.open("stco");
        a.u32(0);
        a.u32(1);
        a.u32(kMovieDataOffset);
        a.close(stco);
    }
    a.close(stbl);
    a.close(minf);
    a.close(mdia);
    a.close(trak);
    {
        const int udta = a.open("udta");
        // 25 is 8 bytes of header, 2 of text length, 2 of language and 13 of text. Both numbers
        // must follow a change of the text.
        a.u32(25);
        a.u8(0xA9);
        a.text("swr");
        a.u16(13);
        a.u16(0x55C4);
        a.text("Lavf55.16.102");
        a.close(udta);
    }
    a.close(moov);
    return a.m_Data;
}

namespace {
// Whether data is a whole JPEG of the movie's frame size: start and end
// markers, and a frame header (SOF) of 800 x 600 before the first scan.
bool IsMovieFrame(const QByteArray &data)
{
    // Reads past the end give -1, which matches no marker byte.
    const auto byte = [&data](qsizetype at) { return at < data.size() ? int(uchar(data[at])) : -1; };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8 || byte(data.size() - 2) != 0xFF ||
        byte(data.size() - 1) != 0xD9)
        return false;
    qsizetype at = 2;
    while (at + 4 <= data.size()) {
        if (byte(at) != 0xFF)
            return false;
        const int marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // A segment's length includes its own two bytes but not the marker, hence the lower limit
        // of 2 and the step of 2 + length.
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        if (length < 2)
            return false;
        // Three codes in this range are not frame headers: C4 holds Huffman tables, C8 is reserved
        // and CC sets arithmetic coding.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 8 || at + 9 > data.size())
                return false;
            // Height comes before width, after the precision byte: 02 58 03 20 reads as 600 and
            // 800.
            const int height = (byte(at + 5) << 8) | byte(at + 6);
            const int width = (byte(at + 7) << 8) | byte(at + 8);
            return width == kMovieWidth && height == kMovieHeight;
        }
        if (marker == 0xDA) // a scan before any frame header
            return false;
        at += 2 + length;
    }
    return false;
}
} // namespace

// The order of framePaths is the playing order. All frames are held in memory until the movie is
// written.
EMovieResult WriteMovie(const QString &moviePath, const QStringList &framePaths)
{
    if (framePaths.size() != kFrameCount)
        return EMovieResult::eFrameMissing;
    // Every frame is read before the movie is opened: a missing or empty
    // frame would leave a sample without data, which players refuse.
    QVector<QByteArray> frames;
    QVector<quint32> sizes;
    quint64 total = 0;
    for (const QString &path : framePaths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return EMovieResult::eFrameMissing;
        QByteArray data = file.readAll();
        // The container says every sample is an 800 x 600 JPEG; anything
        // else would not play.
        if (file.error() != QFileDevice::NoError || !IsMovieFrame(data))
            return EMovieResult::eFrameMissing;
        total += quint64(data.size());
        sizes << quint32(data.size());
        frames << std::move(data);
    }
    // Sizes and offsets in the file are 32-bit. A frame too big for the cast above also pushes the
    // total over this limit, so its truncated size is never written.
    if (total + 8 + kMovieDataOffset + kMovieAtomSize > 0xFFFFFFFFull)
        return EMovieResult::eTooLarge;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing movie untouched.
    QSaveFile movie(moviePath);
    if (!movie.open(QIODevice::WriteOnly))
        return EMovieResult::eWriteFailed;
    // Comparing the lengths also guards the layout: had the head another size, the chunk offset in
    // stco would point beside the first frame. After a failure the later writes are skipped.
    bool ok = movie.write(MovieHead(quint32(total))) == kMovieDataOffset;
    for (const QByteArray &data : frames)
        ok = ok && movie.write(data) == data.size();
    ok = ok && movie.write(MovieAtom(sizes)) == kMovieAtomSize;
    if (!ok) {
        movie.cancelWriting();
        return EMovieResult::eWriteFailed;
    }
    return movie.commit() ? EMovieResult::eWritten : EMovieResult::eWriteFailed;
}

} // namespace WebAnimation
