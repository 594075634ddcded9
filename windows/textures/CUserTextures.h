#pragma once
// The user's 64 own textures: one raw file "sp_%03d.dat" (1024 x 1024 RGB,
// 16-bit little-endian) per slot 800..863 under the per-user "textures/"
// folder, their 8-bit copies in the engine's texture slots, and the texture
// database (".tdb") that saves and restores the whole set.
#include <QString>

namespace UserTextures {

constexpr int kFirstSlot = 800;
constexpr int kLastSlot = 863;
constexpr int kSide = 1024;
constexpr qint64 kSlotBytes = qint64(kSide) * kSide * 3;     // 8-bit RGB in the slot and the database
constexpr qint64 kFileBytes = kSlotBytes * 2;                 // 16-bit RGB in a user texture file
// Result codes beyond the engine's: -8 no path, -10 not a user slot, -12 the
// file could not be written, -13 not a texture database (wrong count or size).
constexpr int kNoPath = -8;
constexpr int kNotUserSlot = -10;
constexpr int kWriteFailed = -12;
constexpr int kBadDatabase = -13;

// userFolder ends with "/".
QString SlotFilePath(const QString &userFolder, int slot);
bool textureSlotFileExists(const QString &userFolder, int slot);
int deleteUserTextureFile(const QString &userFolder, int slot);
int deleteAllUserTextureFiles(const QString &userFolder);
// Requests the slot and fills it with 1024 x 1024 8-bit RGB (format code 1)
// from its file (the texture loader's folder search: the per-user add-on
// textures, the user's "textures/", the program's): a short file fills what
// it has, a missing one leaves zeros.
void loadUserTextureSlot(const QString &userFolder, int slot);
void reloadUserTextures(const QString &userFolder);
// Writes 64 occupancy bytes and every occupied slot, through a temporary file
// and a rename: a failed write leaves an older database intact and answers -12.
int writeTextureDatabase(const QString &userFolder, const QString &path);
// Checks count 64 and the exact length before it touches any user file; the
// new files are written beside the old ones first and replace them only when
// all were written. Reloads the user slots.
int readTextureDatabase(const QString &userFolder, const QString &path);
// Appends ".tdb" unless the path ends with it (any case).
QString WithDatabaseEnding(const QString &path);

} // namespace UserTextures
