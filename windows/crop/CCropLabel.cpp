/*
 * Turns paint, pointer and shortcut events of a widget into calls on the CCropRegion it owns, and
 * reports with SigUpdate that a new rendering is due. The pointer handlers act on the region only
 * while a pixmap is set, then pass the event on to the base class. The region works in widget
 * coordinates: the pixmap is painted two handle sizes in from the left and top, and SetImageRect
 * places the image rectangle with the same margin, so both must change together.
 */
#include "windows/crop/CCropLabel.h"

#include "windows/crop/CCropRegion.h"
#include "windows/crop/CCropWindow.h"
#include "app/CShortcutRegistry.h"
#include "model/export/CropSubtitle.h"
#include "model/export/SCropData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

CCropLabel::CCropLabel(CCropWindow *window)
    : GUI::CBaseLabel(window)
    , m_pCropWindow(window)
{
    // The window may be null; the region then has no crop data, which it treats as a free aspect
    // without centring, and a handle size of 3.
    m_pRegion = new CCropRegion(window ? &window->Data() : nullptr, window ? window->HandleSize() : 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    m_pRegion->Reset();
    m_ImageRect.Set(0, 0, 0, 0);
}

CCropLabel::~CCropLabel() { delete m_pRegion; }

bool CCropLabel::hasPixmap() const { return !pixmap().isNull(); }

void CCropLabel::SetImageRect(const Helper::SBoundedRectF &position)
{
    const int s = m_pRegion->HandleSize();
    const int W = width() + 1, H = height() + 1;
    Helper::SBoundedRect area;
    area.SetHorizontalRange({2 * s, W - 2 * s});
    area.SetVerticalRange({2 * s, H - 2 * s});
    area.Set(2 * s, 2 * s, W - 2 * s, H - 2 * s);
    m_ImageRect = Helper::SBoundedRect::MakeSubRect(area, position);
    // The region keeps its first non-empty rectangle and ignores later ones until its Reset, so
    // the crop survives repeated renderings; m_ImageRect follows every call.
    m_pRegion->SetImageRect(m_ImageRect);
}

void CCropLabel::PaintSubtitle(QPainter *painter, const Helper::SBoundedRect &rect, const SCropData &data,
                               bool bBox) const
{
    PaintCropSubtitle(painter, rect, data, bBox);
}

void CCropLabel::paintEvent(QPaintEvent *)
{
    if (!hasPixmap())
        return;
    QPainter painter(this);
    const int s = m_pRegion->HandleSize();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(2 * s, 2 * s, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_pCropWindow && m_pCropWindow->Mode() == CCropWindow::eMODE_RESULT) {
        const Helper::SBoundedRect crop = Helper::SBoundedRect::MakeSubRect(m_ImageRect, m_pRegion->GetRelativeCrop());
        PaintSubtitle(&painter, crop, m_pCropWindow->Data(), true);
    }
    m_pRegion->Paint(&painter);
}

void CCropLabel::mousePressEvent(QMouseEvent *event)
{
    if (hasPixmap()) {
        m_pRegion->MousePress(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (hasPixmap()) {
        m_pRegion->MouseRelease(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (hasPixmap()) {
        m_pRegion->MouseMove(event);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (hasPixmap() && m_pRegion->IsInCrop(event->position().toPoint())) {
        // The next rendering places the largest crop of the aspect again.
        m_pRegion->Reset();
        m_ImageRect.Set(0, 0, 0, 0);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent *event)
{
    if (hasPixmap()) {
        if (!CCropRegion::IsEmpty(m_pRegion->m_ImageRect))
            m_pRegion->ReleaseHandles();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    registry->SetGroup(QStringLiteral("CropWindow"));
    auto *mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    static const char *const kNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int k = 0; k < 3; ++k) {
        for (int n = 0; n < 4; ++n) {
            QShortcut *shortcut = registry->CreateShortcut(this, QLatin1String(kNames[n]), k);
            if (!shortcut)
                continue;
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            // The id packs both loops into 0..11: k picks the step size and n the direction, so
            // kNames must keep the order of kSteps in OnMoveSelection.
            mapper->setMapping(shortcut, 4 * k + n);
        }
    }
}

void CCropLabel::OnMoveSelection(int id)
{
    if (!hasPixmap())
        return;
    static const QPoint kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static const int kFactor[3] = {1, 5, 10};
    // Unpacks the mapper id: 10 gives 10 % 4 = 2, up, and 10 / 4 = 2, factor 10, so the crop moves
    // by (0, -10). Other ids give a null step, which MoveCrop ignores.
    const QPoint step = (id >= 0 && id < 12) ? kSteps[id % 4] * kFactor[id / 4] : QPoint();
    m_pRegion->MoveCrop(step);
    emit SigUpdate(0);
}
