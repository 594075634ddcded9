/*
 * Inflates a zlib stream in memory, growing the output step by step up to a caller's limit, and
 * returns either the whole result or an empty array.
 */
#include "imageio/MP_inflate.h"

#include <zlib.h>

#include <algorithm>

QByteArray MP_inflateBounded(const QByteArray &stream, qsizetype limit, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    z_stream z{};
    if (stream.isEmpty() || limit <= 0 || inflateInit(&z) != Z_OK)
        return QByteArray();
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    z.avail_in = uInt(std::min<qsizetype>(stream.size(), qsizetype(UINT_MAX)));
    QByteArray out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (out.size() >= limit) {
            // One byte more than allowed tells a stream at the limit from one beyond it.
            char probe = 0;
            z.next_out = reinterpret_cast<Bytef *>(&probe);
            z.avail_out = 1;
            rc = inflate(&z, Z_NO_FLUSH);
            if (z.avail_out == 0) {
                if (tooLarge)
                    *tooLarge = true;
                // The probe byte may also end the stream, and Z_STREAM_END would pass limit + 1
                // bytes off as complete.
                rc = Z_BUF_ERROR;
            }
            break;
        }
        // With a limit of 300000 the steps are 262144, then at most 37856.
        const qsizetype chunk = std::min<qsizetype>(limit - out.size(), 256 * 1024);
        const qsizetype had = out.size();
        out.resize(had + chunk);
        z.next_out = reinterpret_cast<Bytef *>(out.data() + had);
        z.avail_out = uInt(chunk);
        rc = inflate(&z, Z_NO_FLUSH);
        // Trimmed to the bytes written, since the limit test relies on out.size().
        out.resize(had + chunk - qsizetype(z.avail_out));
    }
    inflateEnd(&z);
    // Truncated input stops with Z_BUF_ERROR, so partial output is dropped.
    return rc == Z_STREAM_END ? out : QByteArray();
}
