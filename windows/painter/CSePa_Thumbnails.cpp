/*
 * Turns a texture slot, an image or the empty state into a button icon, and runs the small buttons
 * painted over a selector thumbnail. The setters of CSePa_Thumbnail store the data and a display
 * mode, and UpdateIcon rebuilds the icon when that mode differs from the one last shown. Pixels
 * are built in two scratch buffers shared by all thumbnails, then copied into a pixmap. The small
 * buttons are not widgets: CSePa_TextureThumbnail forwards its mouse and paint events to them, and
 * they answer with SigPressed. Its slots then switch between the closed state and the open state
 * with the extra buttons.
 */
#include "windows/painter/CSePa_Thumbnails.h"

#include "gui/GUIStyle.h"
#include "helper/HelperBuffers.h"
#include "helper/HelperFunctions.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>

namespace {
namespace sepa_thumbs {

// Icons of all thumbnails are built in these two, so the 64 selector
// thumbnails cost one buffer of each kind.
Helper::CGrowingBuffer<unsigned int> &ThumbArgbScratch()
{
    // Created on first use and shared without a lock, so icons must be built on one thread, the
    // GUI thread that QPixmap needs anyway.
    static Helper::CGrowingBuffer<unsigned int> s;
    return s;
}
Helper::CGrowingBuffer<unsigned short> &ThumbRgb48Scratch()
{
    static Helper::CGrowingBuffer<unsigned short> s;
    return s;
}

QString ThumbToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

} // namespace sepa_thumbs
} // namespace

using namespace sepa_thumbs;

// ---- CSePa_Thumbnail --------------------------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(bool emptyShowsCheckerboard, QWidget *parent)
    : GUI::COpacityPushButton(parent), m_bEmptyShowsCheckerboard(emptyShowsCheckerboard)
{
    // No display mode is set yet, so this fixes the size but builds no icon; the first setter or
    // Clear does that.
    SetSize(QSize(20, 20));
}

// Frees the buffers for all thumbnails, not just this one. The others keep their icons, which are
// copies, and their next rendering calls tCreate before it uses a buffer.
CSePa_Thumbnail::~CSePa_Thumbnail()
{
    ThumbArgbScratch().Destroy();
    ThumbRgb48Scratch().Destroy();
}

void CSePa_Thumbnail::SetSize(QSize s)
{
    if (s.width() <= 0 || s.height() <= 0)
        return;
    // A request for 12 by 30 becomes 20 by 30 with an icon of 10 by 20. The floor of 20 keeps the
    // icon at the 10 pixels the Make methods require.
    s = s.expandedTo(QSize(20, 20));
    // The size alone is not enough, as a widget can have this size by chance without being fixed
    // to it.
    if (s == size() && minimumSize() == s && maximumSize() == s)
        return;
    setFixedSize(s);
    setIconSize(s - QSize(10, 10));
    // The mode stays the same but the old icon has the wrong size, so UpdateIcon must be made to
    // build it again.
    m_iShownMode = eNone;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailData &data)
{
    if (data.Image.IsValid()) {
        // Copies the view, not the pixels. A later SetSize reads them again, so the owner must
        // keep them alive while this image is shown.
        m_Data = data;
        m_iDisplayMode = eImage;
        // Another image has the same mode eImage, and without this reset UpdateIcon would keep the
        // old picture. The empty states need no reset because their look depends only on the size.
        m_iShownMode = eNone;
    } else {
        m_Data.Clear();
        m_iDisplayMode = m_bEmptyShowsCheckerboard ? eCheckerboard : eNoIcon;
    }
    UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailData &data)
{
    m_Data = data;
    m_iShownMode = eNone;
    m_iDisplayMode = eTexture;
    UpdateIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_Data.Clear();
    m_iDisplayMode = m_bEmptyShowsCheckerboard ? eCheckerboard : eNoIcon;
    UpdateIcon();
}

// Compares modes, not data, so a setter that changes the data within one mode must first set
// m_iShownMode to eNone.
void CSePa_Thumbnail::UpdateIcon()
{
    if (m_iDisplayMode == m_iShownMode)
        return;
    switch (m_iDisplayMode) {
    case eNoIcon:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eCheckerboard:
        MakeCheckerboardIcon();
        break;
    case eImage:
        MakeImageIcon();
        break;
    case eTexture:
        MakeTextureIcon();
        break;
    default:
        break;
    }
    // Recorded even if the Make method returned early, so a failed rendering is not tried again
    // until a setter or a new size asks for it.
    m_iShownMode = m_iDisplayMode;
}

void CSePa_Thumbnail::MakeCheckerboardIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10)
        return;
    QImage image(s, QImage::Format_ARGB32);
    // QColor ignores the alpha of a plain RGB number, so both greys are opaque. If filling fails,
    // the previous icon stays.
    if (Helper::FillCheckerboard(image, 8, QColor(0x585858), QColor(0xA8A8A8)))
        setIcon(QIcon(QPixmap::fromImage(image)));
}

void CSePa_Thumbnail::MakeImageIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || !m_Data.Image.IsValid())
        return;
    const QSize src = m_Data.Image.m_Size;
    const QSize t = Helper::FitToAspectRatio(s, src, 0);
    // A very long, thin image can shrink to a side of 0. The exception passes through UpdateIcon
    // to the caller of SetImage or SetSize.
    if (t.width() < 1 || t.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // For a fitted size of 90 by 60 this is 5400, so the RGB48 buffer gets 16200 shorts, three per
    // pixel, and the ARGB buffer 5400 ints.
    const std::uint32_t px = std::uint32_t(t.width()) * std::uint32_t(t.height());
    ThumbRgb48Scratch().tCreate(px * 3, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    unsigned short *rgb = ThumbRgb48Scratch().HandleClearPolicy();
    MP_MT_ScaleRGB48(float(t.width()), float(t.height()), float(t.width()), float(src.width()), float(src.height()), 0.f,
                     0.f, float(src.width()), float(src.height()), m_Data.Image.m_pData, rgb);
    ThumbArgbScratch().tCreate(px, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    unsigned int *argb = ThumbArgbScratch().HandleClearPolicy();
    MP_convertRGB48ToARGB32(t.width(), t.height(), rgb, argb);
    // Only wraps the scratch memory, with rows of four bytes per pixel. The pixmap made from it
    // has its own pixels, so the next thumbnail may overwrite the buffer.
    const QImage image(reinterpret_cast<const uchar *>(argb), t.width(), t.height(), t.width() * 4,
                       QImage::Format_ARGB32);
    setIcon(QIcon(QPixmap::fromImage(image)));
}

void CSePa_Thumbnail::MakeTextureIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || m_Data.iTextureSlot < 0)
        return;
    const int w = s.width(), h = s.height();
    ThumbArgbScratch().tCreate(std::uint32_t(w) * std::uint32_t(h), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    unsigned int *argb = ThumbArgbScratch().HandleClearPolicy();
    if (MP_renderTextureThumbnail(w, h, argb, m_Data.iTextureSlot) != 1) {
        // An empty slot shows the empty state, never the picture of a
        // texture shown before (another slot's, or one since deleted).
        if (m_bEmptyShowsCheckerboard)
            MakeCheckerboardIcon();
        else
            setIcon(QIcon());
        return;
    }
    QImage image(reinterpret_cast<const uchar *>(argb), w, h, w * 4, QImage::Format_ARGB32);
    // Gives the painter pixels of its own, apart from the shared buffer.
    image = image.copy();
    QColor select;
    // The frame becomes part of the icon, so a changed selection shows only after another
    // SetTexture. Without a resolved style color no frame is drawn.
    if (m_Data.bSelected && GUI::ResolveTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &select)) {
        QPainter p(&image);
        p.setPen(select);
        // QRect corners are inclusive and drawRect with a one-pixel pen reaches one pixel beyond
        // them, hence w - 2. With w = 54 the right line falls on x = 53, the last column. The next
        // two frames each lie one pixel further in.
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        p.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)));
        p.setPen(QColor(0x2E2E2E));
        p.drawRect(QRect(QPoint(2, 2), QPoint(w - 4, h - 4)));
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
}

// ---- CSePa_ThumbnailButton --------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget *host, bool delayed)
    : QObject(host), m_pHost(host), m_bDelayed(delayed), m_pShowTimer(new QTimer(this))
{
    m_pShowTimer->setSingleShot(true);
    m_pShowTimer->setInterval(500);
    connect(m_pShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

// Puts the button back at the origin, so MoveBy has to follow, and repeated layouts do not add up.
// The icon is centered at 20 pixels: a side of 24 gives an inset of 2, and a side of 20 or less is
// filled completely.
void CSePa_ThumbnailButton::SetSize(int a)
{
    m_Rect = QRect(0, 0, a, a);
    const int inset = std::max(0, (a - 20) / 2);
    m_IconRect = m_Rect.adjusted(inset, inset, -inset, -inset);
}

void CSePa_ThumbnailButton::MoveBy(int dx, int dy)
{
    m_Rect.translate(dx, dy);
    m_IconRect.translate(dx, dy);
}

bool CSePa_ThumbnailButton::IsWaiting() const { return m_pShowTimer->isActive(); }

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pHost)
        m_pHost->update(m_Rect);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible)
        return;
    if (m_bDelayed) {
        // Each mouse move over the host may call Show again. Restarting the timer would put the
        // button off for as long as the mouse moves.
        if (!m_pShowTimer->isActive())
            m_pShowTimer->start();
        return;
    }
    m_bVisible = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    // Comes before the visibility test, since a button still waiting is not visible yet but must
    // not appear later.
    m_pShowTimer->stop();
    if (!m_bVisible)
        return;
    m_bVisible = false;
    Repaint();
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    // The button can appear under a resting mouse, and hidden buttons are skipped by mouse moves,
    // so the hover state is brought up to date from the cursor position.
    if (m_pHost)
        UpdateHover(m_pHost->mapFromGlobal(QCursor::pos()));
    Repaint();
}

// Switches between normal and hovered only. A pressed button stays pressed while the mouse is
// dragged off it, until MouseRelease. It does not repaint; callers compare the state before and
// after.
void CSePa_ThumbnailButton::UpdateHover(const QPoint &p)
{
    const bool inside = m_Rect.adjusted(1, 1, -1, -1).contains(p);
    if (m_iState == 0 && inside) {
        m_iState = 1;
        if (!m_bToolTipShowing && m_pHost) {
            // Shown by hand because the button is no widget and Qt would not show a tip for it.
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pHost);
            m_bToolTipShowing = true;
        }
    } else if (m_iState == 1 && !inside) {
        m_iState = 0;
        if (m_bToolTipShowing) {
            QToolTip::hideText();
            m_bToolTipShowing = false;
        }
    }
}

void CSePa_ThumbnailButton::ResetHover()
{
    if (m_bToolTipShowing) {
        QToolTip::hideText();
        m_bToolTipShowing = false;
    }
    if (m_iState != 0) {
        m_iState = 0;
        Repaint();
    }
}

// Returns true if the press was taken, and the host must then not treat it as its own.
bool CSePa_ThumbnailButton::MousePress(const QPoint &p)
{
    if (!m_bEnabled || !m_bVisible || m_iState != 1 || !m_Rect.adjusted(1, 1, -1, -1).contains(p))
        return false;
    m_iState = 2;
    Repaint();
    return true;
}

void CSePa_ThumbnailButton::MouseRelease(const QPoint &p)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    const bool inside = m_Rect.adjusted(1, 1, -1, -1).contains(p);
    if (m_iState == 2) {
        // UpdateHover does nothing from the pressed state, so the state goes to normal first and
        // then to hovered if the mouse is still inside. The signal follows once this is settled,
        // because its slots show and hide buttons. Releasing outside cancels the click.
        m_iState = 0;
        UpdateHover(p);
        if (inside)
            emit SigPressed();
    }
    if (m_iState != before)
        Repaint();
}

// Paints directly on the host, which Qt allows only during the host's paintEvent.
void CSePa_ThumbnailButton::Paint()
{
    if (!m_bEnabled || !m_bVisible || !m_pHost)
        return;
    QPainter p(m_pHost);
    const QColor base(Qt::darkGray);
    // A factor of 200 halves the brightness. The light and dark edges make the button look raised,
    // and swapping them makes it look pressed in.
    const QColor dark = base.darker(200);
    const QColor fill = QColor::fromRgb(QRgb(m_iState == 0 ? MP_UI_GetButtonColor() : MP_UI_GetButtonHighlightColor()));
    p.fillRect(m_Rect, fill);
    const bool sunken = m_iState == 2;
    const QColor light = sunken ? dark : base;   // top and left
    const QColor shadow = sunken ? base : dark;  // right and bottom
    p.setPen(shadow);
    p.drawLine(m_Rect.topRight(), m_Rect.bottomRight());
    p.drawLine(m_Rect.bottomLeft(), m_Rect.bottomRight());
    p.setPen(light);
    p.drawLine(m_Rect.topLeft(), m_Rect.topRight());
    p.drawLine(m_Rect.topLeft(), m_Rect.bottomLeft());
    if (!m_Icon.isNull()) {
        const QIcon::Mode mode = m_iState == 0 ? QIcon::Normal : (m_iState == 1 ? QIcon::Active : QIcon::Selected);
        p.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode));
    }
}

// ---- CSePa_TextureThumbnail -------------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool emptyShowsCheckerboard, QWidget *parent)
    : CSePa_Thumbnail(emptyShowsCheckerboard, parent)
{
    // Without tracking, Qt sends moves only while a mouse button is down, and the small buttons
    // would never become hovered.
    setMouseTracking(true);
    struct SDef {
        bool delayed;
        const char *icon;
        QString tip;
    };
    // In the order of EButton, which indexes it. The two delayed buttons, open and close, share
    // one place, so after a click the other one takes that place only half a second later.
    const SDef defs[eButtonCount] = {
        {true, "SP_texture_additional", tr("tooltip Selective Painter Window Texture Open Additional")},
        {true, "SP_texture_hide", tr("tooltip Selective Painter Window Texture Close Additional")},
        {false, "SP_texture_Load", tr("tooltip Selective Painter Window Texture Load")},
        {false, "SP_texture_Save", tr("tooltip Selective Painter Window Texture Save")},
        {false, "SP_texture_Delete", tr("tooltip Selective Painter Window Texture Delete")},
    };
    for (int i = 0; i < eButtonCount; ++i) {
        auto *b = new CSePa_ThumbnailButton(this, defs[i].delayed);
        b->SetIcon(QIcon::fromTheme(QString::fromLatin1(defs[i].icon)));
        b->SetToolTip(ThumbToolTip(defs[i].tip));
        m_Buttons[size_t(i)] = b;
    }
    connect(m_Buttons[eOpen], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(m_Buttons[eClose], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
    connect(m_Buttons[eLoad], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_Buttons[eSave], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
    connect(m_Buttons[eDelete], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnDeletePresssed);
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail() = default;

void CSePa_TextureThumbnail::LayoutButtons()
{
    const int iw = iconSize().width(), ih = iconSize().height();
    // A third of the shorter icon side, kept within 10 to 24 and rounded down to even so the icon
    // centers exactly. An icon side of 70 gives 23, then 22.
    int b = std::clamp(std::min(iw, ih) / 3, 10, 24);
    b &= ~1;
    // The widget is 10 pixels larger than its icon, so ending at iw leaves the same margin of 10
    // on the right as on the left, and likewise below.
    const QPoint at[eButtonCount] = {{iw - b, 10}, {iw - b, 10}, {10, 10}, {10, ih - b}, {iw - b, ih - b}};
    for (int i = 0; i < eButtonCount; ++i) {
        m_Buttons[size_t(i)]->SetSize(b);
        m_Buttons[size_t(i)]->MoveBy(at[i].x(), at[i].y());
    }
}

void CSePa_TextureThumbnail::HideButtons()
{
    for (CSePa_ThumbnailButton *b : m_Buttons) {
        b->Hide();
        // Hiding leaves the hover state and the tool tip as they are, so both are cleared
        // separately.
        b->ResetHover();
    }
}

// The waiting time has to count as open: right after a click on open, the close button is still on
// its timer, and a mouse move or leave would otherwise fall back to the closed state.
bool CSePa_TextureThumbnail::ExtraButtonsClosed() const
{
    return !m_Buttons[eClose]->IsVisible() && !m_Buttons[eClose]->IsWaiting();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    // The picture comes first, as the buttons are drawn on top of it.
    CSePa_Thumbnail::paintEvent(event);
    // Buttons start disabled, so none reacts before the first paint. Delete follows bExists and is
    // neither drawn nor clickable without a texture.
    for (int i = 0; i < eButtonCount; ++i)
        m_Buttons[size_t(i)]->SetEnabled(i != eDelete || Data().bExists);
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->Paint();
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    if (ExtraButtonsClosed()) {
        m_Buttons[eOpen]->Show();
        m_Buttons[eClose]->Hide();
    }
    const QPoint p = event->position().toPoint();
    for (CSePa_ThumbnailButton *b : m_Buttons) {
        if (!b->IsEnabled() || !b->IsVisible())
            continue;
        const int before = b->State();
        b->UpdateHover(p);
        if (b->State() != before)
            update(b->Rect());
    }
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        if (b->MousePress(p)) {
            // The sub-button took the press: the thumbnail is not pressed
            // and sends no released() for it.
            event->accept();
            return;
        }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // A click on open shows further buttons during this loop, but they are not in the pressed
    // state and so ignore the same release.
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->MouseRelease(p);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    // Opened buttons stay when the mouse leaves. In the closed state this also stops the timer of
    // the open button, so passing over the thumbnail quickly shows nothing.
    if (ExtraButtonsClosed())
        HideButtons();
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent *event)
{
    CSePa_Thumbnail::resizeEvent(event);
    LayoutButtons();
}

void CSePa_TextureThumbnail::showEvent(QShowEvent *event)
{
    CSePa_Thumbnail::showEvent(event);
    // The positions come from iconSize, which SetSize changes after the widget size, so they are
    // worked out again for the icon size in force when shown.
    LayoutButtons();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnOpenPresssed()\n");
    m_Buttons[eOpen]->Hide();
    // Starts the delay only, while load, save and delete appear at once.
    m_Buttons[eClose]->Show();
    m_Buttons[eLoad]->Show();
    m_Buttons[eSave]->Show();
    m_Buttons[eDelete]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnClosePresssed()\n");
    m_Buttons[eOpen]->Show();
    m_Buttons[eClose]->Hide();
    m_Buttons[eLoad]->Hide();
    m_Buttons[eSave]->Hide();
    m_Buttons[eDelete]->Hide();
}

// Only passes the click on; the extra buttons stay open, as they do after save and delete.
void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnLoadPresssed()\n");
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::printf("CSePa_TextureThumbnail::OnSavePressed()\n");
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnDeletePresssed()\n");
    emit SigDelete();
}
