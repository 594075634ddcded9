// The series' share of a project: keys in the project INI file and the first
// exposure's arrays as data-buffer files in the data folder.
#include "CAlignmentThread.h"
#include "CExposureSeries.h"
#include "MP_buffers.h"
#include "MP_settings.h"
#include "ProgressService.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstring>
#include <cstdio>

namespace {
namespace seriesproject {

const char *kSeparator = "_____________________________________________________________";
constexpr int kMaxSide = 32767;

QString key(const char *name) { return QString::asprintf("Exposure%04i/", 0) + QLatin1String(name); }

QString dataFile(const QString &folder, const char *pattern)
{
    return folder + QDir::separator() + QString::asprintf(pattern, 0);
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
    const QString colorFile = dataFile(dataFolder, "CMap%04i.dat");
    const QString weightFile = dataFile(dataFolder, "MWMap%04i.dat");
    // Files that are rewritten are replaced only once their new content is
    // complete, so a failed save keeps the previous data; a colour file that
    // no longer belongs to the project goes now.
    const CExposure *first = m_vecExposures.value(0, nullptr);
    if (!first || first->Synthetic)
        QFile::remove(colorFile);
    if (!first)
        QFile::remove(weightFile);
    if (first) {
        CExposure *e = m_vecExposures.first();
        settings->setValue(key("FileName"), e->m_strFileName);
        settings->setValue(key("FilePath"), e->m_strFilePath);
        settings->setValue(key("Active"), e->Active);
        settings->setValue(key("Master"), e->Master);
        settings->setValue(key("Dark"), e->Dark);
        settings->setValue(key("Flat"), e->Flat);
        settings->setValue(key("Synthetic"), e->Synthetic);
        settings->setValue(key("GlobalWeight"), e->GlobalWeight);
        settings->setValue(key("ExposureValue"), e->ExposureValue);
        settings->setValue(key("AvgLuminance"), e->AvgLuminance);
        CAlignmentThread *job = pool.AddJob(eJOB_SAVE_EXPOSURE_DATA);
        job->m_pExposure = e;
        job->m_iIndex = 0;
        job->m_strColorFile = colorFile;
        job->m_strWeightFile = weightFile;
        const int n = Count();
        ProgressSendMessage(9, tr("Belichtungsreihenbild wird komprimiert") + QStringLiteral(" ... %0/%1").arg(1).arg(n),
                            0, 0.75f / float(n));
    }
    ProgressSendMessage(9, tr("Bitte Geduld"), 1, -1.0f);
    pool.Run();
    bool failed = false;
    for (const CAlignmentThread *job : pool.Jobs())
        if (job->m_iResult != 0) {
            failed = true;
            ProgressSendMessage(9, tr("Dateifehler:") + QStringLiteral(" ") + tr("Eine Datei konnte nicht geschrieben werden"),
                                2, -1.0f);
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

    if (size >= 1) {
        float globalWeight = 0.0f, exposureValue = 0.0f, avgLuminance = 0.0f;
        if (width < 1 || height < 1 || previewWidth < 1 || previewHeight < 1 || previewWidth > width ||
            previewHeight > height || !readFloat(settings, key("GlobalWeight"), globalWeight) ||
            !readFloat(settings, key("ExposureValue"), exposureValue) ||
            !readFloat(settings, key("AvgLuminance"), avgLuminance))
            fail(tr("ungültige Angaben der Belichtung"));
        auto *e = new CExposure;
        m_vecExposures.append(e);
        e->m_strFileName = settings->value(key("FileName"), QString()).toString();
        e->m_strFilePath = settings->value(key("FilePath"), QString()).toString();
        e->Active = settings->value(key("Active"), false).toBool();
        e->Master = settings->value(key("Master"), false).toBool();
        e->Dark = settings->contains(key("Dark")) && settings->value(key("Dark")).toBool();
        e->Flat = settings->contains(key("Flat")) && settings->value(key("Flat")).toBool();
        e->Synthetic = settings->value(key("Synthetic"), false).toBool();
        e->GlobalWeight = globalWeight;
        e->ExposureValue = exposureValue;
        e->AvgLuminance = avgLuminance;
        e->m_iWidth = width;
        e->m_iHeight = height;
        e->m_iPreviewWidth = previewWidth;
        e->m_iPreviewHeight = previewHeight;
        m_iWidth = width;
        m_iHeight = height;
        m_iPreviewWidth = previewWidth;
        m_iPreviewHeight = previewHeight;
        if (!e->Allocate())
            fail(tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        // A synthetic exposure has no colour file; its pixels come from the
        // master afterwards and must not be left undefined until then.
        if (e->Synthetic)
            std::memset(e->m_pImage, 0, std::size_t(width) * std::size_t(height) * 6u);
        if (e->Master)
            m_pMaster = e;
    } else {
        m_iWidth = width;
        m_iHeight = height;
        m_iPreviewWidth = previewWidth;
        m_iPreviewHeight = previewHeight;
    }

    {
        CAlignmentThreadPool pool;
        if (size >= 1) {
            CAlignmentThread *job = pool.AddJob(eJOB_LOAD_EXPOSURE_DATA);
            job->m_pExposure = m_vecExposures.first();
            job->m_iIndex = 0;
            job->m_strColorFile = dataFile(dataFolder, "CMap%04i.dat");
            job->m_strWeightFile = dataFile(dataFolder, "MWMap%04i.dat");
            ProgressSendMessage(10,
                                tr("Belichtungsreihenbild wird dekomprimiert") +
                                    QStringLiteral(" ... %0/%1").arg(1).arg(size),
                                0, float(0.8 / double(size)));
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
    ProgressSendMessage(10, tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_getElapsedMs(zoomStamp));
}
