/*
 * Maps a target path's ending to its writer, bit depth and FreeImage save flags, and remembers the
 * format last chosen in the save dialog. Two tables drive it: kFormats describes what can be
 * written, kMemory ties dialog filters to the index kept in the settings file. A writer looks up
 * the row with FindSaveFormat on the path as the user gave it, reads the options through the
 * installed reader, and turns both into flags with SaveFlagsFor. SaveFileName comes after that
 * lookup, because its result can match a different row. The remaining functions supply the
 * dialog's start path, filters and questions.
 */
#include "model/export/CSaveFormats.h"
#include "platform/PlatformFiles.h"

#include "app/CApplicationSettings.h"
#include "model/CImageFile.h"

#include <FreeImage.h>

#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <iterator>

namespace {
namespace saveformats {

// Tested in this order; an ending matches at most one row.
const SSaveFormat kFormats[] = {
    {".tif", ESaveDepth::e8Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), true, true},
    {".pn8", ESaveDepth::e8Bit, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), false, true},
    {".jpg", ESaveDepth::e8Bit, FIF_JPEG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), true, true},
    {".tiff", ESaveDepth::e16Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."), true, true},
    {".png", ESaveDepth::e16Bit, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), false, true},
    {".jp2", ESaveDepth::e16Bit, FIF_JP2, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), false, true},
    {".ppm", ESaveDepth::e16Bit, FIF_PPMRAW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."), false, false},
    {".hdr", ESaveDepth::e32Bit, FIF_HDR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."), false, false},
    {".exr", ESaveDepth::e32Bit, FIF_EXR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."), false, false},
    {".tif32", ESaveDepth::e32Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."), false, true},
    {".pfm", ESaveDepth::e32Bit, FIF_PFM, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."), false, false},
};

struct SMemoryRow {
    const char *filter;
    const char *suffix;
};
// A row's position is the number stored in the settings file, so reordering or inserting rows
// changes the meaning of files already on disk. The bound 9 and the default 1 in
// FetchLastSavedFormat depend on this order too. ".pn8" has no row and is therefore not
// remembered.
const SMemoryRow kMemory[] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"Jpeg 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
};

// Function-local static: the reader is constructed on first use, so it can be installed even while
// other static objects are still being initialised.
FSaveOptionsReader &optionsReader()
{
    static FSaveOptionsReader reader;
    return reader;
}

const QString kLastSavedFormatKey = QStringLiteral("lastSavedFormat");

} // namespace saveformats
} // namespace

using namespace saveformats;

// Compares the end of the whole string, so a bare ending such as ".jpg" is found as well;
// WithSuffixOfFilter relies on that. The returned row is static and must not be freed.
const SSaveFormat *FindSaveFormat(const QString &targetPath)
{
    const QString lower = targetPath.toLower();
    for (const SSaveFormat &f : kFormats)
        if (lower.endsWith(QLatin1String(f.suffix)))
            return &f;
    return nullptr;
}

// The result loses the distinction the ending carried: "a.tif32" becomes "a.tif", which
// FindSaveFormat would take for the 8-bit row.
QString SaveFileName(const QString &targetPath)
{
    if (targetPath.endsWith(QLatin1String(".pn8"), Qt::CaseInsensitive))
        return targetPath.left(targetPath.size() - 4) + QStringLiteral(".png");
    if (targetPath.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive))
        return targetPath.left(targetPath.size() - 6) + QStringLiteral(".tif");
    return targetPath;
}

void SetSaveOptionsReader(FSaveOptionsReader reader)
{
    optionsReader() = std::move(reader);
}

// The reader runs on each call, so a changed option takes effect with the next call.
SSaveOptions CurrentSaveOptions()
{
    return optionsReader() ? optionsReader()() : SSaveOptions{};
}

int TiffSaveFlags(int compressionIndex)
{
    switch (compressionIndex) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int PngSaveFlags(const SSaveOptions &options, bool pn8, bool browserMode)
{
    // Returns before the options are looked at, so interlacing is left out here as well.
    if (pn8 && browserMode)
        return PNG_Z_NO_COMPRESSION;
    int flags = 0;
    switch (options.iPngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: break;
    }
    if (options.bPngInterlaced)
        flags |= PNG_INTERLACED;
    return flags;
}

// A callerQuality of 100 counts as not given and falls back to the slider: a relative position of
// 0.5 gives 0.5 * 90 + 10 = 55. The quality occupies the low bits of the flags, which leaves the
// optimize and progressive bits free to be added.
int JpegSaveFlags(const SSaveOptions &options, int callerQuality)
{
    int q = callerQuality;
    if (q < 1 || q > 99) {
        float f = options.fJpegQualityRel * 90.0f + 10.0f;
        f = f > 100.0f ? 100.0f : f;
        // The negated comparison also catches NaN, which must not reach the conversion to int,
        // where its result would be undefined.
        if (!(f >= 1.0f)) // below 1, or not a number
            f = 1.0f;
        q = int(f);
        q = q < 1 ? 1 : (q > 100 ? 100 : q);
    }
    int flags = q;
    if (options.bJpegOptimize)
        flags |= JPEG_OPTIMIZE;
    if (options.bJpegProgressive)
        flags |= JPEG_PROGRESSIVE;
    return flags;
}

int SaveFlagsFor(const SSaveFormat &format, const SSaveOptions &options, int callerQuality, bool browserMode)
{
    switch (format.fif) {
    case FIF_TIFF: return TiffSaveFlags(options.iTiffCompression);
    // ".pn8" is the one 8-bit PNG row, so the depth tells it from ".png".
    case FIF_PNG: return PngSaveFlags(options, format.depth == ESaveDepth::e8Bit, browserMode);
    case FIF_JPEG: return JpegSaveFlags(options, callerQuality);
    case FIF_EXR: return EXR_NONE;
    default: return 0;
    }
}

QString LastSaveFormatFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("lastsaveformat.ini");
}

int SaveFormatIndexForPath(const QString &path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < int(std::size(kMemory)); ++i)
        if (lower.endsWith(QLatin1String(kMemory[i].suffix)))
            return i;
    return -1;
}

int FetchLastSavedFormat()
{
    const QString file = LastSaveFormatFilePath();
    if (!QFileInfo::exists(file))
        return 1;
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(kLastSavedFormatKey))
        return 1;
    bool ok = false;
    const uint value = settings.value(kLastSavedFormatKey).toUInt(&ok);
    // An unreadable number or one above 9 gives -1, for which PreselectedSaveFilter returns an
    // empty text. The limit has to follow the size of kMemory.
    return ok && value <= 9u ? int(value) : -1;
}

int StoreLastSavedFormat(const QString &path)
{
    const int index = SaveFormatIndexForPath(path);
    if (index < 0)
        return -1;
    QString why;
    if (!Platform::writeSettingsFile(LastSaveFormatFilePath(),
                                     [index](QSettings &s) { s.setValue(kLastSavedFormatKey, uint(index)); }, &why))
        std::printf("StoreLastSavedFormat() -> %s\n", qPrintable(why));
    return index;
}

QString PreselectedSaveFilter(int index)
{
    if (index < 0 || index >= int(std::size(kMemory)))
        return QString();
    return QLatin1String(kMemory[index].filter);
}

// The texts must stay identical to those in kMemory for a remembered filter to be found in this
// list. The 32-bit rows, indices 3 to 6 without 16-bit ".tiff" at 2, have no entry here.
QString SaveImageFilterList()
{
    return QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;"
                          "PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
}

QString WithSuffixOfFilter(const QString &path, const QString &selectedFilter)
{
    if (path.isEmpty() || FindSaveFormat(path))
        return path;
    // An image ending the program does not write ("out.bmp") is the user's
    // choice: it is refused with a message, not renamed.
    if (CImageFile::GetFIFFromFilename(path) != CImageFile::kFifUnknown)
        return path;
    // "Jpeg 8-Bit (*.jpg)": the ending between "(*" and ")".
    const qsizetype open = selectedFilter.indexOf(QLatin1String("(*."));
    const qsizetype close = open < 0 ? -1 : selectedFilter.indexOf(QLatin1Char(')'), open);
    if (close < 0)
        return path;
    // Skips "(*" and stops before ")": "(*.jpg)" gives ".jpg". Of several patterns the first
    // counts, so "(*.tif32 *.tif)" gives ".tif32".
    const QString suffix = selectedFilter.mid(open + 2, close - open - 2).section(QLatin1Char(' '), 0, 0);
    // A filter such as "(*.*)" yields ".*", which has no writer, so the name stays as typed.
    if (!FindSaveFormat(suffix))
        return path;
    return path + suffix;
}

QString SaveDialogStartPath(const QString &rememberedFolder, const QString &resultsFolder,
                            const QString &defaultName)
{
    const QString folder = resultsFolder.isEmpty() ? rememberedFolder : resultsFolder;
    const QString name =
        defaultName.isEmpty() ? QCoreApplication::translate("HDRMainWindow", "MyImage") : defaultName;
    return folder + QLatin1Char('/') + name;
}

bool ShouldRememberSaveDialogFolder(const QString &chosenPath, const QString &resultsFolder, bool sendTo)
{
    return !chosenPath.isEmpty() && resultsFolder.isEmpty() && !sendTo;
}

bool PreviewRecalcNeeded(bool previewMode, float previewScalingFactor)
{
    // At a factor of 1.0 the preview already has the full size, so nothing needs recalculating;
    // 0.5 in preview mode does.
    return previewMode && previewScalingFactor < 1.0f;
}

QString PreviewQuestionText(bool sendTo)
{
    // The German text is also the translation key: changing it here without the translation files
    // loses the translation.
    return sendTo ? QCoreApplication::translate("HDRMainWindow", "Preview-Modus! Neu berechnen für SendTo?")
                  : QCoreApplication::translate("HDRMainWindow", "Preview-Modus! Neu berechnen?");
}
