/*
 * Keeps the user's own textures as one .dat file per slot and packs the whole set into a single
 * database file or unpacks it again. A database is a four-byte count, 64 flag bytes and then one
 * block of 8-bit RGB for each flagged slot, in slot order. Export takes its pixels from the loaded
 * slots, so these must be filled first; import replaces the .dat files and then refills the slots
 * from them.
 */
#include "windows/textures/CUserTextures.h"

#include "windows/textures/CTextureFiles.h"
#include "app/ProgressService.h"

#include "engine/shared/MP_buffers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace UserTextures {

namespace {
bool isUserSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }
// The user folder must end in "/", since nothing is put between the two parts.
QString texturesFolder(const QString &userFolder) { return userFolder + QStringLiteral("textures/"); }
// Numbers count from the first user slot: kFirstSlot + 5 gives sp_005.dat.
QString slotFileName(int slot) { return QString::asprintf("sp_%03d.dat", slot - kFirstSlot); }
} // namespace

QString SlotFilePath(const QString &userFolder, int slot)
{
    return texturesFolder(userFolder) + slotFileName(slot);
}

bool textureSlotFileExists(const QString &userFolder, int slot)
{
    // Looks for the .dat in the user's folder only, so a slot filled from a .tif, a .jpg or
    // another folder does not count.
    return isUserSlot(slot) && QFileInfo::exists(SlotFilePath(userFolder, slot));
}

int deleteUserTextureFile(const QString &userFolder, int slot)
{
    if (!isUserSlot(slot))
        return kNotUserSlot;
    QFile::remove(SlotFilePath(userFolder, slot));
    return 0;
}

int deleteAllUserTextureFiles(const QString &userFolder)
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        deleteUserTextureFile(userFolder, slot);
    return 0;
}

void loadUserTextureSlot(const QString &userFolder, int slot)
{
    if (!isUserSlot(slot))
        return;
    // The loader skips a slot that is not requested, so the mark has to come first.
    MP_UI_SetTextureSlotRequested(slot, 1);
    // Through the texture loader's folder search: a file of that name among
    // the add-on or program textures serves as well.
    TextureFiles::LoadTextureFile({userFolder, QDir::currentPath()}, slotFileName(slot), slot, kSide, kSide, 1, true);
}

void reloadUserTextures(const QString &userFolder)
{
    // All slots are emptied before the first load, because each load serves pending events, which
    // could otherwise meet old pictures beside new ones.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        MP_UI_FreeTextureSlot(slot);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        loadUserTextureSlot(userFolder, slot);
}

QString WithDatabaseEnding(const QString &path)
{
    return path.endsWith(QLatin1String(".tdb"), Qt::CaseInsensitive) ? path : path + QLatin1String(".tdb");
}

int writeTextureDatabase(const QString &userFolder, const QString &path)
{
    if (path.isEmpty())
        return kNoPath;
    const auto occupied = [&userFolder](int slot) {
        // A buffer alone proves nothing, as a slot without a file is loaded as zeros. Three
        // channels matter too: a slot whose reduction failed still holds 16-bit data.
        return textureSlotFileExists(userFolder, slot) && MP_UI_GetTextureSlotBuffer(slot) &&
               MP_UI_GetTextureSlotWidth(slot) == kSide && MP_UI_GetTextureSlotHeight(slot) == kSide &&
               MP_UI_GetTextureSlotChannels(slot) == 3;
    };
    // The target is replaced only by commit(), so a failed export leaves an earlier database
    // intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return kWriteFailed;
    const qint32 count = 64;
    char head[4];
    // Low byte first: 64 is stored as 64, 0, 0, 0.
    for (int b = 0; b < 4; ++b)
        head[b] = char((count >> (8 * b)) & 0xff);
    bool ok = file.write(head, 4) == 4;
    for (int slot = kFirstSlot; slot <= kLastSlot && ok; ++slot) {
        const char flag = occupied(slot) ? 1 : 0;
        ok = file.write(&flag, 1) == 1;
    }
    for (int slot = kFirstSlot; slot <= kLastSlot && ok; ++slot) {
        if (occupied(slot))
            ok = file.write(reinterpret_cast<const char *>(MP_UI_GetTextureSlotBuffer(slot)), kSlotBytes) == kSlotBytes;
        ProgressSetValue(29, float(slot - (kFirstSlot - 1)) / 64.f);
    }
    if (!ok) {
        file.cancelWriting();
        return kWriteFailed;
    }
    return file.commit() ? 0 : kWriteFailed;
}

int readTextureDatabase(const QString &userFolder, const QString &path)
{
    if (path.isEmpty())
        return kNoPath;
    int result = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = kBadDatabase;
    } else {
        const QByteArray head = file.read(4 + 64);
        // The casts through quint8 stop a byte above 127 from being sign-extended into the higher
        // bits.
        const qint32 count = head.size() >= 4 ? qint32(quint32(quint8(head[0])) | quint32(quint8(head[1])) << 8 |
                                                       quint32(quint8(head[2])) << 16 | quint32(quint8(head[3])) << 24)
                                              : -1;
        int used = 0;
        if (count == 64 && head.size() == 68)
            for (int i = 0; i < 64; ++i)
                used += head[4 + i] != 0 ? 1 : 0;
        // The size must match exactly, so a truncated file is refused before any texture is
        // touched: two flags need 68 + 2 * kSlotBytes.
        if (count != 64 || head.size() != 68 || file.size() != 68 + kSlotBytes * used) {
            result = kBadDatabase;
        } else {
            // Write the new set beside the old one, then swap.
            const QString folder = texturesFolder(userFolder);
            QDir().mkpath(folder);
            QTemporaryDir staging(folder + QStringLiteral(".tdb-XXXXXX"));
            std::vector<unsigned char> in(static_cast<size_t>(kSlotBytes));
            std::vector<unsigned char> wide(static_cast<size_t>(kFileBytes));
            bool ok = staging.isValid();
            for (int i = 0; i < 64 && ok; ++i) {
                if (head[4 + i] != 0) {
                    ok = file.read(reinterpret_cast<char *>(in.data()), kSlotBytes) == kSlotBytes;
                    // Loading keeps the high byte, so values survive the round trip: 128 becomes
                    // 32896, and 32896 >> 8 is 128.
                    for (size_t k = 0; k < in.size() && ok; ++k)
                        wide[2 * k] = wide[2 * k + 1] = in[k]; // v * 257
                    QFile out(staging.filePath(slotFileName(kFirstSlot + i)));
                    ok = ok && out.open(QIODevice::WriteOnly) &&
                         out.write(reinterpret_cast<const char *>(wide.data()), kFileBytes) == kFileBytes;
                    // Flushing brings out write errors while the old files still exist.
                    ok = ok && out.flush();
                }
                ProgressSetValue(30, float(i + 1) / 64.f);
            }
            if (!ok) {
                result = kWriteFailed;
            } else {
                // QFile::rename does not overwrite, so the old files must go first.
                deleteAllUserTextureFiles(userFolder);
                for (int i = 0; i < 64; ++i)
                    if (head[4 + i] != 0 &&
                        !QFile::rename(staging.filePath(slotFileName(kFirstSlot + i)), SlotFilePath(userFolder, kFirstSlot + i)))
                        result = kWriteFailed;
            }
        }
    }
    // Also runs after a failure, so the slots match whatever files are now on disk.
    reloadUserTextures(userFolder);
    return result;
}

} // namespace UserTextures
