/*
 * Builds the slider, spin-box and check-box tables of the RAW adjust values and converts between
 * the whole numbers a control shows and the fractions a record stores. Each table constructor
 * turns literal rows or a short loop into descriptors and appends them; the value container owns
 * one table of each kind. MakeDefaultData then walks the finished tables, passes the float
 * defaults through DefaultFraction and RawModuleDisplayedToStored, and writes them into a fresh
 * record. Texts are translated while the tables are built, so the translator has to be installed
 * before a container is created. MarkValueActive works apart from the tables: it adds to two sets
 * of active values, one for floats and one for bools, that live outside the descriptors.
 */
#include "model/rawadjust/RawModuleDescriptors.h"

#include <QColor>

#include <cmath>

// Adds the float value's enumerator, as an int, to the shared float set. A descriptor that was
// only default-constructed, such as the empty one GetDesc yields for a bad index, has eValue -1
// and leaves the set unchanged.
template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::MarkValueActive() const
{
    // Both ends are tested because eValue starts as E(-1), and because kFloatCount itself is one
    // past the last accepted index.
    if (int(eValue) >= 0 && int(eValue) < SRawModuleData::kFloatCount)
        g_ActiveFloatValues.Add(int(eValue));
}

// The bool counterpart, with its own limit and its own set. Float and bool enumerators are
// separate number ranges, so the same integer can name one value of each kind; adding a bool to
// the float set would mark an unrelated value.
template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::MarkValueActive() const
{
    if (int(eValue) >= 0 && int(eValue) < SRawModuleData::kBoolCount)
        g_ActiveBoolValues.Add(int(eValue));
}

// Uses the same conversion as any displayed value, so the default and a control set to that number
// store the same fraction. The temperature slider, 1000 to 14500 with default 5700, gives 4700 /
// 13500, about 0.348; the zoom slider, 500 to 1500 with default 1000, gives 0.5.
float SRawModuleValueFloatDesc::DefaultFraction() const { return RawModuleDisplayedToStored(iDefault, iMin, iMax); }

// Eleven inputs become one flat descriptor. Six of them are QStrings in a row, so two swapped
// arguments still compile and show up only as wrong texts; note that the unit comes before the
// gradient here, while the gradient is the first string member.
SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min,
                                           int max, int def, const QString &title, const QString &minText,
                                           const QString &maxText, const QString &unit, const QString &gradient,
                                           const QString &toolTip)
    : strGradient(gradient)
    , strTitle(title)
    , strMinText(minText)
    , strMaxText(maxText)
    , strUnit(unit)
    , strToolTip(toolTip)
{
    // These fields belong to base classes, and C++ lets an initializer list name only a class's
    // own members and direct bases. The bases are therefore default-constructed first, with -1 and
    // 0 values, and overwritten here.
    iControlId = value.iControlId;
    iMinImageSize = value.iMinImageSize;
    eValue = value.eValue;
    // The range is taken in display units and is not checked here. With a default outside min to
    // max, iDefault keeps that number while DefaultFraction clamps to 0 or 1, so the two would
    // disagree; the rows below keep min < max and the default within the range.
    iMin = min;
    iMax = max;
    iDefault = def;
}

// Maps the fraction linearly onto the range, shifts by one half away from zero, clamps, then cuts
// off the decimals. With -100 to 100, a fraction of 0.25 gives x = -50, r = -50.5 and the result
// -50. For 1000 to 14500, the stored default of about 0.348 comes back as 5700, since the rounding
// absorbs the small single-precision error.
int RawModuleStoredToDisplayed(float fraction, int iMin, int iMax)
{
    const float x = float(iMin) + fraction * float(iMax - iMin);
    // The sign decides the direction of the half, because the later truncation goes towards zero.
    // Adding 0.5 to a negative x would round it the wrong way: -50 would become -49.5 and be cut
    // to -49.
    float r = x >= 0.0f ? x + 0.5f : x - 0.5f;
    // The ends are sorted only for the clamp; x above still uses iMin and iMax as given, so a
    // reversed range runs downwards. With iMin 100 and iMax 0, fraction 0.25 gives 75, and
    // fraction 1.5 gives x = -50, which is clamped to 0.
    const int lo = iMin < iMax ? iMin : iMax;
    const int hi = iMin < iMax ? iMax : iMin;
    // Written as a negated comparison because any comparison with NaN is false: r <= lo would let
    // NaN through to the integer conversion, while this form returns the lower end. Comparing the
    // shifted r with the end does not disturb rounding: with lo = -100, x = -99.6 gives r = -100.1
    // and returns -100, its rounded value.
    if (!(r > float(lo))) // NaN too
        return lo;
    // Both clamps have to come before the conversion to int, since converting a float that int
    // cannot hold is undefined behaviour. An infinite or very large fraction therefore ends at one
    // end of the range.
    if (r > float(hi))
        return hi;
    // The half was added above, so truncation completes the rounding: x = 2.5 became 3.0 and gives
    // 3, x = -0.5 became -1.0 and gives -1.
    return int(std::trunc(r));
}

// The inverse of RawModuleStoredToDisplayed for ranges with iMin < iMax. In the EV slider's range,
// -10 to 10, the value 0 becomes 10 / 20 = 0.5, so a stored 0.5 means "no change" there, while for
// a 0 to 100 slider it means 50.
float RawModuleDisplayedToStored(int value, int iMin, int iMax)
{
    // Also keeps the division below from having a zero divisor. The difference is formed in int,
    // so the two ends must lie close enough together for it to fit.
    if (iMax - iMin <= 0)
        return 0.0f;
    // Both differences are converted before dividing; an integer division would yield 0 for every
    // value inside the range except iMax.
    const float f = float(value - iMin) / float(iMax - iMin);
    // Values outside the range land on its ends: 40 in a 50 to 100 range gives -0.2 and is stored
    // as 0. The divisor is positive and both operands are finite, so no NaN can reach these
    // comparisons.
    return f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
}

namespace {
// One literal line of the slider table. It holds plain char pointers so that the table can be
// static and free of translated text; the QStrings are made from it for each container that is
// built. Rows are filled by position, so a change to the field order has to be made in every row
// as well.
struct SSliderRow {
    // The key that FindDesc searches for. It returns the first match, so a second row with the
    // same id would be unreachable through it. The ids also differ from those of the spin boxes (1
    // to 3) and check boxes (83 and 97).
    int controlId;
    // An image side in pixels, or -1, the descriptor's own initial value, in rows that name no
    // size.
    int minImageSize;
    SRawModuleData::EValueFloat value;
    // Display units, with min < max and def inside the range in each row. Equal or reversed ends
    // would make the stored default 0 whatever def says.
    int min, max, def;
    // The title, the two end texts and the tool tip are source strings for translation; unit and
    // gradient are used as written. All are string literals, so the pointers stay valid for the
    // whole run.
    const char *title, *minText, *maxText, *unit, *gradient, *toolTip;
};
} // namespace

// Turns the static rows into descriptors. The rows stand inside this member function so that the
// strings marked with QT_TR_NOOP are collected under the same class context that tr() uses for the
// lookup below; moved to a free function or another class, the marked texts would no longer match.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    // Row order is the index order of GetDesc, not id order: ids 33 and 34 stand between 30 and
    // 31. Since a record keeps fractions, changing a range changes what existing records mean.
    // Clarity, -100 to 300 with default 0, stores 100 / 400 = 0.25; with the maximum lowered to
    // 100, that same 0.25 would be shown as -50.
    static const SSliderRow rows[] = {
    {0, -1, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, QT_TR_NOOP("Temperatur"), QT_TR_NOOP("kalt"), QT_TR_NOOP("warm"), "K", "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", QT_TR_NOOP("tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, 10, SRawModuleData::eDENOISE_QUALITY, 1, 10, 3, QT_TR_NOOP("Qualität"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch "), "", "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, 10, SRawModuleData::eDENOISE_NOISE, 0, 1000, 0, QT_TR_NOOP("Entrauschen"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"), "‰", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, 50, SRawModuleData::eDENOISE_COLOR, 0, 100, 0, QT_TR_NOOP("Farbrauschen"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, 250, SRawModuleData::eDENOISE_COLORCLOUDS, 0, 100, 0, QT_TR_NOOP("Farbwolken"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, 500, SRawModuleData::eDENOISE_BANDING, 0, 100, 0, QT_TR_NOOP("Banding"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, 50, SRawModuleData::eDENOISE_SMOOTH, 0, 1000, 0, QT_TR_NOOP("Glätten"), QT_TR_NOOP("rau"), QT_TR_NOOP("glatt"), "‰", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, -1, SRawModuleData::eDENOISE_HOTPIXEL, 0, 1000, 0, QT_TR_NOOP("Hotpixel"), QT_TR_NOOP("scharf"), QT_TR_NOOP("weich"), "‰", "stop:0 #efefef, stop:1 #7f7f7f", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, 10, SRawModuleData::eDENOISE_SHARPEN, 0, 1000, 0, QT_TR_NOOP("Schärfen"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"), "‰", "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, -1, SRawModuleData::eCOLORBALANCE_CR, -100, 100, 0, QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("Cyan"), QT_TR_NOOP("Rot"), "%", "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, -1, SRawModuleData::eCOLORBALANCE_MG, -100, 100, 0, QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("Magenta"), QT_TR_NOOP("Grün"), "%", "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, -1, SRawModuleData::eCOLORBALANCE_YB, -100, 100, 0, QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("Gelb"), QT_TR_NOOP("Blau"), "%", "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, -1, SRawModuleData::eCOLORBALANCE_WHITE, -100, 100, 0, QT_TR_NOOP("Weiß"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "%", "stop:0 #9f9f9f, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, -1, SRawModuleData::eCOLORBALANCE_WHITE_CR, -100, 100, 0, QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #7fdfdf, stop:1 #df7f7f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, -1, SRawModuleData::eCOLORBALANCE_WHITE_MG, -100, 100, 0, QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #df7fdf, stop:1 #7fdf7f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, -1, SRawModuleData::eCOLORBALANCE_WHITE_YB, -100, 100, 0, QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #dfdf7f, stop:1 #7f7fdf", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, -1, SRawModuleData::eCOLORBALANCE_BLACK, -100, 100, 0, QT_TR_NOOP("Schwarz"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "%", "stop:0 #000000, stop:1 #5f5f5f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, -1, SRawModuleData::eCOLORBALANCE_BLACK_CR, -100, 100, 0, QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #1f5f5f, stop:1 #5f1f1f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, -1, SRawModuleData::eCOLORBALANCE_BLACK_MG, -100, 100, 0, QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #5f1f5f, stop:1 #1f5f1f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, -1, SRawModuleData::eCOLORBALANCE_BLACK_YB, -100, 100, 0, QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "%", "stop:0 #5f5f1f, stop:1 #1f1f5f", QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, -1, SRawModuleData::eEXPOSE_EV, -10, 10, 0, QT_TR_NOOP("EV"), QT_TR_NOOP("-10 EV"), QT_TR_NOOP("10 EV"), "", "stop:0 #0f0f0f, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung EV")},
    {25, -1, SRawModuleData::eEXPOSE_EV_FINE, -100, 100, 0, QT_TR_NOOP("EV Feinheit"), QT_TR_NOOP("-1 EV"), QT_TR_NOOP("1 EV"), "%", "stop:0 #5f5f5f, stop:1 #9f9f9f", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, -1, SRawModuleData::eEXPOSE_BRILLIANCE, 0, 100, 0, QT_TR_NOOP("Brillianz"), QT_TR_NOOP("normal"), QT_TR_NOOP("brilliant"), "%", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, -1, SRawModuleData::eEXPOSE_GAMMA, -100, 100, 0, QT_TR_NOOP("Helligkeit"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "%", "stop:0 #0f0f0f, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, -1, SRawModuleData::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, QT_TR_NOOP("Dynamische Helligkeit"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "%", "stop:0 #2f2f2f, stop:1 #cfcfcf", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, -1, SRawModuleData::eEXPOSE_CONTRAST, -100, 100, 0, QT_TR_NOOP("Kontrast"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), "%", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, -1, SRawModuleData::eEXPOSE_SHADOWS, -100, 100, 0, QT_TR_NOOP("Schatten"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"), "%", "stop:0 #000000, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schatten")},
    {33, -1, SRawModuleData::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, QT_TR_NOOP("Schatten normalisieren"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"), "%", "stop:0 #3f3f3f, stop:1 #000000", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {34, -1, SRawModuleData::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, QT_TR_NOOP("Lichter normalisieren"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"), "%", "stop:0 #c0c0c0, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, -1, SRawModuleData::eEXPOSE_LIGHTS, -100, 100, 0, QT_TR_NOOP("Lichter"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"), "%", "stop:0 #404040, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Lichter")},
    {32, 500, SRawModuleData::eEXPOSE_SOFTCONTRAST, -100, 100, 0, QT_TR_NOOP("Weicher Kontrast"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "%", "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {35, -1, SRawModuleData::eEXPOSE_BLACKPOINT, 0, 50, 0, QT_TR_NOOP("Schwarzpunkt"), QT_TR_NOOP("schwarz"), QT_TR_NOOP("grau"), "%", "stop:0 #000000, stop:1 #7f7f7f", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {36, -1, SRawModuleData::eEXPOSE_WHITEPOINT, 50, 100, 100, QT_TR_NOOP("Weißpunkt"), QT_TR_NOOP("grau"), QT_TR_NOOP("weiß"), "%", "stop:0 #808080, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {37, 500, SRawModuleData::eDETAIL_CLARITY, -100, 300, 0, QT_TR_NOOP("Klarheit"), QT_TR_NOOP("weich"), QT_TR_NOOP("klar"), "%", "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f", QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit")},
    {38, 500, SRawModuleData::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, QT_TR_NOOP("Schatten"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {39, 500, SRawModuleData::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, QT_TR_NOOP("Mitteltöne"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {40, 500, SRawModuleData::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, QT_TR_NOOP("Lichter"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #bfbfbf, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {41, 50, SRawModuleData::eDETAIL_MICRODETAIL, -100, 300, 0, QT_TR_NOOP("Mikrodetails"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), "%", "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails")},
    {42, 50, SRawModuleData::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, QT_TR_NOOP("Schatten"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {43, 50, SRawModuleData::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, QT_TR_NOOP("Mitteltöne"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {44, 50, SRawModuleData::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, QT_TR_NOOP("Lichter"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #bfbfbf, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {45, 500, SRawModuleData::eDETAIL_SOFTDETAIL, -100, 100, 0, QT_TR_NOOP("Weiche Details"), QT_TR_NOOP("weich"), QT_TR_NOOP("details"), "%", "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f", QT_TR_NOOP("tooltip Raw Adjust Window Detail Weiche Details")},
    {46, -1, SRawModuleData::eCOLOR_CA_GREEN, -1000, 1000, 0, QT_TR_NOOP("Beugung Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "‰", "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Grün")},
    {47, -1, SRawModuleData::eCOLOR_CA_BLUE, -1000, 1000, 0, QT_TR_NOOP("Beugung Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "‰", "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Blau")},
    {48, -1, SRawModuleData::eCOLOR_CA_RED, -1000, 1000, 0, QT_TR_NOOP("Beugung Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"), "‰", "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Rot")},
    {49, 30, SRawModuleData::eCOLOR_ABERRATION, 0, 100, 0, QT_TR_NOOP("Aberrationsk."), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), "%", "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {50, -1, SRawModuleData::eCOLOR_DYNAMIC, -100, 100, 0, QT_TR_NOOP("Farbdynamik"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"), "%", "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbdynamik")},
    {51, -1, SRawModuleData::eCOLOR_INTENSITY, -100, 300, 100, QT_TR_NOOP("Leuchtkraft"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"), "%", "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {52, -1, SRawModuleData::eCOLOR_SHADOWS, -100, 100, 0, QT_TR_NOOP("Schatten"), QT_TR_NOOP("farblos"), QT_TR_NOOP("farbig"), "%", "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Schatten")},
    {53, -1, SRawModuleData::eCOLOR_LIGHTS, -100, 100, 0, QT_TR_NOOP("Lichter"), QT_TR_NOOP("farblos"), QT_TR_NOOP("farbig"), "%", "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Lichter")},
    {54, -1, SRawModuleData::eCOLOR_PASTELL, 0, 100, 0, QT_TR_NOOP("Pastell"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), "%", "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Pastell")},
    {55, -1, SRawModuleData::eCOLOR_BLEACHBYPASS, 0, 100, 0, QT_TR_NOOP("Bleichen"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), "%", "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Bleichen")},
    {56, -1, SRawModuleData::eCOLOR_GAMMA_RED, 0, 100, 0, QT_TR_NOOP("Gamma Rot"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"), "%", "stop:0 #7f7f7f, stop:1 #ef3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Rot")},
    {57, -1, SRawModuleData::eCOLOR_GAMMA_GREEN, 0, 100, 0, QT_TR_NOOP("Gamma Grün"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"), "%", "stop:0 #7f7f7f, stop:1 #3fef3f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Grün")},
    {58, -1, SRawModuleData::eCOLOR_GAMMA_BLUE, 0, 100, 0, QT_TR_NOOP("Gamma Blau"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"), "%", "stop:0 #7f7f7f, stop:1 #3f3fef", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Blau")},
    {59, -1, SRawModuleData::eCOLOR_HUE, -180, 180, 0, QT_TR_NOOP("Farbwinkel"), QT_TR_NOOP("-180"), QT_TR_NOOP("180"), "°", "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f", QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbwinkel")},
    {60, -1, SRawModuleData::ePALETTE_RED, -100, 100, 0, QT_TR_NOOP("Rot"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff0000", QT_TR_NOOP("tooltip Raw Adjust Window Palette Rot")},
    {61, -1, SRawModuleData::ePALETTE_ORANGE, -100, 100, 0, QT_TR_NOOP("Orange"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff7f00", QT_TR_NOOP("tooltip Raw Adjust Window Palette Orange")},
    {62, -1, SRawModuleData::ePALETTE_YELLOW, -100, 100, 0, QT_TR_NOOP("Gelb"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #ffff00", QT_TR_NOOP("tooltip Raw Adjust Window Palette Gelb")},
    {63, -1, SRawModuleData::ePALETTE_GREEN, -100, 100, 0, QT_TR_NOOP("Grün"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #00ff00", QT_TR_NOOP("tooltip Raw Adjust Window Palette Grün")},
    {64, -1, SRawModuleData::ePALETTE_CYAN, -100, 100, 0, QT_TR_NOOP("Himmelblau"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #007fff", QT_TR_NOOP("tooltip Raw Adjust Window Palette Himmelblau")},
    {65, -1, SRawModuleData::ePALETTE_BLUE, -100, 100, 0, QT_TR_NOOP("Königsblau"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #0000ff", QT_TR_NOOP("tooltip Raw Adjust Window Palette Königsblau")},
    {66, -1, SRawModuleData::ePALETTE_PURPLE, -100, 100, 0, QT_TR_NOOP("Violett"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #7f00ff", QT_TR_NOOP("tooltip Raw Adjust Window Palette Violett")},
    {67, -1, SRawModuleData::ePALETTE_MAGENTA, -100, 100, 0, QT_TR_NOOP("Magenta"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff00ff", QT_TR_NOOP("tooltip Raw Adjust Window Palette Magenta")},
    {69, -1, SRawModuleData::eDISTORTION_VIGNETTE, -1000, 1000, 0, QT_TR_NOOP("Randlicht"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "‰", "stop:0 #0f0f0f, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {70, -1, SRawModuleData::eDISTORTION_LENS, -1000, 1000, 0, QT_TR_NOOP("Linsenkorrektur"), QT_TR_NOOP("Tonne"), QT_TR_NOOP("Kissen"), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {71, -1, SRawModuleData::eDISTORTION_ROTATE, -1200, 1200, 0, QT_TR_NOOP("Drehung"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"), "'", "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Drehung")},
    {73, -1, SRawModuleData::eDISTORTION_VERTICAL, -1000, 1000, 0, QT_TR_NOOP("Vertikal"), QT_TR_NOOP("vorn"), QT_TR_NOOP("hinten"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {74, -1, SRawModuleData::eDISTORTION_HORIZONTAL, -1000, 1000, 0, QT_TR_NOOP("Horizontal"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {75, -1, SRawModuleData::eDISTORTION_ZOOM, 500, 1500, 1000, QT_TR_NOOP("Zoom"), QT_TR_NOOP("kleiner"), QT_TR_NOOP("größer"), "‰", "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Zoom")},
    {76, -1, SRawModuleData::eDISTORTION_TRAPEZV, -1000, 1000, 0, QT_TR_NOOP("Trapez L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {77, -1, SRawModuleData::eDISTORTION_TRAPEZH, -1000, 1000, 0, QT_TR_NOOP("Trapez O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {78, -1, SRawModuleData::eDISTORTION_STRETCHH, -1000, 1000, 0, QT_TR_NOOP("Strecken L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"), "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {79, -1, SRawModuleData::eDISTORTION_STRETCHV, -1000, 1000, 0, QT_TR_NOOP("Strecken O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"), "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {80, -1, SRawModuleData::eDISTORTION_ASPECT, -1000, 1000, 0, QT_TR_NOOP("Aspekt"), QT_TR_NOOP("schmal"), QT_TR_NOOP("breit"), "‰", "stop:0 #7f7f7f, stop:1 #7f7f7f", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {81, -1, SRawModuleData::eDISTORTION_SCROLLH, -1000, 1000, 0, QT_TR_NOOP("Verschiebung L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts "), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {82, -1, SRawModuleData::eDISTORTION_SCROLLV, -1000, 1000, 0, QT_TR_NOOP("Verschiebung O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    };
    // Runs once per container, whereas the rows are initialized once per program. The translated
    // strings are therefore fixed at this moment, and a later change of language does not reach
    // descriptors that already exist.
    for (const SSliderRow &r : rows) {
        // Bundles the id, the image size and the enumerator into the small base descriptor that
        // the slider constructor takes as its first argument.
        const SRawModuleValueDesc<SRawModuleData::EValueFloat> value(r.controlId, r.minImageSize, r.value);
        // The unit needs fromUtf8 because the per-mille and degree signs take several bytes in
        // UTF-8 and would be split into wrong characters by fromLatin1. The gradients are plain
        // ASCII, for which both give the same result. Append copies the temporary into the table.
        Append(SRawModuleSliderDesc(value, r.min, r.max, r.def, tr(r.title), tr(r.minText), tr(r.maxText),
                                    QString::fromUtf8(r.unit), QString::fromLatin1(r.gradient), tr(r.toolTip)));
    }
}

// Builds three descriptors that differ only in id, value and border colour. Their default is the
// top of the range, so (255 - 0) / 255 stores 1.0 for each channel.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    // Runs parallel to the colours below: the index i picks the value, the border colour and the
    // id together. Reordering one array alone would put, for example, the red border on the green
    // value.
    const SRawModuleData::EValueFloat values[3] = {SRawModuleData::eWHITEBALANCE_RED,
                                                   SRawModuleData::eWHITEBALANCE_GREEN,
                                                   SRawModuleData::eWHITEBALANCE_BLUE};
    const QColor colours[3] = {QColor(0xbf, 0x2f, 0x2f), QColor(0x1f, 0x6f, 0x1f), QColor(0x3f, 0x3f, 0xdf)};
    // The bound has to agree with the length of both arrays. A new descriptor is made on each
    // pass, so no setting carries over from the previous channel.
    for (int i = 0; i < 3; ++i) {
        SRawModuleSpinBoxDesc d;
        // Gives ids 1, 2 and 3 for red, green and blue; id 0 is already the temperature slider's.
        d.iControlId = i + 1;
        d.iMinImageSize = -1;
        d.eValue = values[i];
        d.iMin = 0;
        // Moving this limit alone would shift the stored default: with a maximum of 510 and the
        // default still 255, the fraction would be 0.5 instead of 1.0.
        d.iMax = 255;
        d.iDefault = 255;
        // QColor::name() returns the "#rrggbb" form that style sheets accept, so the first box
        // gets border-color: #bf2f2f.
        d.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                              .arg(colours[i].name());
        d.strToolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
        Append(d);
    }
}

// Two hand-filled descriptors, with no range and no fraction: bDefault goes into the default
// record as it stands. Their eValue is of the bool enumeration, so it must be checked against
// kBoolCount and not kFloatCount.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    SRawModuleCheckBoxDesc autofit;
    autofit.iControlId = 83;
    autofit.iMinImageSize = -1;
    autofit.eValue = SRawModuleData::eDISTORTION_AUTOFIT;
    // On by default, so MakeDefaultData sets this value to true; the panorama mode below starts as
    // false.
    autofit.bDefault = true;
    autofit.iAux = 20;
    autofit.strText = tr("Automatisch einpassen");
    autofit.strToolTip = tr("tooltip Raw Adjust Window DistortionAutofit");
    Append(autofit);
    // A separate object and not a reuse of the first one, so a field left out here falls back to
    // its initial value and not to the autofit setting.
    SRawModuleCheckBoxDesc panorama;
    panorama.iControlId = 97;
    panorama.iMinImageSize = -1;
    panorama.eValue = SRawModuleData::ePANORAMA_MODE;
    panorama.bDefault = false;
    panorama.iAux = 15;
    panorama.strText = tr("360-Grad Panorama-Modus");
    panorama.strToolTip = tr("tooltip Raw Adjust Window PanoramaMode");
    Append(panorama);
}

// Only the container itself gets the parent. The three tables are default-constructed as members
// before this body runs and have a null QObject parent, so they are destroyed as members together
// with the container and must not be given a parent that would delete them.
CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent)
    : QObject(parent)
{
}

// Starts from a default-constructed record and overwrites the values that have a descriptor; a
// value without one keeps what the record's constructor gave it. If two descriptors named the same
// value, the one visited last would win. The result is returned by value, so the caller can change
// it without touching the tables.
SRawModuleData CRawModuleValueContainer::MakeDefaultData() const
{
    SRawModuleData data;
    // Takes the common float base by reference, so slider and spin-box descriptors share one path;
    // only the range and default held in that base are needed. The record is captured by
    // reference, which makes the writes land in the object returned below.
    auto put = [&](const SRawModuleValueFloatDesc &d) {
        // Skips a descriptor whose eValue was left at -1, so that it is not passed to Set as an
        // index.
        if (int(d.eValue) >= 0 && int(d.eValue) < SRawModuleData::kFloatCount)
            data.Set(d.eValue, d.DefaultFraction());
    };
    for (int i = 0; i < m_SliderDescs.GetCount(); ++i)
        put(m_SliderDescs.GetDesc(i));
    for (int i = 0; i < m_SpinBoxDescs.GetCount(); ++i)
        put(m_SpinBoxDescs.GetDesc(i));
    // The check boxes need their own loop because they have neither a range nor DefaultFraction,
    // and because their enumerators are limited by kBoolCount.
    for (int i = 0; i < m_CheckBoxDescs.GetCount(); ++i) {
        const SRawModuleCheckBoxDesc &d = m_CheckBoxDescs.GetDesc(i);
        if (int(d.eValue) >= 0 && int(d.eValue) < SRawModuleData::kBoolCount)
            data.Set(d.eValue, d.bDefault);
    }
    return data;
}
