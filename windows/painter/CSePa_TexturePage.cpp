/*
 * Builds the thumbnail and slider column for a texture mask and loads them from the selected
 * mask's record. The slider table and the switch in TxtSliderValue both follow ESlider, so one
 * index leads to a slider's texts, its range and its record field. Showing a texture takes two
 * steps: UpdateTextureParam copies the mask's slot into m_TextureRecord, then Refresh renders that
 * slot once and sets the controls. Refresh alone does not notice a changed slot, so
 * UpdateTextureParam has to run before it when the selection or its texture changes. No slider
 * signal is connected here; data runs from the mask to the controls.
 */
#include "windows/painter/CSePa_TexturePage.h"

#include "windows/painter/CSePa_CompositePage.h"
#include "gui/GUISlider.h"
#include "model/painter/CSelectivePainterModel.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {
namespace sepa_texturepage {

// The tags make Qt treat the tip as rich text, which it can wrap over several lines. The text goes
// in unescaped, so a < or & in a translation is read as markup.
QString TxtToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Fixed description of one slider. The texts are untranslated source strings and go through TxtTr
// when the slider is created.
struct TxtSSliderDef {
    const char *title;
    // In the units of the setting, not slider positions. Here they serve only to work out the
    // relative default position in the constructor.
    float min, max, def;
    const char *gradient;
    const char *tip;
};

const char TxtkGrey[] = "stop:0 #3f3f3f, stop:1 #bfbfbf";
const char TxtkWaves[] = "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, "
                      "stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, "
                      "stop:1 #3f3f3f";
// Darkest at 0.5, which is where an offset of 0 lies in the range -1 to 1.
const char TxtkOffset[] = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

// Indexed by ESlider, so the rows must keep the order of the enum; a swapped row would put one
// setting's title and default on another's field. Gradient stops are relative positions along the
// slider. Image structure, for example, has nine flat grey bands of about 0.11 each, and its
// default of 0.4 in 0 to 2 lies at 0.2, inside the second band. Color source has four red, green,
// blue groups that start at 0, 0.25, 0.5 and 0.75, so its default of 0.5 starts the third group.
const TxtSSliderDef TxtkSliders[CSePa_TexturePage::eSliderCount] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), 1.0f, 20.0f, 1.0f, TxtkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"), -1.0f, 1.0f, 0.0f, TxtkWaves,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"), -1.0f, 1.0f, 0.0f, TxtkWaves,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"), -1.0f, 1.0f, 0.0f, TxtkOffset,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"), -1.0f, 1.0f, 0.0f, TxtkOffset,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), 0.0f, 2.0f, 1.0f, "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), -1.0f, 1.0f, 0.0f,
     "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"), 0.0f, 1.0f, 0.5f, "stop:0 #5fafaf, stop:1 #af5f5f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"), 0.0f, 1.0f, 0.5f, "stop:0 #af5faf, stop:1 #5faf5f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"), 0.0f, 1.0f, 0.5f, "stop:0 #afaf5f, stop:1 #5f5faf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), 0.0f, 1.0f, 0.5f,
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
     "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
     "stop:0.875 #7fef7f, stop:1 #7f7fef",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"), 1.0f, 256.0f, 1.0f,
     "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), 0.0f, 2.0f, 0.4f,
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
     "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, "
     "stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, "
     "stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"), -1.0f, 1.0f, 0.0f, TxtkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"), -1.0f, 1.0f, 0.0f, TxtkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical")},
};

// Links a slider index to its field in the record. The fields hold relative slider positions, not
// the units of the table: a luminance of 1.0 in the range 0 to 2 is stored as 0.5. The pointer
// leads into p, so writing through it changes that record, and it is good only as long as p is.
float *TxtSliderValue(SSePa_MaskParam &p, int which)
{
    switch (which) {
    case CSePa_TexturePage::eScale: return &p.fTXT_ScaleRel;
    case CSePa_TexturePage::eScaleH: return &p.fTXT_ScaleHRel;
    case CSePa_TexturePage::eScaleV: return &p.fTXT_ScaleVRel;
    case CSePa_TexturePage::eOffsetH: return &p.fTXT_OffsetHRel;
    case CSePa_TexturePage::eOffsetV: return &p.fTXT_OffsetVRel;
    case CSePa_TexturePage::eLuminance: return &p.fTXT_LuminanceRel;
    case CSePa_TexturePage::eContrast: return &p.fTXT_ContrastRel;
    case CSePa_TexturePage::eGammaR: return &p.fTXT_GammaRRel;
    case CSePa_TexturePage::eGammaG: return &p.fTXT_GammaGRel;
    case CSePa_TexturePage::eGammaB: return &p.fTXT_GammaBRel;
    case CSePa_TexturePage::eColorSource: return &p.fTXT_ColorSourceRel;
    case CSePa_TexturePage::eSpecularity: return &p.fTXT_SpecularityRel;
    case CSePa_TexturePage::eImageStructure: return &p.fTXT_ImageStructureRel;
    case CSePa_TexturePage::eDistortH: return &p.fTXT_DistortHRel;
    case CSePa_TexturePage::eDistortV: return &p.fTXT_DistortVRel;
    default: return nullptr;
    }
}

// The context must equal the one in the QT_TRANSLATE_NOOP entries of the table, or the lookup
// finds no translation and returns the source text.
QString TxtTr(const char *text) { return QCoreApplication::translate("CSePa_MaskControls", text); }

} // namespace sepa_texturepage
} // namespace

using namespace sepa_texturepage;

CSePa_TexturePage::CSePa_TexturePage(CSelectivePainterModel *model, QWidget *parent) : QWidget(parent), m_pModel(model)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    m_pThumbnail = new CSePa_Thumbnail(true, this);
    // Multiplying first matters in integer arithmetic, as 9 / 16 alone would be 0. A radar width
    // of 320 gives a square of 180, and SetSize then makes the icon 170.
    const int s = SePa_RadarWidth() * 9 / 16;
    m_pThumbnail->SetSize(QSize(s, s));
    m_pThumbnail->setObjectName(QStringLiteral("SP_TextureImage"));
    m_pThumbnail->setToolTip(
        TxtToolTip(QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Texture Selector")));
    page->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);

    for (int i = 0; i < eSliderCount; ++i) {
        const TxtSSliderDef &d = TxtkSliders[i];
        auto *slider = new GUI::CSlider(this, TxtTr(d.title), QCoreApplication::translate("CSePa_MaskControls", "-"),
                                        QCoreApplication::translate("CSePa_MaskControls", "+"));
        slider->SetGradient(QString::fromLatin1(d.gradient));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setToolTip(TxtToolTip(TxtTr(d.tip)));
        // Turns the default into a relative position: Luminance gives (1 - 0) / (2 - 0) = 0.5,
        // Specularity (1 - 1) / 255 = 0. The test keeps a row with an empty range from dividing by
        // zero.
        slider->SetDefaultValueRel(d.max > d.min ? std::clamp((d.def - d.min) / (d.max - d.min), 0.0f, 1.0f) : 0.0f);
        page->addWidget(slider);
        m_Sliders[size_t(i)] = slider;
    }
    m_pDefaults = SePa_AddDefaultsButton(this, page);
    ResetThumbnail();
}

// Gives code outside this unit the same index-to-field mapping that Refresh reads with, so reads
// and writes of a slider meet in one field.
float *CSePa_TexturePage::SliderValue(SSePa_MaskParam &param, int which) { return TxtSliderValue(param, which); }

void CSePa_TexturePage::UpdateTextureParam()
{
    // Cleared before the checks, so each early return below leaves slot -1 and the next Refresh
    // empties the thumbnail.
    m_TextureRecord.Clear();
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    if (!d.IsValid())
        return;
    const SSePa_MaskParam &p = c.GetParam(d);
    // iKind holds the mask type plus one, so the enum value must be shifted before comparing.
    if (p.iKind != 1 + eMT_TEXTURE)
        return;
    std::printf("CSePa_MaskControls::UpdateTextureParam()\n");
    if (p.iTXT_TextureIdx < 0)
        return;
    m_TextureRecord.iTextureSlot = p.iTXT_TextureIdx;
    // Reset even if the slot number is unchanged, because the picture in that slot may be a new
    // one; the next Refresh renders it again.
    m_bThumbnailShown = false;
}

// Empties the picture at once, without waiting for Refresh. The record is cleared too, otherwise
// the next Refresh would bring the old texture back.
void CSePa_TexturePage::ResetThumbnail()
{
    m_bThumbnailShown = false;
    m_TextureRecord.Clear();
    m_pThumbnail->Clear();
}

void CSePa_TexturePage::Refresh()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    // The pointer can be null, so it is tested before bActive is read.
    const SSePa_MaskBufferParam *bp = c.GetBuffer(d).GetParam();
    const bool layerActive = d.IsValid() && bp && bp->bActive;
    SSePa_MaskParam &p = c.GetParam(d);
    // The sliders need a texture to act on, while the thumbnail needs only an active layer, since
    // a first texture is chosen through it.
    const bool hasTexture = layerActive && p.iTXT_TextureIdx >= 0;
    if (m_TextureRecord.iTextureSlot < 0) {
        m_pThumbnail->Clear();
    } else if (!m_bThumbnailShown) {
        // Rendering is the costly part, and Refresh may run for reasons that leave the texture
        // alone. The flag limits it to one rendering per UpdateTextureParam.
        m_pThumbnail->SetTexture(m_TextureRecord);
        m_bThumbnailShown = true;
    }
    for (int i = 0; i < eSliderCount; ++i) {
        // Dereferenced without a null test, which holds because each index below eSliderCount has
        // a case in TxtSliderValue. A new enumerator needs a case there as well as a table row.
        m_Sliders[size_t(i)]->SetValueRel(*TxtSliderValue(p, i), true);
        m_Sliders[size_t(i)]->SetControlsEnabled(hasTexture);
    }
    m_pThumbnail->setEnabled(layerActive);
    // Enabled only if pressing it would change something.
    m_pDefaults->setEnabled(hasTexture && SePa_DiffersFromDefaults(p));
}
