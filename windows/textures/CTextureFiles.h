#pragma once
// Texture files and the system texture set.
//
// Slot interface for the texture operators (they only read the engine's
// table, MP_UI_GetTextureSlot...): a slot filled here holds width x height
// pixels of RGB, either 16 bits a channel (channels 6, little-endian
// unsigned short triples) or reduced to 8 bits a channel (channels 3, the
// high byte of each 16-bit value), rows packed from the top. Its format code
// (0 grey from the second channel, 1 colour with pure magenta as
// transparency, 2 colour at half intensity, 3 grey from the mean of the first
// two channels) is stored unchanged for the thumbnail renderer. Which slot
// holds which picture at which size and depth is SystemTextureSet(); only
// slots whose requested flag is set are ever loaded, so an operator must mark
// the slots it reads (its slider's range, or the fixed ones the loader marks
// itself) before the set loads, and must accept an empty slot (no buffer).
#include <QString>

#include <vector>

namespace TextureFiles {

// Where texture files are looked for, in this order: userFolder +
// "Addons/textures/", userFolder + "textures/", programFolder + "/textures/".
struct STextureFolders
{
    QString userFolder;    // with the trailing "/"
    QString programFolder; // without it
};

// The six texture groups an active add-on can switch on (the "3d" flag of a
// description is not consulted).
struct STextureGroups
{
    bool g2d = false;
    bool cd0 = false;
    bool cd2 = false;
    bool an = false;
    bool nat = false;
    bool li = false;
};

struct STextureEntry
{
    const char *group; // "2d", "cd0", "cd2", "an", "nat", "li"
    int slot;
    QString fileName; // with ".dat"
    int width;
    int height;
    int format;
    bool reduceTo8Bit;
};

// The 565 files of the system set in loading order (group by group).
const std::vector<STextureEntry> &SystemTextureSet();

// The file that serves fileName (".dat" name): in the first folder that holds
// any of base + ".tif", base + ".jpg" or the ".dat", that folder's ".tif",
// else ".jpg", else ".dat". Empty when none exists.
QString ChooseTextureFile(const STextureFolders &folders, const QString &fileName);

// Reads any picture FreeImage opens into width x height RGB48 (stretched with
// Catmull-Rom when its size differs). 0; -1 unreadable; -2 no pixels; -7 a
// side below 1; -8 empty path. The out sides are set only on success.
int LoadImageToBuffer(const QString &path, int width, int height, unsigned short *pixels, int *sourceWidth,
                      int *sourceHeight, bool showProgress);
// The same into a Grey16 plane: (r + g + b) / 3, always rescaled.
int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *plane);

// Fills one requested slot from its file (nothing at all for a slot that is
// not requested). A short ".dat" fills what it holds and zeroes the rest; a
// slot whose file is found nowhere, or cannot be read, is zero-filled.
void LoadTextureFile(const STextureFolders &folders, const QString &fileName, int slot, int width, int height,
                     int format, bool reduceTo8Bit);

// Loads every switched-on group of the set, marking first the slots that
// operators read without a slider (1, 2, 3, 32, 40..45). Where two groups
// name the same slot, the later group wins.
void LoadSystemTextures(const STextureFolders &folders, const STextureGroups &groups, int progressDelayMs);

} // namespace TextureFiles
