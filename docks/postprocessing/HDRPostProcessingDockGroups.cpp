// The groups of the post-processing dock that are built but kept hidden:
// grey conversion with its colour filters, film types, the structure
// assistant, the optimiser assistant and the colour tones. The film type and
// the grey conversion reach the chains; the structure values are handed to
// every chain; the optimiser and colour-tone values only ask for a re-run.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/CPPDockEdition.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "postprocessing/PresetsLink.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "docks/presets/IVariantBrowser.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {
namespace ppgroups {

// Added to 254 for both the minimum and the maximum width of a group, so each group has a fixed
// width and the five stay aligned; a step of 50, for example, gives 304 pixels.
int grpWidthStep() { return GUI::ByScreenWidth(50, 100, 150); }
// The limit is inclusive: a screen exactly 3840 pixels wide already gets the larger size.
int grpByWide(int normal, int wide) { return MP_UI_GetScreenWidth() >= 3840 ? wide : normal; }

// The order here is the column order of a row in m_fFilmTypeTable. Code that reads a row goes by
// position, as handleFilmTypIndexChanged does with column 6, grainstrength, so an insertion or a
// swap moves what such readers get. The names must match the attribute names in the film-type
// file, since a name that is not found reads as 0.
const char *const kFilmColumns[25] = {"gradation", "brightness", "contrast",   "denoisesharp", "saturation",
                                      "temperature", "grainstrength", "grainsize", "pal_red",    "pal_ora",
                                      "pal_yel",   "pal_grn",    "pal_cya",    "pal_blu",      "pal_pur",
                                      "pal_mag",   "infrared",   "colorize_i", "colorize_r",   "colorize_g",
                                      "colorize_b", "aura",      "vignette",   "blackpoint",   "whitepoint"};

// Colour filter presets: hue and intensity (relative), reset and white first.
const float kFilterHue[8] = {0.5f, 0.0f, 0.083333f, 0.166667f, 0.333333f, 0.5f, 0.666667f, 0.833333f};

// One structure type: what its button shows, and how the four value sliders are labelled and
// coloured while it is chosen. The four entries of each array belong together by index, one per
// slider.
struct SStructureType {
    // Theme icon name; null for type 0, whose button shows the text "-" instead.
    const char *icon;
    // Untranslated key, as are the captions. QT_TRANSLATE_NOOP only marks the text for extraction,
    // and the lookup happens when the widget is filled.
    const char *tip;
    // Captions written without the macro repeat a text that is already marked elsewhere in the
    // table, so the translation still exists. A new text needs the macro once.
    const char *captions[4];
    // Six hex digits without the leading #, because SetStructureDetectionTyp appends them to
    // "stop:1 #".
    const char *grooves[4];
    // Class colours as 0xRRGGBB numbers, handed to the presets. They are kept apart from the
    // groove colours and mostly stronger: the first class of type 1 has groove 7fdf7f but colour
    // 0x1FDF1F.
    int colours[4];
};
// The index is the structure type number. It is also the index of the type button and of the row
// in m_fStructureDetectionRecover, so the rows cannot be reordered alone. In types 8 to 10 the
// fourth class is a filler, and its slider stays hidden.
const SStructureType kStructureTypes[11] = {
    {nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "leer", "leer", "leer"}, {"", "", "", ""}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {"StrukturTyp_01_Wiese", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere")},
     {"7fdf7f", "7f7fdf", "dfdfdf", "df7fdf"}, {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_02_Altstadt", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "andere"},
     {"7f7fdf", "dfaf7f", "dfdfdf", "df7fdf"}, {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_03_Strand", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "andere"},
     {"dfbf7f", "7f7fdf", "dfdfdf", "df7fdf"}, {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_04_Blume", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {"Himmel", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "organisch", "andere"},
     {"7f7fdf", "df7f7f", "7fdf7f", "df7fdf"}, {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_05_Wald", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "andere"},
     {"7fdf7f", "df9f7f", "7f7fdf", "df7fdf"}, {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_06_Wuste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "organisch", "Himmel/Wolken", "andere"},
     {"dfaf7f", "7fdf7f", "7f7fdf", "df7fdf"}, {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_07_Schneeberg", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "blauer Himmel", "organisch", "andere"},
     {"dfdfdf", "7f7fdf", "7fdf7f", "df7fdf"}, {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_08_Sharpness", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "leer"},
     {"df7f7f", "7fdf7f", "7f7fdf", "dfdfdf"}, {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
    {"StrukturTyp_09_Luminanz", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "leer"},
     {"dfdf7f", "bfbfbf", "7f7fdf", "dfdfdf"}, {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
    {"StrukturTyp_10_Saturation", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"),
      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "leer"},
     {"df7f7f", "afaf5f", "afafaf", "dfdfdf"}, {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}},
};

// Colour-tone presets: opacity, saturation, hue (relative).
const float kColorTones[8][3] = {{0.5f, 0.5f, 0.06666667f}, {0.75f, 0.75f, 0.6166667f}, {0.5f, 0.35f, 0.25f},
                                 {0.5f, 0.6f, 0.5f},         {0.4f, 0.6f, 0.4f},          {0.6f, 0.25f, 0.75f},
                                 {0.5f, 0.4f, 0.15833333f},  {0.5f, 0.35f, 0.027777778f}};
// RGB at the six corners of the hue circle, 60 degrees apart: red, yellow, green, cyan, blue,
// magenta. GetColorToneRGB blends neighbouring rows, so their order must follow the circle. The
// low components are 0.1, not 0.
const float kToneCorners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                  {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Two digits, zero padded, so three of them always make a valid six-digit colour: 7 gives "07",
// and 300 is clamped and gives "ff".
QString hex2(int value) { return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0')); }

// Gives the grey, film, structure and colour-tone sliders the same key interval; the optimiser
// sliders are built without it.
void slowKeys(HDRSlider *slider) { slider->getSlider()->setMinimumKeyInterval(400.0); }

} // namespace ppgroups
} // namespace

using namespace ppgroups;

// ---- grey conversion --------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    // Builds the filter row and the two sliders. Both sliders get their start values before their
    // signals are connected, so building the group cannot reach GreyScaleChanged and ask for a
    // chain run.
    const int s = grpWidthStep();
    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setMinimumWidth(254 + s);
    m_pGreyScaleGroupBox->setMaximumWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pGreyScaleGroupBox);
    auto *row = new QHBoxLayout;
    m_pColorFilterResetButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("FarbfilterToDefault")), QString(),
                                                m_pGreyScaleGroupBox);
    m_pColorFilterResetButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip Farbfilter Reset")));
    m_pColorFilterResetButton->setFixedSize(18, grpByWide(18, 22));
    // Matches the neutral start values of the sliders; from then on UpdateGreyScaleResetButton
    // decides.
    m_pColorFilterResetButton->setEnabled(false);
    // The reset button and the eight filter buttons share one slot, which tells them apart by
    // sender().
    connect(m_pColorFilterResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    row->addWidget(m_pColorFilterResetButton);
    static const char *const icons[8] = {"Farbfilter_weiss", "Farbfilter_rot",  "Farbfilter_orange",
                                         "Farbfilter_gelb",  "Farbfilter_grun", "Farbfilter_cyan",
                                         "Farbfilter_blau",  "Farbfilter_violett"};
    static const char *const tips[8] = {
        QT_TR_NOOP("Tooltip Farbfilter weiss"), QT_TR_NOOP("Tooltip Farbfilter rot"),
        QT_TR_NOOP("Tooltip Farbfilter orange"), QT_TR_NOOP("Tooltip Farbfilter gelb"),
        QT_TR_NOOP("Tooltip Farbfilter grun"), QT_TR_NOOP("Tooltip Farbfilter cyan"),
        QT_TR_NOOP("Tooltip Farbfilter blau"), QT_TR_NOOP("Tooltip Farbfilter violett")};
    // Integer division: a step of 50 gives 23 pixels, 100 gives 29 and 150 gives 34, so the filter
    // buttons grow with the group width.
    const int r = s / 9 + 18;
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(GUI::ThemeIcon(QLatin1String(icons[i])), QString(), m_pGreyScaleGroupBox);
        b->setToolTip(toolTip(tips[i]));
        b->setFixedSize(r, r);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(b);
        // The position in this array is the index into kFilterHue, so the icons, the tips and the
        // hue table must keep the same order.
        m_pColorFilterButtons[std::size_t(i)] = b;
    }
    layout->addLayout(row);
    // The value range is 0 to 360 although the end labels read -180° and 180°, so the relative
    // value 0.5 is the middle of the scale.
    m_pGreyScaleColorSlider = new HDRSlider(
        m_pGreyScaleGroupBox, tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 0,
        360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        true, 1);
    m_pGreyScaleColorSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Greyscale Farbton Slider")));
    // The neutral hue: UpdateGreyScaleResetButton compares with the same 0.5, and a filter reset
    // returns to it.
    m_pGreyScaleColorSlider->setValueRel(0.5f);
    slowKeys(m_pGreyScaleColorSlider);
    // The scale reaches 300 percent, so a relative value of one third stands for about 100
    // percent.
    m_pGreyScaleIntensitySlider =
        new HDRSlider(m_pGreyScaleGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300,
                      10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), true, 1);
    m_pGreyScaleIntensitySlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Greyscale Intensity Slider")));
    // The default is set first because resetToDefault moves the slider to whatever default it
    // holds at that moment.
    m_pGreyScaleIntensitySlider->setDefaultValueRel(0.0f);
    m_pGreyScaleIntensitySlider->resetToDefault();
    slowKeys(m_pGreyScaleIntensitySlider);
    layout->addWidget(m_pGreyScaleColorSlider);
    layout->addWidget(m_pGreyScaleIntensitySlider);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    mainLayout()->addWidget(m_pGreyScaleGroupBox);
    m_pGreyScaleGroupBox->hide();
}

void HDRPostProcessingDockWidget::UpdateGreyScaleResetButton()
{
    // Neutral needs both hue 0.5 and intensity 0, within 0.001 to allow for float rounding. The
    // hue alone is not enough: the cyan filter also uses 0.5, and only its intensity of 0.333
    // marks it as active.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->getValueRel() - 0.5f) < 0.001f
                         && std::fabs(m_pGreyScaleIntensitySlider->getValueRel()) < 0.001f;
    m_pColorFilterResetButton->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // Works only as a slot. In a direct call sender() is null, no button matches and the sliders
    // stay as they are.
    QObject *source = sender();
    // White is the same as no filter, so button 0 acts like the reset button and its entry in
    // kFilterHue is not read.
    if (source == m_pColorFilterResetButton || source == m_pColorFilterButtons[0]) {
        m_pGreyScaleColorSlider->setValueRel(0.5f);
        m_pGreyScaleIntensitySlider->setValueRel(0.0f);
    } else {
        for (int i = 1; i < 8; ++i)
            if (source == m_pColorFilterButtons[std::size_t(i)]) {
                m_pGreyScaleColorSlider->setValueRel(kFilterHue[i]);
                // On the scale of 0 to 300 this is 99.9, so each colour filter starts at about 100
                // percent and leaves room upwards.
                m_pGreyScaleIntensitySlider->setValueRel(0.333f);
            }
    }
    // Called after both sliders hold their final values, so the hue and intensity passed on belong
    // to the same filter.
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }
void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    // Common end of the filter buttons and both sliders: it reads the sliders afresh, hands the
    // pair to the presets and to the current chain, and only then asks for the run, so that the
    // run sees the new values.
    UpdateGreyScaleResetButton();
    const float colour = m_pGreyScaleColorSlider->getValueRel();
    const float saturation = m_pGreyScaleIntensitySlider->getValueRel();
    if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
        presets->SetGreyScaleToAllPresets(colour, saturation);
    // There may be no current chain. The presets still receive the values then, and the sliders
    // keep them.
    if (m_pCurrentChain) {
        m_pCurrentChain->SetGreyScaleColor(colour);
        m_pCurrentChain->SetGreyScaleSaturation(saturation);
    }
    groupsChanged(true);
}

// The run request of the groups: previews stopped, chain marked and run,
// previews restarted.
void HDRPostProcessingDockWidget::groupsChanged(bool stopAndUpdatePreviews)
{
    // The flag and the host guard only the preview calls. The previews are stopped before the
    // chain runs and restarted after it.
    if (stopAndUpdatePreviews && m_pHost)
        m_pHost->stopPresetPreviews();
    // Runs in each case, even without a host or with the flag false; a caller that must leave the
    // preset pictures alone passes false.
    rerunChain(true);
    if (stopAndUpdatePreviews && m_pHost)
        m_pHost->updatePresetPreviews(1);
}

// ---- film types -------------------------------------------------------------------------------------------

const char *HDRPostProcessingDockWidget::FilmTypeToken() { return "VrdnFilm01"; }

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    // Builds the widgets, reads the film-type file into the table and the combo box, and connects
    // the combo box last. The table row, not the combo position, is the film number used
    // everywhere else.
    const int s = grpWidthStep();
    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setMinimumWidth(254 + s);
    m_pFilmTypGroupBox->setMaximumWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pFilmTypGroupBox);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *row = new QHBoxLayout;
    // The buttons are created with the group as parent, so m_pFilmTypGroupBox must exist before
    // the first call.
    auto iconButton = [this](const char *icon, const char *tip, int w, int h) {
        auto *b = new QPushButton(GUI::ThemeIcon(QLatin1String(icon)), QString(), m_pFilmTypGroupBox);
        b->setToolTip(toolTip(tip));
        b->setFixedSize(w, h);
        return b;
    };
    m_pFilmTypResetButton = iconButton("FilmTypeToDefault", QT_TR_NOOP("Tooltip Filmtyp ResetButton"), 18,
                                       grpByWide(20, 24));
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypBrowserButton = iconButton("HDRBrowser", QT_TR_NOOP("Tooltip FilmType Browser Button"), 32,
                                         grpByWide(26, 32));
    m_pFilmTypComboBox = new QComboBox(m_pFilmTypGroupBox);
    m_pFilmTypComboBox->setToolTip(toolTip(QT_TR_NOOP("Tooltip Filmtyp")));
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(grpByWide(24, 32));
    m_pFilmTypPreButton = iconButton("FilmTypPre", QT_TR_NOOP("Tooltip Filmtyp PreButton"), 18, grpByWide(20, 24));
    m_pFilmTypPostButton = iconButton("FilmTypPost", QT_TR_NOOP("Tooltip Filmtyp PostButton"), 18, grpByWide(20, 24));
    // No button group ties these two together; the two click handlers keep them opposite by hand.
    for (QPushButton *b : {m_pFilmTypPreButton, m_pFilmTypPostButton})
        b->setCheckable(true);
    // The stored setting is 0 for pre and 1 for post. It is read here only for the start state and
    // written back by SetFilmTypPrePost.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() == 1);
    // With this button hidden, the pre button alone switches: checked means pre, unchecked means
    // post.
    m_pFilmTypPostButton->hide();
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(m_pFilmTypComboBox, 1);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);
    layout->addLayout(row);
    m_pFilmTypIntensitySlider = new HDRSlider(m_pFilmTypGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                              QStringLiteral("%"), 0, 100, 10, 1, false,
                                              QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), true, 1);
    m_pFilmTypIntensitySlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Filmtype Intensity Slider")));
    m_pFilmTypIntensitySlider->setDefaultValueRel(1.0f);
    m_pFilmTypIntensitySlider->resetToDefault();
    m_pFilmTypGrainingSlider = new HDRSlider(
        m_pFilmTypGroupBox, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        true, 1);
    m_pFilmTypGrainingSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Filmtype Graining Slider")));
    // Only a starting default. handleFilmTypIndexChanged replaces it with the grain strength of
    // the chosen film.
    m_pFilmTypGrainingSlider->setDefaultValueRel(0.2f);
    m_pFilmTypGrainingSlider->resetToDefault();
    for (HDRSlider *sl : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        slowKeys(sl);
        sl->hide();
        layout->addWidget(sl);
    }
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);

    // The film-type file beside the program.
    m_fFilmTypeTable.assign(512, std::array<float, 25>{});
    // The table has 512 zeroed rows from the start, and this counter says how many of them are
    // filled. GetFilmTypeRow refuses numbers at or above it.
    m_iFilmTypeCount = 0;
    // Each edition reads only its own file.
    const QString path =
        QDir::currentPath() + QStringLiteral("/settings/") + CPPDockEdition::Current().FilmTypeFileName();
    // The path begins at the working directory of the process, so starting the program from
    // another folder changes which file is looked for.
    QFile file(path);
    QDomDocument document;
    // If the file is missing or has 16 MiB or more, the document stays empty, no film is added and
    // the dock still comes up. The selection then reads as film 0, and GetFilmTypeRow returns
    // false for it.
    if (file.open(QIODevice::ReadOnly) && file.size() < 16 * 1024 * 1024) {
        QString message;
        int line = 0, column = 0;
        if (!document.setContent(&file, &message, &line, &column))
            std::printf("ERROR in filmtypes.xml: %s at line %d column %d\n", message.toLocal8Bit().constData(),
                        line, column);
    }
    std::printf("filmtypes: ");
    // Finds the operator elements at any depth, in document order; that order fixes the film
    // numbers.
    const QDomNodeList elements = document.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        const QString name = e.attribute(QStringLiteral("name"));
        bool ok = false;
        // A missing or non-numeric version counts as 0 and so passes the limit below.
        int version = e.attribute(QStringLiteral("version")).toInt(&ok);
        if (!ok)
            version = 0;
        // An element is taken only if its visible attribute equals the token exactly, its version
        // is at most 200 and a table row is free. The check for a free row keeps the index below
        // inside the 512 rows.
        if (e.attribute(QStringLiteral("visible")) == QLatin1String(FilmTypeToken()) && version <= 200
            && m_iFilmTypeCount < 512) {
            // A separator takes a place in the combo box but no table row, so the two numberings
            // drift apart. With two films, a separator and a third film, the third sits at combo
            // index 3 but is film 2. That is why the film is read from currentData() and never
            // from the index.
            if (name.contains(QStringLiteral("Separator"))) {
                m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
            } else {
                std::array<float, 25> &row = m_fFilmTypeTable[std::size_t(m_iFilmTypeCount)];
                for (int c = 0; c < 25; ++c) {
                    // A missing attribute, text that is not a number, infinity and NaN all become
                    // 0, so the table holds only finite values.
                    const float value = e.attribute(QLatin1String(kFilmColumns[c])).toFloat(&ok);
                    row[std::size_t(c)] = ok && std::isfinite(value) ? value : 0.0f;
                }
                // The row number travels as item data; it is the film number passed to the
                // presets, the chain and GetFilmTypeRow.
                m_pFilmTypComboBox->addItem(QIcon(), name, m_iFilmTypeCount);
                ++m_iFilmTypeCount;
            }
        }
        // Printed for each operator element, also for those that were filtered out, so the log
        // lists more names than the combo box may show.
        std::printf("%s, ", name.toLocal8Bit().constData());
    }
    std::printf("\n");
    std::fflush(stdout);
    // Connected only after filling. The first item added to an empty combo box changes the index
    // from -1 to 0, which would otherwise run the handler and the chain during construction.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);
    mainLayout()->addWidget(m_pFilmTypGroupBox);
    m_pFilmTypGroupBox->hide();
}

void HDRPostProcessingDockWidget::GetFilmTypeSelection(int *filmType, float *intensity, float *graining) const
{
    // Each output pointer may be null if the caller does not want that value. A null widget
    // pointer gives 0, and so does an empty combo box, whose currentData() is invalid and converts
    // to 0.
    if (filmType)
        *filmType = m_pFilmTypComboBox ? m_pFilmTypComboBox->currentData().toInt() : 0;
    if (intensity)
        *intensity = m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->getValueRel() : 0.0f;
    if (graining)
        *graining = m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->getValueRel() : 0.0f;
}

bool HDRPostProcessingDockWidget::GetFilmTypeRow(int filmType, float row[25]) const
{
    // The bound is the number of films read, not the table size, so the zeroed spare rows are
    // never given out. On false the caller's array is untouched.
    if (filmType < 0 || filmType >= m_iFilmTypeCount || !row)
        return false;
    // Copies 25 floats in the order of kFilmColumns; the caller's array must have room for them.
    std::copy(m_fFilmTypeTable[std::size_t(filmType)].begin(), m_fFilmTypeTable[std::size_t(filmType)].end(), row);
    return true;
}

void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    // Applies the selected film to the sliders, the presets and the current chain without asking
    // for a run itself. It is separate from the slot so that the browser can step through films
    // without restarting the preset previews each time.
    const int f = m_pFilmTypComboBox->currentData().toInt();
    // Film 0 counts as no film, so there is nothing to reset while it is selected.
    m_pFilmTypResetButton->setEnabled(f != 0);
    // The intensity is not remembered per film: each change of film starts again at full strength.
    m_pFilmTypIntensitySlider->setValueRel(1.0f);
    // Column 6 is the grain strength. A film with 0.35 there makes 0.35 the slider's default, so a
    // later slider reset returns to the film's own grain. A number outside the table keeps the
    // previous default.
    if (f >= 0 && f < m_iFilmTypeCount)
        m_pFilmTypGrainingSlider->setDefaultValueRel(m_fFilmTypeTable[std::size_t(f)][6]);
    // Must follow the new default, otherwise the slider would go back to the grain of the previous
    // film.
    m_pFilmTypGrainingSlider->resetToDefault();
    if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
        presets->SetFilmTypeToAllPresets(f);
    if (m_pCurrentChain)
        m_pCurrentChain->SetFilmType(f);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    // The film is handed over first, so the run that follows already uses it.
    handleFilmTypIndexChanged();
    groupsChanged(true);
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { groupsChanged(true); }
void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { groupsChanged(true); }
// Only moves the combo box; the rest follows through filmTypIndexChanged. If index 0 is already
// selected no signal is sent and nothing runs.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // A checkable button has already toggled when clicked arrives, so isChecked() is the new
    // state. Clicking a checked pre button unchecks it, checks post, and SetFilmTypPrePost stores
    // 1.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    // The mirror of filmTypPreButtonClicked: pre takes the opposite of the new post state.
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // The setting is stored even when no film is chosen, so it applies to the next one. The chain
    // runs only for a film above 0, because otherwise the order has nothing to act on.
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (m_pFilmTypComboBox->currentData().toInt() > 0)
        groupsChanged(true);
}

// Shows the entries of a combo box as pictures to choose from: each entry is selected, the chain
// is run, the result is copied down to 8 bits and given to the browser, and the chosen entry is
// selected at the end. select must make the given combo index current. selectRuns says that select
// already runs the chain, so it is not run twice per entry.
void HDRPostProcessingDockWidget::runComboBrowser(QComboBox *box, const std::function<void(int)> &select,
                                                  bool selectRuns)
{
    // Checked before anything is changed, so without a host, a browser or a combo box the call has
    // no effect.
    IVariantBrowser *browser = m_pHost ? m_pHost->variantBrowser() : nullptr;
    if (!browser || !box)
        return;
    // Remembered because the pictures are made in preview mode; the mode found here is put back
    // after the choice.
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    // Saved before the mode is toggled, so the state restored at the end is the one from before
    // the browser.
    m_pHost->savePreviewViewState();
    m_pHost->stopPresetPreviews();
    if (!previewMode)
        m_pHost->togglePreviewModeButton();
    const int count = box->count();
    // Marks the entry that was active, and is the entry to return to when the browser gives no
    // valid choice.
    const int current = box->currentIndex();
    // Set for the time in which the pictures are made and taken back to 0 before the browser
    // itself runs.
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserElapsedTime(0.0f);
    const double start = MP_getTimeStamp();
    QStringList names;
    QList<int> entries;
    // Owns the pixels until Run() has returned, so the pointers passed to SetVariant stay valid
    // whether or not the browser copies them.
    std::vector<std::vector<std::uint8_t>> pictures;
    pictures.reserve(std::size_t(std::max(0, count)));
    // The limit is on pictures taken, not on combo entries looked at, because skipped entries use
    // no slot.
    for (int c = 0; c < count && entries.size() < IVariantBrowser::kMaxVariants; ++c) {
        // Counts combo entries, including skipped ones: with 8 entries the fourth reports 0.5.
        MP_UI_SetBrowserProgress(float(c + 1) / float(count));
        // Separators have no text and get no picture. From the first one on, the browser slot is
        // smaller than the combo index, and entries translates between them.
        if (box->itemText(c).isEmpty())
            continue;
        select(c);
        if (!selectRuns)
            rerunChain(true);
        MP_UI_SetBrowserElapsedTime(float(MP_getElapsedMs(start)));
        int w = 0, h = 0;
        std::vector<std::uint8_t> picture;
        // With no image or an empty size the picture stays empty but the slot is still used, so
        // names, entries and slots keep the same numbering.
        const std::uint16_t *image = m_pHost->displayedResultImage(&w, &h);
        if (image && w > 0 && h > 0) {
            try {
                // Three values per pixel without padding: 800 by 600 needs 1,440,000 bytes. The
                // factors are widened before multiplying so that a large image cannot overflow
                // int.
                picture.resize(std::size_t(w) * std::size_t(h) * 3);
                // Keeps the high byte of each 16-bit value: 0xABCD becomes 0xAB.
                for (std::size_t i = 0; i < picture.size(); ++i)
                    picture[i] = std::uint8_t(image[i] >> 8);
            } catch (const std::bad_alloc &) {
                // Running out of memory costs only this one picture. The entry keeps its slot and
                // its name, and the loop goes on.
                picture.clear();
            }
        }
        pictures.push_back(std::move(picture));
        // Taken before the entry is appended, so it is the position that entries and names are
        // about to fill.
        const int slot = int(entries.size());
        if (!pictures.back().empty())
            browser->SetVariant(slot, pictures.back().data(), w, h);
        names.append(box->itemText(c));
        entries.append(c);
        // If the active entry lies beyond the picture limit, no slot is marked as current.
        if (c == current)
            browser->SetCurrentVariant(slot);
    }
    MP_UI_SetBrowserMode(0);
    std::printf("Create Images: %.0f ms\n", MP_getElapsedMs(start));
    std::fflush(stdout);
    // A slider signal raised while an entry was being selected would pass through groupsChanged,
    // which restarts the previews, so they are stopped once more.
    m_pHost->stopPresetPreviews();
    browser->SetVariantCount(int(entries.size()));
    browser->SetVariantNames(names);
    browser->Run();
    // The pictures are no longer needed once Run() has returned, and their memory is given back
    // before the chain runs again.
    pictures.clear();
    const int chosen = browser->ResultIndex();
    if (chosen == -2)
        return;
    // Turns the slot back into a combo index. With entries 0, 1 and 3, slot 2 selects combo index
    // 3. A negative or too large slot selects the entry that was active before.
    select(chosen >= 0 && chosen < entries.size() ? entries.at(chosen) : current);
    // If the mode is already the one found at the start, the chain is run here for the final
    // entry; otherwise the button is toggled to put that mode back.
    if (getApplicationSettings()->m_bPreviewMode == previewMode)
        rerunChain(true);
    else
        m_pHost->togglePreviewModeButton();
    // Comes after the mode has been put back, and the preset previews are started last, on the
    // final selection.
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    runComboBrowser(m_pFilmTypComboBox, [this](int c) {
        {
            // Keeps filmTypIndexChanged from running, since its groupsChanged would restart the
            // previews for each film. The block ends before the handler call below, which does the
            // part that is still needed.
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(c);
        }
        handleFilmTypIndexChanged();
    });
}

// ---- structure assistant ----------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    // One row per structure type with the four slider values last used for it, all starting at
    // full, the same value the sliders get below.
    for (auto &type : m_fStructureDetectionRecover)
        std::fill(std::begin(type), std::end(type), 1.0f);
    const int s = grpWidthStep();
    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setToolTip(toolTip(QT_TR_NOOP("tooltip Struktur-Assistent")));
    m_pStructureGroupBox->setMinimumWidth(254 + s);
    m_pStructureGroupBox->setMaximumWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pStructureGroupBox);
    mainLayout()->addWidget(m_pStructureGroupBox);
    // A null icon name gives a button without an icon, which is what type 0 needs.
    auto make = [this](const char *icon, const QString &text, const char *tip) {
        auto *b = new QPushButton(icon ? GUI::ThemeIcon(QLatin1String(icon)) : QIcon(), text, m_pStructureGroupBox);
        b->setToolTip(toolTip(tip));
        return b;
    };
    for (int t = 0; t < 11; ++t) {
        QPushButton *b = make(kStructureTypes[t].icon, t == 0 ? QStringLiteral("-") : QString(), kStructureTypes[t].tip);
        if (t == 0)
            b->setFixedSize(20, grpByWide(22, 28));
        else
            b->setFixedHeight(grpByWide(22, 32));
        // Checkable but not exclusive by themselves; SetStructureDetectionTyp unchecks the others.
        b->setCheckable(true);
        b->setChecked(t == 0);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypButtons[std::size_t(t)] = b;
    }
    // Shares the slot of the type buttons, which recognises it by sender(). It stays disabled
    // until a type other than 0 is chosen.
    m_pStructureShowDetectionButton = make("StructureShowDetection", QString(), QT_TR_NOOP("tooltip Struktur anzeigen"));
    m_pStructureShowDetectionButton->setFixedSize(20, grpByWide(22, 28));
    m_pStructureShowDetectionButton->setCheckable(true);
    m_pStructureShowDetectionButton->setEnabled(false);
    connect(m_pStructureShowDetectionButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureToZeroButton = make("StrukturSetValue", QString(), QT_TR_NOOP("tooltip Struktur Typ Zero"));
    m_pStructureToFullButton = make("StrukturSetValue", QString(), QT_TR_NOOP("tooltip Struktur Typ Full"));
    for (QPushButton *b : {m_pStructureToZeroButton, m_pStructureToFullButton}) {
        b->setFixedSize(20, grpByWide(18, 24));
        b->setEnabled(false);
    }
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);
    auto *row1 = new QHBoxLayout;
    auto *row2 = new QHBoxLayout;
    // Two rows of seven: type 0, types 1 to 5 and the detection button above; set to zero, types 6
    // to 10 and set to full below.
    row1->addWidget(m_pStructureTypButtons[0]);
    for (int t = 1; t <= 5; ++t)
        row1->addWidget(m_pStructureTypButtons[std::size_t(t)]);
    row1->addWidget(m_pStructureShowDetectionButton);
    row2->addWidget(m_pStructureToZeroButton);
    for (int t = 6; t <= 10; ++t)
        row2->addWidget(m_pStructureTypButtons[std::size_t(t)]);
    row2->addWidget(m_pStructureToFullButton);
    layout->addLayout(row1);
    layout->addLayout(row2);
    // Created hidden, because the start type is 0 and SetStructureDetectionTyp shows the
    // separators only for a real type.
    auto separator = [this]() {
        auto *w = new QWidget(m_pStructureGroupBox);
        w->setFixedHeight(2);
        w->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
        w->hide();
        return w;
    };
    m_pStructureSeparator1 = separator();
    layout->addWidget(m_pStructureSeparator1);
    // A reference to the pointer, so the new slider is stored in the member array itself.
    for (HDRSlider *&sl : m_pStructureValueSlider) {
        sl = new HDRSlider(m_pStructureGroupBox, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"),
                           QStringLiteral("%"), 0, 100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                           true, 1);
        sl->setToolTip(toolTip(QT_TR_NOOP("tooltip Struktur Slider")));
        // Set before the signal is connected, so the start value cannot publish a structure or run
        // the chain.
        sl->setValueRel(1.0f);
        slowKeys(sl);
        sl->hide();
        layout->addWidget(sl);
        connect(sl, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
    }
    m_pStructureSeparator2 = separator();
    layout->addWidget(m_pStructureSeparator2);
    m_pStructureSmoothSlider = new HDRSlider(
        m_pStructureGroupBox, tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 0, 100,
        10, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                       "stop:1 #3f3f3f"),
        true, 1);
    m_pStructureSmoothSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Struktur Glättung Slider")));
    m_pStructureSmoothSlider->setDefaultValueRel(0.25f);
    m_pStructureSmoothSlider->resetToDefault();
    slowKeys(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->hide();
    layout->addWidget(m_pStructureSmoothSlider);
    // Uses the same slot as the value sliders, but the smoothing has no place in the rows per
    // type, so it carries over when the type changes.
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    m_pStructureGroupBox->hide();
}

void HDRPostProcessingDockWidget::SetStructureDetectionTyp(int type)
{
    // Makes one type current in the dock: button states, visible sliders, titles, gradients and
    // class colours. It does not publish anything, so the caller has to do that. A number outside
    // 0 to 10 leaves no button checked, which GetStructureDetectionTyp reports as 0.
    for (QPushButton *b : m_pStructureTypButtons)
        b->setChecked(false);
    if (type < 0 || type > 10)
        return;
    const SStructureType &t = kStructureTypes[type];
    const bool any = type != 0;
    // Without a type there is no detection to show, so the flag is cleared before its button is
    // disabled; otherwise it would still be handed on as set.
    if (!any)
        m_pStructureShowDetectionButton->setChecked(false);
    for (QPushButton *b : {m_pStructureShowDetectionButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        b->setEnabled(any);
    m_pStructureTypButtons[std::size_t(type)]->setChecked(true);
    for (QWidget *w : {m_pStructureSeparator1, m_pStructureSeparator2, static_cast<QWidget *>(m_pStructureSmoothSlider)})
        w->setVisible(any);
    for (int k = 0; k < 4; ++k) {
        HDRSlider *sl = m_pStructureValueSlider[std::size_t(k)];
        // The fourth slider exists only for types 1 to 7. Types 8 to 10 have three classes, so
        // with type 8 the sliders 0 to 2 are shown and slider 3 is hidden.
        sl->setVisible(any && (k < 3 || type <= 7));
        // Translated here at run time; the table holds only the marked source text.
        sl->setTitle(tr(t.captions[k]));
        // The first class of type 1 gives "stop:0 #3f3f3f, stop:1 #7fdf7f"; type 0 passes an empty
        // gradient.
        sl->setGradient(any ? QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(t.grooves[k]) : QString());
        // Kept so that publishStructureToPresets can send the colours along with the slider
        // values.
        m_iStructureClassColor[k] = t.colours[k];
    }
}

int HDRPostProcessingDockWidget::GetStructureDetectionTyp() const
{
    // With several buttons checked the highest number wins, and with none the result is 0. Both
    // happen for a moment during a click, because the clicked button has toggled before the others
    // are put right.
    int type = 0;
    for (int t = 0; t < 11; ++t)
        if (m_pStructureTypButtons[std::size_t(t)]->isChecked())
            type = t;
    return type;
}

void HDRPostProcessingDockWidget::SetStructureDetectionValues(float smooth, float value1, float value2, float value3,
                                                              float value4)
{
    // Sets the sliders from outside without side effects: with their signals blocked,
    // structureSliderChanged neither records the values nor runs the chain. A caller that wants
    // them applied has to publish them.
    const float values[4] = {value1, value2, value3, value4};
    {
        const QSignalBlocker block(m_pStructureSmoothSlider);
        m_pStructureSmoothSlider->setValueRel(smooth);
    }
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker block(m_pStructureValueSlider[std::size_t(k)]);
        m_pStructureValueSlider[std::size_t(k)]->setValueRel(values[k]);
    }
}

void HDRPostProcessingDockWidget::publishStructure(bool previews)
{
    // The presets get the new values before the run is asked for, so that the run and the previews
    // work with them.
    publishStructureToPresets();
    groupsChanged(previews);
}

void HDRPostProcessingDockWidget::publishStructureToPresets()
{
    // Sends the complete state at once, read from the widgets: type, smoothing, four values, the
    // show flag and the class colours. The colours are those left by the last
    // SetStructureDetectionTyp, so that call must come first when the type changes.
    if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
        presets->SetStructureDetectionToAllPresets(
            GetStructureDetectionTyp(), m_pStructureSmoothSlider->getValueRel(),
            m_pStructureValueSlider[0]->getValueRel(), m_pStructureValueSlider[1]->getValueRel(),
            m_pStructureValueSlider[2]->getValueRel(), m_pStructureValueSlider[3]->getValueRel(),
            m_pStructureShowDetectionButton->isChecked(), m_iStructureClassColor[0], m_iStructureClassColor[1],
            m_iStructureClassColor[2], m_iStructureClassColor[3]);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    // Serves the type buttons and the detection button. For the latter the type part is skipped,
    // and only its changed flag is published.
    QObject *source = sender();
    const int a = GetStructureDetectionTyp();
    if (source != m_pStructureShowDetectionButton) {
        // The clicked button is already checked here and the old one still is. Going from type 5
        // to type 3, buttons 3 and 5 are both checked, and the one that is not the source, 5, is
        // the type being left.
        int previous = a;
        for (int t = 0; t < 11; ++t)
            if (m_pStructureTypButtons[std::size_t(t)] != source && m_pStructureTypButtons[std::size_t(t)]->isChecked())
                previous = t;
        // The values are stored under the old type before the sliders are overwritten with those
        // of the new one, so each type comes back as it was left.
        for (int k = 0; k < 4; ++k)
            m_fStructureDetectionRecover[previous][k] = m_pStructureValueSlider[std::size_t(k)]->getValueRel();
        int next = 0;
        for (int t = 0; t < 11; ++t)
            if (m_pStructureTypButtons[std::size_t(t)] == source)
                next = t;
        for (int k = 0; k < 4; ++k)
            m_pStructureValueSlider[std::size_t(k)]->setValueRel(m_fStructureDetectionRecover[next][k]);
        // Ends the state with two checked buttons, and must come before publishing, which reads
        // the type and the class colours.
        SetStructureDetectionTyp(next);
    }
    // While the detection is shown the preset pictures are left alone.
    publishStructure(!m_pStructureShowDetectionButton->isChecked());
}

void HDRPostProcessingDockWidget::structureSliderChanged()
{
    // Keeps the row of the current type up to date while sliding, so its values return when the
    // type is chosen again.
    const int t = GetStructureDetectionTyp();
    for (int k = 0; k < 4; ++k)
        m_fStructureDetectionRecover[t][k] = m_pStructureValueSlider[std::size_t(k)]->getValueRel();
    publishStructure(true);
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    // Nothing to do if all four are already 0, which saves a chain run. The fourth slider counts
    // as well, even when the type hides it.
    if (std::all_of(m_pStructureValueSlider.begin(), m_pStructureValueSlider.end(),
                    [](HDRSlider *sl) { return sl->getValueRel() == 0.0f; }))
        return;
    for (HDRSlider *sl : m_pStructureValueSlider)
        sl->setValueRel(0.0f);
    // Called once after the loop, so the four zeros go out together.
    publishStructure(true);
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    // The counterpart of the set to zero button: it stops early when all four sliders are already
    // at full.
    if (std::all_of(m_pStructureValueSlider.begin(), m_pStructureValueSlider.end(),
                    [](HDRSlider *sl) { return sl->getValueRel() >= 1.0f; }))
        return;
    for (HDRSlider *sl : m_pStructureValueSlider)
        sl->setValueRel(1.0f);
    publishStructure(true);
}

// ---- optimiser assistant ----------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetupOptimizerTrends()
{
    // Brings the trends to their stored state with each base in the middle. The saved trends must
    // already be filled in, since they are copied here.
    for (int d = 0; d < 5; ++d) {
        m_fOptimizerBase[d] = 0.5f;
        m_fOptimizerTrend[d] = m_fOptimizerSavedTrend[d];
    }
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    // Builds the optimiser widgets: type selection, reset and all on or off buttons, opacity, and
    // a button with a slider for each of the five optimisations. Combo index and slider defaults
    // are set before their signals are connected, so building causes no run.
    const int s = grpWidthStep();
    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    m_pOptimizeGroupBox->setToolTip(toolTip(QT_TR_NOOP("tooltip Optimierungs-Assistent")));
    m_pOptimizeGroupBox->setMinimumWidth(254 + s);
    m_pOptimizeGroupBox->setMaximumWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pOptimizeGroupBox);
    mainLayout()->addWidget(m_pOptimizeGroupBox);
    auto *row1 = new QHBoxLayout;
    m_pOptimizeBrowserButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("HDRBrowser")), QString(),
                                               m_pOptimizeGroupBox);
    m_pOptimizeBrowserButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeBrowserButton->setFixedSize(32, grpByWide(26, 32));
    m_pOptimizeBrowserButton->hide();
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizeGroupBox, 0);
    m_pOptimizeTypComboBox->setToolTip(toolTip(QT_TR_NOOP("Tooltip OptimizeType Combobox")));
    // The position in this list is the combo index of the optimiser type. The texts are marked
    // here and translated when added.
    for (const char *text :
         {QT_TR_NOOP("Optimierungstyp: natürlich"), QT_TR_NOOP("Optimierungstyp: brillant"),
          QT_TR_NOOP("Optimierungstyp: fein"), QT_TR_NOOP("Optimierungstyp: weich"),
          QT_TR_NOOP("Optimierungstyp: intensiv"), QT_TR_NOOP("Optimierungstyp: gedeckte Farben"),
          QT_TR_NOOP("Optimierungstyp: High Key"), QT_TR_NOOP("Optimierungstyp: Low Key")})
        m_pOptimizeTypComboBox->addItem(QIcon(), tr(text));
    m_pOptimizeTypComboBox->setFixedHeight(grpByWide(26, 32));
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    m_pOptimizeTypComboBox->hide();
    row1->addWidget(m_pOptimizeBrowserButton);
    row1->addWidget(m_pOptimizeTypComboBox, 1);
    layout->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    m_pOptimizeResetButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("ResetOptimizer")), QString(),
                                             m_pOptimizeGroupBox);
    m_pOptimizeResetButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"), m_pOptimizeGroupBox);
    m_pOptimizeAllActiveButton->setToolTip(toolTip(QT_TR_NOOP("tooltip Optimize Alle aktivieren")));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"), m_pOptimizeGroupBox);
    m_pOptimizeAllInActiveButton->setToolTip(toolTip(QT_TR_NOOP("tooltip Optimize Alles abschalten")));
    for (QPushButton *b : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        b->setFixedHeight(grpByWide(20, 24));
        b->setCheckable(true);
        b->setFlat(true);
    }
    row2->addWidget(m_pOptimizeResetButton);
    row2->addWidget(m_pOptimizeAllActiveButton);
    row2->addWidget(m_pOptimizeAllInActiveButton);
    layout->addLayout(row2);
    m_pOptimizeOpacitySlider = new HDRSlider(m_pOptimizeGroupBox, tr("Deckkraft"), QStringLiteral("-"),
                                             QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), true, 1);
    m_pOptimizeOpacitySlider->setToolTip(toolTip(QT_TR_NOOP("tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->setDefaultValueRel(1.0f);
    m_pOptimizeOpacitySlider->resetToDefault();
    m_pOptimizeOpacitySlider->hide();
    layout->addWidget(m_pOptimizeOpacitySlider);
    layout->addSpacing(10);
    connect(m_pOptimizeBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);

    // One row per optimisation, in the fixed order denoise, tone, clarity, colour, sharpen. The
    // row number indexes the buttons, sliders, bases and trends, and
    // optimizeTypBrowserButtonClicked relies on tone being 1 and clarity being 2.
    const struct {
        const char *icon, *text, *tip, *low, *high, *sliderTip;
        // Slots held as member pointers, so one loop can connect each button and slider to its own
        // handler.
        void (HDRPostProcessingDockWidget::*button)();
        void (HDRPostProcessingDockWidget::*slider)();
    } dims[5] = {
        {"OptimizerEntrauschen", QT_TR_NOOP("optimale Entrauschung"), QT_TR_NOOP("tooltip Entrauschen Optimal"),
         QT_TR_NOOP("schwächer"), QT_TR_NOOP("stärker"), QT_TR_NOOP("tooltip Entrauschen Slider"),
         &HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked,
         &HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged},
        {"OptimizerTonwert", QT_TR_NOOP("optimaler Tonwert"), QT_TR_NOOP("tooltip Gamma Optimal"),
         QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), QT_TR_NOOP("tooltip Gamma Slider"),
         &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
         &HDRPostProcessingDockWidget::optimizeGammaSliderChanged},
        {"OptimizerKlarheity", QT_TR_NOOP("optimale Klarheit"), QT_TR_NOOP("tooltip Klarheit Optimal"),
         QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), QT_TR_NOOP("tooltip Klarheit Slider"),
         &HDRPostProcessingDockWidget::optimizeContrastButtonClicked,
         &HDRPostProcessingDockWidget::optimizeContrastSliderChanged},
        {"OptimizerColor", QT_TR_NOOP("optimale Dynamik"), QT_TR_NOOP("tooltip Farbdynamik Optimal"),
         QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TR_NOOP("tooltip Farbdynamik Slider"),
         &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
         &HDRPostProcessingDockWidget::optimizeColorSliderChanged},
        {"OptimizerScharf", QT_TR_NOOP("optimale Schärfe"), QT_TR_NOOP("tooltip Schärfen Optimal"),
         QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), QT_TR_NOOP("tooltip Schärfen Slider"),
         &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked,
         &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged},
    };
    for (int d = 0; d < 5; ++d) {
        auto *b = new QPushButton(GUI::ThemeIcon(QLatin1String(dims[d].icon)), tr(dims[d].text), m_pOptimizeGroupBox);
        b->setToolTip(toolTip(dims[d].tip));
        b->setFixedHeight(grpByWide(32, 40));
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, dims[d].button);
        auto *sl = new HDRSlider(m_pOptimizeGroupBox, tr(dims[d].low), tr(dims[d].high));
        // Plain grey until setOptimizerBase draws the band between base and slider value.
        sl->setGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        sl->setToolTip(toolTip(dims[d].sliderTip));
        // The same 0.5 that SetupOptimizerTrends uses as base, so slider and base agree at the
        // start.
        sl->setDefaultValueRel(0.5f);
        sl->resetToDefault();
        sl->hide();
        connect(sl, &HDRSlider::valueUpdated, this, dims[d].slider);
        layout->addWidget(b);
        layout->addWidget(sl);
        m_pOptimizeButtons[std::size_t(d)] = b;
        m_pOptimizeSliders[std::size_t(d)] = sl;
    }
    m_pOptimizeGroupBox->hide();
}

QString HDRPostProcessingDockWidget::BuildOptimizerGradient(float b, float c)
{
    // Draws the slider groove with a light band from the base b to the value c, and steps of 0.001
    // as sharp edges. Both must lie a little inside 0 to 1, since the edges reach 0.001 beyond
    // them; setOptimizerBase clamps them to 0.01 and 0.99.
    auto at = [](float v) { return QString::asprintf("%f", double(v)); };
    // Without a trend only a thin mark is left: at 0.5 the groove is dark up to 0.499, light at
    // 0.5 and dark again from 0.501.
    if (b == c)
        return QStringLiteral("stop:0 #5f5f5f, stop:") + at(b - 0.001f) + QStringLiteral(" #5f5f5f, stop:") + at(b)
               + QStringLiteral(" #bfbfbf, stop:") + at(c + 0.001f) + QStringLiteral(" #5f5f5f, stop:1 #5f5f5f");
    // Value above the base: base 0.5 and value 0.7 give a light band from 0.5 to 0.7.
    if (b < c)
        return QStringLiteral("stop:0 #5f5f5f, stop:") + at(b - 0.001f) + QStringLiteral(" #5f5f5f, stop:") + at(b)
               + QStringLiteral(" #bfbfbf, stop:") + at(c) + QStringLiteral(" #bfbfbf, stop:") + at(c + 0.001f)
               + QStringLiteral(" #5f5f5f, stop:1 #5f5f5f");
    // Value below the base: the stops start at c so that they stay in ascending order, and the
    // band is a darker grey. Base 0.5 and value 0.3 give a band from 0.3 to 0.5.
    return QStringLiteral("stop:0 #5f5f5f, stop:") + at(c - 0.001f) + QStringLiteral(" #5f5f5f, stop:") + at(c)
           + QStringLiteral(" #9f9f9f, stop:") + at(b) + QStringLiteral(" #9f9f9f, stop:") + at(b + 0.001f)
           + QStringLiteral(" #5f5f5f, stop:1 #5f5f5f");
}

void HDRPostProcessingDockWidget::setOptimizerBase(int d, float base)
{
    // Moves an optimisation to a new base while keeping the user's trend, which is the offset of
    // the slider from that base. A slider that is null is skipped, and its base is then left
    // unchanged.
    HDRSlider *sl = m_pOptimizeSliders[std::size_t(d)];
    if (!sl)
        return;
    // Stored before the slider moves, because optimizeSliderChanged subtracts this base to get the
    // trend.
    m_fOptimizerBase[d] = base;
    // Base 0.5 with trend 0.2 puts the slider at 0.7; base 0.9 with the same trend is held at 1.0.
    sl->setValueRel(std::clamp(base + m_fOptimizerTrend[d], 0.0f, 1.0f));
    // Resetting the slider therefore returns it to the base, which is a trend of 0.
    sl->setDefaultValueRel(base);
    // Uses the value read back from the slider, so the band ends where the slider really stands.
    sl->setGradient(BuildOptimizerGradient(std::clamp(base, 0.01f, 0.99f), std::clamp(sl->getValueRel(), 0.01f, 0.99f)));
}

void HDRPostProcessingDockWidget::optimizeButtonClicked(int d)
{
    // Switching on takes up the saved trend again; switching off leaves the trend as it is. The
    // chain is run in both cases.
    if (m_pOptimizeButtons[std::size_t(d)]->isChecked())
        m_fOptimizerTrend[d] = m_fOptimizerSavedTrend[d];
    rerunChain(true);
}

void HDRPostProcessingDockWidget::optimizeSliderChanged(int d)
{
    // The trend is signed: slider 0.65 with base 0.5 gives 0.15, and slider 0.4 gives -0.1.
    m_fOptimizerTrend[d] = m_pOptimizeSliders[std::size_t(d)]->getValueRel() - m_fOptimizerBase[d];
    rerunChain(true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged() { rerunChain(true); }

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    std::fflush(stdout);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    // The size is adjusted only while the group is on screen.
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    rerunChain(true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked() { optimizeAllActiveButtonClicked(); }

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    // Asks first, since the saved trends are deleted too; a refusal changes nothing.
    if (!askQuestion(tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?")))
        return;
    ResetOptimizer();
}

void HDRPostProcessingDockWidget::ResetOptimizer()
{
    // The file name is appended directly, so the folder must end with a separator. An empty folder
    // is skipped, because the name alone would point into the working directory.
    if (m_pHost && !m_pHost->userDataFolder().isEmpty())
        QFile::remove(m_pHost->userDataFolder() + QStringLiteral("optimizer.ini"));
    // Both copies are cleared; if only the current trend were, the next click on an optimisation
    // button would bring the saved one back.
    for (int d = 0; d < 5; ++d)
        m_fOptimizerTrend[d] = m_fOptimizerSavedTrend[d] = 0.0f;
    // With the trends at 0 this puts each slider back on its base and shrinks the band to the thin
    // mark.
    for (int d = 0; d < 5; ++d)
        setOptimizerBase(d, m_fOptimizerBase[d]);
    // A chain is current only while post-processing is on.
    if (m_pCurrentChain)
        groupsChanged(true);
}

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // Checked before the question, so the user is not asked when there is no browser to open.
    if (!m_pHost || !m_pHost->variantBrowser())
        return;
    // Index 1 is tone and 2 is clarity. The question is needed as soon as one of them is off, and
    // declining it also cancels the browser.
    const bool ask = !m_pOptimizeButtons[1]->isChecked() || !m_pOptimizeButtons[2]->isChecked();
    if (ask
        && !GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                               tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten "
                                  "sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                                  "Optimierungen aktivieren?"),
                               tr("Ja"), tr("Nein")))
        return;
    if (ask) {
        // Only the ones that are off are switched on. setChecked does not send clicked, so the
        // handler is called by hand to take up the saved trend and run the chain.
        for (int d : {1, 2})
            if (!m_pOptimizeButtons[std::size_t(d)]->isChecked()) {
                m_pOptimizeButtons[std::size_t(d)]->setChecked(true);
                optimizeButtonClicked(d);
            }
    }
    runComboBrowser(m_pOptimizeTypComboBox, [this](int c) {
        // Blocked for the whole callback, so optimizeTypComboBoxChanged does not start a run of
        // its own for each candidate.
        const QSignalBlocker block(m_pOptimizeTypComboBox);
        m_pOptimizeTypComboBox->setCurrentIndex(c);
    });
}

// ---- colour tones -----------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    // The three sliders start at 0, hidden, and are connected only after that value is set. They
    // share ColorTonesChanged, so moving one of them also refreshes the controls.
    auto slider = [this](const QString &title, const QString &low, const QString &high, const QString &unit, int max,
                         const char *gradient, const char *tip) {
        auto *sl = new HDRSlider(this, title, low, high, unit, 0, max, 10, 1, false, QLatin1String(gradient), true, 1);
        sl->setToolTip(toolTip(tip));
        sl->setValueRel(0.0f);
        slowKeys(sl);
        sl->hide();
        connect(sl, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
        return sl;
    };
    m_pColorTonesIntensitySlider = slider(tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                                          "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf",
                                          QT_TR_NOOP("tooltip ColorTones Deckkraft Slider"));
    m_pColorTonesSaturationSlider = slider(tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                                           "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf",
                                           QT_TR_NOOP("tooltip ColorTones Saturation Slider"));
    m_pColorTonesHueSlider = slider(tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"),
                                    360,
                                    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                    "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff",
                                    QT_TR_NOOP("tooltip ColorTones Angle Slider"));
    const int s = grpWidthStep();
    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setToolTip(toolTip(QT_TR_NOOP("tooltip Farbtonungen Groupbox")));
    m_pColorTonesGroupBox->setMinimumWidth(254 + s);
    m_pColorTonesGroupBox->setMaximumWidth(254 + s);
    mainLayout()->addWidget(m_pColorTonesGroupBox);
    auto *layout = new QVBoxLayout(m_pColorTonesGroupBox);
    auto *row = new QHBoxLayout;
    const int side = grpByWide(18, 24);
    m_pColorTonesResetButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("FarbfilterToDefault")), QString(),
                                               m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip ColorTones Reset")));
    m_pColorTonesResetButton->setFixedSize(side, side);
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    static const char *const tips[8] = {QT_TR_NOOP("Tooltip Colortones 1"), QT_TR_NOOP("Tooltip Colortones 2"),
                                        QT_TR_NOOP("Tooltip Colortones 3"), QT_TR_NOOP("Tooltip Colortones 4"),
                                        QT_TR_NOOP("Tooltip Colortones 5"), QT_TR_NOOP("Tooltip Colortones 6"),
                                        QT_TR_NOOP("Tooltip Colortones 7"), QT_TR_NOOP("Tooltip Colortones 8")};
    for (int i = 0; i < 8; ++i) {
        // The icon names count from 1: button 0 uses "Farbtonung1".
        auto *b = new QPushButton(GUI::ThemeIcon(QStringLiteral("Farbtonung%1").arg(i + 1)), QString(),
                                  m_pColorTonesGroupBox);
        b->setToolTip(toolTip(tips[i]));
        b->setFixedSize(side, side);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        row->addWidget(b);
        // The position is the row in kColorTones that a click loads.
        m_pColorTonesButtons[std::size_t(i)] = b;
    }
    layout->addLayout(row);
    // The sliders were created with the dock as parent; adding them to this layout makes them
    // children of the group box.
    layout->addWidget(m_pColorTonesHueSlider);
    layout->addWidget(m_pColorTonesSaturationSlider);
    layout->addWidget(m_pColorTonesIntensitySlider);
    m_pColorTonesGroupBox->hide();
}

void HDRPostProcessingDockWidget::GetColorToneRGB(float &red, float &green, float &blue) const
{
    // Turns the hue slider into a colour by blending two neighbouring corners. Hue 0.25 gives c =
    // 1.5, so k = 1 and t = 0.5: halfway from yellow to green, which is 0.55, 1.0, 0.1.
    const float h = m_pColorTonesHueSlider->getValueRel();
    const float c = 6.0f * h;
    // The remainder covers the end of the scale: hue 1.0 gives c = 6, which becomes corner 0 with
    // t = 0, the same red as hue 0.
    const int k = int(c) % 6;
    const float t = c - std::floor(c);
    const float *a = kToneCorners[k];
    // After magenta the next corner is red again, which closes the circle.
    const float *b = kToneCorners[(k + 1) % 6];
    red = (1.0f - t) * a[0] + t * b[0];
    green = (1.0f - t) * a[1] + t * b[1];
    blue = (1.0f - t) * a[2] + t * b[2];
}

void HDRPostProcessingDockWidget::UpdateColorToneGradient()
{
    // Colours the groove of the saturation slider to suit the current hue, from nearly grey to the
    // full tone.
    float rgb[3];
    GetColorToneRGB(rgb[0], rgb[1], rgb[2]);
    // The exponent sets the saturation: near 0 it pulls the three parts together, near 1 it leaves
    // them as they are. Pure red, 1.0, 0.1, 0.1, becomes 959292 with 0.01 and fc1818 with 1.01.
    auto colour = [&rgb](float exponent) {
        float c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = std::pow(rgb[i], exponent);
        // Dividing by the length gives both ends of the gradient a similar strength; the lower
        // limit of 0.001 rules out a division by zero.
        const float length = std::max(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), 0.001f);
        QString text;
        for (float v : c)
            text += hex2(int(v / length * 255.0f));
        return text;
    };
    m_pColorTonesSaturationSlider->setGradient(QStringLiteral("stop:0.0 #") + colour(0.01f) + QStringLiteral(", stop:1.0 #")
                                               + colour(1.01f));
}

void HDRPostProcessingDockWidget::UpdateColorToneControls()
{
    // The sliders and the reset button are available only while a tone is checked. The gradient is
    // refreshed regardless, as the hue may have changed.
    const bool any = std::any_of(m_pColorTonesButtons.begin(), m_pColorTonesButtons.end(),
                                 [](QPushButton *b) { return b->isChecked(); });
    for (HDRSlider *sl : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        sl->setVisible(any);
    m_pColorTonesResetButton->setEnabled(any);
    UpdateColorToneGradient();
}

void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    // Makes the checkable tone buttons exclusive: all are cleared and the clicked one is checked
    // again. Clicking the active tone therefore does not switch it off but reloads its preset;
    // only the reset button leaves none checked.
    QObject *source = sender();
    for (QPushButton *b : m_pColorTonesButtons)
        b->setChecked(false);
    if (source == m_pColorTonesResetButton) {
        for (HDRSlider *sl : {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
            sl->setValueRel(0.0f);
    } else {
        for (int k = 0; k < 8; ++k)
            if (source == m_pColorTonesButtons[std::size_t(k)]) {
                // The columns of kColorTones are opacity, saturation and hue. The first tone sets
                // 50 percent opacity, 50 percent saturation and a hue of about 24 on the scale of
                // 360.
                m_pColorTonesIntensitySlider->setValueRel(kColorTones[k][0]);
                m_pColorTonesSaturationSlider->setValueRel(kColorTones[k][1]);
                m_pColorTonesHueSlider->setValueRel(kColorTones[k][2]);
                m_pColorTonesButtons[std::size_t(k)]->setChecked(true);
            }
    }
    // The loaded values also become the defaults, so resetting a single slider returns to the
    // chosen tone and not to 0.
    for (HDRSlider *sl : {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
        sl->setDefaultValueRel(sl->getValueRel());
    ColorTonesChanged();
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    // Also the slot of the three sliders, so dragging the hue recolours the saturation groove
    // before the run is asked for.
    UpdateColorToneControls();
    groupsChanged(true);
}
