// Parallel loading of image files in waves, readability checks and failures.
#include "CImageFile.h"
#include "CImageLoadThread.h"
#include "MP_settings.h"
#include "TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace loadthreadtest {

class LoadThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        CImageFile::SetCameraDisplayMatch(false);
        folder = TestSupport::testHome() + QStringLiteral("/Ladetest ÄÖÜ");
        QDir().mkpath(folder);
    }
    void TearDown() override { CImageFile::SetCameraDisplayMatch(true); }

    // A PNG whose width tells which file it was.
    QString image(int index)
    {
        const QString path = folder + QStringLiteral("/bild %1.png").arg(index);
        FIBITMAP *bmp = FreeImage_Allocate(10 + index, 8, 24);
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bmp, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bmp);
        return path;
    }
    QString textFile()
    {
        const QString path = folder + QStringLiteral("/liesmich.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no image here");
        return path;
    }
    QString folder;
};

TEST_F(LoadThreads, TenFilesRunInWavesAndKeepTheirOrder)
{
    CImageLoader loader;
    loader.SetThreadLimit(4);
    for (int i = 0; i < 10; ++i)
        loader.AddFile(image(i), true);
    EXPECT_TRUE(loader.HasUnstartedThreads());
    loader.Run();
    EXPECT_EQ(loader.WaveSizes(), (QVector<int>{4, 4, 2}));
    ASSERT_EQ(loader.Bitmaps().size(), 10);
    for (int i = 0; i < 10; ++i) {
        FIBITMAP *bmp = loader.Bitmaps()[i];
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(bmp)), 10 + i);
        EXPECT_EQ(loader.PreviewLuminances()[i], -1.0f) << "no camera-display matching";
        FreeImage_Unload(bmp);
    }
    EXPECT_FALSE(loader.HasUnstartedThreads());
}

TEST_F(LoadThreads, ACheckOnlyRunMarksReadableImagesWithoutDecoding)
{
    CImageLoader loader;
    loader.SetThreadLimit(0); // no limit: one wave
    loader.AddFile(image(1), false);
    loader.AddFile(textFile(), false);
    loader.AddFile(folder + QStringLiteral("/gibt es nicht.jpg"), false);
    loader.Run();
    EXPECT_EQ(loader.WaveSizes(), QVector<int>{3});
    EXPECT_EQ(loader.Bitmaps(), (QVector<FIBITMAP *>{kLoadCheckMarker, nullptr, nullptr}));
}

TEST_F(LoadThreads, AFileThatIsNoImageGivesANullEntryAndTheOthersStillLoad)
{
    CImageLoader loader;
    loader.AddFile(image(2), true);
    loader.AddFile(textFile(), true);
    loader.AddFile(image(3), true);
    loader.Run();
    ASSERT_EQ(loader.Bitmaps().size(), 3);
    EXPECT_EQ(loader.Bitmaps()[1], nullptr);
    ASSERT_NE(loader.Bitmaps()[0], nullptr);
    ASSERT_NE(loader.Bitmaps()[2], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.Bitmaps()[2]), 13u);
    FreeImage_Unload(loader.Bitmaps()[0]);
    FreeImage_Unload(loader.Bitmaps()[2]);
}

} // namespace loadthreadtest
} // namespace
