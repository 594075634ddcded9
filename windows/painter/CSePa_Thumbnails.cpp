#include "CSePa_Thumbnails.h"

#include "GUIStyle.h"
#include "HelperFunctions.h"
#include "MP_resample.h"
#include "MP_settings.h"
#include "MP_view.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
namespace sepa_thumbs {

// Icons are built in two scratch arrays that all thumbnails share; they
// grow to the largest icon and are released when a thumbnail goes.
std::vector<unsigned int> g_argb;
std::vector<std::uint16_t> g_rgb48;

void ReleaseScratch()
{
    if (!g_argb.empty())
        std::printf("CGrowingBuffer::Destroy() -> Size: %zu\n", g_argb.size() * sizeof(unsigned int));
    if (!g_rgb48.empty())
        std::printf("CGrowingBuffer::Destroy() -> Size: %zu\n", g_rgb48.size() * sizeof(std::uint16_t));
    std::vector<unsigned int>().swap(g_argb);
    std::vector<std::uint16_t>().swap(g_rgb48);
}

unsigned int *Argb(std::size_t n)
{
    if (g_argb.size() < n)
        g_argb.resize(n);
    return g_argb.data();
}

std::uint16_t *Rgb48(std::size_t n)
{
    if (g_rgb48.size() < n)
        g_rgb48.resize(n);
    return g_rgb48.data();
}

QString ThumbToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

} // namespace sepa_thumbs
} // namespace

using namespace sepa_thumbs;

// ---- thumbnail --------------------------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(bool emptyShowsCheckerboard, QWidget *parent)
    : GUI::COpacityPushButton(parent), m_bEmptyShowsCheckerboard(emptyShowsCheckerboard)
{
    SetSize(QSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail() { ReleaseScratch(); }

void CSePa_Thumbnail::SetSize(QSize s)
{
    if (s.width() <= 0 || s.height() <= 0)
        return;
    s = s.expandedTo(QSize(20, 20));
    if (s == size() && minimumSize() == s && maximumSize() == s)
        return;
    setFixedSize(s);
    setIconSize(s - QSize(10, 10));
    m_iShownMode = eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailData &data)
{
    if (!data.HasImage()) {
        Clear();
        return;
    }
    m_Data = data;
    m_iDisplayMode = eImage;
    m_iShownMode = eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailData &data)
{
    m_Data = data;
    m_iShownMode = eNothing;
    m_iDisplayMode = eTexture;
    UpdateIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_Data = SSePa_ThumbnailData();
    m_iDisplayMode = m_bEmptyShowsCheckerboard ? eCheckerboard : eNoIcon;
    UpdateIcon();
}

void CSePa_Thumbnail::UpdateIcon()
{
    if (m_iDisplayMode == m_iShownMode)
        return;
    switch (m_iDisplayMode) {
    case eNoIcon:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eCheckerboard: MakeCheckerboardIcon(); break;
    case eImage: MakeImageIcon(); break;
    case eTexture: MakeTextureIcon(); break;
    default: break;
    }
    m_iShownMode = m_iDisplayMode;
}

void CSePa_Thumbnail::MakeCheckerboardIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10)
        return;
    QImage image(s, QImage::Format_ARGB32);
    if (Helper::FillCheckerboard(image, 8, QColor(0x585858), QColor(0xA8A8A8)))
        setIcon(QIcon(QPixmap::fromImage(image)));
}

void CSePa_Thumbnail::MakeImageIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || !m_Data.HasImage())
        return;
    const QSize t = Helper::FitToAspectRatio(s, m_Data.imageSize, 0);
    if (t.width() < 1 || t.height() < 1) {
        // An extreme shape fits to nothing: the empty state instead.
        setIcon(QIcon());
        return;
    }
    const std::size_t n = std::size_t(t.width()) * t.height();
    std::uint16_t *scaled = Rgb48(n * 3);
    MP_MT_ScaleRGB48(float(t.width()), float(t.height()), float(t.width()), float(m_Data.imageSize.width()),
                     float(m_Data.imageSize.height()), 0.0f, 0.0f, float(m_Data.imageSize.width()),
                     float(m_Data.imageSize.height()), m_Data.image, scaled);
    unsigned int *argb = Argb(n);
    MP_convertRGB48ToARGB32(t.width(), t.height(), scaled, argb);
    const QImage image(reinterpret_cast<const uchar *>(argb), t.width(), t.height(), 4 * t.width(),
                       QImage::Format_ARGB32);
    setIcon(QIcon(QPixmap::fromImage(image)));
}

void CSePa_Thumbnail::MakeTextureIcon()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10)
        return;
    if (m_Data.textureSlot < 0) {
        // An empty slot shows the empty state, never the picture of a slot
        // shown before (or of a texture since deleted).
        if (m_bEmptyShowsCheckerboard)
            MakeCheckerboardIcon();
        else
            setIcon(QIcon());
        return;
    }
    const int w = s.width(), h = s.height();
    unsigned int *argb = Argb(std::size_t(w) * h);
    if (MP_renderTextureThumbnail(w, h, argb, m_Data.textureSlot) != 1) {
        if (m_bEmptyShowsCheckerboard)
            MakeCheckerboardIcon();
        else
            setIcon(QIcon());
        return;
    }
    QImage image(reinterpret_cast<const uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
    QColor select;
    if (m_Data.selected && GUI::ResolveTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &select)) {
        image = image.copy();
        QPainter p(&image);
        p.setPen(select);
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        p.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)));
        p.setPen(QColor(0x2E2E2E));
        p.drawRect(QRect(QPoint(2, 2), QPoint(w - 4, h - 4)));
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
}

// ---- painted buttons ----------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget *host, bool delayed)
    : QObject(host), m_pHost(host), m_bDelayed(delayed)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(500);
    connect(&m_Timer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pHost)
        m_pHost->update(m_Rect);
}

void CSePa_ThumbnailButton::SetSize(int a)
{
    m_Rect = QRect(0, 0, a, a);
    const int inset = std::max(0, (a - 20) / 2);
    m_IconRect = m_Rect.adjusted(inset, inset, -inset, -inset);
}

void CSePa_ThumbnailButton::Move(int dx, int dy)
{
    m_Rect.translate(dx, dy);
    m_IconRect.translate(dx, dy);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible)
        return;
    if (m_bDelayed) {
        if (!m_Timer.isActive())
            m_Timer.start();
        return;
    }
    m_bVisible = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    m_Timer.stop();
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
    if (m_pHost)
        UpdateHover(m_pHost->mapFromGlobal(QCursor::pos()));
    Repaint();
}

static bool StrictlyInside(const QRect &r, const QPoint &p)
{
    return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint &p)
{
    const bool inside = StrictlyInside(m_Rect, p);
    if (m_iState == 0 && inside) {
        m_iState = 1;
        if (!m_bToolTipShowing && m_pHost) {
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pHost);
            m_bToolTipShowing = true;
        }
        Repaint();
    } else if (m_iState == 1 && !inside) {
        m_iState = 0;
        if (m_bToolTipShowing) {
            QToolTip::hideText();
            m_bToolTipShowing = false;
        }
        Repaint();
    }
}

bool CSePa_ThumbnailButton::MousePress(const QPoint &p)
{
    if (!m_bEnabled || !m_bVisible || m_iState != 1 || !StrictlyInside(m_Rect, p))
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
    if (m_iState == 2) {
        m_iState = 0;
        UpdateHover(p);
        if (StrictlyInside(m_Rect, p))
            emit SigPressed();
    }
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::Paint()
{
    if (!m_bEnabled || !m_bVisible || !m_pHost)
        return;
    QPainter p(m_pHost);
    const QColor base(Qt::darkGray), dark = base.darker(200);
    const QRgb fill = QRgb(m_iState == 0 ? MP_UI_GetButtonColor() : MP_UI_GetButtonHighlightColor());
    p.fillRect(m_Rect, QColor(fill));
    const bool sunken = m_iState == 2;
    const QColor topLeft = sunken ? dark : base, bottomRight = sunken ? base : dark;
    p.setPen(bottomRight);
    p.drawLine(m_Rect.topRight(), m_Rect.bottomRight());
    p.drawLine(m_Rect.bottomLeft(), m_Rect.bottomRight());
    p.setPen(topLeft);
    p.drawLine(m_Rect.topLeft(), m_Rect.topRight());
    p.drawLine(m_Rect.topLeft(), m_Rect.bottomLeft());
    if (!m_Icon.isNull()) {
        const QIcon::Mode mode = m_iState == 0 ? QIcon::Normal : m_iState == 1 ? QIcon::Active : QIcon::Selected;
        p.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode));
    }
}

// ---- the selector's thumbnail -------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool emptyShowsCheckerboard, QWidget *parent)
    : CSePa_Thumbnail(emptyShowsCheckerboard, parent)
{
    setMouseTracking(true);
    struct SDef {
        bool delayed;
        const char *icon;
        const char *tip;
        void (CSePa_TextureThumbnail::*slot)();
    };
    const SDef defs[eButtonCount] = {
        {true, "SP_texture_additional", QT_TR_NOOP("tooltip Selective Painter Window Texture Open Additional"),
         &CSePa_TextureThumbnail::OnOpenPresssed},
        {true, "SP_texture_hide", QT_TR_NOOP("tooltip Selective Painter Window Texture Close Additional"),
         &CSePa_TextureThumbnail::OnClosePresssed},
        {false, "SP_texture_Load", QT_TR_NOOP("tooltip Selective Painter Window Texture Load"),
         &CSePa_TextureThumbnail::OnLoadPresssed},
        {false, "SP_texture_Save", QT_TR_NOOP("tooltip Selective Painter Window Texture Save"),
         &CSePa_TextureThumbnail::OnSavePressed},
        {false, "SP_texture_Delete", QT_TR_NOOP("tooltip Selective Painter Window Texture Delete"),
         &CSePa_TextureThumbnail::OnDeletePresssed}};
    for (int i = 0; i < eButtonCount; ++i) {
        m_Buttons[i] = new CSePa_ThumbnailButton(this, defs[i].delayed);
        m_Buttons[i]->SetIcon(QIcon::fromTheme(QString::fromLatin1(defs[i].icon)));
        m_Buttons[i]->SetToolTip(ThumbToolTip(tr(defs[i].tip)));
        connect(m_Buttons[i], &CSePa_ThumbnailButton::SigPressed, this, defs[i].slot);
    }
    UpdateButtonStates();
    LayoutButtons();
}

void CSePa_TextureThumbnail::UpdateButtonStates()
{
    for (int i = 0; i < eDelete; ++i)
        m_Buttons[i]->SetEnabled(true);
    // Only a slot with a user file can be deleted.
    m_Buttons[eDelete]->SetEnabled(m_Data.exists);
}

void CSePa_TextureThumbnail::LayoutButtons()
{
    const int iw = iconSize().width(), ih = iconSize().height();
    int b = std::clamp(std::min(iw, ih) / 3, 10, 24);
    b -= b % 2;
    const QPoint at[eButtonCount] = {QPoint(iw - b, 10), QPoint(iw - b, 10), QPoint(10, 10), QPoint(10, ih - b),
                                     QPoint(iw - b, ih - b)};
    for (int i = 0; i < eButtonCount; ++i) {
        m_Buttons[i]->SetSize(b);
        m_Buttons[i]->Move(at[i].x(), at[i].y());
    }
}

bool CSePa_TextureThumbnail::ExtraButtonsClosed() const
{
    return !m_Buttons[eClose]->IsVisible() && !m_Buttons[eClose]->IsWaiting();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    CSePa_Thumbnail::paintEvent(event);
    UpdateButtonStates();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->Paint();
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    if (ExtraButtonsClosed()) {
        m_Buttons[eOpen]->Show();
        m_Buttons[eClose]->Hide();
    }
    UpdateButtonStates();
    const QPoint p = event->position().toPoint();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        if (b->IsEnabled() && b->IsVisible())
            b->UpdateHover(p);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    UpdateButtonStates();
    const QPoint p = event->position().toPoint();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        if (b->MousePress(p)) {
            // The press belongs to the small button: the thumbnail itself
            // is not pressed and gives no released() later.
            event->accept();
            return;
        }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->MouseRelease(p);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    if (ExtraButtonsClosed())
        for (CSePa_ThumbnailButton *b : m_Buttons) {
            b->Hide();
            if (b->IsEnabled())
                b->UpdateHover(QPoint(-1, -1));
        }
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
    LayoutButtons();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnOpenPresssed()\n");
    m_Buttons[eOpen]->Hide();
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
