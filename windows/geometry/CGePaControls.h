/*
 * Declares the two bars as views on a CGeometryPainter, which both keep as a plain pointer and do
 * not own. Their signals tell the owner whether a redraw is enough (SigUpdate) or an edit is
 * complete (SigUpdateGeometry). The owner in turn calls the sync, enable and shortcut methods, and
 * reads display mode and strength back through the getters.
 */
#pragma once
// The geometry painter's two tool sections: the sliders for shape, sharpness
// and intensity of the selected set above the view, and the buttons that
// add, copy, delete, invert and select sets and choose the display below.
#include "gui/GUIFrames.h"

class CGeometryPainter;
class CShortcutRegistry;
class QButtonGroup;
class QPushButton;
class QShortcut;
namespace GUI {
class CSlider;
class CContextMenuPushButton;
} // namespace GUI

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter *painter);
    ~CGePaTopControls() override;

    // With load set the selected set fills the sliders, otherwise the sliders overwrite the set.
    void SyncWithSelection(bool load);
    void UpdateEnabled();
    void InitSliders();
    GUI::CSlider *SharpnessSlider() const { return m_pSharpnessSlider; }
    GUI::CSlider *IntensitySlider() const { return m_pIntensitySlider; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    CGeometryPainter *m_pPainter;
    GUI::CSlider *m_pExponentSlider = nullptr;
    GUI::CSlider *m_pSharpnessSlider = nullptr;
    GUI::CSlider *m_pIntensitySlider = nullptr;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The values double as button ids in the display group, so they must stay 0, 1 and 2.
    enum EDisplay { eDISPLAY_NONE = 0, eDISPLAY_SINGLE = 1, eDISPLAY_ALL = 2 };

    explicit CGePaBottomControls(CGeometryPainter *painter);
    ~CGePaBottomControls() override;

    void UpdateEnabled();
    void SetupShortcuts(CShortcutRegistry &registry);
    void SetShortcutsBlocked(bool blocked);
    void SetDisplayNone();
    void ShowDisplayMenu(const QPoint &globalPos);

    EDisplay Display() const { return m_eDisplay; }
    float Strength() const { return m_fStrength; }

    QPushButton *ResetButton() const { return m_pReset; }
    QPushButton *AddPositiveButton() const { return m_pAddPos; }
    QPushButton *AddNegativeButton() const { return m_pAddNeg; }
    QPushButton *FinishButton() const { return m_pFinish; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int mode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);
    void OnContextmenu(int id, QPoint globalPos);

private:
    CGeometryPainter *m_pPainter;
    bool m_bShortcutsCreated = false;
    // Matches the middle entry of the strength menu, so that entry is ticked at first.
    float m_fStrength = 0.5f;
    // The constructor checks no display button; SetDisplayNone brings button and value into line.
    EDisplay m_eDisplay = eDISPLAY_NONE;
    QPushButton *m_pReset = nullptr, *m_pAddPos = nullptr, *m_pAddNeg = nullptr, *m_pInvert = nullptr;
    QPushButton *m_pDuplicate = nullptr, *m_pDelete = nullptr, *m_pInvertAll = nullptr;
    QPushButton *m_pNext = nullptr, *m_pPrevious = nullptr, *m_pFinish = nullptr;
    GUI::CContextMenuPushButton *m_pDisplay[3] = {};
    QButtonGroup *m_pDisplayGroup = nullptr;
    // Order: delete, previous, next, then the three display modes; entries may be null.
    QShortcut *m_pShortcuts[6] = {};
};
