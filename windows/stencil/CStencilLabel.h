/*
 * Declares the view on which stencils are placed and moved, with the state that its drawing and
 * mouse handling share. Methods that change stencils work on slot numbers, and these can shift
 * when the set is sorted or an entry is deleted, so a number should be looked up again after such
 * a call. The view reports changes through signals and leaves the refresh to the painter.
 */
#pragma once
// The stencil painter's zoomable view: shows the corrected preview, owns the
// 200 stencil slots with their operations, and places, selects, drags and
// draws the stencils.
#include "windows/stencil/CStencil.h"
#include "gui/GUIOpacityWidgets.h"
#include "engine/composites/MP_stencil.h"

#include <QRectF>

#include <array>

class CStencilPainter;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr unsigned kSlots = 200;

    explicit CStencilLabel(CStencilPainter *painter);
    ~CStencilLabel() override;

    void Init();
    CStencilPainter *Painter() const { return m_pPainter; }

    // The stencil set.
    unsigned GetStencilCount() const;
    const SStencilData *GetStencilData(unsigned index);
    // Returns null for an index out of range, but also returns slots not in use, so callers test
    // IsUsed before relying on the data.
    CStencil *Slot(unsigned index) const { return index < kSlots ? m_pStencils[index] : nullptr; }
    int GetSelectedStencil() const;
    bool HasSelectedStencil() const { return GetSelectedStencil() >= 0; }
    int GetHoveredStencil() const;
    void ClearStencils();
    const SStencilList *BuildStencilList();
    unsigned AddStencil(const QPointF &p);
    void DeleteSelected();
    void SelectOther(int current, bool forward);
    void MoveSelected(const QPoint &d);
    void FindBestMatch(unsigned i);
    void RematchOverlapping(unsigned i);
    void SortByRadius();
    void UngrabAll();

    // Geometry and zoom.
    void UpdateGeometry();
    QPointF MapToImage(const QPoint &p) const;
    QPointF MapFromImage(const QPointF &p) const;
    float ToPixels(float r) const;
    bool IsEditable() const;
    float GetMaxZoom() const;
    void SetZoom(float z);
    float GetZoom() const { return m_fZoom; }
    float GetEditZoom() const;
    void InitZoom();
    void SetZoomRel(float s);
    float GetZoomRel() const;
    void ZoomBy(float f);
    QRectF GetVisibleRectRel() const;
    QRectF TargetRect() const { return m_RectTarget; }
    QPointF ZoomCenter() const { return m_fPntZoomCenterRel; }
    void UpdateHover(const QPoint &view, const QPointF &image, bool leftHeld);
    void DrawStencils(QPainter &painter) const;
    void DrawCursorCircle(QPainter &painter) const;

signals:
    void SigUpdate();
    // Asks the painter to switch the placing mode; the mode itself is kept there and not in this
    // class.
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    // Marks the painter's picture as stale without repainting; SigUpdate has to follow for the
    // change to be seen.
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF posRel);
    void OnWheel(int delta, QPoint pos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF fittedSize() const;

    CStencilPainter *m_pPainter;
    // Owned here. The order changes with SortByRadius, so a pointer identifies a stencil longer
    // than its index does.
    std::array<CStencil *, kSlots> m_pStencils{};
    SStencilData m_Fallback;
    // Scratch list shared by BuildStencilList and FindBestMatch, overwritten at each build.
    SStencilList m_List{};
    float m_fZoom = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    // The image point shown in the middle of the view, in image coordinates.
    QPointF m_fPntZoomCenterRel{0.5, 0.5};
    double m_dFitRatioX = 1.0, m_dFitRatioY = 1.0;
    QPointF m_fPntMouseRel;
    // Mouse position of the last pan step, in the same units as m_fPntMouseRel.
    QPointF m_fPntPanStartRel;
    // The whole image in its own pixels.
    QRectF m_RectSource;
    // The zoomed image in widget coordinates. It can reach far beyond the view, and empty means no
    // usable geometry.
    QRectF m_RectTarget;
    // Lowest allowed zoom centre and the width of its range, per axis; a range of 0 pins the image
    // to the middle.
    double m_dCenterMinX = 0, m_dCenterMinY = 0, m_dCenterRangeX = 0, m_dCenterRangeY = 0;
    // Last mouse position in image coordinates, outside 0 to 1 when the mouse is beside the image.
    QPointF m_fPntMouseImageRel;
};
