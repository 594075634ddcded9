/*
 * Checks when the growing buffers allocate, keep or replace their array, when they clear it and
 * which sizes they refuse, along with the texts of the exceptions. HandleClearPolicy gives access
 * to the data and performs a clearing that was put off until first use. Much of the proof is the
 * log on stdout, caught between CaptureStdout and GetCapturedStdout. These two must alternate,
 * since gtest allows one stdout capture at a time.
 */
#include "helper/HelperBuffers.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Helper;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// True for a count of 0, where the data is not read.
bool AllZero(const unsigned short *data, std::uint32_t count)
{
    return std::all_of(data, data + count, [](unsigned short v) { return v == 0; });
}

} // namespace

TEST(HelperExceptions, TextsAndBase)
{
    struct Case {
        std::function<void()> raise;
        const char *text;
    };
    const Case cases[] = {
        {[] { throw CExceptionIOFailure(); }, "Failure during IO process detected"},
        {[] { throw CExceptionInvalidParameter(); }, "Invalid parameter detected"},
        {[] { throw CExceptionInvalidImageMetric(); }, "Invalid image metric detected"},
    };
    for (const Case &c : cases) {
        try {
            c.raise();
            // Reached when raise returns normally, so a missing exception cannot pass unnoticed.
            ADD_FAILURE() << "nothing thrown for " << c.text;
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(HelperBuffers, CreateRejectsBadSizesAndKeepsBuffer)
{
    CRGB48Buffer buffer;
    buffer.Create(QSize(4, 4));
    // The mark 77 would be lost if a refused Create replaced or cleared the array.
    buffer.HandleClearPolicy()[0] = 77;
    const QSize bad[] = {QSize(0, 10), QSize(10, -1), QSize(-3, -3), QSize(0, 0),
                         // 70000 x 70000 x 3 values would wrap the 32-bit count
                         QSize(70000, 70000)};
    // A refusal must come before any change: size, count and contents stay those of 4 x 4 x 3 = 48
    // values. 70000 x 70000 x 3 is 14,700,000,000, far above the 32-bit limit of 4,294,967,295.
    for (const QSize &size : bad) {
        EXPECT_THROW(buffer.Create(size), CExceptionInvalidParameter) << size.width() << "x" << size.height();
        EXPECT_EQ(buffer.GetSize(), QSize(4, 4));
        EXPECT_EQ(buffer.GetElementCount(), 48u);
        EXPECT_EQ(buffer.HandleClearPolicy()[0], 77);
    }
}

TEST(HelperBuffers, GrowsButNeverShrinks)
{
    CRGB48Buffer buffer;
    EXPECT_EQ(buffer.GetSize(), QSize(0, 0));

    CaptureStdout();
    // True means that a new array was made. The log counts bytes, GetElementCount counts values:
    // 100 x 100 x 3 = 30000 values of 2 bytes are 60000 bytes.
    EXPECT_TRUE(buffer.Create(QSize(100, 100), CGrowingBufferBase::eCP_ON_CREATE));
    std::string log = GetCapturedStdout();
    EXPECT_EQ(log, "CGrowingBuffer::tCreate() -> Size: 60000 - Clear policy: eCP_ON_CREATE\n");
    ASSERT_EQ(buffer.GetElementCount(), 30000u);
    EXPECT_TRUE(buffer.IsCleared());
    unsigned short *data = buffer.HandleClearPolicy();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(AllZero(data, 30000));
    // The last value lies beyond the 7500 that a 50 x 50 image uses, so it shows whether the whole
    // old array survives.
    data[29999] = 4242;

    // A smaller image reuses the array with its contents and old policy.
    CaptureStdout();
    EXPECT_FALSE(buffer.Create(QSize(50, 50), CGrowingBufferBase::eCP_NO_CLEAR));
    EXPECT_EQ(GetCapturedStdout(), "");
    // The count tells the capacity, while the size follows the current image.
    EXPECT_EQ(buffer.GetElementCount(), 30000u);
    EXPECT_EQ(buffer.GetSize(), QSize(50, 50));
    EXPECT_EQ(buffer.GetClearPolicy(), CGrowingBufferBase::eCP_ON_CREATE);
    EXPECT_EQ(buffer.HandleClearPolicy(), data);
    EXPECT_EQ(data[29999], 4242);

    // A larger one replaces it: the old array is destroyed first.
    CaptureStdout();
    EXPECT_TRUE(buffer.Create(QSize(101, 100), CGrowingBufferBase::eCP_NO_CLEAR));
    log = GetCapturedStdout();
    EXPECT_EQ(log, "CGrowingBuffer::Destroy() -> Size: 60000\n"
                   "CGrowingBuffer::tCreate() -> Size: 60600 - Clear policy: eCP_NO_CLEAR\n");
    // 101 x 100 x 3 = 30300 values, just over the old capacity of 30000.
    EXPECT_EQ(buffer.GetElementCount(), 30300u);
    EXPECT_EQ(buffer.GetSize(), QSize(101, 100));
    EXPECT_EQ(buffer.GetClearPolicy(), CGrowingBufferBase::eCP_NO_CLEAR);
    EXPECT_FALSE(buffer.IsCleared());
}

TEST(HelperBuffers, ElementCountFollowsValuesPerPixel)
{
    CARGB32Buffer argb;
    CMono16Buffer mono;
    CaptureStdout();
    argb.Create(QSize(7, 3));
    mono.Create(QSize(7, 3));
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(argb.GetElementCount(), 21u);
    EXPECT_EQ(mono.GetElementCount(), 21u);
    // Both buffers hold 7 x 3 = 21 values, one per pixel; the value size makes the difference: 21
    // x 4 = 84 bytes against 21 x 2 = 42.
    EXPECT_NE(log.find("Size: 84 - "), std::string::npos) << log;
    EXPECT_NE(log.find("Size: 42 - "), std::string::npos) << log;
}

TEST(HelperBuffers, FirstUseClearsOnce)
{
    CMono16Buffer buffer;
    CaptureStdout();
    EXPECT_TRUE(buffer.Create(QSize(10, 10), CGrowingBufferBase::eCP_ON_FIRST_USE));
    EXPECT_EQ(GetCapturedStdout(), "CGrowingBuffer::tCreate() -> Size: 200 - Clear policy: eCP_ON_FIRST_USE\n");
    // With this policy Create merely allocates, and the flag turns true in the first
    // HandleClearPolicy call.
    EXPECT_FALSE(buffer.IsCleared());

    CaptureStdout();
    unsigned short *data = buffer.HandleClearPolicy();
    EXPECT_EQ(GetCapturedStdout(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(buffer.IsCleared());
    EXPECT_TRUE(AllZero(data, 100));

    // A second clearing would wipe this 9; later calls must return the same array untouched and
    // log nothing.
    data[5] = 9;
    CaptureStdout();
    EXPECT_EQ(buffer.HandleClearPolicy(), data);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(data[5], 9);
}

TEST(HelperBuffers, DestroyAndEmptyArrays)
{
    CGrowingBuffer<unsigned int> buffer;
    CaptureStdout();
    // Destroying a buffer that was never created is harmless and silent.
    buffer.Destroy();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);

    CaptureStdout();
    // A count of 0 still reports a creation, yet there is no array to hand out.
    EXPECT_TRUE(buffer.tCreate(0, CGrowingBufferBase::eCP_NO_CLEAR));
    // The text is dropped, but the call is needed to end this capture before the next one starts.
    GetCapturedStdout();
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);

    CaptureStdout();
    buffer.tCreate(25, CGrowingBufferBase::eCP_ON_FIRST_USE);
    buffer.Destroy();
    const std::string log = GetCapturedStdout();
    EXPECT_NE(log.find("CGrowingBuffer::Destroy() -> Size: 100\n"), std::string::npos) << log;
    EXPECT_EQ(buffer.GetElementCount(), 0u);
    // Destroy also puts the policy back to eCP_ON_CREATE, the one passed before is forgotten.
    EXPECT_EQ(buffer.GetClearPolicy(), CGrowingBufferBase::eCP_ON_CREATE);
    EXPECT_FALSE(buffer.IsCleared());
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
}

TEST(HelperBuffers, ImageDestroyResetsSizeAlsoThroughBase)
{
    CaptureStdout();
    std::unique_ptr<CGrowingBuffer<unsigned short>> owned = std::make_unique<CRGB48Buffer>();
    // A second, non-owning pointer to the same object, invalid once owned is reset.
    auto *image = static_cast<CRGB48Buffer *>(owned.get());
    image->Create(QSize(3, 2));
    owned->Destroy(); // virtual: the image size goes as well
    EXPECT_EQ(image->GetSize(), QSize(0, 0));
    // Created again so that the deletion through the base pointer has an array to free.
    image->Create(QSize(3, 2));
    owned.reset(); // frees through the base pointer
    GetCapturedStdout();
}

TEST(HelperBuffers, CheckerboardFillsRgb48)
{
    CRGB48Buffer empty;
    CaptureStdout();
    // Without an image there is nothing to fill, so the result is false; the call is logged all
    // the same.
    EXPECT_FALSE(empty.SetCheckerboard());
    EXPECT_EQ(GetCapturedStdout(), "CRGB48Buffer::SetCheckerboard()\n");

    CRGB48Buffer buffer;
    CaptureStdout();
    buffer.Create(QSize(48, 24), CGrowingBufferBase::eCP_NO_CLEAR);
    EXPECT_TRUE(buffer.SetCheckerboard());
    GetCapturedStdout();
    const unsigned short *data = buffer.HandleClearPolicy();
    // 48 / 24 = 2 is below the minimum edge, so squares are 16 pixels.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            const bool square = ((x / 16) + (y / 16)) % 2 == 1;
            // Multiplying by 257 repeats the byte in both halves of the 16-bit value: 0xA8 becomes
            // 0xA8A8.
            const unsigned short expected = square ? 0xA8 * 257 : 0x58 * 257;
            // Rows follow each other without padding, three values per pixel: pixel (1, 1) starts
            // at 3 * (48 + 1) = 147.
            const unsigned short *p = data + 3 * (y * 48 + x);
            ASSERT_TRUE(p[0] == expected && p[1] == expected && p[2] == expected) << x << "," << y;
        }
    }
}
