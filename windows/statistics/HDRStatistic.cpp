/*
 * Keeps an array of named usage counters in step with an INI file and renders part of them as a
 * rich-text page. Callers report by key; addValue finds the array index, sums or raises the
 * counter and rewrites the file while still holding the mutex. The page is driven by a separate
 * table that names counters by key and marks rows that belong to one edition. Public methods that
 * touch the counters lock the mutex themselves, while saveLocked expects it to be held already.
 */
#include "windows/statistics/HDRStatistic.h"

#include "engine/settings/MP_limits.h"
#include "windows/info/InfoPageText.h"
#include "platform/PlatformFiles.h"

#include <QLocale>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstring>

// Index i here is also the index into m_Counters. The file is read and written by key, so a
// reordered list still finds its saved values, but a renamed key starts again at 0. A list shorter
// than kCounterCount would end in null pointers, which indexOf would hand to strcmp.
const char *const HDRStatistic::kKeys[HDRStatistic::kCounterCount] = {
    "m_iProgramStarted", "m_iSCPImports", "m_iSCPImagesLoaded", "m_iSCPLogFilesSaved", "m_iSCPZoom100",
    "m_iSCPZoom200", "m_iSCPZoom300", "m_iSCPZoom400", "m_iSCPZoom500", "m_iSCPZoom600", "m_iSCPZoom700",
    "m_iSCPZoom800", "m_iSCPZoom900", "m_iSCPZoom1000", "m_iSCPQuality1", "m_iSCPQuality2", "m_iSCPQuality3",
    "m_iSCPQuality4", "m_iSCPQuality5", "m_iSCPQuality6", "m_iSCPQuality7", "m_iImagesSaved",
    "m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iVideosLoaded", "m_iLIFImports", "m_iLIFImagesLoaded",
    "m_iProjectsLoaded", "m_iProjectsSaved", "m_iUndoLoaded", "m_iUndoSaved", "m_iImagesExported",
    "m_iExposureSeriesExported", "m_iPanoramaViewerOpened", "m_iHDRPainterOpened", "m_iImageBrowserOpened",
    "m_iBatchProcessingOpened", "m_iDragDropLoadProject", "m_iDragDropLoadImage", "m_iDragDropLoadVideo",
    "m_iDragDropLoadSeries", "m_iDragDropLoadFolder", "m_iImagesFromPlugin", "m_iBenchmarkOpened",
    "m_iHomepageOpened", "m_iHelpOpened", "m_iAboutOpened", "m_iOptionsOpened", "m_iWindowsResetted",
    "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked", "m_iRotateRightClicked",
    "m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked", "m_iAlignDetailClicked",
    "m_iAlignMikroDetailClicked", "m_iPresetCombinerOpened", "m_iPresetGalleryCreated", "m_iPresetCreated",
    "m_iPresetDeleted", "m_iPresetsImported", "m_iPresetsExported", "m_iAddonImported", "m_iAddonDeleted",
    "m_iExifViewed", "m_iHistogramViewed", "m_iCompareWindowViewed", "m_iBorderPixelViewed",
    "m_iLuminanceMapViewed", "m_iLargestImageLoaded", "m_iExposureSeriesImagesLoaded",
    "m_iSeriesHighestImageAmount", "m_iAnimModeUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicOptimalUsed",
    "m_iHDRDynamicCompressedUsed", "m_iHighestPPCalcTime", "m_iPresetRenamed", "m_iPresetResorted",
    "m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3", "m_iRawDevMotiv4",
    "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7", "m_iRawDevMotiv8", "m_iRawDevMotiv9",
    "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated", "m_iRawWindowOpened", "m_iStencilWindowOpened",
    "m_iSelectivePaintWindowOpened", "m_iColorModuleOpened", "m_iHistoryBrowserOpened",
    "m_iOriginalImageCropOpened", "m_iSequencePlayerOpened", "m_iAnalyseExposureSeries", "m_iHDRstyleConfig",
    "m_iHDRstyleSaved"};

namespace {
namespace statistic_store {

// Linear search for an exact, case-sensitive match, giving -1 for an unknown key. The key must not
// be null, because strcmp reads it.
int indexOf(const char *key)
{
    for (int i = 0; i < HDRStatistic::kCounterCount; ++i)
        if (std::strcmp(HDRStatistic::kKeys[i], key) == 0)
            return i;
    return -1;
}

// These keys hold a record rather than a sum. With 500 stored, a report of 300 leaves 500 and a
// report of 700 makes it 700.
bool isMaximum(const char *key)
{
    return std::strcmp(key, "m_iLargestImageLoaded") == 0 || std::strcmp(key, "m_iSeriesHighestImageAmount") == 0
           || std::strcmp(key, "m_iHighestPPCalcTime") == 0;
}

// One row of the statistics page: blank lines before it, its label (context
// "Statistic") and its counter; a heading row has no counter.
struct SPageRow
{
    // Counted in extra line breaks. The row above already ends its own line, so 0 puts this row
    // directly below it and 1 leaves one empty line between them. A heading adds an empty line
    // itself, so 0 is enough after one.
    int gap;
    const char *label;
    // Null for headings, which the page finishes before any counter lookup.
    const char *counter;
    // Chooses the number format: Integer prints the raw counter, Megapixels divides it by
    // 1,000,000 and Seconds by 1,000.
    enum EKind { Integer, Megapixels, Seconds, Heading } kind;
    enum EEdition { Both, ImageOnly, VideoOnly } edition;
};

// Rows appear on the page in this order. QT_TRANSLATE_NOOP leaves the literal as it is and marks
// it for Qt's translation tools; its context must match the one passed to translate when the page
// is built.
const SPageRow kPage[] = {
    {0, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted", SPageRow::Integer, SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr, SPageRow::Heading, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), "m_iSingleImagesLoaded", SPageRow::Integer,
     SPageRow::ImageOnly},
    {0, QT_TRANSLATE_NOOP("Statistic", "Videos eingeladen"), "m_iVideosLoaded", SPageRow::Integer,
     SPageRow::VideoOnly},
    {0, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), "m_iLargestImageLoaded",
     SPageRow::Megapixels, SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), "m_iImagesExported",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), "m_iImagesFromPlugin",
     SPageRow::Integer, SPageRow::ImageOnly},
    {1, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Videos per Drag & Drop geladen"), "m_iDragDropLoadVideo", SPageRow::Integer,
     SPageRow::VideoOnly},
    {0, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), "m_iAddonImported", SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), "m_iAddonDeleted", SPageRow::Integer, SPageRow::Both},
    {2, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr, SPageRow::Heading,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), "m_iHighestPPCalcTime",
     SPageRow::Seconds, SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed", SPageRow::Integer,
     SPageRow::Both},
    {3, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr, SPageRow::Heading, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), "m_iImageBrowserOpened", SPageRow::Integer,
     SPageRow::ImageOnly},
    {1, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), "m_iHistogramViewed", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), "m_iCompareWindowViewed", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), "m_iStencilWindowOpened",
     SPageRow::Integer, SPageRow::ImageOnly},
    {0, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), "m_iSelectivePaintWindowOpened",
     SPageRow::Integer, SPageRow::ImageOnly},
    {0, QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), "m_iHistoryBrowserOpened", SPageRow::Integer,
     SPageRow::ImageOnly},
    {1, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), "m_iBorderPixelViewed", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened", SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened", SPageRow::Integer,
     SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened", SPageRow::Integer,
     SPageRow::Both},
    {1, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted", SPageRow::Integer,
     SPageRow::Both},
    {2, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr, SPageRow::Heading, SPageRow::Both},
    // The video edition drops this row together with the blank line before the next.
    {0, QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), "m_iOriginalImageCropOpened",
     SPageRow::Integer, SPageRow::ImageOnly},
    {1, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked",
     SPageRow::Integer, SPageRow::Both},
    {0, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked",
     SPageRow::Integer, SPageRow::Both},
};

} // namespace statistic_store
} // namespace

using namespace statistic_store;

HDRStatistic::HDRStatistic(const QString &folder)
    : m_strDataFolder(folder)
{
    // Loading must come before saving: the counters start at 0, and writing first would replace
    // the stored totals with zeros. Both calls lock the mutex themselves, so it must not be held
    // here.
    loadStatistic();
    saveStatistic();
}

HDRStatistic::~HDRStatistic() = default;

// Replaces the counters whose keys are in the file. A missing key keeps its present value, which
// is 0 on the first load, so a file with fewer keys still loads and the next save adds the rest.
void HDRStatistic::loadStatistic()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!QFile::exists(filePath()))
        return;
    QSettings settings(filePath(), QSettings::IniFormat);
    for (int i = 0; i < kCounterCount; ++i) {
        const QString key = QLatin1String(kKeys[i]);
        if (!settings.contains(key))
            continue;
        // Text, fractions and numbers beyond 32 bits read as 0.
        bool ok = false;
        // Going through text allows trimming and one common check: " 42 " gives 42, while "12.5"
        // fails to parse and sets the counter to 0.
        const int v = settings.value(key).toString().trimmed().toInt(&ok);
        m_Counters[i] = ok ? v : 0;
    }
}

void HDRStatistic::saveStatistic()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    saveLocked();
}

// The caller must hold m_Mutex. std::mutex is not recursive, so addValue, which already owns it,
// has to come here and not through saveStatistic.
void HDRStatistic::saveLocked()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    QString why;
    // The helper reports failure through its result and the text in why. The counters in memory
    // then stay ahead of the file; since the callback writes the whole array, one later success
    // catches up on all missed reports.
    if (!Platform::writeSettingsFile(filePath(), [&](QSettings &settings) {
    settings.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), video ? QStringLiteral("Cinavo") : QStringLiteral("Verdane"));
    settings.setValue(QStringLiteral("VERSION"), 200);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), 1);
    settings.setValue(QStringLiteral("VERSION_MINOR"), video ? 14 : 12);
    settings.setValue(QStringLiteral("VERSION_BUILD"), 3607);
    for (int i = 0; i < kCounterCount; ++i)
        settings.setValue(QLatin1String(kKeys[i]), m_Counters[i]);
        }, &why))
        // A file that cannot be written is tried again at the next report.
        std::printf("HDRStatistic -> %s\n", qPrintable(why));
}

// Lookup, change and file write form one locked step, so two threads that report the same counter
// cannot lose an update.
void HDRStatistic::addValue(QString name, int amount)
{
    // The keys are plain ASCII, so the Latin-1 conversion loses nothing for a name that can match.
    const QByteArray key = name.toLatin1();
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int i = name.isEmpty() ? -1 : indexOf(key.constData());
    // An index of -1 fails both tests, so an unknown name goes straight to the save. Summed
    // counters take the second branch, where 2147483647 plus 1 becomes -2147483648.
    if (i >= 0 && isMaximum(kKeys[i])) {
        // An equal amount returns as well, since the record would not change. This skips rewriting
        // the whole file for reports that fall short.
        if (m_Counters[i] >= amount)
            return;
        m_Counters[i] = amount;
    } else if (i >= 0) {
        // Two's-complement wrap like the counters' 32-bit arithmetic, without
        // signed overflow.
        m_Counters[i] = int(unsigned(m_Counters[i]) + unsigned(amount));
    }
    saveLocked();
}

int HDRStatistic::value(const char *key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int i = indexOf(key);
    return i < 0 ? 0 : m_Counters[i];
}

// Rebuilds the page in m_strStatisticText and returns a reference to that member. The next call
// clears and refills it, so a caller who wants to keep a page must copy the string.
const QString &HDRStatistic::getStatisticText()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    std::lock_guard<std::mutex> lock(m_Mutex);
    QString &page = m_strStatisticText;
    page.clear();
    page += QStringLiteral("<center>");
    page += QStringLiteral("<font size=\"5\">");
    page += InfoPageText::versionLine(video) + QStringLiteral(" - ")
            + QCoreApplication::translate("Statistic", "Statistik") + QStringLiteral("<br/><br/>");
    page += QStringLiteral("</font>");
    page += QStringLiteral("<font size=\"4\">");
    // Carries the dropped crop row's blank line over to the next table row. That row has a gap of
    // 1, which becomes 0, so in the video edition it follows the heading's own blank line
    // directly.
    bool skipNextGap = false;
    for (const SPageRow &row : kPage) {
        if ((row.edition == SPageRow::ImageOnly && video) || (row.edition == SPageRow::VideoOnly && !video)) {
            // The video edition drops the crop row with the blank line before the next row.
            skipNextGap = row.counter && std::strcmp(row.counter, "m_iOriginalImageCropOpened") == 0;
            continue;
        }
        const int gap = skipNextGap ? row.gap - 1 : row.gap;
        skipNextGap = false;
        for (int g = 0; g < gap; ++g)
            page += QStringLiteral("<br/>");
        // Translated at each build, so the page follows a language change at its next rebuild.
        const QString label = QCoreApplication::translate("Statistic", row.label);
        if (row.kind == SPageRow::Heading) {
            page += QStringLiteral("<b>") + label + QStringLiteral("</b><br/>");
            // One blank line below every heading.
            page += QStringLiteral("<br/>");
            continue;
        }
        // The lookup result is used directly as an index, so a row that is not a heading must name
        // a key from kKeys, spelled exactly.
        const int v = m_Counters[indexOf(row.counter)];
        QString value;
        // Both scaled formats take the decimal sign from the default locale. With a point,
        // 24,000,000 reads 24.00, padded to at least six characters, and in the seconds branch
        // 1234 reads 1.23.
        if (row.kind == SPageRow::Megapixels)
            value = QStringLiteral(": %1").arg(QLocale().toString(double(float(v) / 1000000.0f), 'f', 2), 6);
        else if (row.kind == SPageRow::Seconds)
            value = QStringLiteral(": %1").arg(QLocale().toString(double(float(v) / 1000.0f), 'f', 2));
        else
            value = QStringLiteral(": ") + QString::number(v);
        page += label + value + QStringLiteral("<br/>");
    }
    page += QStringLiteral("</font>");
    page += QStringLiteral("</center>");
    return page;
}
