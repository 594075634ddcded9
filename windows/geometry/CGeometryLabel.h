#pragma once
// The geometry painter's view: the result image letterboxed, the weight of
// the geometry sets overlaid as the engine computes it, and outlines,
// centre markers and resize handles to edit the 32 set slots by mouse. It
// owns the slots and the list operations on them.
#include "windows/geometry/CGeometry.h"
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBuffers.h"
#include "helper/SBoundedRect.h"

#include <array>

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr int kSlots = 32;
    static constexpr int kMargin = 6;

    explicit CGeometryLabel(CGeometryPainter *painter);
    ~CGeometryLabel() override;

    void Reset();
    void UpdateView();
    void AdvancePhase(float elapsedMs);
    float Phase() const { return m_fPhase; }
    bool IsInFrame(const QPoint &p) const;
    void SetImageSize(int width, int height);
    int ImageWidth() const { return m_iImageWidth; }
    const Helper::SBoundedRect &ImageRect() const { return m_rectImage; }
    // For tests and the engine call: the image rectangle in view pixels.
    void SetImageRect(int left, int top, int right, int bottom);
    bool HasViewPixmap() const;

    CGeometry *Slot(int i) const { return m_apGeometry.at(std::size_t(i)); }

    // List operations.
    void SelectSet(int n);
    void AddSet(bool positive);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertSet(int n);
    void SelectOther(bool next);
    SGeometrySet GetSelectedSet() const;
    int CountUsed() const;
    int FirstSelected() const;
    int FirstFree() const;
    int LastUsed() const;
    void SetAllIdle();

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CGeometryPainter *m_pPainter;
    float m_fPhase = 0.0f;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
    Helper::CGrowingBuffer<unsigned int> m_bufView;
    Helper::SBoundedRect m_rectFrame;
    Helper::SBoundedRect m_rectImage;
    std::array<CGeometry *, kSlots> m_apGeometry{};
    std::array<float, 256> m_afRow{};
    bool m_bHasPixmap = false;
};
