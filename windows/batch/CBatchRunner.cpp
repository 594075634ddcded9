#include "windows/batch/CBatchRunner.h"

#include "app/CApplicationSettings.h"
#include "windows/batch/CBatchCore.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "postprocessing/PostProcessedPreview.h"
#include "app/ProgressService.h"
#include "model/export/CResultSaver.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
namespace batchrunner {

constexpr quint32 kStep = 11;

QString widgetText(const char *text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

// Full-size work for one series; preview mode comes back on every way out.
class CFullSizeScope
{
public:
    CFullSizeScope() { getApplicationSettings()->m_bPreviewMode = false; }
    ~CFullSizeScope() { getApplicationSettings()->m_bPreviewMode = true; }
};

struct BitmapDeleter {
    void operator()(FIBITMAP *bitmap) const
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};

// Removes a reserved result file that stayed empty because writing failed.
void dropReservation(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.size() == 0)
        QFile::remove(path);
}

std::unique_ptr<CExposureSeries> loadSeries(const SBatchRunSnapshot &snapshot, const SBatchCardJob &card,
                                            IBatchRunSink &sink)
{
    auto series = std::make_unique<CExposureSeries>();
    // The card's whole bracket is merged, as its preview showed it.
    series->SetExposureLimit(3);
    series->m_strOperatorKernel = snapshot.strOperatorKernel;
    if (snapshot.operatorParameters.size() == 11u * 256u)
        std::memcpy(series->m_afOperatorParams, snapshot.operatorParameters.data(),
                    sizeof(series->m_afOperatorParams));
    sink.Message(widgetText(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bildvorbereitung")) + QStringLiteral(": ") + card.strTitle, 0);
    VecSExp files;
    for (const QString &path : card.files) {
        SExp entry;
        entry.path = path;
        files.append(entry);
    }
    series->LoadExposures(files);
    if (series->Count() == 0) {
        // Red, with the files that are gone (or all of them when none is):
        // the user must see which picture was left out.
        QStringList names;
        for (const QString &path : card.files)
            if (!QFileInfo::exists(path))
                names << QFileInfo(path).fileName();
        if (names.isEmpty())
            for (const QString &path : card.files)
                names << QFileInfo(path).fileName();
        sink.Message(names.join(QStringLiteral(", ")) + QStringLiteral(": ")
                         + widgetText(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.")),
                     2);
        return nullptr;
    }
    return series;
}

// The writers' reports go into the run's own log, so a sink sees every
// failure of its run.
class CSinkSaveReporter : public ISaveReporter
{
public:
    explicit CSinkSaveReporter(IBatchRunSink &sink) : m_Sink(sink) {}
    // The picture in work: an error line of the writers that does not name
    // it yet gets it in front.
    void SetPicture(const QString &name) { m_strPicture = name; }
    void SendMessage(quint32, const QString &text, int level, float) override { pass(text, level); }
    void SendText(quint32, const QString &text, int level) override { pass(text, level); }
    void SetValue(quint32, float) override {}

private:
    void pass(const QString &text, int level)
    {
        if (text.isEmpty())
            return;
        if (level >= 2 && !m_strPicture.isEmpty() && !text.contains(m_strPicture))
            m_Sink.Message(m_strPicture + QStringLiteral(": ") + text, level);
        else
            m_Sink.Message(text, level);
    }
    IBatchRunSink &m_Sink;
    QString m_strPicture;
};

// The name a card's error lines give: its first picture, as the card shows it.
QString pictureName(const SBatchCardJob &card)
{
    return card.files.isEmpty() ? card.strTitle : QFileInfo(card.files.first()).fileName();
}

} // namespace batchrunner
} // namespace

using namespace batchrunner;

void CProgressRunSink::Message(const QString &text, int level) { ProgressSendText(kStep, text, level); }

void CProgressRunSink::CardPassed(int, float progress, bool) { ProgressSetValue(kStep, progress); }

SBatchRunResult CBatchRunner::Run(const SBatchRunSnapshot &snapshot, IBatchRunSink &sink)
{
    SBatchRunResult result;
    const int count = int(snapshot.cards.size());
    for (const SBatchCardJob &card : snapshot.cards)
        if (card.bChecked && !card.files.isEmpty())
            ++result.iChecked;

    // The preset is read once for the whole run; an unreadable preset fails
    // every series rather than writing unprocessed pictures under its name.
    CPostProcessing chain;
    bool chainReady = true;
    if (!snapshot.bHDR32 && !snapshot.strPresetFile.isEmpty()) {
        chain.SetFilePath(snapshot.strPresetFile);
        chainReady = chain.Read() || chain.GetLastError().isEmpty();
        if (!chainReady)
            sink.Message(snapshot.strPresetFile + QStringLiteral(": ") + chain.GetLastError(), 2);
    }
    CSinkSaveReporter reporter(sink);
    CResultSaver saver;
    saver.SetReporter(&reporter);

    MP_UI_SetAnimCount(0.0f);
    double elapsedMs = 0.0;
    for (int i = count - 1; i >= 0; --i) {
        if (sink.CancelRequested()) {
            result.bCancelled = true;
            break;
        }
        const SBatchCardJob &card = snapshot.cards[i];
        bool failed = false;
        if (card.bChecked && !card.files.isEmpty()) {
            const SChainRunSettings &run = snapshot.runSettings;
            if (run.bLuminanceWeights)
                MP_UI_SetLuminanceWeights(run.afLuminanceWeights[0], run.afLuminanceWeights[1],
                                          run.afLuminanceWeights[2]);
            MP_advanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_getTimeStamp();
            QString written;
            const QString picture = pictureName(card);
            reporter.SetPicture(picture);
            {
                CFullSizeScope fullSize;
                std::unique_ptr<CExposureSeries> series = chainReady ? loadSeries(snapshot, card, sink) : nullptr;
                if (series && snapshot.bHDR32) {
                    std::unique_ptr<FIBITMAP, BitmapDeleter> bitmap(
                        FreeImage_AllocateT(FIT_RGBF, series->m_iWidth, series->m_iHeight));
                    if (!bitmap || CResultSaver::FuseSeriesIntoBitmap(series.get(), bitmap.get(), 4) != 0) {
                        sink.Message(picture + QStringLiteral(": ") + tr("Zu wenig Arbeitsspeicher"), 2);
                    } else {
                        QString error;
                        const QString path = BatchCore::ReserveResultFile(snapshot.strTargetFolder, card.strTitle,
                                                                          snapshot.strExtension, &error);
                        if (path.isEmpty()) {
                            sink.Message(picture + QStringLiteral(": ") + snapshot.strTargetFolder + QStringLiteral(": ") + error, 2);
                        } else {
                            sink.Message(tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
                            // The writer turns ".tif32" into ".tif" itself.
                            const QString target =
                                snapshot.strExtension.compare(QLatin1String(".tif32"), Qt::CaseInsensitive) == 0
                                    ? path + QStringLiteral("32")
                                    : path;
                            if (saver.SaveHDR32Image(target, series->m_iWidth, series->m_iHeight, bitmap.get())
                                == ESaveResult::eSaved)
                                written = path;
                            else
                                dropReservation(path);
                        }
                    }
                } else if (series) {
                    sink.Message(widgetText(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Post Processing")) + QStringLiteral(": ") + card.strTitle, 0);
                    const QSize size(series->m_iWidth, series->m_iHeight);
                    chain.SetExposureSeries(series.get());
                    if (!series->m_pImage || !scalePreviewBuffer(series->m_pImage, size, size)) {
                        sink.Message(picture + QStringLiteral(": ") + tr("Zu wenig Arbeitsspeicher"), 2);
                    } else if (chain.Process(size.width(), size.height(), false, snapshot.runSettings) != 0) {
                        sink.Message(widgetText(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Post Processing")) + QStringLiteral(": ") + card.strTitle, 2);
                    } else {
                        QString error;
                        const QString path = BatchCore::ReserveResultFile(snapshot.strTargetFolder, card.strTitle,
                                                                          snapshot.strExtension, &error);
                        if (path.isEmpty()) {
                            sink.Message(picture + QStringLiteral(": ") + snapshot.strTargetFolder + QStringLiteral(": ") + error, 2);
                        } else {
                            sink.Message(tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
                            const QString master = series->Master() ? series->Master()->GetFilePath()
                                                                    : series->Exposure(0)->GetFilePath();
                            if (saver.RenderResultForSave(path, getPreviewBuffer(), 100, false, nullptr,
                                                          size.width(), size.height(), master, nullptr)
                                == ESaveResult::eSaved)
                                written = path;
                            else
                                dropReservation(path);
                        }
                    }
                    chain.SetExposureSeries(nullptr);
                }
            }
            reporter.SetPicture(QString());
            if (written.isEmpty()) {
                result.failed << card.strTitle;
                failed = true;
            } else {
                result.written << written;
            }
            elapsedMs += MP_getElapsedMs(start);
            ++result.iDone;
            sink.Message(BatchCore::RunReport(result.iDone, result.iChecked, elapsedMs), 1);
        }
        sink.CardPassed(i, BatchCore::RunProgress(i, count), failed);
    }
    // The closing line counts apart what was written and what was not; a
    // failure leaves it red, so the progress window stays open on the log.
    const int failures = int(result.failed.size());
    sink.Message(tr("%1 Bilder geschrieben, %2 fehlgeschlagen").arg(result.written.size()).arg(failures),
                 failures > 0 ? 2 : 0);
    return result;
}
