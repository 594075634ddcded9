// The series' share of a project: keys in the project INI file and every
// exposure's arrays as data-buffer files in the data folder. Projects that
// hold only the group of the first exposure (older writers kept just that
// one) still open: reading stops at the first missing group.
#include "model/CAlignmentThread.h"
#include "model/CDataBuffer.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "app/ProgressService.h"
#include "model/export/CSaveMetadata.h"
#include "platform/PlatformFiles.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <cstring>
#include <cstdio>

namespace {
namespace seriesproject {

const char *kSeparator = "_____________________________________________________________";
constexpr int kMaxSide = 32767;

QString key(int index, const char *name) { return QString::asprintf("Exposure%04i/", index) + QLatin1String(name); }

QString dataFile(const QString &folder, const char *pattern, int index)
{
    return folder + QDir::separator() + QString::asprintf(pattern, index);
}

// Unsigned key within 0..kMaxSide; false for anything else that is present.
bool readSide(QSettings *s, const char *name, int &out)
{
    const QVariant v = s->value(QLatin1String(name), 0u);
    bool ok = false;
    const qulonglong n = v.toULongLong(&ok);
    if (!ok || n > qulonglong(kMaxSide))
        return false;
    out = int(n);
    return true;
}

bool readFloat(QSettings *s, const QString &name, float &out)
{
    bool ok = false;
    const float f = s->value(name, 0.0f).toFloat(&ok);
    if (!ok || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

} // namespace seriesproject
} // namespace

using namespace seriesproject;

void CExposureSeries::SaveProject(QSettings *settings, const QString &dataFolder)
{
    ProgressSendMessage(9, tr("Speichere Projektdatei."), 0, -1.0f);
    settings->setValue(QStringLiteral("ExposureSeries/Size"), uint(Count()));
    settings->setValue(QStringLiteral("ExposureSeries/Width"), uint(std::max(0, m_iWidth)));
    settings->setValue(QStringLiteral("ExposureSeries/Height"), uint(std::max(0, m_iHeight)));
    settings->setValue(QStringLiteral("ExposureSeries/WidthPrev"), uint(std::max(0, m_iPreviewWidth)));
    settings->setValue(QStringLiteral("ExposureSeries/HeightPrev"), uint(std::max(0, m_iPreviewHeight)));
    settings->setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetPreviewScalingFactor());

    const double stamp = MP_getTimeStamp();
    std::printf("%s\nSave Project\n", kSeparator);
    MP_ClearBuffer();

    CAlignmentThreadPool pool;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        CExposure *e = m_vecExposures.at(i);
        const QString colorFile = dataFile(dataFolder, "CMap%04i.dat", i);
        const QString weightFile = dataFile(dataFolder, "MWMap%04i.dat", i);
        // Files that are rewritten are replaced only once their new content
        // is complete; a colour file that no longer belongs to the exposure
        // goes now.
        if (e->Synthetic)
            QFile::remove(colorFile);
        settings->setValue(key(i, "FileName"), e->m_strFileName);
        settings->setValue(key(i, "FilePath"), e->m_strFilePath);
        settings->setValue(key(i, "Active"), e->Active);
        settings->setValue(key(i, "Master"), e->Master);
        settings->setValue(key(i, "Dark"), e->Dark);
        settings->setValue(key(i, "Flat"), e->Flat);
        settings->setValue(key(i, "Synthetic"), e->Synthetic);
        settings->setValue(key(i, "GlobalWeight"), e->GlobalWeight);
        settings->setValue(key(i, "ExposureValue"), e->ExposureValue);
        settings->setValue(key(i, "AvgLuminance"), e->AvgLuminance);
        CAlignmentThread *job = pool.AddJob(eJOB_SAVE_EXPOSURE_DATA);
        job->m_pExposure = e;
        job->m_iIndex = i;
        job->m_strColorFile = colorFile;
        job->m_strWeightFile = weightFile;
        ProgressSendMessage(9, tr("Belichtungsreihenbild wird komprimiert") + QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                            0, 0.75f * float(i + 1) / float(n));
    }
    ProgressSendMessage(9, tr("Bitte Geduld"), 1, -1.0f);
    pool.Run();
    bool failed = false;
    for (const CAlignmentThread *job : pool.Jobs())
        if (job->m_iResult != 0) {
            failed = true;
            ProgressSendMessage(9, tr("Dateifehler:") + QStringLiteral(" ") + tr("Eine Datei konnte nicht geschrieben werden"),
                                2, -1.0f);
            reportProjectSaveFailure(job->m_strColorFile);
        }
    // What a saved result copies from each source file, and what the EXIF
    // dock shows of it, stays with the project: a reopened project needs
    // neither the file nor its old place.
    for (int i = 0; i < n; ++i) {
        CExposure *e = m_vecExposures.at(i);
        const QString metaFile = dataFile(dataFolder, "Meta%04i.jpg", i);
        if (e->m_baMetadata.isEmpty() && !e->Synthetic) {
            FIBITMAP *source = LoadMetadataSource(e->m_strFilePath);
            e->m_baMetadata = MakeMetadataCarrier(source);
            if (source)
                FreeImage_Unload(source);
        }
        if (e->Synthetic || e->m_baMetadata.isEmpty()) {
            QFile::remove(metaFile);
            continue;
        }
        // A link left there is replaced, never written through: the new
        // file must be created here, so that one planted after the removal
        // makes the write fail instead of being followed.
        QFile::remove(metaFile);
        QFile file(metaFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(e->m_baMetadata) != e->m_baMetadata.size() || !file.flush()) {
            failed = true;
            ProgressSendMessage(9, tr("Dateifehler:") + QStringLiteral(" ") + tr("Eine Datei konnte nicht geschrieben werden"),
                                2, -1.0f);
            reportProjectSaveFailure(metaFile);
        }
    }
    if (!failed)
        ProgressSendMessage(9, tr("Projekt gespeichert"), 0, -1.0f);
    std::printf("%11.4f ms Save Project time\n", MP_getElapsedMs(stamp));
}

void CExposureSeries::LoadProject(QSettings *settings, const QString &dataFolder)
{
    ProgressSendMessage(10, tr("Lade Projektdatei."), 0, -1.0f);

    // Everything is read and checked before the series changes, so a bad
    // project leaves the series as it was.
    const int oldSizes[4] = {m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight};
    auto fail = [&](const QString &reason) {
        for (CExposure *e : std::as_const(m_vecExposures))
            delete e;
        m_vecExposures.clear();
        m_pMaster = nullptr;
        m_iWidth = oldSizes[0];
        m_iHeight = oldSizes[1];
        m_iPreviewWidth = oldSizes[2];
        m_iPreviewHeight = oldSizes[3];
        const QString text = tr("Projekt could not be loaded");
        ProgressSendMessage(10, text, 2, -1.0f);
        throw CExposureFileError(text + QStringLiteral(": ") + reason);
    };

    bool sizeOk = false;
    const qulonglong size = settings->value(QStringLiteral("ExposureSeries/Size"), 0u).toULongLong(&sizeOk);
    int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    float scaling = 0.0f;
    if (!sizeOk || !readSide(settings, "ExposureSeries/Width", width) ||
        !readSide(settings, "ExposureSeries/Height", height) ||
        !readSide(settings, "ExposureSeries/WidthPrev", previewWidth) ||
        !readSide(settings, "ExposureSeries/HeightPrev", previewHeight) ||
        !readFloat(settings, QStringLiteral("ExposureSeries/ScalingFactor"), scaling) || scaling < 0.0f ||
        scaling > 1.0f)
        fail(tr("ungültige Angaben der Belichtungsreihe"));

    const double stamp = MP_getTimeStamp();
    std::printf("%s\nLoad Project\n", kSeparator);
    MP_ClearBuffer();

    // Exposures stored: the groups 0, 1, ... up to Size, ending at the first
    // missing group (older projects hold group 0 alone).
    qulonglong stored = 0;
    while (stored < size && (stored == 0 || settings->contains(key(int(stored), "GlobalWeight"))))
        ++stored;
    if (stored >= 1 && (width < 1 || height < 1 || previewWidth < 1 || previewHeight < 1 || previewWidth > width ||
                        previewHeight > height))
        fail(tr("ungültige Angaben der Belichtung"));
    // The declared sizes must be what the data files hold: checked from the
    // files' sizes and headers, before any buffer is made for them, so that a
    // few bytes of project cannot ask for gigabytes.
    const qint64 pixels = qint64(width) * qint64(height);
    for (int i = 0; qulonglong(i) < stored; ++i) {
        const bool synthetic = settings->value(key(i, "Synthetic"), false).toBool();
        if ((!synthetic && DataBufferAvailableBytes(dataFile(dataFolder, "CMap%04i.dat", i), pixels * 6) < pixels * 6) ||
            DataBufferAvailableBytes(dataFile(dataFolder, "MWMap%04i.dat", i), pixels * 2) < pixels * 2)
            fail(tr("Die Datendateien passen nicht zur angegebenen Bildgröße"));
    }
    m_iWidth = width;
    m_iHeight = height;
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
    for (int i = 0; qulonglong(i) < stored; ++i) {
        float globalWeight = 0.0f, exposureValue = 0.0f, avgLuminance = 0.0f;
        if (!readFloat(settings, key(i, "GlobalWeight"), globalWeight) ||
            !readFloat(settings, key(i, "ExposureValue"), exposureValue) ||
            !readFloat(settings, key(i, "AvgLuminance"), avgLuminance))
            fail(tr("ungültige Angaben der Belichtung"));
        auto *e = new CExposure;
        m_vecExposures.append(e);
        e->m_strFileName = settings->value(key(i, "FileName"), QString()).toString();
        e->m_strFilePath = settings->value(key(i, "FilePath"), QString()).toString();
        e->Active = settings->value(key(i, "Active"), false).toBool();
        e->Master = settings->value(key(i, "Master"), false).toBool();
        e->Dark = settings->contains(key(i, "Dark")) && settings->value(key(i, "Dark")).toBool();
        e->Flat = settings->contains(key(i, "Flat")) && settings->value(key(i, "Flat")).toBool();
        e->Synthetic = settings->value(key(i, "Synthetic"), false).toBool();
        e->GlobalWeight = globalWeight;
        e->ExposureValue = exposureValue;
        e->AvgLuminance = avgLuminance;
        e->m_iWidth = width;
        e->m_iHeight = height;
        e->m_iPreviewWidth = previewWidth;
        e->m_iPreviewHeight = previewHeight;
        if (!e->Allocate())
            fail(tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        // A synthetic exposure has no colour file; its pixels come from the
        // master afterwards and must not be left undefined until then.
        if (e->Synthetic)
            std::memset(e->m_pImage, 0, std::size_t(width) * std::size_t(height) * 6u);
        if (e->Master && !m_pMaster)
            m_pMaster = e;
        // The source file's metadata as the project kept it; older projects
        // have none and read the file where it was. Only a plain file of the
        // folder counts (a link would carry a file from elsewhere into the
        // next save; a FIFO would hold the load up), and only a JPEG that
        // carries metadata.
        if (!e->Synthetic) {
            const QString metaPath = dataFile(dataFolder, "Meta%04i.jpg", i);
            QByteArray bytes;
            const Platform::ERegularFile meta = Platform::readRegularFile(metaPath, kMaxMetadataCarrierBytes, &bytes);
            if (meta == Platform::ERegularFile::Opened && !bytes.isEmpty() && IsMetadataCarrier(bytes))
                e->m_baMetadata = bytes;
            else if ((meta == Platform::ERegularFile::Opened && !bytes.isEmpty()) ||
                     meta == Platform::ERegularFile::Refused || meta == Platform::ERegularFile::TooLarge)
                std::printf("Metadata file refused: %s\n", qPrintable(metaPath));
        }
    }

    {
        CAlignmentThreadPool pool;
        const int n = int(m_vecExposures.size());
        for (int i = 0; i < n; ++i) {
            CAlignmentThread *job = pool.AddJob(eJOB_LOAD_EXPOSURE_DATA);
            job->m_pExposure = m_vecExposures.at(i);
            job->m_iIndex = i;
            job->m_strColorFile = dataFile(dataFolder, "CMap%04i.dat", i);
            job->m_strWeightFile = dataFile(dataFolder, "MWMap%04i.dat", i);
            ProgressSendMessage(10,
                                tr("Belichtungsreihenbild wird dekomprimiert") +
                                    QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                                0, float(0.8 * double(i + 1) / double(n)));
        }
        ProgressSendMessage(10, tr("Bitte Geduld"), 1, -1.0f);
        pool.Run();
        for (const CAlignmentThread *job : pool.Jobs())
            if (job->m_iResult != 0)
                fail(tr("Eine Datei konnte nicht gelesen werden"));
    }
    MP_UI_SetPreviewScalingFactor(scaling);
    ProgressSendMessage(10, tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_getElapsedMs(stamp));

    const double zoomStamp = MP_getTimeStamp();
    {
        CAlignmentThreadPool pool;
        for (CExposure *e : std::as_const(m_vecExposures))
            pool.AddJob(eJOB_REBUILD_PREVIEW)->m_pExposure = e;
        pool.Run();
    }
    ProgressSendMessage(10, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSyntheticExposures();
    if (m_pMaster)
        m_pMaster->LoadExif();
    ProgressSendMessage(10, tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_getElapsedMs(zoomStamp));
}
