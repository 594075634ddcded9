/*
 * Keeps the editing state in one dialog object, which the widgets around it read through its
 * getters. The radar label, for instance, takes the image size from Image(), its pixmap from
 * GetPixmap(1) and the visible part from View(). Changes come in through the slots and the model
 * operations. The radar label stays empty until an image is attached, because it asks
 * IsImageValid() before it works out its geometry.
 */
#pragma once
// The stencil painter: the modal tool window in which the user removes
// scratches and sensor dust from the finished image with stencils. It also
// serves the stencils to the project (the post-processing dock) and to the
// post-processing chain, which applies them at its end.
#include "windows/stencil/CStencil.h"
#include "gui/GUIDialog.h"
#include "helper/HelperBounded.h"
#include "helper/HelperBuffers.h"
#include "postprocessing/PostProcessingLinks.h"

#include <QPixmap>
#include <QSize>

// Only pointers and references to these types appear below, so names are enough here; a source
// file that calls into one of them has to include its header itself.
class CShortcutRegistry;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QPushButton;
class QShortcut;
namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
} // namespace GUI

// The dialog base has to stay first in the list, because Qt's moc expects the QObject-derived
// class before any plain interface.
class CStencilPainter : public GUI::CDialog, public PostProcessingLinks::IStencilSource
{
    Q_OBJECT
public:
    enum EQualities {
        eQUALITY_FAST = 0,
        eQUALITY_GOOD = 1,
        eQUALITY_EXCELLENT = 2,
        eQUALITY_WIDERANGE = 3,
        eQUALITY_ULTRAWIDERANGE = 4
    };
    // Registers the names with the meta-object system, so renaming an entry also changes what
    // QMetaEnum reports for it.
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    // The pointer carries no length, so width and height must describe the buffer correctly.
    bool Show(unsigned short *data, int width, int height);
    // The image and preview buffers Show works with (also for tests that
    // drive the model without the modal run); false when refused.
    bool AttachImage(unsigned short *data, int width, int height);
    void DetachImage();
    void Reset();
    unsigned GetStencilCount() const;
    // The record is read-only for the caller; a change goes through SetStencil, which applies the
    // checks described there.
    const SStencilData *GetStencil(unsigned index) const;
    // Copies a record into slot index (< 200). A record with a number that
    // is not finite is refused; radius and positions are held to their
    // ranges.
    bool SetStencil(unsigned index, const SStencilData &data);
    const SStencilList *GetStencilList() const override;
    void CreateShortcuts(CShortcutRegistry &registry);
    void Refresh();
    void UpdateControls();

    // Model operations on the dialog.
    void ApplySelectedSize(bool finished);
    void SetSelectedBestMatch(bool toggle);
    // Index 0 or 1, matching m_pPixmaps. The radar label tests the result both for a null pointer
    // and for isNull() before it draws. It uses the full image size as the source rectangle, so
    // pixmap 1 has to be as large as the image.
    QPixmap *GetPixmap(unsigned index);
    static float RadiusToSliderRel(float radius);

    // State the view reads.
    const Helper::SBufferView &Image() const { return m_Image; }
    bool IsImageValid() const { return m_Image.IsValid(); }
    bool IsNewStencilMode() const { return m_bNewStencilMode; }
    bool IsShowSources() const { return m_bShowSources; }
    bool IsMouseInside() const { return m_bMouseInside; }
    void SetMouseInside(bool inside);
    int Quality() const { return m_iQuality; }
    // Hands out the member itself: a write takes effect at once and does not pass through
    // SetStencil, so the caller has to keep the values in range.
    SStencilData &NewStencil() { return m_NewStencil; }

    // This getter and those below return the stored pointers unchecked. They are null until the
    // controls exist, so they must not be dereferenced earlier.
    CStencilLabel *View() const { return m_pStencilLabel; }
    CStencilPainterRadarLabel *Radar() const { return m_pRadarLabel; }
    QPushButton *StencilActiveButton() const { return m_pStencilActiveButton; }
    QPushButton *ShowSourcesButton() const { return m_pShowSourcesButton; }
    QPushButton *ShowVariationButton() const { return m_pShowVariationButton; }
    GUI::COpacityPushButton *NewStencilButton() const { return m_pNewStencilButton; }
    GUI::COpacityPushButton *RecalcAllButton() const { return m_pRecalcAllButton; }
    GUI::COpacityPushButton *DeleteAllButton() const { return m_pDeleteAllButton; }
    QPushButton *FinishButton() const { return m_pFinishButton; }
    GUI::CSlider *NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    GUI::COpacityGroupBox *StencilGroupBox() const { return m_pStencilGroupBox; }
    GUI::COpacityGroupBox *SelectionGroupBox() const { return m_pSelectionGroupBox; }

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool state);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool state);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool state);
    void OnShowSources(bool state);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool state);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int mode);
    void OnMoveStencil(int idx);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int idx);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void prepareBuffers(int width, int height);
    void releaseBuffers();
    void updateShortcutStates();

    SStencilData m_NewStencil;
    // Kept as a plain int that holds an EQualities value; the start value is 1.
    int m_iQuality = eQUALITY_GOOD;
    bool m_bStencilsActive = true;
    bool m_bVariation = false;
    float m_fVariationIntensity = 0.5f;
    bool m_bShowSources = false;
    // Starts true to match the two null entries in m_pPixmaps: at that point there is no picture
    // that could be up to date.
    bool m_bPixmapDirty = true;
    // Its m_Size fixes the proportions of the radar label, which copies it in UpdateGeometry; a
    // new size reaches the label only when that runs again.
    Helper::SBufferView m_Image;
    Helper::CGrowingBuffer<unsigned short> m_RGBBuffer;
    Helper::CGrowingBuffer<unsigned int> m_ARGBBuffer;
    // Raw pointers, so nothing frees a pixmap when an entry is overwritten or the dialog goes
    // away; code that replaces one has to delete it explicitly.
    QPixmap *m_pPixmaps[2] = {nullptr, nullptr};

    QSize m_DialogSize;
    bool m_bShortcutsCreated = false;
    bool m_bMouseInside = false;
    bool m_bNewStencilMode = false;
    CStencilLabel *m_pStencilLabel = nullptr;
    CStencilPainterRadarLabel *m_pRadarLabel = nullptr;
    QPushButton *m_pStencilActiveButton = nullptr;
    QPushButton *m_pShowSourcesButton = nullptr;
    QPushButton *m_pShowVariationButton = nullptr;
    GUI::COpacityPushButton *m_pNewStencilButton = nullptr;
    GUI::COpacityPushButton *m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteAllButton = nullptr;
    GUI::COpacityPushButton *m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
    GUI::CSlider *m_pNewSizeSlider = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    HDRSlider *m_pIntensitySlider = nullptr;
    GUI::CComboBox *m_pQualityComboBox = nullptr;
    GUI::COpacityGroupBox *m_pStencilGroupBox = nullptr;
    GUI::COpacityGroupBox *m_pParameterGroupBox = nullptr;
    GUI::COpacityGroupBox *m_pSelectionGroupBox = nullptr;
    QShortcut *m_pZoomInShortcut = nullptr, *m_pZoomOutShortcut = nullptr, *m_pEnableStencilsShortcut = nullptr;
    QShortcut *m_pNewStencilShortcut = nullptr, *m_pDeleteSelectedShortcut = nullptr;
    QShortcut *m_pSizePlusShortcut = nullptr, *m_pSizeMinusShortcut = nullptr;
    // The empty braces set all entries to null, here and in the next array, so an entry can be
    // tested before its shortcut exists.
    QShortcut *m_pSelectShortcuts[2] = {};
    QShortcut *m_pMoveShortcuts[12] = {};
};
