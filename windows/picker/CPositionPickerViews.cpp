/*
 * Connects a dock control and a picker widget in both directions. On creation and at each
 * UpdateView the control's points go into the picker; each valueUpdated of the picker sends its
 * points back to the control. The view object is a child of the widget, so deleting the widget
 * ends both, while the control may vanish earlier.
 */
#include "windows/picker/CPositionPickerViews.h"

#include "windows/picker/HDRPositionPicker.h"
#include "docks/postprocessing/CPPPickerControl.h"

#include <QPointer>

namespace {
namespace picker_views {

class CPickerView : public QObject, public IPPPickerView
{
public:
    CPickerView(CPPPickerControl *control, QWidget *parent)
        : QObject(nullptr), m_pControl(control)
    {
        m_pPicker = new HDRPositionPicker(control->Mode(), control->Title(), parent, int(control->SplineCategory()));
        // The view lives as long as its picture.
        setParent(m_pPicker);
        m_pPicker->setSplineColor(int(control->SplineColor()));
        m_pPicker->setPositionType(int(control->PointType()));
        // Stored values go first: choosing a spline preset can also overwrite the picker's current
        // points, so takePoints must come afterwards.
        float stored[CPPPickerControl::kValues] = {};
        control->getPoints(stored);
        if (control->Mode() == CPPPickerControl::eSpline) {
            m_pPicker->selectSplinePreset(int(control->SplineCategory()), int(control->SplinePreset()));
        } else if (control->Mode() == CPPPickerControl::eColor) {
            m_pPicker->setStoredColor(stored[2], stored[3], stored[4]);
        } else {
            for (unsigned i = 0; i < unsigned(HDRPositionPicker::kPoints); ++i)
                m_pPicker->setStoredPoint(stored[2 * i], stored[2 * i + 1], i);
        }
        takePoints();
        // Connected only after the first filling, so the signals a preset choice raises there do
        // not write to the control.
        QObject::connect(m_pPicker, &HDRPositionPicker::valueUpdated, m_pPicker, [this] {
            if (!m_pControl)
                return;
            float points[CPPPickerControl::kValues];
            m_pPicker->getCurrentPoints(points);
            m_pControl->SetCurrentPoints(points);
        });
    }

    QWidget *Widget() override { return m_pPicker; }

    void UpdateView() override
    {
        takePoints();
        // A page that is not shown draws its picture when it appears.
        if (m_pPicker->isVisible())
            m_pPicker->updateView();
    }

private:
    void takePoints()
    {
        if (!m_pControl)
            return;
        const float *current = m_pControl->CurrentPoints();
        if (m_pControl->Mode() == CPPPickerControl::eColor) {
            m_pPicker->setColor(current[2], current[3], current[4]);
        } else {
            for (unsigned i = 0; i < unsigned(HDRPositionPicker::kPoints); ++i)
                m_pPicker->setPoint(current[2 * i], current[2 * i + 1], i);
            // A curve near a preset shows that preset's name but keeps its own points.
            if (m_pControl->Mode() == CPPPickerControl::eSpline)
                m_pPicker->selectMatchingSplinePreset();
        }
        m_pPicker->fitToImage();
    }

    // Becomes null when the control is deleted; the callbacks check it before use.
    QPointer<CPPPickerControl> m_pControl;
    HDRPositionPicker *m_pPicker = nullptr;
};

} // namespace picker_views
} // namespace

IPPPickerView *CPositionPickerViews::CreateView(CPPPickerControl *control, QWidget *parent)
{
    if (!control)
        return nullptr;
    return new picker_views::CPickerView(control, parent);
}
