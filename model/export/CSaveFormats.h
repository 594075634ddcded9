#pragma once
// The output formats of a saved result, chosen by the target's ending: bit
// depth, FreeImage format, save flags from the format options, thumbnail and
// metadata; the file name actually written; and the save dialog's memory of
// the last chosen format ("lastsaveformat.ini").
#include <QString>

#include <functional>

enum class ESaveDepth { e8Bit, e16Bit, e32Bit };

struct SSaveFormat {
    const char *suffix;      // lower case, with its dot
    ESaveDepth depth;
    int fif;                 // FreeImage format
    const char *progressText; // German source text, context "HDRMainWindow"
    bool thumbnail;          // embeds a 100-pixel thumbnail
    bool metadata;           // gets the metadata source's metadata and the program tags
};

// The writer for the target's ending (any case); null for an ending the
// program does not write.
const SSaveFormat *FindSaveFormat(const QString &targetPath);

// The file that is written for a target: a trailing ".pn8" becomes ".png"
// and a trailing ".tif32" becomes ".tif" (any case). Only the file name's
// ending changes; folders keep their names.
QString SaveFileName(const QString &targetPath);

// The format options of the options window, read when a file is written.
struct SSaveOptions {
    int iTiffCompression = -1;     // 0 none, 1 Packbits, 2 Deflate, 3 LZW; other: FreeImage's default
    int iPngCompression = -1;      // 0 none, 1 fast, 2 normal, 3 maximum; other: default
    bool bPngInterlaced = false;
    float fJpegQualityRel = 80.0f / 90.0f; // relative position of the quality slider (10..100)
    bool bJpegOptimize = false;
    bool bJpegProgressive = false;
};
using FSaveOptionsReader = std::function<SSaveOptions()>;
// The main window installs a reader over the options window's controls;
// empty: the defaults above.
void SetSaveOptionsReader(FSaveOptionsReader reader);
SSaveOptions CurrentSaveOptions();

int TiffSaveFlags(int compressionIndex);
// browserMode: the engine's thumbnail-browser mode, applied to ".pn8" only.
int PngSaveFlags(const SSaveOptions &options, bool pn8, bool browserMode);
// callerQuality in 1..99 is used as given; otherwise the slider's value.
int JpegSaveFlags(const SSaveOptions &options, int callerQuality);
// The flags the writer uses for format with these options.
int SaveFlagsFor(const SSaveFormat &format, const SSaveOptions &options, int callerQuality, bool browserMode);

// --- save dialog memory -------------------------------------------------------------

// "lastsaveformat.ini" in the per-user data folder.
QString LastSaveFormatFilePath();
// A name typed without an ending the program writes gets the ending of the
// dialog's chosen filter ("bild" + "Jpeg 8-Bit (*.jpg)" -> "bild.jpg"), as
// desktop programs do; a name with such an ending, or with the ending of
// another image format, stays as it is.
QString WithSuffixOfFilter(const QString &path, const QString &selectedFilter);
// Index 0..9 of the format table for the path's ending (compared in lower
// case over the suffix's own length, in table order); -1 for none.
int SaveFormatIndexForPath(const QString &path);
// The remembered index; 1 (JPEG 8-bit) without file or key.
int FetchLastSavedFormat();
// Stores the index of the path's ending; another ending leaves the key as it was.
// Returns the stored index or -1.
int StoreLastSavedFormat(const QString &path);
// Filter text preselected for a remembered index; empty outside 0..9.
QString PreselectedSaveFilter(int index);
// The six 8- and 16-bit entries of the result save dialog, joined by ";;".
QString SaveImageFilterList();

// --- result save dialog --------------------------------------------------------------

// Start path of the save dialog: the results folder when set, else the
// remembered folder; then "/" and the default name ("MyImage", translated,
// when empty).
QString SaveDialogStartPath(const QString &rememberedFolder, const QString &resultsFolder,
                            const QString &defaultName);
// The chosen file's folder is remembered only for a chosen file, without a
// results folder and outside a hand-over to another program.
bool ShouldRememberSaveDialogFolder(const QString &chosenPath, const QString &resultsFolder, bool sendTo);
// Leaving preview mode is needed when the preview is smaller than the image.
bool PreviewRecalcNeeded(bool previewMode, float previewScalingFactor);
// The question asked before a save at preview size.
QString PreviewQuestionText(bool sendTo);
