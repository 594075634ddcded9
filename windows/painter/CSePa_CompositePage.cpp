/*
 * Builds the controls for a composite mask's picture and keeps them in step with the selected
 * mask. LoadImage fills the mask's slot and record, UpdateImageParam then turns the slot into a
 * thumbnail record, and Refresh shows that record and sets values and enabled states, so they
 * belong in this order after a load. The slot and record are looked up from the current selection
 * on each call, not remembered. No button or slider is connected here; the owner does that through
 * the accessors. Two free functions supply the defaults button and the test that enables it.
 */
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_SideControls.h"

#include "gui/GUIButtons.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "windows/painter/ISePa_WindowServices.h"
#include "model/painter/CSelectivePainterModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {
namespace sepa_compositepage {

// The context must equal the one in the QT_TRANSLATE_NOOP entries below; with another, the lookup
// finds nothing and returns the source text.
QString ComTr(const char *text) { return QCoreApplication::translate("CSePa_MaskControls", text); }
QString ComToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The texts are untranslated keys, passed through ComTr when the page is built. The range serves
// here only to work out the default's relative position; the records store relative values.
struct ComSSliderDef {
    const char *title;
    const char *minText;
    const char *maxText;
    float min, max, def;
    const char *gradient;
    const char *tip;
};

const char ComkGrey[] = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// Rows follow the order of ESlider, because the same index picks the row, the slider and the
// record field. A new slider needs an enum value, a row here and a case in ComSliderValue. The
// contrast gradient places stops 0.001 apart to get hard edges between its five flat bands.
const ComSSliderDef ComkSliders[CSePa_CompositePage::eSliderCount] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), 0.1f, 1.9f, 1.0f, ComkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), 0.5f, 1.5f, 1.0f, ComkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), -1.0f, 1.0f, 0.0f, ComkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), -1.0f, 1.0f, 0.0f, ComkGrey,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"), 0.1f, 1.9f, 1.0f, "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"), 0.0f, 1.0f, 0.5f,
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Contrast")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Saturation"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "grau"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "bunt"), 0.0f, 1.0f, 0.5f,
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Saturation")},
};

// Maps a default into 0..1 of its range: zoom with 0.5, 1.5 and 1.0 gives 0.5, as do the other
// rows of the table. An empty or reversed range gives 0 instead of dividing by zero or a negative
// width.
float ComDefaultRel(float min, float max, float def)
{
    if (max <= min)
        return 0.0f;
    return std::clamp((def - min) / (max - min), 0.0f, 1.0f);
}

// The pointer leads into the given record, so writing through it changes the mask itself and it
// must not outlive the record. Values outside the seven sliders, eSliderCount included, give null.
float *ComSliderValue(SSePa_MaskParam &p, int which)
{
    switch (which) {
    case CSePa_CompositePage::eAspect: return &p.fCOM_AspectRel;
    case CSePa_CompositePage::eZoom: return &p.fCOM_ZoomRel;
    case CSePa_CompositePage::eScrollH: return &p.fCOM_ScrollHRel;
    case CSePa_CompositePage::eScrollV: return &p.fCOM_ScrollVRel;
    case CSePa_CompositePage::eLuminance: return &p.fCOM_LuminanceRel;
    case CSePa_CompositePage::eContrast: return &p.fCOM_ContrastRel;
    case CSePa_CompositePage::eSaturation: return &p.fCOM_SaturationRel;
    default: return nullptr;
    }
}

// The icon name doubles as object name and theme icon name. The parent owns the button; the row
// only places it.
GUI::CPushButton *ComPageButton(QWidget *parent, QHBoxLayout *row, const char *icon, const QString &tip, bool checkable)
{
    auto *b = new GUI::CPushButton(parent, true);
    const int s = GUI::ScaleForScreen(26, 1.0f);
    b->setFixedSize(s, s);
    b->setObjectName(QString::fromLatin1(icon));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(ComToolTip(tip));
    b->setCheckable(checkable);
    row->addWidget(b, 0, Qt::AlignLeft);
    return b;
}

} // namespace sepa_compositepage
} // namespace

using namespace sepa_compositepage;

int SePa_RadarWidth() { return CSePa_MainControls::RadarWidth(); }

QPushButton *SePa_AddDefaultsButton(QWidget *parent, QBoxLayout *layout)
{
    // Checked before the row is added, since the new row would itself count as an item; an empty
    // layout gets no leading gap.
    if (layout->count() > 0)
        layout->addSpacing(20);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *b = new GUI::CPushButton(parent);
    const int s = GUI::ScaleForScreen(26, 1.0f);
    b->setFixedSize(s, s);
    b->setObjectName(QStringLiteral("SP_ToDefault"));
    b->setIcon(QIcon::fromTheme(QStringLiteral("SP_ToDefault")));
    b->setToolTip(ComToolTip(QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Defaults")));
    row->addWidget(b, 0, Qt::AlignLeft);
    return b;
}

// Compares against a record freshly built by ResetFresh and then SetDefaults, so no second list of
// default values has to be kept here. Which fields count is up to the record's operator!=.
bool SePa_DiffersFromDefaults(const SSePa_MaskParam &param)
{
    SSePa_MaskParam defaults;
    defaults.ResetFresh();
    defaults.SetDefaults();
    return param != defaults;
}

CSePa_CompositePage::CSePa_CompositePage(CSelectivePainterModel *model, QWidget *parent)
    : QWidget(parent), m_pModel(model)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);

    m_pThumbnail = new CSePa_Thumbnail(true, this);
    // Three quarters of the radar width, in a 4:3 shape: a radar width of 400 gives 300 by 225.
    // Multiplying before dividing keeps the integer rounding small.
    const int w = SePa_RadarWidth() * 3 / 4;
    m_pThumbnail->SetSize(QSize(w, w * 3 / 4));
    m_pThumbnail->setObjectName(QStringLiteral("SP_CompositeImage"));
    m_pThumbnail->setToolTip(ComToolTip(QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Selector")));
    page->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    page->addLayout(row);
    // With its twin after the flip buttons, this spacer centres the button row.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Tiling and auto aspect are lasting states of the mask and can be checked; the flips act once
    // per click and cannot.
    m_pTiling = ComPageButton(this, row, "SP_Tiling", QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Tiling"), true);
    m_pAutoAspect = ComPageButton(this, row, "SP_AspectLock",
                               QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Auto Aspect"), true);
    row->addSpacing(GUI::ScaleForScreen(26, 1.0f) / 2);
    m_pFlipX = ComPageButton(this, row, "SP_ComposingMirror",
                          QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Horizontally"), false);
    m_pFlipY = ComPageButton(this, row, "SP_ComposingFlip",
                          QCoreApplication::translate("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Vertically"), false);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    for (int i = 0; i < eSliderCount; ++i) {
        const ComSSliderDef &d = ComkSliders[i];
        auto *s = new GUI::CSlider(this, ComTr(d.title), ComTr(d.minText), ComTr(d.maxText));
        s->SetGradient(QString::fromLatin1(d.gradient));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->setToolTip(ComToolTip(ComTr(d.tip)));
        s->SetDefaultValueRel(ComDefaultRel(d.min, d.max, d.def));
        // Sets the three sliders that tone the picture apart from the four that place it.
        if (i == eLuminance)
            page->addSpacing(20);
        page->addWidget(s);
        m_Sliders[size_t(i)] = s;
    }
    // Must follow the slider loop, because the row is appended to the end of the page.
    m_pDefaults = SePa_AddDefaultsButton(this, page);
    ResetThumbnail();
}

// Type and subtype of the selected mask give the index into the model's images. Callers treat a
// negative result as nothing to do and must not index with it.
int CSePa_CompositePage::SelectedSlot() const
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    if (!d.IsValid() || d.m_iType != eMT_COMPOSITE)
        return -1;
    return CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
}

// Nothing changes without a composite selection or services, or when no file is chosen. After that
// the path is stored first, while the size and the occupied flag are written only after a
// successful read, so a false result can still mean a new path.
bool CSePa_CompositePage::LoadImage()
{
    const int slot = SelectedSlot();
    if (slot < 0 || !m_pServices)
        return false;
    const QString path = m_pServices->SelectImageFile();
    if (path.isEmpty())
        return false;
    // Dereferenced without a test: SelectedParam returns the address of a reference, and the slot
    // check above has confirmed that a composite mask is selected.
    SSePa_MaskParam &p = *SelectedParam();
    // The path is kept also when the picture cannot be read.
    p.strCOM_ImagePath = path;
    TSePa_ImageBuffer &image = m_pModel->Images().GetImage(slot);
    if (!image.IsValid())
        return false;
    // Read into the outputs first: a failed read leaves the stored size alone.
    int fileWidth = p.iCOM_OriginalWidth, fileHeight = p.iCOM_OriginalHeight;
    // The slot's own width and height are passed as the target, while the file's size comes back
    // through the two pointers.
    const int code = m_pServices->LoadImageToBuffer(path, image.Width(), image.Height(), image.Data(), &fileWidth,
                                                    &fileHeight, true);
    QString text;
    switch (code) {
    // The path is filled in last, so a percent sign with a digit in a file name is not taken for a
    // placeholder by a later arg().
    case 0: text = QStringLiteral("Size: %1 / %2   File: %3").arg(fileWidth).arg(fileHeight).arg(path); break;
    case -8: text = QStringLiteral("MP_NOPATH"); break;
    case -7: text = QStringLiteral("MP_NORESOLUTION"); break;
    case -2: text = QStringLiteral("MP_ZEROPOINTER"); break;
    case -1: text = QStringLiteral("Unreadable file: %1").arg(path); break;
    default: text = QStringLiteral("___UNKNOWN___"); break;
    }
    std::printf("CSePa_MaskControls::LoadImage() -> %s\n", qPrintable(text));
    if (code == -1) {
        // The user chose this file: say why nothing changed.
        GUI::ShowMessageBox(this, QCoreApplication::translate("CSePa_MaskControls", "Bild einladen"),
                            QCoreApplication::translate("CSePa_MaskControls", "Die Bilddatei kann nicht gelesen werden:") + QStringLiteral("\n") + path,
                            QCoreApplication::translate("CSePa_MaskControls", "Ok"));
    }
    // Every code but 0 ends here. Only -1 has also shown a message; the others appear in the log
    // alone.
    if (code != 0)
        return false;
    p.iCOM_OriginalWidth = fileWidth;
    p.iCOM_OriginalHeight = fileHeight;
    image.GetParam()->bOccupied = true;
    return true;
}

// Starts by clearing the record, so each early return leaves it empty and the next Refresh clears
// the thumbnail.
void CSePa_CompositePage::UpdateImageParam()
{
    m_ImageRecord.Clear();
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    if (!c.IsMasksAvailable() || !d.IsValid())
        return;
    const SSePa_MaskParam &p = c.GetParam(d);
    if (p.iKind != 2)
        return;
    std::printf("CSePa_MaskControls::UpdateImageParam()\n");
    if (p.strCOM_ImagePath.isEmpty())
        return;
    TSePa_ImageBuffer &image = m_pModel->Images().GetImage(CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType));
    const Helper::SBufferView view(image.Data(), image.GetSize());
    if (view.IsValid())
        m_ImageRecord.Image = view;
    // Makes the next Refresh hand the picture over again; otherwise a picture newly loaded into
    // the same slot would not reach the thumbnail.
    m_bThumbnailShown = false;
}

// Works on the selected mask's slot, so it has to run before the selection moves on. It replaces
// the picture only: the record's path and size and the thumbnail record are not touched here.
void CSePa_CompositePage::RemoveImage()
{
    const int slot = SelectedSlot();
    if (slot < 0)
        return;
    TSePa_ImageBuffer &image = m_pModel->Images().GetImage(slot);
    if (!image.IsValid())
        return;
    std::printf("CSePa_MaskControls::RemoveImage()\n");
    image.SetCheckerboard();
}

void CSePa_CompositePage::ResetThumbnail()
{
    // Flag, record and widget are reset together, so that a later Refresh does not take an old
    // picture for one already shown.
    m_bThumbnailShown = false;
    m_ImageRecord.Clear();
    m_pThumbnail->Clear();
}

// Reads the selected record and sets every control from it. Three conditions build on each other:
// an active layer enables the thumbnail, a stored path on top of that enables the picture
// controls, and values off their defaults enable the defaults button.
void CSePa_CompositePage::Refresh()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    const SSePa_MaskBufferParam *bp = c.GetBuffer(d).GetParam();
    const bool layerActive = d.IsValid() && bp && bp->bActive;
    SSePa_MaskParam &p = c.GetParam(d);
    // Judged by the path, not by the slot's pixels; LoadImage stores the path even when the file
    // cannot be read.
    const bool hasImage = layerActive && !p.strCOM_ImagePath.isEmpty();

    if (m_ImageRecord.Image.IsValid()) {
        // The picture is handed over once per rebuilt record, so refreshes that follow a slider
        // change do not set it again.
        if (!m_bThumbnailShown) {
            m_pThumbnail->SetImage(m_ImageRecord);
            m_bThumbnailShown = true;
        }
    } else {
        m_pThumbnail->Clear();
    }
    // The dereference relies on ComSliderValue covering every index below eSliderCount.
    for (int i = 0; i < eSliderCount; ++i)
        m_Sliders[size_t(i)]->SetValueRel(*ComSliderValue(p, i), true);
    GUI::SetButtonChecked(m_pTiling, p.bCOM_Tiling, true);
    GUI::SetButtonChecked(m_pAutoAspect, p.bCOM_AutoAspect, true);

    // Needs no picture, because the thumbnail is where the first one is loaded.
    m_pThumbnail->setEnabled(layerActive);
    for (QPushButton *b : {m_pTiling, m_pAutoAspect, m_pFlipX, m_pFlipY})
        b->setEnabled(hasImage);
    // The aspect slider is also locked while auto aspect is on; the other six depend on the
    // picture alone.
    for (int i = 0; i < eSliderCount; ++i)
        m_Sliders[size_t(i)]->SetControlsEnabled(hasImage && (i != eAspect || !p.bCOM_AutoAspect));
    m_pDefaults->setEnabled(hasImage && SePa_DiffersFromDefaults(p));
}

float *CSePa_CompositePage::SliderValue(SSePa_MaskParam &param, int which) { return ComSliderValue(param, which); }

// Points to the record inside the mask container, so writes take effect on the mask directly.
// Fetch it again after the selection changes, or it still leads to the previous mask.
SSePa_MaskParam *CSePa_CompositePage::SelectedParam() const
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    return &c.GetParam(c.GetSelectedMask());
}

bool CSePa_CompositePage::Flip(bool horizontal)
{
    std::printf(horizontal ? "CSePa_MaskControls::COM_OnImageFlipX()\n" : "CSePa_MaskControls::COM_OnImageFlipY()\n");
    int slot = SelectedSlot();
    if (slot < 0)
        return false;
    // Covers both the turn and the recalculation. If only the recalculation throws, the result is
    // false although the picture has already been turned.
    try {
        // Only this slot's picture turns, and only when one was loaded.
        if (horizontal)
            m_pModel->Images().Mirror(&slot);
        else
            m_pModel->Images().Flip(&slot);
        // The area is left as constructed, which makes CalcResult recalculate the whole result and
        // not just a brushed part.
        SSePa_BrushArea whole;
        m_pModel->Painter().CalcResult(whole);
        return true;
    } catch (const std::exception &e) {
        GUI::ShowSystemError(e);
    }
    return false;
}
