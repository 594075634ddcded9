// The web animation's frame rules, its page and its movie container.
#include "model/export/CWebAnimation.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
namespace web_animation_test {

using namespace WebAnimation;

// Reads four bytes from offset at as a big-endian number, the byte order of QuickTime atoms. The
// quint8 casts keep a byte of 0x80 or more from being sign-extended where char is signed, and
// widening to quint32 first keeps the shift by 24 within an unsigned type. There is no range check
// here, so callers must know that at is not negative and at + 3 lies inside data.
quint32 be32(const QByteArray &data, int at)
{
    return (quint32(quint8(data[at])) << 24) | (quint32(quint8(data[at + 1])) << 16)
           | (quint32(quint8(data[at + 2])) << 8) | quint32(quint8(data[at + 3]));
}

// Offset of the first atom of the type inside data, -1 when missing.
int atomAt(const QByteArray &data, const char *type) { return int(data.indexOf(type)) - 4; }

TEST(WebAnimationFrames, PageFrameSizeKeepsSmallPicturesAndLimitsLargeOnes)
{
    struct Case {
        int w, h, fw, fh;
    };
    // Portrait pictures are held to a height of 1024 and the others to a width of 1280, with the
    // other side following the proportions: 2000 * 1280 / 3000 gives 853. The square case counts
    // as not portrait, so it becomes 1280 x 1280 and not 1024 x 1024. Pictures below the limits
    // are never enlarged.
    for (const Case c : {Case{1000, 2000, 512, 1024}, Case{3000, 2000, 1280, 853}, Case{1500, 1500, 1280, 1280},
                         Case{800, 600, 800, 600}, Case{1, 1, 1, 1}}) {
        EXPECT_EQ(PageFrameSize(c.w, c.h), QSize(c.fw, c.fh)) << c.w << "x" << c.h;
    }
    // A zero side must give an invalid QSize, which callers can tell apart from a real frame size.
    EXPECT_FALSE(PageFrameSize(0, 10).isValid());
}

TEST(WebAnimationFrames, SplitColumnsAndComposition)
{
    // The split moves in fifths of the width, in two sweeps: frames 0 to 4 and frames 9 to 13.
    // Frames 5 to 8 stay at column 0. The table needs one entry per frame, because the loop below
    // runs to kFrameCount.
    const int expected1001[] = {0, 200, 400, 600, 800, 0, 0, 0, 0, 0, 200, 400, 600, 800};
    // Width 1003 shows that the multiplication comes before the division: 2 * 1003 / 5 is 401,
    // while 2 * (1003 / 5) would be 400. The fraction is dropped, so 601.8 becomes 601.
    const int expected1003[] = {0, 200, 401, 601, 802};
    for (int k = 0; k < kFrameCount; ++k)
        EXPECT_EQ(SplitColumn(k, 1001), expected1001[k]) << k;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(SplitColumn(k, 1003), expected1003[k]) << k;

    // A 10 x 2 picture: before holds 1, after holds 2 in every value.
    const int w = 10, h = 2;
    std::vector<std::uint16_t> before(size_t(w * h * 3), 1), after(size_t(w * h * 3), 2), out(size_t(w * h * 3));
    auto columnValue = [&](int x, int y) { return out[size_t((y * w + x) * 3)]; };
    // Columns below split must hold left, the rest right. With a split of 0 there is no left part,
    // so the 0 given for left is never compared.
    struct Case {
        int frame;
        int split;
        std::uint16_t left, right;
    };
    // In the first sweep the after picture comes in from the left: frame 2 splits at 2 * 10 / 5 =
    // 4, with 2 before that column and 1 from it on. Frame 7 is all after. In the second sweep the
    // before picture returns from the left, so frame 13 has 1 up to column 7 and 2 in the last two
    // columns.
    for (const Case c : {Case{0, 0, 0, 1}, Case{2, 4, 2, 1}, Case{7, 0, 0, 2}, Case{13, 8, 1, 2}}) {
        // ASSERT stops the test here on a failure; otherwise the loops would compare what an
        // earlier case left in out.
        ASSERT_TRUE(ComposeFrame(c.frame, before.data(), after.data(), w, h, out.data()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(columnValue(x, y), x < c.split ? c.left : c.right) << c.frame << " " << x;
    }
    // Frame 14 is the first index past the end. A null picture and a zero width must be refused in
    // the same way, by returning false.
    EXPECT_FALSE(ComposeFrame(14, before.data(), after.data(), w, h, out.data()));
    EXPECT_FALSE(ComposeFrame(0, nullptr, after.data(), w, h, out.data()));
    EXPECT_FALSE(ComposeFrame(0, before.data(), after.data(), 0, h, out.data()));
}

TEST(WebAnimationPage, HeadingLineEndingsAndEscaping)
{
    struct Case {
        const char *title, *author, *heading;
    };
    // The separator appears only when title and author are both present, so a single text stands
    // without a stray dash.
    for (const Case c : {Case{"T", "", "T"}, Case{"", "A", "A"}, Case{"T", "A", "T - A"}, Case{"", "", ""}}) {
        EXPECT_EQ(HeadingText(QString::fromUtf8(c.title), QString::fromUtf8(c.author)), QString::fromUtf8(c.heading));
        SPageTexts texts;
        texts.strPageTitle = QStringLiteral("Verdane Pro - V1");
        texts.strTitle = QString::fromUtf8(c.title);
        texts.strAuthor = QString::fromUtf8(c.author);
        const QString page = PageHtml(texts);
        // An empty heading must leave out the whole font element, not just its text.
        EXPECT_EQ(page.contains(QStringLiteral("<font size=\"6\"")), *c.heading != 0) << c.heading;
        if (*c.heading) {
            EXPECT_TRUE(page.contains(QStringLiteral("#cfcfcf\">%1</font></br>").arg(QString::fromUtf8(c.heading))));
        }
    }

    SPageTexts texts;
    // One text covers two rules: the markup must be escaped, and of the two last characters only
    // U+00E9 exists in Latin-1, so U+4E2D turns into a question mark.
    texts.strTitle = QStringLiteral("<script>alert(1)</script> \u00e9\u4e2d");
    texts.strAuthor = QStringLiteral("A & \"B\"");
    // The quote and the bracket would end an attribute value and open a new tag if they reached
    // the page unescaped.
    texts.strHomepage = QStringLiteral("example.org/\"><b>");
    const QString page = PageHtml(texts);
    // Lines end in LF alone, on every platform.
    EXPECT_FALSE(page.contains(QStringLiteral("\r")));
    EXPECT_TRUE(page.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>alert")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; \u00e9? - A &amp; &quot;B&quot;")));
    EXPECT_FALSE(page.contains(QStringLiteral("\"><b>")));
    // Every frame is preloaded on one line with its id.
    for (int k = 0; k < kFrameCount; ++k)
        EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"ImageSequence/%1.jpg\" id=\"FP%2\" />")
                                      .arg(k, 4, 10, QLatin1Char('0'))
                                      .arg(k)));
    // Tests both sides of the limit: U+00FF is the last character kept, U+0100 the first one
    // replaced.
    EXPECT_EQ(ReduceToLatin1(QStringLiteral("a\u00ff\u0100z")), QStringLiteral("a\u00ff?z"));
    EXPECT_EQ(AnimationFolderName(QStringLiteral("Verdane"), QStringLiteral("20261217"), QStringLiteral("113005")),
              QStringLiteral("Verdane_html_20261217_113005"));
}

TEST(WebAnimationMovie, ContentSizeAndPlaceInTheFrame)
{
    struct Case {
        int w, h, cw, ch, x0, y0;
    };
    // The picture is fitted into 800 x 600 and centred. 2000 x 1000 becomes 800 x 400, leaving
    // (600 - 400) / 2 = 100 rows above; 1000 x 2000 becomes 300 x 600 with 250 columns on the
    // left. Unlike the page frames, small pictures are enlarged: 1 x 1 grows to 600 x 600.
    for (const Case c : {Case{1600, 1200, 800, 600, 0, 0}, Case{2000, 1000, 800, 400, 0, 100},
                         Case{1000, 2000, 300, 600, 250, 0}, Case{400, 300, 800, 600, 0, 0}, Case{1, 1, 600, 600, 100, 0}}) {
        const QSize content = MovieContentSize(c.w, c.h);
        EXPECT_EQ(content, QSize(c.cw, c.ch)) << c.w << "x" << c.h;
        EXPECT_EQ(MovieContentOrigin(content), QPoint(c.x0, c.y0)) << c.w << "x" << c.h;
    }
    // An existing .mov ending counts in any case and is left as typed. Another ending is not
    // replaced but gets .mov appended.
    EXPECT_EQ(MovieFileName(QStringLiteral("/a/film.MOV")), QStringLiteral("/a/film.MOV"));
    EXPECT_EQ(MovieFileName(QStringLiteral("/a/film")), QStringLiteral("/a/film.mov"));
    EXPECT_EQ(MovieFileName(QStringLiteral("/a/film.mp4")), QStringLiteral("/a/film.mp4.mov"));
}

TEST(WebAnimationMovie, FramesAreLetterboxedAndLoseTheirMargin)
{
    // 1920 x 1080: 800 x 450 at row 75. The before picture is black with a
    // white border of 30 pixels, the after picture mid-grey.
    const int w = 1920, h = 1080;
    std::vector<std::uint16_t> before(std::size_t(w) * h * 3, 0), after(before.size(), 30000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 30 || y < 30 || x >= w - 30 || y >= h - 30)
                for (int c = 0; c < 3; ++c)
                    before[(std::size_t(y) * w + x) * 3 + c] = 65535;
    // The canvas starts at 7, so a 0 found later in the bars proves that the call wrote them. The
    // composite has the size of the source, while scaled has the size of the fitted content, 800 x
    // 450.
    std::vector<std::uint16_t> composite(before.size()), scaled(800 * 450 * 3), canvas(800 * 600 * 3, 7);
    auto at = [&](int x, int y) { return canvas[(std::size_t(y) * 800 + x) * 3]; };
    // Frame 0 shows the before picture alone: with no margin its border shows.
    ASSERT_TRUE(ComposeMovieFrame(0, before.data(), after.data(), w, h, 0.0f, composite.data(), scaled.data(),
                                  canvas.data()));
    EXPECT_EQ(at(0, 0), 0) << "bar";
    EXPECT_EQ(at(799, 599), 0) << "bar";
    // The 30-pixel border shrinks to about 12 pixels. The loose bound leaves room for resampling,
    // which need not give exactly 65535.
    EXPECT_GT(at(0, 75), 60000) << "border";
    EXPECT_EQ(at(400, 300), 0);
    // A 3 % margin (58 x 32 pixels) cuts the 30-pixel border away.
    ASSERT_TRUE(ComposeMovieFrame(0, before.data(), after.data(), w, h, 0.03f, composite.data(), scaled.data(),
                                  canvas.data()));
    std::uint16_t brightest = 0;
    for (std::uint16_t v : canvas)
        brightest = std::max(brightest, v);
    // The margin is taken from each side and both 58 and 32 exceed 30, so no white may be left,
    // not even blended into the edge. Bars and picture are then both black, hence one check over
    // the whole canvas.
    EXPECT_EQ(brightest, 0);
    // Frame 7 is the after picture alone.
    ASSERT_TRUE(ComposeMovieFrame(7, before.data(), after.data(), w, h, 0.03f, composite.data(), scaled.data(),
                                  canvas.data()));
    // The content covers rows 75 to 524. These four points test its first and last row and the bar
    // rows directly beside them, so a shift by one row fails.
    EXPECT_EQ(at(0, 75), 30000);
    EXPECT_EQ(at(799, 524), 30000);
    EXPECT_EQ(at(0, 74), 0);
    EXPECT_EQ(at(0, 525), 0);
    // Unusable calls write nothing.
    EXPECT_FALSE(ComposeMovieFrame(14, before.data(), after.data(), w, h, 0.0f, composite.data(), scaled.data(),
                                   canvas.data()));
    // A margin of one half on each side would leave no picture at all.
    EXPECT_FALSE(ComposeMovieFrame(0, before.data(), after.data(), w, h, 0.5f, composite.data(), scaled.data(),
                                   canvas.data()));
    EXPECT_FALSE(ComposeMovieFrame(0, before.data(), after.data(), w, h, 0.0f, composite.data(), nullptr,
                                   canvas.data()));
}

TEST(WebAnimationMovie, AtomsHoldTheFixedLayout)
{
    const QByteArray head = MovieHead(1000);
    // The length is asserted first because the reads below rely on it.
    ASSERT_EQ(head.size(), kMovieDataOffset);
    EXPECT_EQ(head.mid(4, 8), QByteArray("ftypqt  "));
    // An atom's size counts its own 8-byte header: 1000 bytes of frames plus 8.
    EXPECT_EQ(be32(head, 28), 1008u);
    EXPECT_EQ(head.mid(32, 4), QByteArray("mdat"));

    QVector<quint32> sizes;
    // Each frame gets a different size, so entries in the wrong order would show up in the stsz
    // check.
    for (int k = 0; k < kFrameCount; ++k)
        sizes << quint32(1000 + k);
    const QByteArray moov = MovieAtom(sizes);
    ASSERT_EQ(moov.size(), kMovieAtomSize);
    EXPECT_EQ(be32(moov, 0), quint32(kMovieAtomSize));
    const int tkhd = atomAt(moov, "tkhd");
    // A missing type makes atomAt negative, and be32 must not be called with such an offset.
    ASSERT_GE(tkhd, 0);
    EXPECT_EQ(be32(moov, tkhd), 92u);
    // Version 0 with flags 1 and 2 set: the track is enabled and used in the movie.
    EXPECT_EQ(be32(moov, tkhd + 8), 3u);
    // Width and height are 16.16 fixed-point numbers: 0x0320 is 800 and 0x0258 is 600, each in the
    // upper half.
    EXPECT_EQ(be32(moov, tkhd + 84), 0x03200000u);
    EXPECT_EQ(be32(moov, tkhd + 88), 0x02580000u);
    // The handler names are Pascal strings, so the first byte is the length: 12 here and 11 for
    // the next one.
    EXPECT_TRUE(moov.contains(QByteArray("\x0cVideoHandler")));
    // The literal is split because D and a are hex digits and would otherwise be read as part of
    // the \x escape.
    EXPECT_TRUE(moov.contains(QByteArray("\x0b" "DataHandler")));
    struct Atom {
        const char *type;
        quint32 size;
    };
    // The sizes depend on each other, so a change to one atom must be carried into its parents.
    // For example stbl is 8 + 102 + 24 + 28 + 76 + 20 = 258, and trak is 8 + 92 + 36 + 451 = 587.
    // The 76 of stsz is a 20-byte head plus 4 bytes for each of 14 frames.
    for (const Atom a : {Atom{"mvhd", 108}, Atom{"trak", 587}, Atom{"edts", 36}, Atom{"mdia", 451}, Atom{"mdhd", 32},
                         Atom{"minf", 366}, Atom{"vmhd", 20}, Atom{"dinf", 36}, Atom{"stbl", 258}, Atom{"stsd", 102},
                         Atom{"stts", 24}, Atom{"stsc", 28}, Atom{"stsz", 76}, Atom{"stco", 20}, Atom{"udta", 33}}) {
        const int at = atomAt(moov, a.type);
        ASSERT_GE(at, 0) << a.type;
        EXPECT_EQ(be32(moov, at), a.size) << a.type;
    }
    const int stsz = atomAt(moov, "stsz");
    // The entries follow size, type, version with flags, common sample size and count, which take
    // 20 bytes. The loop above has already asserted that stsz and stco exist.
    for (int k = 0; k < kFrameCount; ++k)
        EXPECT_EQ(be32(moov, stsz + 20 + 4 * k), quint32(1000 + k));
    // The single chunk offset counts from the start of the file and points at the first frame
    // byte, just behind the mdat header.
    EXPECT_EQ(be32(moov, atomAt(moov, "stco") + 16), 36u);
}

class WebAnimationMovieFile : public ::testing::Test
{
protected:
    // Writes count JPEG files of the movie's size, named 0000.jpg onwards, and returns their paths
    // in frame order. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QStringList writeFrames(int count)
    {
        QStringList paths;
        for (int k = 0; k < count; ++k) {
            FIBITMAP *b = FreeImage_Allocate(kMovieWidth, kMovieHeight, 24);
            for (int y = 0; y < kMovieHeight; ++y) {
                BYTE *line = FreeImage_GetScanLine(b, y);
                // The pattern depends on k, so the frames differ and a mixed-up order would change
                // the joined bytes.
                for (int x = 0; x < kMovieWidth * 3; ++x)
                    line[x] = BYTE((x * 13 + y * 7 + k * 31) & 0xFF);
            }
            const QString path = m_dir.filePath(QStringLiteral("%1.jpg").arg(k, 4, 10, QLatin1Char('0')));
            EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90));
            FreeImage_Unload(b);
            paths << path;
        }
        return paths;
    }
    // Googletest builds a new fixture for each test, so every test has its own folder, which is
    // removed with its contents at the end.
    QTemporaryDir m_dir;
};

TEST_F(WebAnimationMovieFile, FourteenFramesMakeOneMjpegStreamByteForByte)
{
    const QStringList frames = writeFrames(kFrameCount);
    const QString movie = m_dir.filePath(QStringLiteral("film.mov"));
    ASSERT_EQ(WriteMovie(movie, frames), EMovieResult::eWritten);
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QByteArray joined;
    for (const QString &path : frames) {
        QFile frame(path);
        ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
        joined += frame.readAll();
    }
    // The file is the head, the untouched frames one after another, and the movie atom, with
    // nothing in between.
    ASSERT_EQ(data.size(), kMovieDataOffset + joined.size() + kMovieAtomSize);
    EXPECT_EQ(data.mid(kMovieDataOffset, joined.size()), joined) << "every byte, CR and LF included";
    EXPECT_EQ(be32(data, 28), quint32(joined.size() + 8));

    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    // The byte checks have already run at this point; only the check by an outside decoder is
    // skipped.
    if (ffprobe.isEmpty())
        GTEST_SKIP() << "ffprobe is not installed; the container was checked byte by byte only";
    QProcess probe;
    // Counting makes ffprobe read the whole stream, so the number does not come from the
    // container's tables alone. The values are printed in ffprobe's own field order, which is why
    // the expected text ends with the frame count.
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                          QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,nb_read_frames,width,height"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"), movie});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    EXPECT_EQ(out, QStringLiteral("mjpeg,800,600,14")) << QString::fromUtf8(probe.readAllStandardError()).toStdString();
}

// Every frame must be a readable 800 x 600 JPEG: a frame that is missing,
// empty, unreadable, no JPEG or of another size writes no movie (its sample
// would not play) and the movie of an earlier run stays.
TEST_F(WebAnimationMovieFile, AnUnusableFrameWritesNoMovieAndKeepsTheOldFile)
{
    const QString movie = m_dir.filePath(QStringLiteral("film.mov"));
    {
        QFile old(movie);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old movie");
    }
    const QStringList good = writeFrames(kFrameCount);
    const auto jpeg = [this](const char *name, int w, int h) {
        FIBITMAP *b = FreeImage_Allocate(w, h, 24);
        const QString path = m_dir.filePath(QLatin1String(name));
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90));
        FreeImage_Unload(b);
        return path;
    };
    // The file is closed when the lambda returns, so the bytes are written out before a case uses
    // the path.
    const auto file = [this](const char *name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.jpg"));
    QFile whole(good[2]);
    EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = whole.readAll();
    struct Case {
        const char *what;
        QString frame; // replaces frame 5
        EMovieResult result;
    };
    // The files are created while this list is built, so goodBytes must have been read before. The
    // wrong sizes include one that is a single row short and one with the sides swapped, which has
    // the same number of pixels as a good frame.
    const std::vector<Case> cases = {
        {"missing", m_dir.filePath(QStringLiteral("gone.jpg")), EMovieResult::eFrameMissing},
        {"empty", file("empty.jpg", QByteArray()), EMovieResult::eFrameMissing},
        {"a folder", m_dir.filePath(QStringLiteral("folder.jpg")), EMovieResult::eFrameMissing},
        {"no JPEG", file("text.jpg", "this is no picture\n"), EMovieResult::eFrameMissing},
        {"cut after the start marker", file("cut.jpg", goodBytes.left(2)), EMovieResult::eFrameMissing},
        {"cut inside the header", file("header.jpg", goodBytes.left(160)), EMovieResult::eFrameMissing},
        {"1 x 1", jpeg("one.jpg", 1, 1), EMovieResult::eFrameMissing},
        {"800 x 599", jpeg("short.jpg", 800, 599), EMovieResult::eFrameMissing},
        {"600 x 800", jpeg("turned.jpg", 600, 800), EMovieResult::eFrameMissing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so frame 5 is the only bad one and the cases do not affect
        // each other.
        QStringList frames = good;
        frames[5] = c.frame;
        EXPECT_EQ(WriteMovie(movie, frames), c.result);
    }
    // One frame too few is reported like a missing frame.
    EXPECT_EQ(WriteMovie(movie, good.mid(0, 13)), EMovieResult::eFrameMissing);
    // All frames are good here and only the target cannot be created, so the result must be the
    // write error instead.
    EXPECT_EQ(WriteMovie(m_dir.filePath(QStringLiteral("no/such/folder/film.mov")), good), EMovieResult::eWriteFailed);
    QFile old(movie);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Read after all the failed calls, so a single one that touched the target would show.
    EXPECT_EQ(old.readAll(), QByteArray("old movie"));
    // The good frames themselves still make the movie.
    EXPECT_EQ(WriteMovie(movie, good), EMovieResult::eWritten);
}

} // namespace web_animation_test
} // namespace
