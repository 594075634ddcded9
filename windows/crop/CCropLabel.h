#pragma once
// The interactive view of the crop window: shows the rendered image with the
// area outside the crop dimmed, draws the crop frame, the helper lines and
// the handles over it, previews the subtitle and turns pointer input and the
// move shortcuts into changes of its crop model. After every change it emits
// SigUpdate, which the window answers by rendering again.
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBounded.h"

class CCropRegion;
class CCropWindow;
class CShortcutRegistry;
struct SCropData;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow *window);
    ~CCropLabel() override;

    CCropRegion *Region() const { return m_pRegion; }
    // Places the image at the given fractions of the rendered view.
    void SetImageRect(const Helper::SBoundedRectF &position);
    void ClearImageRect() { m_ImageRect.Set(0, 0, 0, 0); }
    const Helper::SBoundedRect &ImageRect() const { return m_ImageRect; }
    // The twelve move shortcuts of the group "CropWindow".
    void CreateShortcuts(CShortcutRegistry *registry);
    // Draws the subtitle of data into rect (the crop view's preview and the
    // save path share this drawing).
    void PaintSubtitle(QPainter *painter, const Helper::SBoundedRect &rect, const SCropData &data, bool bBox) const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasPixmap() const;

    CCropWindow *m_pCropWindow = nullptr;
    CCropRegion *m_pRegion = nullptr;
    Helper::SBoundedRect m_ImageRect;
};
