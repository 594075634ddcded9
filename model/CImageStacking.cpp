/*
 * Averages a list of image files into one master frame. RunStack takes the files in waves: it
 * loads a wave in parallel, converts each picture to 16-bit RGB, runs the alignment jobs queued
 * for that wave and adds the frames to sums that are divided once at the end. Light frames also
 * pass through CorrectLightFrameToPreview, MatchLightFrameLuminance and RegisterLightFrame, in
 * this order; they share one SStackReference, which the first converted frame fills and later
 * frames are measured against. The remaining functions serve the steps around a run: ordering
 * files, limiting the wave size to the memory, naming the result and remembering its format.
 */
#include "model/CImageStacking.h"
#include "platform/PlatformFiles.h"

#include "model/CAlignmentThread.h"
#include "model/CExposureDecode.h"
#include "model/CImageFile.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_system.h"
#include "engine/stacking/MP_stacking.h"
#include "engine/shared/MP_statistics.h"
#include "engine/top/OpenCLManager.h"
#include "model/export/CSaveFormats.h"
#include "engine/colour/MP_exposesynth.h"
#include "engine/hdr/MP_align.h"

#include <FreeImage.h>

#include <cstdio>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace Stacking {

namespace {
namespace image_stacking {

// The three tables follow the order of EStackFrameKind and are read with kind - 1, so a new kind
// needs a row in each. QT_TRANSLATE_NOOP only marks the texts; the translation happens in
// kindText, and the context given there must be the one marked here.
const char *const kButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Biasframes"),
                                QT_TRANSLATE_NOOP("CExposureSeries", "Darkframes"),
                                QT_TRANSLATE_NOOP("CExposureSeries", "Flatframes"),
                                QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes")};
const char *const kCaptions[] = {QT_TRANSLATE_NOOP("HDRMainWindow", "BIASframes auswählen"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "DARKframes auswählen"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "FLATframes auswählen"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen")};
const char *const kSuffixes[] = {QT_TRANSLATE_NOOP("HDRMainWindow", "Masterbias"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "Masterdark"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "Masterflat"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "Masterlight")};

// Kinds start at 1, the tables at 0: eSFK_FLAT (3) reads row 2. The range check comes first
// because kind 0 would read in front of the table.
QString kindText(const char *const *table, const char *context, int kind)
{
    if (kind < eSFK_BIAS || kind > eSFK_LIGHT)
        return QString();
    return QCoreApplication::translate(context, table[kind - 1]);
}

const QString kStackFormatKey = QStringLiteral("lastSavedStackFormat");

QString crlf(const QString &text) { return text + QStringLiteral("\r\n"); }

// Re-exposure (a, b) of width x height in place, through the kernel runner
// (OpenCL when available) or on the processor.
void reExpose(std::uint16_t *frame, int width, int height, float a, float b, bool kernelRunner)
{
    // Every parameter not set below must be zero, not whatever was on the stack, as the whole
    // block is handed on. In the calls here a is the value the frame starts from and b the one it
    // is brought to; swapping the two takes a re-exposure back, which RegisterLightFrame relies
    // on.
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = a;
    p.p[1][0] = b;
    if (kernelRunner)
        executeKernel(getOpenCLManager(), "MP_calcPixelReExposePicture", width, unsigned(height), frame, frame, 6, 6,
                      &p, -1, 0.0f, 0.0f, true, true);
    else
        MP_calcPixelReExposePicture(width, height, frame, frame, 6, 6, &p);
}

// Writes into a separate buffer so that the search in MatchLightFrameLuminance can start each
// trial from the same source instead of piling one re-exposure on another. Returns dst so that the
// call can stand directly inside the luminance measurement.
std::uint16_t *reExposeInto(const std::uint16_t *src, std::uint16_t *dst, int width, int height, float b)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = 0.5f;
    p.p[1][0] = b;
    MP_calcPixelReExposePicture(width, height, const_cast<std::uint16_t *>(src), dst, 6, 6, &p);
    return dst;
}

// Gives null instead of throwing when memory is short, so each caller has to test the result. The
// elements are not initialised and must be written before they are read.
template <typename T> std::unique_ptr<T[]> tryAllocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// The smoothed bitmap of a frame (engine slot 0).
void smoothedBitmap(const std::uint16_t *frame, int width, int height, unsigned char *bitmap, unsigned char *scratch)
{
    MP_calcMTB(0, frame, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(0, 2, width, height, bitmap, scratch);
}

QString fileNameOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace image_stacking
} // namespace

using namespace image_stacking;

// Works on its own copy of the list. The sort has to come before the cut, so that the files kept
// are the first ones in order. The order also decides which light frame becomes the reference in
// RunStack.
QStringList SortedStackFiles(QStringList files)
{
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a < b; });
    if (files.size() > kMaxFiles)
        files.erase(files.begin() + kMaxFiles, files.end());
    return files;
}

QString KindButtonText(int kind) { return kindText(kButtons, "CExposureSeries", kind); }
QString KindCaption(int kind) { return kindText(kCaptions, "HDRMainWindow", kind); }
QString KindSuffix(int kind) { return kindText(kSuffixes, "HDRMainWindow", kind); }

// Example: 6000 x 4000 pixels give s = 144 MB, so a frame needs 288 MB. With 2000 MB available
// fits is 6, and a wave of 16 is reduced to 6.
SMemoryCheck MemoryCheck(int waveSize, int fileCount, int width, int height, float totalMB, float availableMB,
                         double diskTotalGB, double diskFreeGB)
{
    SMemoryCheck check;
    check.iWaveSize = std::clamp(waveSize, 1, kMaxWaveSize);
    const QString dashes(52, QLatin1Char('-'));
    // Six bytes per pixel: three channels of 16 bits.
    const double s = double(width) * double(height) * 6.0 / 1000000.0;
    // A smaller or zero reading counts as 1024 MB, and the report then shows that raised value.
    availableMB = std::max(availableMB, 1024.0f);
    QString &log = check.strLog;
    log += crlf(dashes);
    log += crlf(QString::asprintf("Threads: %d ", check.iWaveSize));
    log += crlf(QString::asprintf("ImageSize: %d/%d - %8.2f MB ", width, height, s));
    log += crlf(QString::asprintf("Needed RAM: %8.2f MB ", double(std::min(check.iWaveSize, fileCount)) * s * 2.0));
    log += crlf(QString::asprintf("Needed HD:  %8.2f MB ", double(fileCount) * s));
    log += crlf(QString::asprintf("RAM Available %8.2f MB of %8.2f MB ", double(availableMB), double(totalMB)));
    // An empty picture would divide by zero; it counts as fitting kMaxWaveSize times, which leaves
    // the wave size as it is.
    const int fits = s > 0.0 ? int(double(availableMB) / (s * 2.0)) : kMaxWaveSize;
    log += crlf(QString::asprintf("Enough RAM for %d images ", fits));
    if (fits < check.iWaveSize) {
        // At least one frame per wave remains, even when the memory does not hold a single one by
        // this estimate.
        check.iWaveSize = std::max(1, fits);
        log += crlf(QString::asprintf("Reduced to %d threads ", check.iWaveSize));
    }
    log += crlf(dashes);
    if (diskTotalGB > 0.0 && diskFreeGB > 0.0) {
        log += crlf(QString::asprintf("Total HD:  %8.2f GB ", diskTotalGB));
        log += crlf(QString::asprintf("Free HD:   %8.2f GB ", diskFreeGB));
    }
    log += crlf(dashes);
    return check;
}

bool ReadHeaderSize(const QString &path, int *width, int *height)
{
    const int format = CImageFile::ReadableFormat(path);
    if (format < 0)
        return false;
    FIBITMAP *header = CImageFile::Load(format, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return false;
    *width = int(FreeImage_GetWidth(header));
    *height = int(FreeImage_GetHeight(header));
    // The header bitmap holds no pixels but is still an allocation of its own, so it is released
    // once both sizes are read. The outputs stay untouched when the header does not load.
    FreeImage_Unload(header);
    return *width > 0 && *height > 0;
}

// Example: "D:\m42\IMG_1.CR2" with 20 files and the suffix "Masterlight" gives
// "IMG_1_plus_19_Masterlight".
QString ProposedName(const QString &firstPath, int count, const QString &suffix)
{
    const int dot = firstPath.lastIndexOf(QLatin1Char('.'));
    QString name = (dot < 0 ? firstPath : firstPath.left(dot)) + QStringLiteral("_plus_%1").arg(count - 1);
    // Both kinds of separator become '/', so that one search finds the last one.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("HDRMainWindow", "MyImage");
    return name + QLatin1Char('_') + suffix;
}

int FetchLastStackFormat()
{
    const QString file = LastSaveFormatFilePath();
    if (!QFileInfo::exists(file))
        return kDefaultStackFormat;
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(kStackFormatKey))
        return kDefaultStackFormat;
    // Text or a negative number fails the conversion and ends like an index above 9: -1, which
    // callers can tell from the default used when nothing is stored.
    bool ok = false;
    const uint value = settings.value(kStackFormatKey).toUInt(&ok);
    return ok && value <= 9u ? int(value) : -1;
}

int StoreLastStackFormat(const QString &path)
{
    const int index = path.isEmpty() ? -1 : SaveFormatIndexForPath(path);
    if (index < 0)
        return -1;
    // A failed write only prints its reason; the index is returned all the same.
    QString why;
    if (!Platform::writeSettingsFile(LastSaveFormatFilePath(),
                                     [index](QSettings &s) { s.setValue(kStackFormatKey, uint(index)); }, &why))
        std::printf("StoreLastStackFormat() -> %s\n", qPrintable(why));
    return index;
}

// Moves b away from the neutral 0.5 by the signed difference d between preview and frame. The
// power of 0.175 makes small differences count strongly: d = 0.1 gives about 0.83, d = 0.01 still
// about 0.72, and d = -0.1 about 0.17.
float CorrectLightFrameToPreview(std::uint16_t *frame, int width, int height, float previewLuminance)
{
    const float l = MP_UI_GetAverageLuminance(float(width), float(height), frame);
    const float d = previewLuminance - l;
    // The sign is kept apart because pow gives NaN for a negative base with a fractional exponent.
    // For d = 0 it is 0, so b stays 0.5.
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    const float b = std::clamp(sign * std::pow(std::fabs(d), 0.175f) * 0.5f + 0.5f, 0.01f, 1.0f);
    reExpose(frame, width, height, 0.5f, b, true);
    return b;
}

float MatchLightFrameLuminance(SStackReference &ref, std::uint16_t *frame, int width, int height,
                               const QString &name, bool isReference, const FStackLog &log)
{
    const double start = MP_getTimeStamp();
    const QString file = fileNameOf(name);
    float b = 0.5f;
    if (isReference) {
        ref.fReferenceLuminance = MP_UI_GetAverageLuminanceFull(float(width), float(height), frame);
        log(QString::asprintf("%s - %f", file.toLocal8Bit().constData(), double(ref.fReferenceLuminance)));
    } else {
        log(QString::asprintf("%s - ", file.toLocal8Bit().constData()));
        const int sw = std::max(32, width / 4);
        const int sh = std::max(32, height / 4);
        // Allocated once and reused for the later frames of the run, so all frames given with one
        // reference must have the same size; RunStack lets no other size through.
        if (!ref.pLuminanceWork)
            ref.pLuminanceWork = tryAllocate<std::uint16_t>(size_t(sw) * size_t(sh) * 3);
        auto small = ref.pLuminanceWork ? tryAllocate<std::uint16_t>(size_t(sw) * size_t(sh) * 3) : nullptr;
        // Without the two small buffers the frame keeps its brightness and 0.5 is returned.
        if (small) {
            MP_MT_ScaleRGB48(float(sw), float(sh), float(sw), float(width), float(height), 0.0f, 0.0f, float(width),
                             float(height), frame, small.get());
            float step = 0.25f;
            float m = 0.0f;
            for (int i = 0; i < 10; ++i) {
                m = MP_MT_CalcAverageLuminance(float(sw), float(sh),
                                               reExposeInto(small.get(), ref.pLuminanceWork.get(), sw, sh, b));
                log(QString::asprintf(" %f ", double(m)));
                // Leaving here keeps the b that was just measured. When all ten trials run out, b
                // has moved once more after the last measurement, by 0.25 / 512, or about 0.0005.
                if (std::fabs(m - ref.fReferenceLuminance) < 0.001f)
                    break;
                b = m > ref.fReferenceLuminance ? b - step : b + step;
                step /= 2.0f;
            }
            // Uses the processor routine of the trials, so the full frame gets the same
            // re-exposure that the search measured on the copy.
            reExpose(frame, width, height, 0.5f, b, false);
            log(QString::asprintf("-> %f (changed)", double(m)));
        }
    }
    log(crlf(QString::asprintf(" -> %f ms ", MP_getElapsedMs(start))));
    return b;
}

// Two reference bitmaps serve two purposes: pReferenceMTB, taken at the frame's own brightness,
// decides about the half turn, and pNormalisedMTB, taken after a re-exposure, is what the
// alignment jobs compare with. The reference has to be registered before any other frame, and it
// is never turned or aligned itself.
bool RegisterLightFrame(SStackReference &ref, std::uint16_t *frame, int width, int height, const QString &name,
                        bool isReference, CAlignmentThreadPool *pool, const SAlignParameters &align,
                        const FStackLog &log)
{
    const size_t pixels = size_t(width) * size_t(height);
    if (isReference) {
        ref.pNormalisedMTB = tryAllocate<unsigned char>(pixels);
        ref.pReferenceMTB = tryAllocate<unsigned char>(pixels);
        ref.pScratch = tryAllocate<unsigned char>(pixels);
        ref.pFrameMTB = tryAllocate<unsigned char>(pixels);
        if (ref.pReferenceMTB && ref.pScratch)
            smoothedBitmap(frame, width, height, ref.pReferenceMTB.get(), ref.pScratch.get());
        const float l = MP_UI_GetAverageLuminance(float(width), float(height), frame);
        // The target is the mirror of the measured luminance: 0.3 is brought toward 0.7. The frame
        // is changed in place only to take the second bitmap.
        reExpose(frame, width, height, 0.5f, 1.0f - l, true);
        if (ref.pNormalisedMTB && ref.pScratch)
            smoothedBitmap(frame, width, height, ref.pNormalisedMTB.get(), ref.pScratch.get());
        // Swapped values undo the re-exposure, because this same buffer is later added to the
        // sums.
        reExpose(frame, width, height, 1.0f - l, 0.5f, true);
        return false;
    }
    // No normalised bitmap means there is nothing to align against; the frame then goes into the
    // stack as it is.
    if (!ref.pNormalisedMTB)
        return false;
    const double start = MP_getTimeStamp();
    bool flipped = false;
    if (ref.pFrameMTB && ref.pScratch) {
        smoothedBitmap(frame, width, height, ref.pFrameMTB.get(), ref.pScratch.get());
        float direct = 0.0f, rotated = 0.0f;
        if (ref.pReferenceMTB)
            MP_calcMTBEqualityRot180(ref.pReferenceMTB.get(), ref.pFrameMTB.get(), width, height, &direct, &rotated);
        // A tie leaves the frame unturned; so does a missing reference bitmap, as both values are
        // then still 0.
        flipped = rotated > direct;
        if (flipped) {
            // Mirroring along both axes equals a half turn. It is done before the job is queued,
            // because the job works on this same buffer.
            MP_flipImageHorizontal(frame, width, height);
            MP_flipImageVertical(frame, width, height);
        }
        log(QString::asprintf("%s: 180 Congruence: %f - %f%s", fileNameOf(name).toLocal8Bit().constData(),
                              double(direct), double(rotated), flipped ? " - flipped" : " - not flipped"));
    }
    log(crlf(QString::asprintf(" -> %f ms ", MP_getElapsedMs(start))));
    if (pool) {
        // The job only stores pointers, with the frame as both source and target. The frame and
        // the reference bitmap must therefore stay alive until the pool has run.
        CAlignmentThread *job = pool->AddJob(eJOB_ALIGN_STACK);
        job->m_pImage1 = frame;
        job->m_pImage2 = frame;
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_fAccuracy = align.fAccuracy;
        job->m_fRadius = align.fRadius;
        job->m_pReferenceMTB = ref.pNormalisedMTB.get();
        job->m_iInterpolation = align.iInterpolation;
        job->m_fThreshold = 0.9f;
        job->m_iDetailParam = 64;
        job->m_iSlot = ref.iNextSlot;
        job->m_iPass = 1;
        job->m_pBuffer = nullptr;
        // Slots go round within the wave size: with a wave of 4 they run 0, 1, 2, 3, 0. A wave
        // queues at most that many jobs, so no two of its jobs share a slot.
        ref.iNextSlot = ref.iNextSlot + 1 >= std::max(1, align.iWaveSize) ? 0 : ref.iNextSlot + 1;
    }
    return flipped;
}

QString TimingReport(const QVector<QPair<QString, double>> &timers, double fullMs)
{
    const QString dashes(37, QLatin1Char('-'));
    QString report = dashes + QLatin1Char('\n');
    for (const auto &timer : timers)
        report += QString::asprintf("%10.3f sec - ", timer.second / 1000.0) + timer.first + QLatin1Char('\n');
    report += dashes + QLatin1Char('\n');
    report += QString::asprintf("%10.3f sec - Full Stacking Time\n", fullMs / 1000.0);
    return report;
}

// Unreadable files, pictures of another size and frames that fail to convert are left out and do
// not count toward the mean. When no frame gets through, iCount is 0 and both mean buffers stay
// null.
SStackResult RunStack(const SStackRun &run, const FStackLog &log, const std::function<void(int, int)> &progress)
{
    SStackResult result;
    enum { eLoad, eExif, eConvert, ePreview, eLuminance, eBias, eDark, eFlat, eTurn, eAlign, eDrizzle, eSigma,
           eTemp, eMemory, eTimerCount };
    // The labels must keep the order of the enum above, since ms and labels are read with the same
    // index.
    const char *const labels[eTimerCount] = {"Load Images", "Exif Rotation", "Convert to 16-Bit",
                                             "PrvLum Correction", "Luminance Correction", "Biasframe Calibration",
                                             "Darkframe Calibration", "Flatframe Calibration", "180° Rotation",
                                             "Alignment", "Drizzling", "Sigma-Clipping", "Temp-File handling",
                                             "Memory handling"};
    double ms[eTimerCount] = {};
    double stamp = 0.0;
    // All timers share one stamp, so the measured sections may follow each other but must not
    // nest: a second start would overwrite the first.
    auto startTimer = [&stamp] { stamp = MP_getTimeStamp(); };
    auto stopTimer = [&stamp, &ms](int timer) { ms[timer] += MP_getElapsedMs(stamp); };
    const int n = int(std::min<qsizetype>(run.files.size(), kMaxFiles));
    // The lower bound of 1 also keeps the loop below moving, since the wave size is its step.
    const int wave = std::clamp(run.iWaveSize, 1, kMaxWaveSize);
    // 32 bits are enough because of kMaxFiles: 30000 frames of the highest value 65535 add up to
    // 1,966,050,000, less than half of the range.
    std::unique_ptr<std::uint32_t[]> sums;
    SStackReference reference;
    for (int i = 0; i < n; i += wave) {
        const int end = std::min(i + wave, n);
        log(QStringLiteral("\n"));
        // Load the wave's files in parallel.
        std::vector<FIBITMAP *> bitmaps(size_t(end - i), nullptr);
        std::vector<float> previews(size_t(end - i), -1.0f);
        startTimer();
        {
            CAlignmentThreadPool loads;
            for (int j = i; j < end; ++j)
                loads.AddJob(eJOB_LOAD_BITMAP)->m_strFile = run.files[j];
            loads.Run();
            // Jobs stand in the order they were added, so j - i finds the result for file j.
            // Bitmaps and previews are copied out before the pool goes out of scope; each bitmap
            // is unloaded further down.
            for (int j = i; j < end; ++j) {
                bitmaps[size_t(j - i)] = loads.Jobs()[j - i]->m_pBitmap;
                previews[size_t(j - i)] = loads.Jobs()[j - i]->m_fPreviewLuminance;
            }
        }
        stopTimer(eLoad);
        CAlignmentThreadPool aligns;
        std::vector<std::unique_ptr<std::uint16_t[]>> frames(size_t(end - i));
        for (int j = i; j < end; ++j) {
            FIBITMAP *bitmap = bitmaps[size_t(j - i)];
            if (!bitmap)
                continue; // unreadable: skipped without a message
            startTimer();
            // Only the returned pointer is used from here on. Width and height are read
            // afterwards, as a quarter turn exchanges them.
            bitmap = CImageFile::ApplyExifOrientation(bitmap);
            stopTimer(eExif);
            const int w = int(FreeImage_GetWidth(bitmap));
            const int h = int(FreeImage_GetHeight(bitmap));
            // The first picture with a valid size fixes the size for the whole run, even if its
            // conversion fails later. If the sums cannot be allocated, this is not tried again,
            // and the remaining files pass through without being added.
            if (result.iWidth == 0 && result.iHeight == 0 && w > 0 && h > 0) {
                result.iWidth = w;
                result.iHeight = h;
                result.strFirstPath = run.files[j];
                startTimer();
                // The trailing parentheses set the sums to zero, which the adding relies on.
                sums.reset(new (std::nothrow) std::uint32_t[size_t(w) * size_t(h) * 3]());
                stopTimer(eMemory);
                if (!sums)
                    result.errors << QCoreApplication::translate(
                        "HDRMainWindow", "Nicht genug Speicher für das Stacking-Ergebnisbild");
            }
            // The sums are laid out for one picture size, so a picture of another size is passed
            // over without a message.
            if (sums && w == result.iWidth && h == result.iHeight) {
                startTimer();
                auto frame = tryAllocate<std::uint16_t>(size_t(w) * size_t(h) * 3);
                stopTimer(eMemory);
                if (!frame) {
                    result.errors << QCoreApplication::translate("HDRMainWindow",
                                                                 "Nicht genug Speicher für die Bildverrechnung");
                } else {
                    log(crlf(QStringLiteral("---------------------------- convert to buffer ")));
                    startTimer();
                    const bool converted = ConvertFIBitmapToRGB48(bitmap, frame.get(), true);
                    stopTimer(eConvert);
                    if (converted) {
                        if (run.eKind == eSFK_LIGHT) {
                            // The reference is the first frame that converts, not necessarily the
                            // first file, because iCount grows only after a successful conversion.
                            const bool isReference = result.iCount == 0;
                            startTimer();
                            // A negative value means that no preview was measured. The correction
                            // comes before the brightness match, so that the reference luminance
                            // is taken from the corrected frame.
                            if (run.bPreviewCorrection && previews[size_t(j - i)] >= 0.0f)
                                CorrectLightFrameToPreview(frame.get(), w, h, previews[size_t(j - i)]);
                            stopTimer(ePreview);
                            startTimer();
                            MatchLightFrameLuminance(reference, frame.get(), w, h, run.files[j], isReference, log);
                            stopTimer(eLuminance);
                            SAlignParameters align = run.align;
                            // The slots must go round with the clamped wave size used here, not
                            // with the value the caller put into align.
                            align.iWaveSize = wave;
                            startTimer();
                            RegisterLightFrame(reference, frame.get(), w, h, run.files[j], isReference, &aligns,
                                               align, log);
                            stopTimer(eTurn);
                        }
                        // Moving hands over the ownership but leaves the buffer where it is, so
                        // the alignment job queued above still points to it.
                        frames[size_t(j - i)] = std::move(frame);
                        ++result.iCount;
                    }
                }
            }
            startTimer();
            FreeImage_Unload(bitmap);
            stopTimer(eMemory);
        }
        startTimer();
        // The jobs change the frames in place, so all of them have to finish before the first
        // frame is added.
        aligns.Run();
        stopTimer(eAlign);
        for (int j = i; j < end; ++j) {
            if (!sums || !frames[size_t(j - i)])
                continue;
            const double start = MP_getTimeStamp();
            MP_accumulateRGB48(frames[size_t(j - i)].get(), sums.get(), result.iWidth, result.iHeight);
            log(crlf(QString::asprintf("Add to Stack: %f ms", MP_getElapsedMs(start))));
            // The first number is the position in the file list, not the count of frames added; a
            // file that was left out makes no call.
            if (progress)
                progress(j + 1, n);
        }
    }
    for (int t = 0; t < eTimerCount; ++t)
        result.timers.append({QString::fromUtf8(labels[t]), ms[t]});
    if (sums && result.iCount >= 1) {
        const size_t values = size_t(result.iWidth) * size_t(result.iHeight) * 3;
        result.pMean16 = tryAllocate<std::uint16_t>(values);
        result.pMeanFloat = tryAllocate<float>(values);
        // The caller gets both means or neither. The divisor iCount matches the frames added,
        // since it grows exactly when a frame is kept for adding.
        if (result.pMean16 && result.pMeanFloat) {
            MP_meanFromSums(sums.get(), result.iCount, result.iWidth, result.iHeight, result.pMean16.get(),
                            result.pMeanFloat.get());
        } else {
            result.pMean16.reset();
            result.pMeanFloat.reset();
        }
    }
    return result;
}

} // namespace Stacking
