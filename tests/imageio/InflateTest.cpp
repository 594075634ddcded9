// Bounded inflating of zlib streams from files (a PNG's colour profile).
#include "imageio/MP_inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

// Compresses in one call; compressBound gives the worst-case size, so compress2 cannot run out of
// room.
QByteArray deflated(const QByteArray &data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                        reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), 6),
              Z_OK);
    // compress2 has put the real length in size; without the cut, unused zero bytes would trail
    // the stream.
    out.resize(qsizetype(size));
    return out;
}

// A stream of `megabytes` MB of zeros, deflated piece by piece (the zeros
// are never held at once).
QByteArray zeroBomb(int megabytes)
{
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    const std::vector<Bytef> zeros(1 << 20, 0);
    std::vector<Bytef> buffer(1 << 16);
    QByteArray out;
    // One round more than megabytes: for 64, rounds 0 to 63 feed 1 MB each and round 64 feeds
    // nothing and ends the stream.
    for (int i = 0; i <= megabytes; ++i) {
        const bool last = i == megabytes;
        z.next_in = const_cast<Bytef *>(zeros.data());
        z.avail_in = last ? 0 : uInt(zeros.size());
        // A full buffer may mean that more output is pending; room left over means the input is
        // used up, so next_in can be set anew.
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char *>(buffer.data()), qsizetype(buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

TEST(BoundedInflate, SoundStreamsUpToTheLimitComeBackWhole)
{
    QByteArray profile(3 << 20, '\0');
    for (qsizetype i = 0; i < profile.size(); ++i)
        profile[i] = char((i * 131) ^ (i >> 9));
    const QByteArray stream = deflated(profile);
    // Starts as true so that the check below proves the call clears it.
    bool tooLarge = true;
    EXPECT_EQ(MP_inflateBounded(stream, 16 << 20, &tooLarge), profile);
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(MP_inflateBounded(stream, profile.size(), &tooLarge), profile); // exactly at the limit
    EXPECT_FALSE(tooLarge);
    // One byte short of the size gives an empty result, not a shortened profile.
    EXPECT_TRUE(MP_inflateBounded(stream, profile.size() - 1, &tooLarge).isEmpty());
    EXPECT_TRUE(tooLarge);
}

TEST(BoundedInflate, BombsAndDamagedStreamsGiveNothing)
{
    // 64 MB of zeros in about 64 KB: refused at the 16 MB limit.
    const QByteArray bomb = zeroBomb(64);
    // The packed bytes are far below the limit, so only the inflated size can cause the refusal.
    ASSERT_LT(bomb.size(), 200 * 1024);
    bool tooLarge = false;
    EXPECT_TRUE(MP_inflateBounded(bomb, 16 << 20, &tooLarge).isEmpty());
    EXPECT_TRUE(tooLarge);

    QByteArray damaged = deflated(QByteArray(5000, 'x'));
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5a);
    // Leaves one byte of zlib's four-byte checksum, so the stream stays incomplete however the
    // changed byte decodes.
    damaged.truncate(damaged.size() - 3);
    for (const QByteArray &bad : {damaged, QByteArray(), QByteArray("not zlib at all")}) {
        EXPECT_TRUE(MP_inflateBounded(bad, 1 << 20, &tooLarge).isEmpty());
        // Still true from the bomb before the first pass: damage must reset it, not pass for
        // excess size.
        EXPECT_FALSE(tooLarge);
    }
}

} // namespace
