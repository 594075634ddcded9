/*
 * Rates the pictures of an exposure series for brightness and sharpness, reports the conspicuous
 * ones and can switch them off. Classify writes lumFlag and sharpFlag into the entries; ReportHtml
 * and SwitchOffFlagged only read those flags, so Classify has to run first and again after
 * thresholds or measurements change. The remaining functions are independent calculations on their
 * arguments: sampling step, most detailed window, removal threshold, progress steps and crop
 * widening.
 */
#include "mainwindow/CSeriesAnalysis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
namespace series_analysis {

// The context must match the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup finds no
// translation and returns the source text.
QString windowTr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

bool flagged(const SeriesAnalysis::SEntry &e) { return e.lumFlag != 0 || e.sharpFlag != 0; }

} // namespace series_analysis
} // namespace

using namespace series_analysis;

namespace SeriesAnalysis {

// Each bound belongs to the coarser step: 999999 pixels give 1, exactly 1000000 give 2.
int SamplingStep(std::int64_t pixels)
{
    if (pixels < 1000000)
        return 1;
    if (pixels < 5000000)
        return 2;
    if (pixels < 10000000)
        return 3;
    if (pixels < 20000000)
        return 4;
    return 5;
}

// The stronger verdict is tested first, since its range lies inside the weaker one. The outer
// limits are half of dark and the midpoint between bright and 1.0: with dark 0.1 and bright 0.9, L
// 0.04 gives -2, 0.07 gives -1, 0.92 gives 1 and 0.97 gives 2. A value exactly on dark or bright
// gives 0.
int LuminanceFlag(double L, float dark, float bright)
{
    if (L < double(dark) * 0.5)
        return -2;
    if (L < double(dark))
        return -1;
    if (L > (double(bright) + 1.0) * 0.5)
        return 2;
    if (L > double(bright))
        return 1;
    return 0;
}

QString LuminanceVerdict(int flag)
{
    switch (flag) {
    case -2:
        return QStringLiteral(" - sehr dunkel");
    case -1:
        return QStringLiteral(" - dunkel");
    case 1:
        return QStringLiteral(" - hell");
    case 2:
        return QStringLiteral(" - sehr hell");
    default:
        return QString();
    }
}

// Compares a picture with its neighbours, because sharpness has no absolute scale here. Values up
// to 0.001 count as not measured, which is how the -1.0 passed at the ends of the series drops
// out; a missing neighbour does not block the verdict, but at least one must exist. With S 1.0 and
// sharpness 0.4, flag 2 needs previous above 1.4 and next above 1.3, flag 1 needs 1.2 and 1.1, so
// neighbours of 1.25 and 1.15 give 1.
int SharpnessFlag(double S, double previous, double next, float sharpness)
{
    const bool hasPrevious = previous > 0.001;
    const bool hasNext = next > 0.001;
    if (!(S > 0.001) || (!hasPrevious && !hasNext))
        return 0;
    const double s = sharpness;
    if ((!hasPrevious || previous > (1.0 + s) * S) && (!hasNext || next > (1.0 + 0.75 * s) * S))
        return 2;
    if ((!hasPrevious || previous > (1.0 + 0.5 * s) * S) && (!hasNext || next > (1.0 + 0.25 * s) * S))
        return 1;
    return 0;
}

QString SharpnessVerdict(int flag)
{
    switch (flag) {
    case 1:
        return QStringLiteral(" - leicht unscharf");
    case 2:
        return QStringLiteral(" - unscharf");
    default:
        return QString();
    }
}

QStringList Classify(QVector<SEntry> &entries, const SThresholds &limits, int *luminanceCount, int *sharpnessCount)
{
    int lum = 0, sharp = 0;
    QStringList lines;
    for (int i = 0; i < entries.size(); ++i) {
        SEntry &e = entries[i];
        // Cleared before the active test, so an inactive entry keeps no flag from an earlier run
        // and gets no line.
        e.lumFlag = 0;
        e.sharpFlag = 0;
        if (!e.active)
            continue;
        e.lumFlag = LuminanceFlag(e.L, limits.dark, limits.bright);
        if (e.lumFlag != 0)
            ++lum;
        // Neighbours are taken by list position whether or not they are active, so switching a
        // picture off does not change the verdict on the one beside it.
        const double previous = i > 0 ? entries[i - 1].S : -1.0;
        const double next = i + 1 < entries.size() ? entries[i + 1].S : -1.0;
        e.sharpFlag = SharpnessFlag(e.S, previous, next, limits.sharpness);
        if (e.sharpFlag != 0)
            ++sharp;
        // The three texts go in with one arg() call, so a file name containing "%3" is not taken
        // for a placeholder.
        lines << QStringLiteral("%1: %2%3%4")
                     .arg(e.index + 1, 3, 10, QLatin1Char('0'))
                     .arg(e.fileName, LuminanceVerdict(e.lumFlag), SharpnessVerdict(e.sharpFlag));
    }
    if (luminanceCount)
        *luminanceCount = lum;
    if (sharpnessCount)
        *sharpnessCount = sharp;
    return lines;
}

QString ReportHtml(const QVector<SEntry> &entries, int luminanceCount, int sharpnessCount)
{
    const QString br = QStringLiteral("<br/>");
    const QString hr = QStringLiteral("<hr>");
    QString html = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Einleitung")) + br + hr;
    const auto active = std::count_if(entries.cbegin(), entries.cend(), [](const SEntry &e) { return e.active; });
    // Comes before the test of the counts, so a single active picture gets this text even when it
    // is flagged.
    if (active == 1)
        return html + br + windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")) + br + hr;
    if (luminanceCount <= 0 && sharpnessCount <= 0)
        return html + br
               + windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                          "Belichtungsreihe gefunden."))
               + br + hr;

    const auto flaggedCount = int(std::count_if(entries.cbegin(), entries.cend(), &flagged));
    int position = 0;
    bool gapWritten = false;
    for (const SEntry &e : entries) {
        if (!flagged(e))
            continue;
        const int p = position++;
        // Only the first and last five flagged entries are written out. With 13 flagged, positions
        // 5 to 7 collapse into one row of dots; up to 10 nothing is left out.
        if (p >= 5 && p < flaggedCount - 5) {
            if (!gapWritten)
                html += QStringLiteral("<br/>.<br/>.<br/>");
            gapWritten = true;
            continue;
        }
        QString lumText;
        switch (e.lumFlag) {
        case -2:
            lumText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2"));
            break;
        case -1:
            lumText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -1"));
            break;
        case 1:
            lumText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 1"));
            break;
        case 2:
            lumText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 2"));
            break;
        default:
            break;
        }
        QString sharpText;
        if (e.sharpFlag == 1)
            sharpText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1"));
        else if (e.sharpFlag == 2)
            sharpText = windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 2"));
        // The arg() call applies to its own short literal alone, so "%" signs in the file name
        // stay as they are. The name is escaped because it may contain characters that HTML would
        // read as markup.
        html += br + QStringLiteral("<b>") + windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: BildNr"))
                + QStringLiteral(": %1 - ").arg(e.index + 1) + e.fileName.toHtmlEscaped() + QStringLiteral("</b>")
                + br + QStringLiteral("-> ") + lumText
                + (e.lumFlag != 0 && e.sharpFlag != 0 ? QStringLiteral(", ") : QString()) + sharpText + br;
    }
    return html + hr + br + windowTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv")) + br;
}

int ReportButtonWidth(int luminanceCount, int sharpnessCount)
{
    const int kinds = (luminanceCount > 0 ? 1 : 0) + (sharpnessCount > 0 ? 1 : 0);
    return kinds == 2 ? 230 : kinds == 1 ? 310 : 500;
}

// Mode 1 takes brightness flags, 2 sharpness flags, 3 either; with another value nothing is hit
// and the result is 0. The flags themselves stay set.
int SwitchOffFlagged(QVector<SEntry> &entries, int mode, int centre)
{
    int switchedOff = 0;
    int nearest = -1;
    int nearestDistance = 0;
    for (int i = 0; i < entries.size(); ++i) {
        SEntry &e = entries[i];
        if (!e.active)
            continue;
        const bool hit = (mode == 1 && e.lumFlag != 0) || (mode == 2 && e.sharpFlag != 0)
                         || (mode == 3 && (e.lumFlag != 0 || e.sharpFlag != 0));
        if (!hit)
            continue;
        e.active = false;
        ++switchedOff;
        const int distance = std::abs(e.index - centre);
        // Distance is measured on the entry's own index, not its list position; on a tie the
        // earlier entry stays.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // A series is not left without an active picture by this call: if all were hit, the one
    // nearest to centre comes back on. The returned count still includes it.
    const bool anyActive = std::any_of(entries.cbegin(), entries.cend(), [](const SEntry &e) { return e.active; });
    if (!anyActive && nearest >= 0)
        entries[nearest].active = true;
    return switchedOff;
}

// Splits the picture into 8 x 8 tiles, widens each by half a tile on every side and picks the
// window with the highest mean detail. At width 800 the column j = 3 spans 250..450, while j = 0
// is cut at the border to 0..150. Without usable detail data the whole picture is returned.
void MostDetailedRect(const std::uint16_t *detail, int width, int height, int *x0, int *x1, int *y0, int *y1)
{
    int bx0 = 0, bx1 = width, by0 = 0, by1 = height;
    if (detail && width > 0 && height > 0) {
        const int halfW = (width / 8) / 2;
        const int halfH = (height / 8) / 2;
        // Below any possible mean, so the first window wins even when all detail is zero; later
        // windows must be strictly better.
        double best = -1.0;
        for (int i = 0; i < 8; ++i) {
            const int wy0 = std::clamp(i * height / 8 - halfH, 0, height);
            const int wy1 = std::clamp((i + 1) * height / 8 + halfH, 0, height);
            for (int j = 0; j < 8; ++j) {
                const int wx0 = std::clamp(j * width / 8 - halfW, 0, width);
                const int wx1 = std::clamp((j + 1) * width / 8 + halfW, 0, width);
                const std::int64_t count = std::int64_t(wx1 - wx0) * (wy1 - wy0);
                // Pictures under 8 pixels wide or high produce empty tiles, which would otherwise
                // divide by zero.
                if (count <= 0)
                    continue;
                std::uint64_t sum = 0;
                for (int y = wy0; y < wy1; ++y) {
                    const std::uint16_t *row = detail + std::size_t(y) * width;
                    for (int x = wx0; x < wx1; ++x)
                        sum += row[x];
                }
                // The mean, not the sum, is compared because windows at the border cover fewer
                // pixels.
                const double mean = double(sum) / double(count) / 65535.0;
                if (mean > best) {
                    best = mean;
                    bx0 = wx0;
                    bx1 = wx1;
                    by0 = wy0;
                    by1 = wy1;
                }
            }
        }
    }
    if (x0)
        *x0 = bx0;
    if (x1)
        *x1 = bx1;
    if (y0)
        *y0 = by0;
    if (y1)
        *y1 = by1;
}

double RemovalThreshold(int activeRealExposures)
{
    // Falls with the square root of the count: 1 exposure gives 655.35, 4 give 327.675. The lower
    // bound of 1 keeps a count of 0 from dividing by zero.
    return 655.35 / double(std::max(1.0f, std::sqrt(float(activeRealExposures))));
}

int SyntheticSteps(bool fromFile, bool alignmentChecked, bool anyAlignmentBox, bool optimisationChecked,
                   bool deghostingChecked)
{
    if (!fromFile)
        return 1;
    // Alignment adds its step only when one of its boxes is ticked too, so the result for files
    // runs from 2 to 5.
    int steps = alignmentChecked && anyAlignmentBox ? 3 : 2;
    if (optimisationChecked)
        ++steps;
    if (deghostingChecked)
        ++steps;
    return steps;
}

int WidenCropRect(int width, int height, int minimum, int &left, int &right, int &top, int &bottom)
{
    left = std::max(left, 0);
    right = std::min(right, width);
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    // Decided after clamping but before widening: -9 tells that the given rectangle was too small,
    // even when the loops below then bring it to the minimum.
    const int result = right - left >= minimum && bottom - top >= minimum ? 0 : -9;
    // Each pass widens by one pixel a side; a side that cannot grow (at the
    // border, or the picture is narrower than the minimum) ends the loop.
    while (right - left < minimum && (left > 0 || right < width)) {
        // Growing both sides can overshoot by one: 40..45 with minimum 20 ends as 32..53. At a
        // border only the free side moves, so 0..10 becomes 0..20.
        left = std::max(left - 1, 0);
        right = std::min(right + 1, width);
    }
    while (bottom - top < minimum && (top > 0 || bottom < height)) {
        top = std::max(top - 1, 0);
        bottom = std::min(bottom + 1, height);
    }
    return result;
}

} // namespace SeriesAnalysis
