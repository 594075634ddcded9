/*
 * Prepares the opening of image files, from the dialog's filter and start folder to a filled
 * exposure series. The filter last used is kept in a small settings file that one function reads
 * and another writes under the same key. Chosen paths go through the image loader as a readability
 * check, and those that pass become entries, which are then loaded into a series. The remaining
 * helpers derive a usage key from a file ending and count the progress steps that the settings
 * call for.
 */
#include "model/export/CImageOpening.h"
#include "platform/PlatformFiles.h"

#include "model/CExposureEnvironment.h"
#include "model/CImageLoadThread.h"

#include "app/CApplicationSettings.h"
#include "app/HDRProgressThread.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {
namespace imageopening {

// The first piece completes the translated "Alle Dateien"; the others start with ";;", the
// separator Qt expects between file dialog filters. A new piece needs it too, or it merges with
// the one before.
const char *const kFilterPieces[] = {
    " (*.*)",
    ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)",
    ";;TIFF (*.tif *.tiff *.tif32)",
    ";;Jpeg-XR (*.jxr *.hdp *.wdp)",
    ";;BMP (*.bmp)",
    ";;PNG (*.png)",
    ";;PSD (*.psd)",
    ";;PCX (*.pcx)",
    ";;TARGA (*.tga)",
    ";;Open EXR (*.exr)",
    ";;Radiance RGBE (*.hdr)",
    ";;Portable Floatmap (*.pfm)",
    ";;Digital Negative (*.dng)",
    ";;Canon RAW (*.cr2 *.crw)",
    ";;Fuji RAW (*.raf)",
    ";;Hasselblad RAW (*.fff *.3fr)",
    ";;Leica RAW (*.rwl)",
    ";;Kodak RAW (*.kdc *.dcr)",
    ";;Mamiya Leaf RAW (*.iiq)",
    ";;Minolta RAW (*.mrw)",
    ";;Nikon RAW (*.nef *.nrw *.nrf)",
    ";;Olympus RAW (*.orf)",
    ";;Panasonic RAW (*.rw2 *.raw *.rwl)",
    ";;Pentax RAW (*.pef)",
    ";;Sigma RAW (*.x3f)",
    ";;Samsung RAW (*.srw)",
    ";;Sony RAW (*.sr2 *.srf *.arw)",
    ";;Photo CD (*.pcd)",
    ";;Portable Pixmap (*.ppm)",
    ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)",
};

// The endings must be lower case, since they are compared with a lowered path, and separated by
// exactly one blank. A double blank would split into an empty ending, which matches every path.
struct SFormatKey {
    const char *endings; // blank-separated
    const char *key;
};
// First matching row wins: ".rwl" is Leica's before Panasonic's row.
const SFormatKey kFormatKeys[] = {
    {".jpeg .jpg .jif", "0051_Format_jpg"},
    {".jp2", "0052_Format_jp2"},
    {".jxr .hdp .wdp", "0053_Format_jpgxr"},
    {".tif .tiff .tif32", "0054_Format_tif"},
    {".bmp", "0055_Format_bmp"},
    {".png", "0056_Format_png"},
    {".psd", "0057_Format_psd"},
    {".pcx", "0058_Format_pcx"},
    {".tga", "0059_Format_tga"},
    {".koa", "0060_Format_koa"},
    {".iff", "0061_Format_iff"},
    {".lbm", "0062_Format_lbm"},
    {".pict", "0063_Format_pict"},
    {".pic", "0064_Format_pic"},
    {".pct", "0065_Format_pct"},
    {".sgi", "0066_Format_sgi"},
    {".ppm", "0067_Format_ppm"},
    {".pcd", "0068_Format_pcd"},
    {".exr", "0071_Format_exr"},
    {".hdr", "0072_Format_hdr"},
    {".pfm", "0073_Format_pfm"},
    {".dng", "0080_Format_dng"},
    {".cr2 .crw", "0081_Format_RawCanon"},
    {".raf", "0082_Format_RawFuji"},
    {".fff .3fr", "0083_Format_RawHasselblad"},
    {".rwl", "0084_Format_RawLeica"},
    {".kdc .dcr", "0085_Format_RawKodak"},
    {".iiq", "0086_Format_RawMamiya"},
    {".mrw", "0087_Format_RawMinolta"},
    {".nef .nrw .nrf", "0088_Format_RawNikon"},
    {".orf", "0089_Format_RawOlympus"},
    {".rw2 .raw", "0090_Format_RawPanasonic"},
    {".pef", "0091_Format_RawPentax"},
    {".x3f", "0092_Format_RawSigma"},
    {".srw", "0093_Format_RawSamsung"},
    {".sr2 .srf .arw", "0094_Format_RawSony"},
};

const QString kFileFilterKey = QStringLiteral("FileFilter");

} // namespace imageopening
} // namespace

using namespace imageopening;

QString ImageFileFilter()
{
    QString filter = QCoreApplication::translate("HDRMainWindow", "Alle Dateien");
    for (const char *piece : kFilterPieces)
        filter += QLatin1String(piece);
    return filter;
}

QString LastFileFilterFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("lastfilefilter.ini");
}

// An empty result covers both a missing file and a missing key, so callers need not tell them
// apart.
QString FetchLastFileFilter()
{
    const QString file = LastFileFilterFilePath();
    if (!QFileInfo::exists(file))
        return QString();
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(kFileFilterKey).toString();
}

// A failed write is printed and otherwise ignored; the caller is not told, and the filter is
// simply not remembered.
void StoreLastFileFilter(const QString &filter)
{
    QString why;
    if (!Platform::writeSettingsFile(LastFileFilterFilePath(), [&](QSettings &s) { s.setValue(kFileFilterKey, filter); }, &why))
        std::printf("StoreLastFileFilter() -> %s\n", qPrintable(why));
}

QString OpenDialogStartFolder(const QString &rememberedFolder, const QString &optionFolder,
                              const QString &picturesFolder)
{
    QString folder = rememberedFolder;
    // The option folder replaces a remembered one; the pictures folder is used when both are
    // empty.
    if (!optionFolder.isEmpty())
        folder = optionFolder;
    if (folder.isEmpty())
        folder = picturesFolder;
    return folder;
}

bool ShouldRememberOpenDialogFolder(bool fileChosen, const QString &optionFolder)
{
    // While an option folder is set it decides the start folder, so the user's choice is not
    // stored over the remembered one.
    return fileChosen && optionFolder.isEmpty();
}

QString FormatActionKey(const QString &firstPath)
{
    // Lowering the path makes "IMG.CR2" match ".cr2" and give "0081_Format_RawCanon". An empty
    // path matches no row and gets the unknown key.
    const QString lower = firstPath.toLower();
    for (const SFormatKey &row : kFormatKeys) {
        const QStringList endings = QString::fromLatin1(row.endings).split(QLatin1Char(' '));
        for (const QString &ending : endings)
            if (lower.endsWith(ending))
                return QLatin1String(row.key);
    }
    return QStringLiteral("0099_Format_unknown");
}

VecSExp CheckReadableImages(const QStringList &paths, bool withProgressScope)
{
    VecSExp entries;
    if (paths.isEmpty())
        return entries;
    // Held until the function returns. Being declared before the loader, it is also destroyed
    // after it, so the progress scope spans the loader's whole life.
    std::unique_ptr<HDRProgressThread> progress;
    if (withProgressScope)
        progress = std::make_unique<HDRProgressThread>(1, 1000);
    CImageLoader loader;
    for (const QString &path : paths)
        loader.AddFile(path, false);
    loader.Run();
    const QVector<FIBITMAP *> &results = loader.Bitmaps();
    // Results are matched to paths by position, which relies on the files having been added in
    // list order. The second bound guards against a result list shorter than the paths.
    for (int i = 0; i < paths.size() && i < results.size(); ++i) {
        // The marker is a special pointer value that stands for a passed check, not a bitmap to be
        // used or freed. Anything else leaves the path out, so the entries can be fewer than the
        // paths but keep their order.
        if (results[i] != kLoadCheckMarker)
            continue;
        SExp entry;
        entry.path = paths[i];
        entries.append(entry);
    }
    return entries;
}

int SeriesLoadProgressSteps(const SExposureDevelopSettings &s)
{
    int steps = 3;
    // The alignment group alone adds nothing: with bAlignment set and its three boxes clear the
    // count stays 3. With everything on it is 6.
    if (s.bAlignment && (s.bAlignShift || s.bAlignMotion || s.bAlignMicro))
        ++steps;
    if (s.bExposureOptimisation)
        ++steps;
    if (s.bDeGhosting)
        ++steps;
    return steps;
}

bool LoadEntriesIntoSeries(CExposureSeries &series, VecSExp &entries)
{
    // Done before the load, so what is stored is the state before the new exposures come in.
    // Success is then judged by the series' count, so a partly loaded series also counts as
    // loaded.
    series.StoreCalcState();
    series.LoadExposures(entries);
    return series.Count() > 0;
}
