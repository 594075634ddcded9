/*
 * Runs the dialog around the stencil view: it builds the controls, holds the settings and the
 * attached image, and produces the pictures that the view draws. Slots change a setting or call
 * the view, mark the pictures as stale if their content is affected, and end in Refresh, which
 * brings geometry, view and controls into line. The pictures are rebuilt only when GetPixmap is
 * next asked for one. The processing chain gets the stencils through GetStencilList, which fills a
 * list separate from the one used for display.
 */
#include "windows/stencil/CStencilPainter.h"

#include "app/CShortcutRegistry.h"
#include "windows/stencil/CStencilLabel.h"
#include "windows/stencil/CStencilPainterRadarLabel.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIFrames.h"
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressThread.h"
#include "gui/HDRSlider.h"
#include "helper/HelperFunctions.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"
#include "engine/composites/MP_stencil.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QScreen>
#include <QShortcut>
#include <QSignalMapper>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {
namespace stencil_painter {
QString wrapTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }
// Scales a layout size for the screen, so the sizes below are given in unscaled units.
int S(int n) { return GUI::ScaleForScreen(n, 1.0f); }

// The chain reads the stencils from its own thread: it gets its own list.
QMutex s_ChainListMutex;
// Static, so a pointer to it stays valid after the call, while its contents last until the next
// GetStencilList.
SStencilList s_ChainList;
} // namespace stencil_painter
} // namespace
using namespace stencil_painter;

// Builds the fixed-size dialog at 85 percent of the primary screen, for example 1632 by 918 on
// 1920 by 1080. Without a screen it assumes 800 by 600.
CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(800, 600);
    m_DialogSize = QSize(int(float(screenSize.width()) * 0.85f), int(float(screenSize.height()) * 0.85f));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_DialogSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Stencil Painter"));
    // Needs m_DialogSize, from which the radar label takes its aspect ratio, and creates the label
    // that the connections below refer to.
    buildControls();
    connect(m_pStencilLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // Direct, because the label goes on to add a stencil right after emitting and relies on the
    // mode being off by then.
    connect(m_pStencilLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
            Qt::DirectConnection);
    connect(m_pStencilLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    // Direct as well, so the stale flag is set before the label emits SigUpdate and a repaint can
    // follow.
    connect(m_pStencilLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
            Qt::DirectConnection);
    // Comes last since it writes to the label and to nearly all controls.
    Reset();
}

CStencilPainter::~CStencilPainter()
{
    // Unregisters only if this painter is still the registered source. Another one may have taken
    // its place, and that entry must stay; a stale entry for this object would leave the chain
    // with a dangling pointer.
    if (PostProcessingLinks::stencilSource() == this)
        PostProcessingLinks::setStencilSource(nullptr);
    releaseBuffers();
}

// Creates the view on the left and a column of fixed width on the right, and connects the
// controls. The widgets have the dialog as parent and are deleted with it by Qt.
void CStencilPainter::buildControls()
{
    // Width of the column, from which Wi, the width inside a section, is derived.
    const int Wc = S(40) + 4 * S(76);
    const int Wi = Wc - S(20);
    auto *outer = new QHBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *left = new QVBoxLayout;
    m_pStencilLabel = new CStencilLabel(this);
    m_pStencilLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pStencilLabel);
    // The stretch factor of 1 gives the view all the width that the column does not use.
    outer->addLayout(left, 1);
    outer->addSpacing(3);
    auto *column = new QVBoxLayout;
    outer->addLayout(column);

    // Common setup for the icon buttons. It is generic and returns the pointer in its own type, so
    // plain and opacity buttons can both be assigned directly.
    auto button = [this](auto *b, const QIcon &icon, const char *tip, int w) {
        b->setIcon(icon);
        b->setFixedSize(w, S(34));
        b->setToolTip(wrapTip(tr(tip)));
        return b;
    };
    auto gradient = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");

    // General section.
    auto *general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(Wc);
    auto *gl = new QVBoxLayout(general);
    m_pRadarLabel = new CStencilPainterRadarLabel(this);
    // The overview gets the dialog's proportions: at a width of 300 and a dialog of 1632 by 918 it
    // is 169 high.
    m_pRadarLabel->setFixedSize(Wi, Helper::Round(float(Wi) * float(m_DialogSize.height()) / float(m_DialogSize.width())));
    gl->addWidget(m_pRadarLabel);
    // The overview acts on the same slots as the main view, so dragging and wheel turns there
    // follow the same limits.
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pStencilLabel, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigWheel, m_pStencilLabel, &CStencilLabel::OnWheel);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetDefaultValueRel(0.0f);
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->setToolTip(wrapTip(tr("tooltip Stencil Window Zoom")));
    gl->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    gl->addSpacing(20);
    auto *variationRow = new QHBoxLayout;
    m_pShowVariationButton = button(new QPushButton(this), QIcon::fromTheme(QStringLiteral("StencilShowVariation")), QT_TR_NOOP("tooltip Stencil Window Show Variation"), S(34));
    m_pShowVariationButton->setCheckable(true);
    variationRow->addWidget(m_pShowVariationButton, 0, Qt::AlignLeft);
    m_pIntensitySlider = new HDRSlider(this, QString(), QStringLiteral("-"), QStringLiteral("+"), QString(), 0, 100, 5,
                                       0, true, gradient, false);
    m_pIntensitySlider->setFixedWidth(Wi - 2 * S(34));
    m_pIntensitySlider->setSpinBoxVisible(false);
    m_pIntensitySlider->setDefaultValueRel(0.5f);
    m_pIntensitySlider->setToolTip(wrapTip(tr("tooltip Stencil Window Variation Intensity")));
    variationRow->addWidget(m_pIntensitySlider, 0, Qt::AlignRight);
    gl->addLayout(variationRow);
    connect(m_pShowVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    gl->addSpacing(4);
    auto *activeRow = new QHBoxLayout;
    m_pStencilActiveButton = button(new QPushButton(this), QIcon::fromTheme(QStringLiteral("StencilActive")), QT_TR_NOOP("tooltip Stencil Window Stencil Active"), S(76));
    m_pStencilActiveButton->setCheckable(true);
    m_pShowSourcesButton = button(new QPushButton(this), QIcon::fromTheme(QStringLiteral("StencilShowSources")), QT_TR_NOOP("tooltip Stencil Window Show Sources"), S(76));
    m_pShowSourcesButton->setCheckable(true);
    activeRow->addWidget(m_pStencilActiveButton, 0, Qt::AlignLeft);
    activeRow->addWidget(m_pShowSourcesButton, 0, Qt::AlignRight);
    gl->addLayout(activeRow);
    connect(m_pStencilActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    column->addWidget(general);

    // Parameter section.
    m_pParameterGroupBox = new GUI::COpacityGroupBox(this);
    m_pParameterGroupBox->setTitle(tr("Stencil Parameter"));
    m_pParameterGroupBox->setFixedWidth(Wc);
    auto *pl = new QVBoxLayout(m_pParameterGroupBox);
    m_pQualityComboBox = new GUI::CComboBox(this, false);
    m_pQualityComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pQualityComboBox->setMaxVisibleItems(5);
    // The texts are only marked for translation here, since the table is static; tr looks them up
    // when the items are added.
    static const char *qualities[5] = {QT_TR_NOOP("StencilQualityFast"), QT_TR_NOOP("StencilQualityGood"),
                                       QT_TR_NOOP("StencilQualityExcellent"), QT_TR_NOOP("StencilQualityWiderange"),
                                       QT_TR_NOOP("StencilQualityUltrawiderange")};
    for (int i = 0; i < 5; ++i)
        m_pQualityComboBox->addItem(QIcon(), tr(qualities[i]), i);
    m_pQualityComboBox->setToolTip(wrapTip(tr("tooltip Stencil Window Qualities")));
    pl->addWidget(m_pQualityComboBox);
    // Connected after the items are added, because a combo box selects its first item by itself
    // and would report that as a choice.
    connect(m_pQualityComboBox, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    column->addWidget(m_pParameterGroupBox);

    // Counter section.
    m_pStencilGroupBox = new GUI::COpacityGroupBox(this);
    // Replaced by the counter text the first time UpdateControls runs.
    m_pStencilGroupBox->setTitle(QStringLiteral("Placeholder"));
    m_pStencilGroupBox->setFixedWidth(Wc);
    auto *sl = new QVBoxLayout(m_pStencilGroupBox);
    auto *newRow = new QHBoxLayout;
    m_pNewStencilButton = button(new GUI::COpacityPushButton(this), QIcon::fromTheme(QStringLiteral("StencilNew")), QT_TR_NOOP("tooltip Stencil Window New Stencil"), S(34));
    m_pNewStencilButton->setCheckable(true);
    newRow->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = new GUI::CSlider(this, tr("Größe"), QStringLiteral("-"), QStringLiteral("+"));
    m_pNewSizeSlider->SetGradient(gradient);
    m_pNewSizeSlider->setFixedWidth(Wi - 2 * S(34));
    m_pNewSizeSlider->SetDefaultValueRel(RadiusToSliderRel(0.025f));
    m_pNewSizeSlider->SetTracking(true);
    m_pNewSizeSlider->setToolTip(wrapTip(tr("tooltip Stencil Window New Stencil Size")));
    newRow->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    sl->addLayout(newRow);
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    auto *allRow = new QHBoxLayout;
    m_pRecalcAllButton = button(new GUI::COpacityPushButton(this), QIcon::fromTheme(QStringLiteral("StencilRecalcAll")), QT_TR_NOOP("tooltip Stencil Window Recalc All"), S(76));
    m_pDeleteAllButton = button(new GUI::COpacityPushButton(this), QIcon::fromTheme(QStringLiteral("StencilDeleteAll")), QT_TR_NOOP("tooltip Stencil Window Delete All"), S(76));
    allRow->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    allRow->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    sl->addLayout(allRow);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    column->addWidget(m_pStencilGroupBox);

    // Selection section.
    m_pSelectionGroupBox = new GUI::COpacityGroupBox(this);
    m_pSelectionGroupBox->setTitle(tr("Selektierter Bereich"));
    m_pSelectionGroupBox->setFixedWidth(Wc);
    auto *xl = new QVBoxLayout(m_pSelectionGroupBox);
    m_pSizeSlider = new GUI::CSlider(this, tr("Größe"), QStringLiteral("-"), QStringLiteral("+"));
    m_pSizeSlider->SetGradient(gradient);
    m_pSizeSlider->setFixedWidth(Wi);
    m_pSizeSlider->SetDefaultValueRel(RadiusToSliderRel(0.025f));
    m_pSizeSlider->SetTracking(true);
    m_pSizeSlider->setToolTip(wrapTip(tr("tooltip Stencil Window Stencil Size")));
    xl->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    // Two signals with different cost: while the slider moves only the radius changes, and
    // matching waits until the control is finished.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    auto *selRow = new QHBoxLayout;
    m_pBestMatchButton = button(new GUI::COpacityPushButton(this), QIcon::fromTheme(QStringLiteral("StencilBestMatch")), QT_TR_NOOP("tooltip Stencil Window Best Match"), S(76));
    m_pDeleteButton = button(new GUI::COpacityPushButton(this), QIcon::fromTheme(QStringLiteral("StencilDelete")), QT_TR_NOOP("tooltip Stencil Window Delete"), S(76));
    selRow->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    selRow->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    xl->addLayout(selRow);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    column->addWidget(m_pSelectionGroupBox);

    column->addSpacerItem(new QSpacerItem(Wi, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto *finish = new GUI::CGlobalSectionFrame(this);
    finish->setFixedWidth(Wc);
    auto *fl = new QVBoxLayout(finish);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(Wi, S(34));
    m_pFinishButton->setToolTip(wrapTip(tr("tooltip Stencil Window Finish")));
    fl->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    column->addWidget(finish, 0, Qt::AlignBottom);
}

// ---- accessors ------------------------------------------------------------------------------

void CStencilPainter::Reset()
{
    m_pStencilLabel->ClearStencils();
    m_fVariationIntensity = 0.5f;
    m_NewStencil = SStencilData();
    m_bVariation = false;
    m_bStencilsActive = true;
    m_bShowSources = false;
    for (auto [b, on] : {std::pair<QPushButton *, bool>{m_pShowVariationButton, false},
                         {m_pStencilActiveButton, true}, {m_pShowSourcesButton, false}}) {
        // Signals are held back while the buttons are set, otherwise each toggled handler would
        // run a Refresh on a half-reset dialog. The earlier blocking state is restored instead of
        // being forced to off.
        const bool blocked = b->blockSignals(true);
        b->setChecked(on);
        b->blockSignals(blocked);
    }
    m_pStencilLabel->Init();
    m_bPixmapDirty = true;
    m_bNewStencilMode = false;
    const bool blocked = m_pNewStencilButton->blockSignals(true);
    m_pNewStencilButton->setChecked(false);
    m_pNewStencilButton->blockSignals(blocked);
    UpdateControls();
}

unsigned CStencilPainter::GetStencilCount() const { return m_pStencilLabel->GetStencilCount(); }

const SStencilData *CStencilPainter::GetStencil(unsigned index) const { return m_pStencilLabel->GetStencilData(index); }

// Writes a stencil from outside into a given slot. A slot number out of range or a value that is
// not finite is refused and leaves the slot as it was; finite values out of range are accepted and
// clamped. It does not run a match, so the given source position is kept.
bool CStencilPainter::SetStencil(unsigned index, const SStencilData &data)
{
    if (index >= CStencilLabel::kSlots) {
        std::printf("CStencilPainter::SetStencil(): slot %u refused, the painter holds %u stencils\n", index,
                    CStencilLabel::kSlots);
        return false;
    }
    // Has to come before the clamping, since std::clamp lets a NaN through unchanged.
    if (!data.IsFinite()) {
        std::printf("CStencilPainter::SetStencil(): slot %u refused, a value is not a finite number\n", index);
        return false;
    }
    CStencil *s = m_pStencilLabel->Slot(index);
    s->Data() = data;
    SStencilData &d = s->Data();
    d.fRadius = std::clamp(d.fRadius, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    d.dDstX = std::clamp(d.dDstX, 0.0, 1.0);
    d.dDstY = std::clamp(d.dDstY, 0.0, 1.0);
    d.dSrcX = std::clamp(d.dSrcX, 0.0, 1.0);
    d.dSrcY = std::clamp(d.dSrcY, 0.0, 1.0);
    // Set last, once the data is within its ranges.
    s->SetUsed(true);
    return true;
}

// Fills the static list from the used slots. Entries are packed, so their index can differ from
// the slot number when a slot is skipped.
const SStencilList *CStencilPainter::GetStencilList() const
{
    // Built apart from the view's own list (the chain may ask from its
    // thread), held to the ranges the engine is meant to get whatever a
    // slot holds.
    QMutexLocker lock(&s_ChainListMutex);
    std::memset(&s_ChainList, 0, sizeof(s_ChainList));
    for (unsigned j = 0; j < CStencilLabel::kSlots; ++j) {
        // The index is below kSlots here, so Slot does not return null.
        const CStencil *s = m_pStencilLabel->Slot(j);
        if (!s->IsUsed() || !s->Data().IsFinite())
            continue;
        const SStencilData &d = s->Data();
        const int i = s_ChainList.iCount++;
        s_ChainList.fRadius[i] = std::clamp(d.fRadius, SStencilData::kMinRadius, SStencilData::kMaxRadius);
        s_ChainList.fTargetX[i] = std::clamp(float(d.dDstX), 0.0f, 1.0f);
        s_ChainList.fTargetY[i] = std::clamp(float(d.dDstY), 0.0f, 1.0f);
        s_ChainList.fSourceX[i] = std::clamp(float(d.dSrcX), 0.0f, 1.0f);
        s_ChainList.fSourceY[i] = std::clamp(float(d.dSrcY), 0.0f, 1.0f);
    }
    return &s_ChainList;
}

// ---- show -----------------------------------------------------------------------------------

void CStencilPainter::prepareBuffers(int width, int height)
{
    releaseBuffers();
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    try {
        // The buffers are left uncleared, since GetPixmap fills them completely before reading.
        m_RGBBuffer.tCreate(std::uint32_t(pixels * 3), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        m_ARGBBuffer.tCreate(std::uint32_t(pixels), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    } catch (const std::bad_alloc &) {
        // If memory runs out, both buffers are dropped and the pixmaps stay null. GetPixmap then
        // returns null and the view paints nothing.
        m_RGBBuffer.Destroy();
        m_ARGBBuffer.Destroy();
        return;
    }
    m_pPixmaps[0] = new QPixmap;
    m_pPixmaps[1] = new QPixmap;
}

// Can be called repeatedly: deleting null has no effect, and the pointers are reset so that
// GetPixmap sees there is nothing to draw into.
void CStencilPainter::releaseBuffers()
{
    delete m_pPixmaps[0];
    delete m_pPixmaps[1];
    m_pPixmaps[0] = m_pPixmaps[1] = nullptr;
    m_RGBBuffer.Destroy();
    m_ARGBBuffer.Destroy();
}

bool CStencilPainter::AttachImage(unsigned short *data, int width, int height)
{
    // The side limit also keeps the buffer size within 32 bits: 32767 * 32767 * 3 is
    // 3,221,028,867, below 4,294,967,296.
    if (!data || width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    prepareBuffers(width, height);
    m_Image.Set(data, QSize(width, height));
    return true;
}

void CStencilPainter::DetachImage()
{
    releaseBuffers();
    m_Image.Clear();
}

// Shows the dialog for one image. The image is attached before, because showEvent derives the
// initial zoom from it, and detached afterwards however the dialog was closed. The result is false
// if the image is refused or the dialog ends as eCONTROLLED_CLOSED.
bool CStencilPainter::Show(unsigned short *data, int width, int height)
{
    bool result = false;
    if (AttachImage(data, width, height)) {
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        DetachImage();
    }
    std::printf("CStencilPainter::Show() -> Return value: %d\n", result ? 1 : 0);
    std::fflush(stdout);
    return result;
}

// Returns picture 0 with stencils and variation view applied, or picture 1 with the plain image.
// Null means that no image is attached, the index is wrong or the buffers are missing. The view
// calls this when painting, so work piles up until then and is done once.
QPixmap *CStencilPainter::GetPixmap(unsigned index)
{
    if (index >= 2 || !m_pPixmaps[0] || !m_pPixmaps[1] || !m_Image.IsValid())
        return nullptr;
    unsigned short *rgb = m_RGBBuffer.HandleClearPolicy();
    unsigned int *argb = m_ARGBBuffer.HandleClearPolicy();
    if (!rgb || !argb)
        return nullptr;
    const int w = m_Image.m_Size.width(), h = m_Image.m_Size.height();
    // Both pictures are handled in one pass, whichever was asked for, because they share the stale
    // flag.
    for (unsigned k = 0; k < 2; ++k) {
        if (!m_bPixmapDirty && !m_pPixmaps[k]->isNull())
            continue;
        // Starts from the unchanged image each time, so corrections do not add up. Six bytes are
        // three 16-bit channels.
        std::memcpy(rgb, m_Image.m_pData, std::size_t(w) * std::size_t(h) * 6);
        if (k == 0) {
            if (m_bStencilsActive) {
                // The engine gets the working copy together with the unchanged image, so the
                // attached data is not the buffer being corrected.
                const SStencilList *list = m_pStencilLabel->BuildStencilList();
                MP_applyStencils(list->iCount, list->fTargetX, list->fTargetY, list->fRadius, list->fSourceX,
                                 list->fSourceY, w, h, rgb, m_Image.m_pData);
            }
            if (m_bVariation)
                MP_calcStencilVariationView(m_fVariationIntensity, w, h, rgb, rgb);
        }
        MP_convertRGB48ToARGB32(w, h, rgb, argb);
        // The QImage only wraps the buffer, and the next round overwrites it. Each picture is
        // therefore converted to a pixmap before the loop goes on.
        const QImage picture(reinterpret_cast<const uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
        *m_pPixmaps[k] = QPixmap::fromImage(picture);
    }
    // Cleared after the loop; clearing it inside would make the second picture look up to date and
    // skip it.
    m_bPixmapDirty = false;
    return m_pPixmaps[index];
}

// Converts a radius to a slider position from 0 to 1. It is the inverse of kMinRadius + 0.041 * s
// in ApplySelectedSize and OnNewSizeUpdated, so the factor must be the same in all three. A radius
// of kMinRadius + 0.0205 gives 0.5.
float CStencilPainter::RadiusToSliderRel(float radius)
{
    const float r = std::clamp(radius, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    return std::clamp((r - SStencilData::kMinRadius) / 0.041f, 0.0f, 1.0f);
}

// ---- refresh --------------------------------------------------------------------------------

void CStencilPainter::Refresh()
{
    // Comes first, because UpdateControls asks the label whether the image is large enough to
    // edit, and that depends on the new target rectangle.
    m_pStencilLabel->UpdateGeometry();
    for (unsigned i = 0; i < CStencilLabel::kSlots; ++i)
        if (m_pStencilLabel->Slot(i)->IsUsed())
            m_pStencilLabel->Slot(i)->Validate();
    // Only schedules the paint, so several refreshes in a row can end in a single one.
    m_pStencilLabel->update();
    m_pRadarLabel->UpdateGeometry();
    m_pRadarLabel->update();
    UpdateControls();
}

// Derives the state of the controls from the model, with no memory of their earlier state. It runs
// inside handlers of those same controls, so writing a value back must not set off the handler
// again.
void CStencilPainter::UpdateControls()
{
    const unsigned n = GetStencilCount();
    const bool editable = !m_pStencilLabel->TargetRect().isEmpty() && m_pStencilLabel->IsEditable();
    const int sel = m_pStencilLabel->GetSelectedStencil();
    float opacity = 1.0f;
    // Everything that depends on editing starts disabled, and the branch below enables what
    // applies. A case added later is thus off unless it is handled.
    m_pNewStencilButton->setEnabled(false);
    m_pNewSizeSlider->SetControlsEnabled(false);
    m_pSizeSlider->SetControlsEnabled(false);
    m_pDeleteButton->setEnabled(false);
    m_pBestMatchButton->setEnabled(false);
    if (editable) {
        m_pNewStencilButton->setEnabled(n < CStencilLabel::kSlots);
        // The two size sliders exclude each other: one belongs to the placing mode, the other to a
        // selected stencil outside it.
        m_pNewSizeSlider->SetControlsEnabled(m_bNewStencilMode);
        if (!m_bNewStencilMode && sel >= 0) {
            const SStencilData &d = m_pStencilLabel->Slot(unsigned(sel))->Data();
            m_pSizeSlider->SetValueRel(RadiusToSliderRel(d.fRadius), true);
            m_pSizeSlider->SetControlsEnabled(true);
            m_pDeleteButton->setEnabled(true);
            // Offered only while matching is off, since the button can only turn it on.
            m_pBestMatchButton->setEnabled(!d.bFindBestMatch);
        }
    } else {
        // Below the editing size the stencil controls are faded to show that zooming in is needed
        // first.
        opacity = 0.25f;
    }
    // Read back from the label, so the slider shows the zoom after clamping and follows the wheel
    // too.
    m_pZoomSlider->SetValueRel(m_pStencilLabel->GetZoomRel(), true);
    for (GUI::COpacityGroupBox *g : {m_pStencilGroupBox, m_pParameterGroupBox, m_pSelectionGroupBox})
        g->SetOpacity(opacity);
    for (GUI::COpacityPushButton *b :
         {m_pNewStencilButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
        b->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pIntensitySlider->setEnabledSilently(m_bVariation);
    {
        // Without blocking, the new value would reach OnVariationIntensityUpdated, which calls
        // Refresh and would lead back here.
        const bool blocked = m_pIntensitySlider->blockSignals(true);
        m_pIntensitySlider->setValueRel(m_fVariationIntensity);
        m_pIntensitySlider->blockSignals(blocked);
    }
    m_pStencilGroupBox->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                                 QString::asprintf("( %u/%u )", n, CStencilLabel::kSlots));
    m_pNewSizeSlider->SetValueRel(RadiusToSliderRel(m_NewStencil.fRadius), true);
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    m_pQualityComboBox->SetCurrentIndex(m_iQuality, true);
    updateShortcutStates();
}

// Turns shortcuts on and off by blocking their signals. Zooming is available throughout, switching
// the stencils needs the mouse over the dialog, and the editing shortcuts also need an editable
// view.
void CStencilPainter::updateShortcutStates()
{
    if (!m_bShortcutsCreated)
        return;
    const bool editable = m_pStencilLabel->IsEditable();
    auto unblock = [](QShortcut *s, bool on) {
        // The registry may return no shortcut for a name, so the pointers can be null.
        if (s)
            s->blockSignals(!on);
    };
    unblock(m_pZoomInShortcut, true);
    unblock(m_pZoomOutShortcut, true);
    unblock(m_pEnableStencilsShortcut, m_bMouseInside);
    const bool edit = m_bMouseInside && editable;
    for (QShortcut *s : {m_pNewStencilShortcut, m_pDeleteSelectedShortcut, m_pSizePlusShortcut, m_pSizeMinusShortcut})
        unblock(s, edit);
    for (QShortcut *s : m_pSelectShortcuts)
        unblock(s, edit);
    for (QShortcut *s : m_pMoveShortcuts)
        unblock(s, edit);
}

// Creates the shortcuts of the dialog and connects them. They start blocked and are released by
// updateShortcutStates at the next refresh, which ignores them until m_bShortcutsCreated is set at
// the end.
void CStencilPainter::CreateShortcuts(CShortcutRegistry &registry)
{
    registry.SetGroup(QStringLiteral("StencilPainter"));
    auto make = [&](const char *name, int modifier = 0) {
        QShortcut *s = registry.CreateShortcut(this, QLatin1String(name), modifier);
        if (s)
            s->blockSignals(true);
        return s;
    };
    if ((m_pZoomInShortcut = make("zoomIn")))
        connect(m_pZoomInShortcut, &QShortcut::activated, m_pStencilLabel, &CStencilLabel::OnZoomIn);
    if ((m_pZoomOutShortcut = make("zoomOut")))
        connect(m_pZoomOutShortcut, &QShortcut::activated, m_pStencilLabel, &CStencilLabel::OnZoomOut);
    // Goes through the button so that its checked state stays right. A click on a disabled button
    // does nothing, so the shortcuts for new and delete follow the same conditions as the buttons.
    if ((m_pEnableStencilsShortcut = make("enableStencils")))
        connect(m_pEnableStencilsShortcut, &QShortcut::activated, m_pStencilActiveButton, &QPushButton::click);
    if ((m_pNewStencilShortcut = make("newStencil")))
        connect(m_pNewStencilShortcut, &QShortcut::activated, m_pNewStencilButton, &QPushButton::click);
    if ((m_pDeleteSelectedShortcut = make("deleteSelected")))
        connect(m_pDeleteSelectedShortcut, &QShortcut::activated, m_pDeleteButton, &QPushButton::click);
    if ((m_pSizePlusShortcut = make("sizePlus")))
        connect(m_pSizePlusShortcut, &QShortcut::activated, this, &CStencilPainter::OnSizePlus);
    if ((m_pSizeMinusShortcut = make("sizeMinus")))
        connect(m_pSizeMinusShortcut, &QShortcut::activated, this, &CStencilPainter::OnSizeMinus);
    auto *selectMapper = new QSignalMapper(this);
    connect(selectMapper, &QSignalMapper::mappedInt, this, &CStencilPainter::OnSelectOther);
    static const char *selects[2] = {"selectPrevious", "selectNext"};
    for (int i = 0; i < 2; ++i)
        if ((m_pSelectShortcuts[i] = make(selects[i]))) {
            // The mapped number becomes the mode in OnSelectOther: 0 goes back, 1 goes forward.
            selectMapper->setMapping(m_pSelectShortcuts[i], i);
            connect(m_pSelectShortcuts[i], &QShortcut::activated, selectMapper, qOverload<>(&QSignalMapper::map));
        }
    auto *moveMapper = new QSignalMapper(this);
    connect(moveMapper, &QSignalMapper::mappedInt, this, &CStencilPainter::OnMoveStencil);
    static const char *moves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Three modifiers times four directions give the 12 entries of the offset table in
    // OnMoveStencil. Modifier 1 with moveUp is 4 * 1 + 2 = 6, which is (0, -5) there. The order of
    // names and table must agree.
    for (int modifier = 0; modifier < 3; ++modifier)
        for (int d = 0; d < 4; ++d) {
            QShortcut *s = make(moves[d], modifier);
            m_pMoveShortcuts[4 * modifier + d] = s;
            if (!s)
                continue;
            // Each activation runs a match, so holding the key down must not trigger a series of
            // them.
            s->setAutoRepeat(false);
            moveMapper->setMapping(s, 4 * modifier + d);
            connect(s, &QShortcut::activated, moveMapper, qOverload<>(&QSignalMapper::map));
        }
    m_bShortcutsCreated = true;
}

// ---- model operations -----------------------------------------------------------------------

void CStencilPainter::ApplySelectedSize(bool finished)
{
    const int sel = m_pStencilLabel->GetSelectedStencil();
    if (sel < 0)
        return;
    SStencilData &d = m_pStencilLabel->Slot(unsigned(sel))->Data();
    const float s = std::clamp(m_pSizeSlider->GetValueRel(), 0.0f, 1.0f);
    d.fRadius = std::clamp(SStencilData::kMinRadius + 0.041f * s, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    // A new radius turns matching on again, even if it had been switched off for this stencil.
    d.bFindBestMatch = true;
    if (finished && m_pStencilLabel->Slot(unsigned(sel))->IsUsed()) {
        m_pStencilLabel->FindBestMatch(unsigned(sel));
        m_pStencilLabel->RematchOverlapping(unsigned(sel));
        // Must stay last, because after sorting sel may point to a different stencil.
        m_pStencilLabel->SortByRadius();
    }
}

// Toggles matching for the selected stencil, or forces it on. Turning it off leaves the source
// where it is; turning it on searches at once, and the search can switch it off again if it finds
// nothing.
void CStencilPainter::SetSelectedBestMatch(bool toggle)
{
    const int sel = m_pStencilLabel->GetSelectedStencil();
    if (sel < 0)
        return;
    SStencilData &d = m_pStencilLabel->Slot(unsigned(sel))->Data();
    d.bFindBestMatch = toggle ? !d.bFindBestMatch : true;
    if (d.bFindBestMatch && m_pStencilLabel->Slot(unsigned(sel))->IsUsed()) {
        m_pStencilLabel->FindBestMatch(unsigned(sel));
        m_pStencilLabel->RematchOverlapping(unsigned(sel));
    }
}

// ---- events and slots ---------------------------------------------------------------------

void CStencilPainter::SetMouseInside(bool inside)
{
    m_bMouseInside = inside;
    Refresh();
}

// Prepares a fresh view at each opening. Stencils and settings from the last time are kept, and
// the pictures are marked as stale since the image may be a new one.
void CStencilPainter::showEvent(QShowEvent *event)
{
    m_pStencilLabel->Init();
    m_bPixmapDirty = true;
    m_bNewStencilMode = false;
    const bool blocked = m_pNewStencilButton->blockSignals(true);
    m_pNewStencilButton->setChecked(false);
    m_pNewStencilButton->blockSignals(blocked);
    m_pStencilLabel->UpdateGeometry();
    // Follows Init, which sets the zoom to 1 and would undo it.
    m_pStencilLabel->InitZoom();
    // Resetting the slider thus returns to the opening zoom and not to the fitted view.
    m_pZoomSlider->SetDefaultValueRel(m_pStencilLabel->GetZoomRel());
    Refresh();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent *event)
{
    SetMouseInside(true);
    QWidget::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event)
{
    // A leave event can also arrive while the cursor is still within the dialog's area, so the
    // actual position decides.
    if (!geometry().contains(QCursor::pos()))
        SetMouseInside(false);
    QWidget::leaveEvent(event);
}

void CStencilPainter::OnUpdate() { Refresh(); }

void CStencilPainter::OnSetNewStencil(bool state)
{
    // Set here directly, because setChecked emits toggled only if the state changes. If it does,
    // OnNewStencil follows and refreshes.
    m_bNewStencilMode = state;
    m_pNewStencilButton->setChecked(state);
}

void CStencilPainter::OnCreatePixmap() { m_bPixmapDirty = true; }

void CStencilPainter::OnZoomUpdated()
{
    m_pStencilLabel->SetZoomRel(m_pZoomSlider->GetValueRel());
    Refresh();
}

// Variation, intensity and the stencil switch all alter the computed picture, so their slots mark
// it as stale before refreshing.
void CStencilPainter::OnEnableVariation(bool state)
{
    m_bVariation = state;
    m_bPixmapDirty = true;
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pIntensitySlider->getValueRel();
    m_bPixmapDirty = true;
    Refresh();
}

void CStencilPainter::OnEnableStencils(bool state)
{
    m_bStencilsActive = state;
    m_bPixmapDirty = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool state)
{
    m_bShowSources = state;
    m_bPixmapDirty = true;
    Refresh();
}

// Matches all stencils again, for example after a change of quality, which by itself leaves
// existing ones as they are. Stencils with matching turned off keep their source.
void CStencilPainter::OnRecalcAll()
{
    const unsigned n = GetStencilCount();
    // Also keeps the division for the progress value from having a zero divisor.
    if (n > 0) {
        HDRProgressThread progress(1, 0);
        ProgressAddStep(19, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double start = MP_getTimeStamp();
        unsigned done = 0;
        for (unsigned i = 0; i < CStencilLabel::kSlots; ++i) {
            if (m_pStencilLabel->Slot(i)->IsUsed()) {
                m_pStencilLabel->FindBestMatch(i);
                // Neighbours are renewed along the way, so a stencil can be matched more than once
                // in a run.
                m_pStencilLabel->RematchOverlapping(i);
                ++done;
            }
            ProgressSetValue(19, float(done) / float(n));
        }
        std::printf("OnRecalcAll: %f ms\n", MP_getElapsedMs(start));
        // Holds the GUI thread for a quarter of a second before the progress display is ended.
        QThread::msleep(250);
        progress.finishProgress();
    }
    Refresh();
}

void CStencilPainter::OnDeleteAll()
{
    // Nothing is changed unless the question is confirmed.
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pStencilLabel->ClearStencils();
    // ClearStencils emits no signal, so the stale flag is set here. DeleteSelected emits one and
    // needs no such line in OnDeleteSelected.
    m_bPixmapDirty = true;
    Refresh();
}

void CStencilPainter::OnNewStencil(bool state)
{
    // Placing starts without a grabbed stencil, so that the old selection does not take part in
    // the next mouse actions.
    if (state)
        m_pStencilLabel->UngrabAll();
    m_bNewStencilMode = state;
    Refresh();
}

void CStencilPainter::OnNewSizeUpdated()
{
    const float s = std::clamp(m_pNewSizeSlider->GetValueRel(), 0.0f, 1.0f);
    // Changes the template for the next stencil; existing ones are untouched. The refresh redraws
    // the circle at the cursor in the new size.
    m_NewStencil.fRadius =
        std::clamp(SStencilData::kMinRadius + 0.041f * s, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    Refresh();
}

void CStencilPainter::OnSizeUpdated()
{
    ApplySelectedSize(false);
    Refresh();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ApplySelectedSize(true);
    Refresh();
}

void CStencilPainter::OnBestMatch()
{
    SetSelectedBestMatch(false);
    Refresh();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetSelectedBestMatch(true);
    Refresh();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pStencilLabel->DeleteSelected();
    Refresh();
}

void CStencilPainter::OnFinish() { accept(); }

// A selection of -1 is passed on as it is; SelectOther then starts at one end of the slots.
void CStencilPainter::OnSelectOther(int mode)
{
    m_pStencilLabel->SelectOther(m_pStencilLabel->GetSelectedStencil(), mode != 0);
    Refresh();
}

// Moves the selected stencil by 1, 5 or 10 in one of four directions, as numbered in
// CreateShortcuts. An index outside the table gives a zero movement.
void CStencilPainter::OnMoveStencil(int idx)
{
    static const int offsets[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                       {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const QPoint d = idx >= 0 && idx < 12 ? QPoint(offsets[idx][0], offsets[idx][1]) : QPoint();
    m_pStencilLabel->MoveSelected(d);
    m_bPixmapDirty = true;
    Refresh();
}

// Sends the step to both sliders, so the shortcut needs no test of the mode; UpdateControls never
// enables both at once.
void CStencilPainter::OnSizePlus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

void CStencilPainter::OnQualitySelected(int idx)
{
    std::printf("CStencilPainter::OnQualitySelected(): %d\n", idx);
    // Guards against -1, which a combo box reports when it has no current item. The value is only
    // stored here; FindBestMatch passes the quality to the engine before its next search.
    if (idx >= 0 && idx < m_pQualityComboBox->count())
        m_iQuality = idx;
}
