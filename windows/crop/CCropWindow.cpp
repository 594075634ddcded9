/*
 * Runs the modal crop window around one record, m_sCropData, which outlives a single opening. The
 * control sections write into that record and report through OnUpdate, while the label's region
 * holds the live crop rectangle. UpdateView renders the host's picture, places the region over it
 * and then refreshes controls and size text. Show() copies the region back into the record after
 * the dialog closes and hands out a filtered copy on acceptance. When FreeCropOnly() is true, the
 * top controls and the scale-and-save window are not created, so their pointers stay null and are
 * tested before use.
 */
#include "windows/crop/CCropWindow.h"

#include "windows/crop/CCropLabel.h"
#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CScaleAndSaveWindow.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"
#include "model/export/CropSubtitle.h"

#include <QLocale>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

// Builds the sections from top to bottom. The final Reset reaches into the label and the subtitle
// controls, so it has to stay behind their creation.
CCropWindow::CCropWindow(QWidget *mainWindow, ICropWindowHost *host)
    : GUI::CDialog(mainWindow)
    , m_pMainWindow(mainWindow)
    , m_pHost(host)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const int screenHeight = MP_UI_GetScreenHeight();
    // The window takes 80 percent of the screen: 1920 x 1080 gives 1536 x 864. The lower bound of
    // 1 further down keeps the fixed size valid if the screen reports nothing.
    m_iWidth = int(float(screenWidth) * 0.8f);
    m_iHeight = int(float(screenHeight) * 0.8f);
    // Handles grow with the screen width but never drop below 3: 1440 gives 3, 1920 gives 4, 3840
    // gives 8. The view margin and the smallest croppable picture are derived from this value.
    m_iHandleSize = std::max(3, Helper::Round(float(screenWidth) / 1440.0f * 3.0f));

    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be named explicitly.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(std::max(1, m_iWidth), std::max(1, m_iHeight));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!FreeCropOnly()) {
        m_pTopControls = new CCropTopControls(this);
        connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
        layout->addWidget(m_pTopControls);
    }

    auto *inner = new QVBoxLayout;
    inner->setSpacing(2);
    m_pLabel = new CCropLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    inner->addWidget(m_pLabel);

    auto *status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 8);
    status->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip Crop Window Image Crop Size")
                               + QStringLiteral("</p></H4><p></p>"));
    // The object name must match the #StatusLabel selector in the sheet, here and in
    // UpdateStatus(), or the style does not apply.
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(ResolveStyle(QStringLiteral(
        "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: "
        "#STYLE_BORDERCOLOR; }")));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    // Placeholder that stays until UpdateStatus() first gets past its early returns.
    m_pStatusLabel->setText(QStringLiteral("___EMPTY___"));
    status->addWidget(m_pStatusLabel, 0, Qt::AlignHCenter);
    status->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    inner->addLayout(status);

    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    inner->addWidget(m_pSeparator);
    layout->addLayout(inner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);

    if (!FreeCropOnly()) {
        m_pScaleAndSaveWindow = new CScaleAndSaveWindow(this);
        m_pScaleAndSaveWindow->setObjectName(QStringLiteral("scale_save_window"));
    }

    Reset(true, true);
}

CCropWindow::~CCropWindow()
{
    // The scale-and-save dialog has the main window as parent; it goes with
    // this window all the same.
    delete m_pScaleAndSaveWindow;
}

CCropRegion *CCropWindow::Region() const { return m_pLabel->Region(); }

// Any video edition other than 0 limits the window to free cropping, without aspect presets,
// helper lines or scaling.
bool CCropWindow::FreeCropOnly() { return MP_UI_GetVideoEdition() != 0; }

// Replaces the #STYLE_ tags through the host. Without a host the sheet comes back with its tags
// unresolved.
QString CCropWindow::ResolveStyle(const QString &sheet) const
{
    return m_pHost ? m_pHost->ResolveStyleTags(sheet) : sheet;
}

void CCropWindow::StyleAcceptButton(QPushButton *button) const
{
    if (m_pHost)
        m_pHost->SetAcceptButtonStyle(button);
}

void CCropWindow::StyleCancelButton(QPushButton *button) const
{
    if (m_pHost)
        m_pHost->SetCancelButtonStyle(button);
}

// Blocks until the dialog is closed, then brings the record in line with the region. That happens
// for a rejected dialog too, so the crop is there again at the next opening, but the result is
// filled only on acceptance.
SCropWindowResult CCropWindow::Show(EMode mode)
{
    SCropWindowResult result;
    m_eMode = mode;
    if (mode == eMODE_RESULT)
        setWindowTitle(tr("Crop Window Title"));
    else if (mode == eMODE_EXPOSURE_SERIES)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle(QStringLiteral("___UNKNOWN___"));
    m_pBottomControls->ShowForMode(mode);
    m_pSeparator->setVisible(mode == eMODE_RESULT);
    m_pSubtitleControls->setVisible(mode == eMODE_RESULT);

    GUI::CDialog::EShowResult shown = GUI::CDialog::eREJECTED;
    if (m_pLabel) {
        GUI::WriteDiagnosticLine(
            QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(int(CAspectRatio::eRATIO_COUNT)));
        // Installed on the application so that eventFilter() sees key presses for all its widgets.
        // It must be paired with the removal at the end, or the Enter keys would stay blocked
        // after the window has closed.
        qApp->installEventFilter(this);
        shown = GUI::CDialog::Show();
    }
    // A crop removed in the view (double click) is not kept: the record then
    // holds no crop, so it is neither restored nor handed back next time.
    if (Region()->IsCropActive()) {
        m_sCropData.m_bCropUsed = true;
        m_sCropData.m_sRelativeCrop = Region()->GetRelativeCrop();
    } else if (!CCropRegion::IsEmpty(Region()->m_ImageRect)) {
        m_sCropData.m_bCropUsed = false;
        m_sCropData.m_sRelativeCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    }
    if (shown == GUI::CDialog::eACCEPTED) {
        result.m_eResult = 0;
        // Must follow the update of the record above, because GetCropData() reads the record and
        // not the region.
        result.m_sData = GetCropData();
        if (result.m_sData.m_bCropUsed)
            GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
        if (result.m_sData.m_bScaled && !FreeCropOnly())
            GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::Show() -> Scale is used..."));
    }
    qApp->removeEventFilter(this);
    return result;
}

// Copies just the fields that apply to the current mode and edition; the others keep the defaults
// of a fresh SCropData. An exposure series, for example, gets crop, aspect and helper values but
// neither subtitle nor scaling. A new field in the record has to be added here as well, or it
// never reaches the caller.
SCropData CCropWindow::GetCropData() const
{
    SCropData d;
    const SCropData &s = m_sCropData;
    d.m_bCropUsed = s.m_bCropUsed;
    d.m_sRelativeCrop = s.m_sRelativeCrop;
    if (FreeCropOnly()) {
        // No aspect, helper or scale value leaves this window.
        if (m_eMode == eMODE_RESULT) {
            d.m_bTextBottom = s.m_bTextBottom;
            d.m_bTextBackground = s.m_bTextBackground;
            d.m_iTextSize = s.m_iTextSize;
            d.strText = s.strText;
            d.m_strFontFamily = s.m_strFontFamily;
        }
        return d;
    }
    d.m_fAspect = s.m_fAspect;
    d.m_fHelperRatio = s.m_fHelperRatio;
    d.m_bCenterMarking = s.m_bCenterMarking;
    d.m_bCenterCrop = s.m_bCenterCrop;
    d.m_bHelperFlipX = s.m_bHelperFlipX;
    d.m_bHelperFlipY = s.m_bHelperFlipY;
    d.m_iHelperType = s.m_iHelperType;
    d.m_AspectRatio = s.m_AspectRatio;
    if (m_eMode == eMODE_RESULT) {
        d.m_bTextBottom = s.m_bTextBottom;
        d.m_bTextBackground = s.m_bTextBackground;
        d.m_bScaled = s.m_bScaled;
        d.m_iCropWidth = s.m_iCropWidth;
        d.m_iCropHeight = s.m_iCropHeight;
        d.m_iScaledWidth = s.m_iScaledWidth;
        d.m_iScaledHeight = s.m_iScaledHeight;
        d.m_iTextSize = s.m_iTextSize;
        d.strText = s.strText;
        d.m_strFontFamily = s.m_strFontFamily;
    }
    return d;
}

// Drops the crop and the picture's position together. UpdateView() has to run afterwards to place
// the picture again; until then the status text has no rectangle to work from.
void CCropWindow::resetView()
{
    Region()->Reset();
    m_pLabel->ClearImageRect();
}

// With resetData the record and the sections go back to their defaults; without it just the values
// that depend on the shown picture are renewed. During creation it stops before asking the host
// for a picture.
void CCropWindow::Reset(bool resetData, bool creation)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
                                 .arg(int(m_eMode))
                                 .arg(resetData ? 1 : 0)
                                 .arg(creation ? 1 : 0));
    if (resetData) {
        m_sCropData.Reset();
        resetView();
        m_pSubtitleControls->Reset();
        if (m_pTopControls)
            m_pTopControls->ResetButtons();
        if (m_pScaleAndSaveWindow)
            m_pScaleAndSaveWindow->Reset();
    }
    if (creation)
        return;
    // Both sizes stay 0 without a host, which leads to a 1:1 image ratio and to no crop being
    // possible.
    int w = 0, h = 0;
    if (m_pHost)
        m_pHost->DisplayedResultImage(&w, &h);
    CAspectRatio &ratio = m_sCropData.m_AspectRatio;
    // The shorter side is scaled to 1: 3000 x 2000 gives 1.5 and 1, 2000 x 3000 gives 1 and 1.5.
    if (w <= 0 || h <= 0) {
        ratio.m_fImageX = ratio.m_fImageY = 1.0f;
    } else if (float(w) / float(h) >= 1.0f) {
        ratio.m_fImageX = float(w) / float(h);
        ratio.m_fImageY = 1.0f;
    } else {
        ratio.m_fImageX = 1.0f;
        ratio.m_fImageY = float(h) / float(w);
    }
    // "Image aspect" means the shape of the picture shown now: a record set
    // while another picture was shown must not crop this one to that shape.
    if (ratio.m_eRatio == CAspectRatio::eRATIO_IMAGE) {
        ratio.SetPreset(CAspectRatio::eRATIO_IMAGE);
        m_sCropData.m_fAspect = ratio.m_fCustomA / ratio.m_fCustomB;
    }
    // A picture must have room for the handles on both sides. With a handle size of 3 the limit is
    // 24 * 3 + 8 = 80 pixels, so 79 x 4000 cannot be cropped.
    const int smallest = 24 * m_iHandleSize + 8;
    Region()->m_bCropPossible = w >= smallest && h >= smallest;
    if (m_pTopControls)
        m_pTopControls->SetUpAspectRatios();
}

// The scale-and-save window is opened from within this one, so it is closed first.
void CCropWindow::CloseAll()
{
    if (m_pScaleAndSaveWindow)
        m_pScaleAndSaveWindow->CloseControlled();
    CloseControlled();
}

// Preset 0 means free cropping and is stored as an aspect of -1, as is a preset without two
// positive sides. A ratio of 3 to 2 is stored as 1.5. The current crop is dropped, since it was
// drawn for the previous aspect.
void CCropWindow::SetAspect(int preset)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::SetAspect(): %1").arg(preset));
    CAspectRatio &ratio = m_sCropData.m_AspectRatio;
    ratio.SetPreset(preset);
    const float a = ratio.m_fCustomA, b = ratio.m_fCustomB;
    m_sCropData.m_fAspect = (preset != 0 && a > 0.0f && b > 0.0f) ? a / b : -1.0f;
    resetView();
    UpdateView(3);
}

// Takes a ratio given as two numbers. The division is skipped when SetValues() leaves the ratio
// free, and -1 is stored instead. Unlike the preset variant it updates with flag 1 alone, so the
// top controls receive false for bFocusBack.
void CCropWindow::SetAspect(float a, float b)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::SetAspect(): %1 / %2").arg(double(a)).arg(double(b)));
    CAspectRatio &ratio = m_sCropData.m_AspectRatio;
    ratio.SetValues(a, b);
    m_sCropData.m_fAspect =
        ratio.m_eRatio != CAspectRatio::eRATIO_FREE ? ratio.m_fCustomA / ratio.m_fCustomB : -1.0f;
    resetView();
    UpdateView(1);
}

void CCropWindow::OnUpdate(quint32 flags) { UpdateView(flags); }

void CCropWindow::OnResetClicked()
{
    // The reset also clears the picture's position, so the full update has to follow to render the
    // picture and place it again.
    Reset(true, false);
    UpdateView(3);
}

void CCropWindow::OnAccept() { accept(); }
void CCropWindow::OnReject() { reject(); }

void CCropWindow::OnScaleAndSave()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::OnScaleAndSave()"));
    if (!m_pScaleAndSaveWindow)
        return;
    // The crop window is locked while the scale dialog is open and must be unlocked on both
    // outcomes, hence before the result is looked at.
    setEnabled(false);
    const GUI::CDialog::EShowResult shown = m_pScaleAndSaveWindow->Show();
    setEnabled(true);
    if (shown != GUI::CDialog::eACCEPTED) {
        GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Rejected."));
        return;
    }
    GUI::WriteDiagnosticLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Accepted."));
    // Accepting the scale dialog closes the crop window as well. The qualified call goes straight
    // to Qt's implementation and bypasses any override of accept().
    QDialog::accept();
}

void CCropWindow::SetupShortcuts(CShortcutRegistry *registry)
{
    if (m_pLabel)
        m_pLabel->CreateShortcuts(registry);
}

void CCropWindow::PaintSubtitle(QPainter *painter, const SCropData *data) { PaintCropSubtitleOnDevice(painter, data); }

// Swallows Return and Enter while Show() is running, so neither key can trigger a default button.
// This also covers the scale-and-save window, because the filter sits on the application.
bool CCropWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return GUI::CDialog::eventFilter(watched, event);
}

// Prepares an opening in a fixed order: measure the current picture, load the controls from the
// record, give the stored crop to the region, then render.
void CCropWindow::showEvent(QShowEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    Reset(false, false);
    if (m_pTopControls)
        m_pTopControls->SetFromData(m_sCropData);
    Region()->SetRelativeCrop(m_sCropData.m_sRelativeCrop);
    if (m_eMode == eMODE_RESULT)
        m_pSubtitleControls->SetFromData(m_sCropData);
    if (m_pTopControls)
        m_pTopControls->SetUpAspectRatios();
    else
        SetAspect(0); // every opening starts free of any aspect
    UpdateView(3);
    GUI::CDialog::showEvent(event);
}

// Releases the rendered picture but leaves the region alone, because Show() still reads the crop
// from it after the window has been hidden.
void CCropWindow::hideEvent(QHideEvent *event)
{
    m_pLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

// Renders the picture and refreshes what depends on it. Flag 1 updates the top and bottom
// controls, and flag 2 is passed on to the top controls as bFocusBack, so it has no effect without
// flag 1. While the window is hidden or has no picture, rendering is skipped but controls and
// status are still handled.
void CCropWindow::UpdateView(quint32 flags)
{
    int w = 0, h = 0;
    const unsigned short *image = (isVisible() && m_pHost) ? m_pHost->DisplayedResultImage(&w, &h) : nullptr;
    if (isVisible() && image && w > 0 && h > 0) {
        // Leaves two handle widths free on each side, so handles on the picture's edge still fit
        // into the label.
        const int vw = m_pLabel->width() - 4 * m_iHandleSize;
        const int vh = m_pLabel->height() - 4 * m_iHandleSize;
        unsigned int *out = nullptr;
        if (vw > 0 && vh > 0) {
            try {
                // The size counts pixels, not bytes, and old contents are not cleared. If memory
                // runs out, the previous view stays and the rest of the update goes on.
                m_ViewBuffer.tCreate(std::uint32_t(vw) * std::uint32_t(vh), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
                out = m_ViewBuffer.HandleClearPolicy();
            } catch (const std::bad_alloc &) {
                out = nullptr;
            }
        }
        float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
        // The first pass covers the whole range from 0 to 1 and is needed for the position it
        // returns. The region must know that position before its handles and relative crop can be
        // worked out; the second pass then draws into the same buffer with that crop.
        if (out && MP_renderCropView(vw, vh, out, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &l, &t, &r, &b) == 1) {
            Helper::SBoundedRectF position;
            position.Set(l, t, r, b);
            m_pLabel->SetImageRect(position);
            Region()->UpdateHandles();
            const Helper::SBoundedRectF crop = Region()->GetRelativeCrop();
            if (MP_renderCropView(vw, vh, out, w, h, image, crop.p1.x.GetValue(), crop.p1.y.GetValue(),
                                  crop.p2.x.GetValue(), crop.p2.y.GetValue())
                == 1) {
                // The QImage merely wraps the buffer, at four bytes per pixel. Converting it to a
                // pixmap makes a copy, so the buffer can be reused by the next update.
                const QImage view(reinterpret_cast<const uchar *>(out), vw, vh, vw * 4, QImage::Format_ARGB32);
                m_pLabel->setPixmap(QPixmap::fromImage(view));
                repaint();
            }
        }
    }
    if (flags & 1) {
        if (m_pTopControls)
            m_pTopControls->UpdateState((flags & 2) != 0);
        m_pBottomControls->UpdateState();
    }
    UpdateStatus();
}

// Shows the pixel size the live crop would give and passes a changed size on to the scale-and-save
// window.
void CCropWindow::UpdateStatus()
{
    // The tags are resolved anew each time so that changed style colours are picked up; comparing
    // first avoids restyling the widgets on every update.
    const QString statusSheet = ResolveStyle(QStringLiteral(
        "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: "
        "#STYLE_BORDERCOLOR; }"));
    if (m_pStatusLabel->styleSheet() != statusSheet)
        m_pStatusLabel->setStyleSheet(statusSheet);
    if (m_pSeparator->isVisible()) {
        const QString sheet = ResolveStyle(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
        if (m_pSeparator->styleSheet() != sheet)
            m_pSeparator->setStyleSheet(sheet);
    }
    const CCropRegion *region = Region();
    if (CCropRegion::IsEmpty(region->m_ImageRect))
        return;
    // A crop rectangle equal to the aspect rectangle counts as the largest crop for that aspect
    // and gets a size even if no crop is active. In the remaining inactive case the old text
    // stays.
    const bool atAspect = region->m_CropRect.Left() == region->m_AspectRect.Left()
                          && region->m_CropRect.Top() == region->m_AspectRect.Top()
                          && region->m_CropRect.Right() == region->m_AspectRect.Right()
                          && region->m_CropRect.Bottom() == region->m_AspectRect.Bottom();
    if (!atAspect && !region->IsCropActive())
        return;
    // Works on a copy carrying the region's current rectangle, because the record itself receives
    // the crop only when Show() ends.
    SCropData record = GetCropData();
    record.m_bCropUsed = true;
    record.m_sRelativeCrop = region->GetRelativeCrop();
    int W = 0, H = 0;
    if (m_pHost)
        m_pHost->CalcCropSize(record, &W, &H);
    const float pixels = float(double(W) * double(H) / 1000000.0);
    // Small crops get more decimals so they do not read as 0: 60 x 50 is 0.003 megapixels, which
    // vanishes at two decimals and shows at three.
    float mp = Helper::RoundToDecimals(pixels, 2);
    if (mp == 0.0f)
        mp = Helper::RoundToDecimals(pixels, 3);
    if (mp == 0.0f)
        mp = Helper::RoundToDecimals(pixels, 4);
    const QString text = tr("%1 x %2  Pixel  (%3 Megapixel)").arg(W).arg(H).arg(QLocale().toString(double(mp)));
    m_pStatusLabel->setText(text);
    const int limit = Helper::Round(float(width()) * 0.9f);
    // The label only grows, which keeps it from jumping while the crop is dragged. A text 280
    // pixels wide asks for 420, capped at 90 percent of the window width.
    const int wanted = std::min(limit, Helper::Round(float(fontMetrics().horizontalAdvance(text)) * 1.5f));
    if (m_pStatusLabel->width() < wanted)
        m_pStatusLabel->setFixedWidth(wanted);
    // A new crop size makes earlier scaling choices obsolete, so the scaled size starts again at
    // the crop size. The record must hold the new numbers before the presets are set up. An
    // unchanged size leaves the user's scaling untouched.
    if (m_pScaleAndSaveWindow && (W != m_sCropData.m_iCropWidth || H != m_sCropData.m_iCropHeight)) {
        m_pScaleAndSaveWindow->Reset();
        m_sCropData.m_iCropWidth = m_sCropData.m_iScaledWidth = W;
        m_sCropData.m_iCropHeight = m_sCropData.m_iScaledHeight = H;
        m_pScaleAndSaveWindow->SetUpPresets();
    }
}
