#pragma once
// The composite image page of the mask controls, shown while a composite
// mask is selected: a thumbnail that loads a picture into the mask's slot,
// tiling, auto aspect and the two flips, and seven sliders that place and
// tone the picture. Every change goes into the selected mask's record (or the
// slot's picture) and recalculates the whole result at once; the mask
// controls hold the page's slots.
#include "windows/painter/CSePa_Thumbnails.h"

#include <QWidget>

#include <array>

class CSelectivePainterModel;
class ISePa_WindowServices;
struct SSePa_MaskParam;
namespace GUI {
class CSlider;
}
class QBoxLayout;
class QPushButton;

class CSePa_CompositePage : public QWidget
{
    Q_OBJECT
public:
    enum ESlider { eAspect, eZoom, eScrollH, eScrollV, eLuminance, eContrast, eSaturation, eSliderCount };

    CSePa_CompositePage(CSelectivePainterModel *model, QWidget *parent = nullptr);

    void SetServices(ISePa_WindowServices *services) { m_pServices = services; }

    // Asks for a picture and loads it into the selected composite slot; true
    // when a picture was loaded.
    bool LoadImage();
    // Rebuilds what the thumbnail is to show from the selected mask.
    void UpdateImageParam();
    // The selected slot's picture becomes the checkerboard (mask removal).
    void RemoveImage();
    // Sets the controls from the selected mask without signals.
    void Refresh();
    // Empties the thumbnail record and shows the empty state.
    void ResetThumbnail();

    // The composite slot of the selected mask; -1 when it is no composite mask.
    int SelectedSlot() const;

    CSePa_Thumbnail *Thumbnail() const { return m_pThumbnail; }
    QPushButton *TilingButton() const { return m_pTiling; }
    QPushButton *AutoAspectButton() const { return m_pAutoAspect; }
    QPushButton *FlipXButton() const { return m_pFlipX; }
    QPushButton *FlipYButton() const { return m_pFlipY; }
    GUI::CSlider *Slider(int which) const { return m_Sliders[size_t(which)]; }
    QPushButton *DefaultsButton() const { return m_pDefaults; }

    // The record value a slider sets; null for another slider.
    static float *SliderValue(SSePa_MaskParam &param, int which);
    // The selected mask's record (that of the invalid description when none).
    SSePa_MaskParam *SelectedParam() const;
    // Mirrors (horizontal) or flips the selected composite slot's picture
    // and recalculates; false when no composite mask is selected or the
    // buffers failed (the system error box has been shown).
    bool Flip(bool horizontal);

private:
    CSelectivePainterModel *m_pModel;
    ISePa_WindowServices *m_pServices = nullptr;
    CSePa_Thumbnail *m_pThumbnail;
    QPushButton *m_pTiling;
    QPushButton *m_pAutoAspect;
    QPushButton *m_pFlipX;
    QPushButton *m_pFlipY;
    QPushButton *m_pDefaults;
    std::array<GUI::CSlider *, eSliderCount> m_Sliders{};
    SSePa_ThumbnailData m_ImageRecord;
    bool m_bThumbnailShown = false;
};

// The width the page's thumbnails are sized from: the right-hand blocks'
// width less the group box's margins.
int SePa_RadarWidth();
// The defaults button row that ends a page: after a spacing of 20, one
// button with the defaults icon on the left.
QPushButton *SePa_AddDefaultsButton(QWidget *parent, QBoxLayout *layout);
// Whether a record's values differ from their defaults.
bool SePa_DiffersFromDefaults(const SSePa_MaskParam &param);
