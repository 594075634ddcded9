// Still images of the video edition: no source metadata in any written
// picture, the result save with its remembered format, the synthetic
// exposure series and the series transforms.
#include "tests/video/VideoWindowFixture.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "model/export/SCropData.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QSettings>

#include <cstdint>
#include <vector>

namespace {

// Builds a small picture with known metadata and colours, sends it or raw 16-bit buffers through
// the window's save paths, and reads the written files back with FreeImage or byte by byte. The
// tests steer the dialogs through the fixture: queued answers for the boxes, a preset path for the
// save dialog, and the recorded texts, filter and start name to check afterwards. Tests that need
// a series begin with loadSource(); those that hand over their own pixels need only build().
class VideoStills : public VideoWindowFixture
{
protected:
    // A 240 x 160 JPEG with a caption and a resolution of its own, loaded
    // as the window's series.
    HDRMainWindow &loadSource()
    {
        const QString source = m_Work.filePath("source.jpg");
        FIBITMAP *b = FreeImage_Allocate(240, 160, 24);
        EXPECT_NE(b, nullptr);
        // Red grows with x, green with y and blue with both, so a mirrored picture differs from
        // the original. All values fit a byte: the largest blue is (239 + 159) / 2 = 199.
        for (unsigned y = 0; y < 160; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, int(y));
            for (unsigned x = 0; x < 240; ++x) {
                line[x * 3 + FI_RGBA_RED] = BYTE(x);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(y);
                line[x * 3 + FI_RGBA_BLUE] = BYTE((x + y) / 2);
            }
        }
        static const char caption[] = "source caption";
        FITAG *tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "Caption-Abstract");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        // sizeof counts the closing zero, so the tag is 15 bytes long for 14 visible characters.
        // For an ASCII tag the count equals the length.
        FreeImage_SetTagLength(tag, sizeof(caption));
        FreeImage_SetTagCount(tag, sizeof(caption));
        FreeImage_SetTagValue(tag, caption);
        FreeImage_SetMetadata(FIMD_IPTC, b, "Caption-Abstract", tag);
        // SetMetadata stores its own copy of the tag, so this one still has to be deleted here.
        FreeImage_DeleteTag(tag);
        // 11811 dots per metre is about 300 dpi. SavedStillsCarryNoSourceMetadata looks for this
        // exact number in the results.
        FreeImage_SetDotsPerMeterX(b, 11811);
        FreeImage_SetDotsPerMeterY(b, 11811);
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(source).constData(), 0));
        FreeImage_Unload(b);
        HDRMainWindow &w = build();
        w.loadImage(source, true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() == 1);
        return w;
    }

    static QByteArray bytes(const QString &path)
    {
        // A file that cannot be opened gives an empty array, so two missing files would compare as
        // equal. Callers check existence or size as well.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Collects the saver's lines instead of the progress window.
    struct SReporter : ISaveReporter {
        QStringList lines;
        void SendMessage(quint32, const QString &text, int level, float) override
        {
            // The level goes in front of the text, so a test can recognise a level 2 message by
            // its "2: " prefix.
            lines << QString::number(level) + ": " + text;
        }
        void SendText(quint32, const QString &text, int level) override
        {
            lines << QString::number(level) + ": " + text;
        }
        void SetValue(quint32, float) override {}
    };
};

} // namespace

TEST_F(VideoStills, SavedStillsCarryNoSourceMetadata)
{
    HDRMainWindow &w = loadSource();
    for (const char *name : {"still.jpg", "still.tif", "still.tiff", "still.png"}) {
        SCOPED_TRACE(name);
        const QString target = m_Work.filePath(name);
        ASSERT_TRUE(w.saveResultImage(target));
        // The format is detected from the file's content, not from its ending, so the loader does
        // not depend on the name under test.
        FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(target).constData(), 0),
                                     QFile::encodeName(target).constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, b), 0u);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, b), 0u);
        EXPECT_NE(FreeImage_GetDotsPerMeterX(b), 11811u) << "the source's or the program's resolution was set";
        EXPECT_EQ(int(FreeImage_GetWidth(b)), w.m_pExposureSeries->m_iWidth);
        FreeImage_Unload(b);
    }
    // One exposure with its weights as alpha: no metadata either.
    const QString exposure = m_Work.filePath("exposure.tif");
    CExposure *master = w.m_pExposureSeries->Master();
    ASSERT_NE(master, nullptr);
    // 240 x 160 pixels with three channels make 115200 values, the size that the call below
    // declares.
    std::vector<std::uint16_t> image(std::size_t(240) * 160 * 3, 30000);
    // The path of the captioned source goes along with the pixels, so its metadata is within the
    // exporter's reach and must still not appear in the file.
    EXPECT_EQ(w.resultSaver().ExportExposureImage(exposure, image.data(), nullptr, nullptr, 240, 160, 0,
                                                  master->GetFilePath()),
              ESaveResult::eSaved);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(exposure).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, b), 0u);
    FreeImage_Unload(b);
}

TEST_F(VideoStills, JpegQualityGivenIsUsedAndOtherValuesTakeTheOptions)
{
    HDRMainWindow &w = build();
    std::vector<std::uint16_t> picture(std::size_t(200) * 150 * 3);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = std::uint16_t((i * 2654435761u) >> 16); // noise: quality shows in the size
    // The reader is set for the whole process, not for this window, and is taken out again before
    // the first ASSERT can leave the test.
    SetSaveOptionsReader([] {
        SSaveOptions o;
        o.fJpegQualityRel = 0.0f; // the options' quality 10
        return o;
    });
    // Every call saves the same pixels, so the returned files differ only through the quality
    // passed in.
    const auto write = [&](const char *name, int quality) {
        const QString path = m_Work.filePath(name);
        w.renderResultForSave(path, picture.data(), quality, false, nullptr, 200, 150, QString(), nullptr);
        return bytes(path);
    };
    const QByteArray q98 = write("q98.jpg", 98), q10 = write("q10.jpg", 10), q100 = write("q100.jpg", 100),
                     q0 = write("q0.jpg", 0);
    SetSaveOptionsReader({});
    // Needed before the size comparisons: if nothing had been written, the equalities below would
    // hold between empty arrays.
    ASSERT_FALSE(q98.isEmpty());
    EXPECT_GT(q98.size(), 2 * q10.size());
    // The same pixels at the same quality give the same bytes, so equality shows that 100 was
    // replaced by the options' value.
    EXPECT_EQ(q100, q10) << "quality 100 takes the options' quality";
    EXPECT_EQ(q0, q10) << "quality 0 takes the options' quality";
}

TEST_F(VideoStills, EndingsAreReplacedOnlyAtTheEndAndUnknownOnesStoreNothing)
{
    HDRMainWindow &w = loadSource();
    SReporter reporter;
    w.resultSaver().SetReporter(&reporter);
    std::vector<std::uint16_t> picture(std::size_t(200) * 150 * 3, 40000);
    // The name holds the special ending twice. Only the last one may turn into png, while the
    // inner ".pn8" belongs to the name and stays.
    w.renderResultForSave(m_Work.filePath("a.pn8.b.pn8"), picture.data(), 100, false, nullptr, 200, 150, QString(),
                          nullptr);
    EXPECT_TRUE(QFile::exists(m_Work.filePath("a.pn8.b.png")));
    w.renderResultForSave(m_Work.filePath("c.tif32.d.tif32"), picture.data(), 100, false, nullptr, 200, 150,
                          QString(), nullptr);
    EXPECT_TRUE(QFile::exists(m_Work.filePath("c.tif32.d.tif")));

    // The dialog's answer has an ending the program does not write.
    const QString formats = m_strUser + "lastsaveformat.ini";
    m_strSaveAnswer = m_Work.filePath("shot.bmp");
    reporter.lines.clear();
    // An empty target makes the window ask for a path, which the fixture answers with
    // m_strSaveAnswer.
    EXPECT_FALSE(w.saveResultImage(QString()));
    EXPECT_FALSE(QFile::exists(m_strSaveAnswer));
    // A refused ending must not be remembered either, or the next dialog would preselect a format
    // from a failed save.
    EXPECT_FALSE(QSettings(formats, QSettings::IniFormat).contains("lastSavedFormat"));
    ASSERT_FALSE(reporter.lines.isEmpty());
    EXPECT_TRUE(reporter.lines.last().startsWith("2: ")) << reporter.lines.join("\n").toStdString();

    // A known ending is remembered; the next dialog preselects it and starts
    // with the series' name.
    m_strSaveAnswer = m_Work.filePath("shot.tiff");
    EXPECT_TRUE(w.saveResultImage(QString()));
    // The saved .tiff is remembered as number 2, and the next dialog has to turn that number back
    // into its filter.
    EXPECT_EQ(QSettings(formats, QSettings::IniFormat).value("lastSavedFormat").toInt(), 2);
    // An empty answer stands for a dialog closed without a choice. This call only serves to record
    // the filter and the start name offered.
    m_strSaveAnswer.clear();
    w.saveResultImage(QString());
    EXPECT_EQ(m_strSelectedFilter, "TIFF 16-Bit (*.tiff)");
    EXPECT_TRUE(m_strSaveStart.endsWith("/source")) << m_strSaveStart.toStdString();
    w.resultSaver().SetReporter(nullptr);
}

TEST_F(VideoStills, ExposureSeriesOfOneAndTwoStopsAreIdentical)
{
    HDRMainWindow &w = loadSource();
    QList<QByteArray> series[2];
    const char *ranges[2] = {"(-1 .. 0 EV .. +1)", "(-2 .. 0 EV .. +2)"};
    for (int r = 0; r < 2; ++r) {
        const QString folder = m_Work.filePath(QString::number(r));
        QDir().mkpath(folder);
        // One answer for each of the four boxes, in the order in which they appear. Only the
        // second one, the range, changes between the two runs.
        m_Answers = QStringList{"Drei", ranges[r], "Belichtung (EV)", "Nein"};
        m_BoxTexts.clear();
        w.createExposureSeries(folder + "/my.clip.v2.tiff");
        EXPECT_EQ(m_BoxTexts.size(), 4);
        for (int i = 1; i <= 3; ++i) {
            // Only the last ending is split off, so the dots inside the name survive: the first
            // file is my.clip.v2_01.tiff, the third my.clip.v2_03.tiff.
            const QString file = folder + QStringLiteral("/my.clip.v2_%1.tiff").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
            series[r] << bytes(file);
        }
        // Exactly three files: the name typed in the dialog must not be written as a fourth.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    }
    EXPECT_EQ(series[0], series[1]);
    // Keeps the equality above from passing merely because the exposures had no effect.
    EXPECT_NE(series[0][0], series[0][2]) << "the darkest and the brightest file are the same";

    // Cancelling the first box writes nothing.
    const QString cancelled = m_Work.filePath("cancelled");
    QDir().mkpath(cancelled);
    m_Answers = QStringList{"Abbrechen"};
    w.createExposureSeries(cancelled + "/x.tiff");
    EXPECT_TRUE(QDir(cancelled).entryList(QDir::Files).isEmpty());
}

TEST_F(VideoStills, RotationsAreRefusedInFilterPluginModeMirrorIsNot)
{
    HDRMainWindow &w = loadSource();
    w.m_strPluginType = "FILTER";
    ASSERT_TRUE(w.isFilterPluginMode());
    CExposure *master = w.m_pExposureSeries->Master();
    const int width = w.m_pExposureSeries->m_iWidth, height = w.m_pExposureSeries->m_iHeight;
    // A swap of the sides shows only when they differ.
    ASSERT_NE(width, height);
    for (const int kind : {0, 1}) {
        // Emptied for each rotation, so that the count of one below belongs to this refusal alone.
        m_BoxTexts.clear();
        kind == 0 ? w.RotateLeft() : w.RotateRight();
        EXPECT_EQ(w.m_pExposureSeries->m_iWidth, width);
        EXPECT_EQ(w.m_pExposureSeries->m_iHeight, height);
        ASSERT_EQ(m_BoxTexts.size(), 1);
        EXPECT_TRUE(m_BoxTexts[0].contains("Filter-Plugin-Modus")) << m_BoxTexts[0].toStdString();
    }
    ASSERT_NE(master->m_pImage, nullptr);
    // In loadSource() red depends on x alone, so swapping left and right brings a value from the
    // other end of the row to index 0.
    const unsigned short firstRed = master->m_pImage[0];
    m_BoxTexts.clear();
    w.Mirror();
    EXPECT_TRUE(m_BoxTexts.isEmpty());
    // Master() and its image are fetched again, so the check does not depend on the mirror having
    // worked in the old buffer.
    EXPECT_NE(w.m_pExposureSeries->Master()->m_pImage[0], firstRed) << "the mirror did not run";

    // Outside plug-in mode the rotation swaps the sides.
    w.m_strPluginType.clear();
    w.RotateLeft();
    // Compared with the sides read before the first rotation, which the refused attempts left
    // unchanged.
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, height);
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, width);
}

TEST_F(VideoStills, CropsAreWrittenAtTheirOwnSize)
{
    HDRMainWindow &w = build();
    std::vector<std::uint16_t> picture(std::size_t(200) * 150 * 3, 50000);
    SCropData crop;
    crop.m_bCropUsed = true;
    // Half of each side of the 200 x 150 picture, which gives the 100 x 75 expected below. The
    // scaled size of 400 x 300 must have no effect.
    crop.m_sRelativeCrop.Set(0.0f, 0.0f, 0.5f, 0.5f);
    crop.m_bScaled = true;
    crop.m_iScaledWidth = 400; // the image edition would scale to this
    crop.m_iScaledHeight = 300;
    const QString path = m_Work.filePath("crop.tiff");
    w.renderResultForSave(path, picture.data(), 100, false, nullptr, 200, 150, QString(), &crop);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 100u);
    EXPECT_EQ(FreeImage_GetHeight(b), 75u);
    FreeImage_Unload(b);
}
