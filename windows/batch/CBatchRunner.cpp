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

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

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
    // While a result is written into its staging folder, the writers'
    // lines name the place the user will find it: each path of `shown`
    // (from first to last) becomes its value, so the private folder never
    // appears in the log.
    void SetShownPaths(QVector<std::pair<QString, QString>> shown) { m_vecShown = std::move(shown); }
    void SendMessage(quint32, const QString &text, int level, float) override { pass(text, level); }
    void SendText(quint32, const QString &text, int level) override { pass(text, level); }
    void SetValue(quint32, float) override {}

private:
    void pass(const QString &given, int level)
    {
        if (given.isEmpty())
            return;
        QString text = given;
        for (const auto &[path, place] : std::as_const(m_vecShown))
            text.replace(path, place);
        if (level >= 2 && !m_strPicture.isEmpty() && !text.contains(m_strPicture))
            m_Sink.Message(m_strPicture + QStringLiteral(": ") + text, level);
        else
            m_Sink.Message(text, level);
    }
    IBatchRunSink &m_Sink;
    QString m_strPicture;
    QVector<std::pair<QString, QString>> m_vecShown;
};

// The name a card's error lines give: its first picture, as the card shows it.
QString pictureName(const SBatchCardJob &card)
{
    return card.files.isEmpty() ? card.strTitle : QFileInfo(card.files.first()).fileName();
}

// Set by tests only: called in the worker between a finished temporary
// and its rename.
std::function<void(const QString &)> &placingObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}

// One result file: written complete into a staging folder inside the target
// folder, then given its free name by a rename that never replaces. Nothing
// shows under a result's name before the result is complete, and a name
// another writer took meanwhile is passed over. Returns the path written,
// or an empty text after a red line.
QString writeResult(const SBatchRunSnapshot &snapshot, const SBatchCardJob &card, const QString &picture,
                    IBatchRunSink &sink, CSinkSaveReporter &reporter,
                    const std::function<bool(const QString &staged)> &write)
{
    const QString &folder = snapshot.strTargetFolder;
    QString error;
    const QString name = BatchCore::FreeResultName(folder, card.strTitle, snapshot.strExtension, &error);
    const BatchCore::CResultStaging staging(folder);
    if (name.isEmpty() || !staging.isValid()) {
        sink.Message(picture + QStringLiteral(": ") + folder + QStringLiteral(": ")
                         + (error.isEmpty() ? staging.errorString() : error),
                     2);
        return QString();
    }
    sink.Message(CBatchRunner::tr("Speichere") + QLatin1Char(' ') + name, 0);
    const QString staged = staging.filePath(name);
    const QString stagingFolder = QFileInfo(staged).path();
    // The writer may be handed the staged name with a suffix of its own
    // (".tif32"): it and the staged name become the result's name, anything
    // else in the staging folder the target folder.
    reporter.SetShownPaths({{staged + QStringLiteral("32"), QDir(folder).filePath(name)},
                            {staged, QDir(folder).filePath(name)},
                            {stagingFolder + QLatin1Char('/'), QDir(folder).path() + QLatin1Char('/')},
                            {stagingFolder, QDir(folder).path()}});
    const bool wrote = write(staged);
    reporter.SetShownPaths({});
    if (!wrote)
        return QString(); // the writer has said why
    if (placingObserver())
        placingObserver()(staged);
    const QString path = BatchCore::PlaceResultFile(staged, folder, card.strTitle, snapshot.strExtension, &error);
    if (path.isEmpty()) {
        sink.Message(picture + QStringLiteral(": ") + error, 2);
        return QString();
    }
    if (QFileInfo(path).fileName() != name)
        sink.Message(CBatchRunner::tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
    return path;
}

} // namespace batchrunner
} // namespace

using namespace batchrunner;

void CBatchRunner::SetPlacingObserver(std::function<void(const QString &staged)> observer)
{
    placingObserver() = std::move(observer);
}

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
    // Every picture the scan left out, named in the log before the run's work.
    for (const QString &note : snapshot.leftOutNotes)
        sink.Message(tr("Beim Einlesen ausgelassen") + QStringLiteral(": ") + note, 1);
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
                        const bool tif32 =
                            snapshot.strExtension.compare(QLatin1String(".tif32"), Qt::CaseInsensitive) == 0;
                        written = writeResult(snapshot, card, picture, sink, reporter, [&](const QString &staged) {
                            // The writer turns ".tif32" into ".tif" itself.
                            return saver.SaveHDR32Image(tif32 ? staged + QStringLiteral("32") : staged,
                                                        series->m_iWidth, series->m_iHeight, bitmap.get())
                                   == ESaveResult::eSaved;
                        });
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
                        const QString master = series->Master() ? series->Master()->GetFilePath()
                                                                : series->Exposure(0)->GetFilePath();
                        written = writeResult(snapshot, card, picture, sink, reporter, [&](const QString &staged) {
                            return saver.RenderResultForSave(staged, getPreviewBuffer(), 100, false, nullptr,
                                                             size.width(), size.height(), master, nullptr)
                                   == ESaveResult::eSaved;
                        });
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
    // The closing line counts apart what was written, what failed and what
    // the scan left out; a failure leaves it red, so the progress window
    // stays open on the log.
    const int failures = int(result.failed.size());
    result.strSummary = BatchCore::RunSummary(int(result.written.size()), failures, snapshot.iLeftOutAtScan,
                                              result.bCancelled, snapshot.leftOutNotes);
    sink.Message(result.strSummary, failures > 0 ? 2 : 0);
    return result;
}
