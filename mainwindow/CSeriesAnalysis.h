#pragma once
// The arithmetic behind the main window's series tools: the verdicts of the
// exposure analysis, its report, the choice of exposures it switches off,
// the threshold of the significance test and the widening of a crop
// rectangle to the minimum size. Plain functions without widgets, so that
// each rule can be checked on its own.
#include <QString>
#include <QVector>

#include <cstdint>

namespace SeriesAnalysis {

// Limits of the analysis (the exposure dock's values, the same by default).
struct SThresholds {
    float sharpness = 0.25f;
    float dark = 0.02f;
    float bright = 0.9f;
};

// One analysed (non-synthetic) exposure, in series order.
struct SEntry {
    int index = 0;       // position in the series
    double S = -1.0;     // sharpness score inside the most detailed rectangle
    double L = -1.0;     // mean luminance 0..1
    int lumFlag = 0;     // -2 very dark, -1 dark, 0 normal, 1 bright, 2 very bright
    int sharpFlag = 0;   // 0 sharp, 1 slightly blurred, 2 blurred
    bool active = true;  // the exposure's Active flag
    QString fileName;
};

// Sampling step of the scores for a picture of the given pixel count: 1 below
// one million, then 2, 3, 4 below 5, 10 and 20 million, else 5.
int SamplingStep(std::int64_t pixels);

// -2, -1, 0, 1 or 2 for a mean luminance.
int LuminanceFlag(double L, float dark, float bright);
// " - sehr dunkel", " - dunkel", "", " - hell", " - sehr hell".
QString LuminanceVerdict(int flag);
// 0, 1 or 2. A neighbour value counts only when it is above 0.001; pass a
// negative value for a missing neighbour.
int SharpnessFlag(double S, double previous, double next, float sharpness);
// "", " - leicht unscharf", " - unscharf".
QString SharpnessVerdict(int flag);

// Flags every active entry (inactive ones keep 0) with the luminance and the
// sharpness rules; neighbours are the previous and next entries of the list.
// Returns the log line of each entry (image number, file name, verdicts) and
// writes the two counts.
QStringList Classify(QVector<SEntry> &entries, const SThresholds &limits, int *luminanceCount, int *sharpnessCount);

// The HTML report of the message box. File names are escaped.
QString ReportHtml(const QVector<SEntry> &entries, int luminanceCount, int sharpnessCount);

// Minimum button width of the report box: 230, 310 or 500 pixels for two,
// one or no kinds of findings.
int ReportButtonWidth(int luminanceCount, int sharpnessCount);

// Switches off the active entries flagged for mode 1 (luminance), 2
// (sharpness) or 3 (either); centre is the master's position. When nothing
// stays active, the switched-off entry nearest to centre is switched on
// again. Returns the number of entries switched off.
int SwitchOffFlagged(QVector<SEntry> &entries, int mode, int centre);

// The 1/8 x 1/8 window (overlapping by half a window on every side) with the
// highest mean detail; the whole picture for an empty detail plane.
void MostDetailedRect(const std::uint16_t *detail, int width, int height, int *x0, int *x1, int *y0, int *y1);

// Threshold of the significance test for n active real exposures.
double RemovalThreshold(int activeRealExposures);

// Expected progress steps of making or restoring a synthetic exposure.
int SyntheticSteps(bool fromFile, bool alignmentChecked, bool anyAlignmentBox, bool optimisationChecked,
                   bool deghostingChecked);

// Clamps a pixel rectangle (right and bottom exclusive) to the picture and
// widens it symmetrically to the minimum side where the picture allows.
// Returns 0 when it already had the minimum size, else -9.
int WidenCropRect(int width, int height, int minimum, int &left, int &right, int &top, int &bottom);

} // namespace SeriesAnalysis
