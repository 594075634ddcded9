#pragma once
// The texture page of the mask controls, shown while a texture mask is
// selected: the mask's texture as a thumbnail that opens the texture
// selector, and fifteen sliders that lay the texture over the image. Every
// change goes into the selected mask's record and recalculates the whole
// result at once; the mask controls hold the page's slots.
#include "windows/painter/CSePa_Thumbnails.h"

#include <QWidget>

#include <array>

class CSelectivePainterModel;
struct SSePa_MaskParam;
namespace GUI {
class CSlider;
}

class CSePa_TexturePage : public QWidget
{
    Q_OBJECT
public:
    enum ESlider {
        eScale, eScaleH, eScaleV, eOffsetH, eOffsetV, eLuminance, eContrast, eGammaR, eGammaG, eGammaB,
        eColorSource, eSpecularity, eImageStructure, eDistortH, eDistortV, eSliderCount
    };

    CSePa_TexturePage(CSelectivePainterModel *model, QWidget *parent = nullptr);

    // Rebuilds what the thumbnail is to show from the selected mask.
    void UpdateTextureParam();
    // Sets the controls from the selected mask without signals.
    void Refresh();
    void ResetThumbnail();

    CSePa_Thumbnail *Thumbnail() const { return m_pThumbnail; }
    GUI::CSlider *Slider(int which) const { return m_Sliders[size_t(which)]; }
    class QPushButton *DefaultsButton() const { return m_pDefaults; }
    const SSePa_ThumbnailData &TextureRecord() const { return m_TextureRecord; }

    // The record value a slider sets; null for another slider.
    static float *SliderValue(SSePa_MaskParam &param, int which);

private:
    CSelectivePainterModel *m_pModel;
    CSePa_Thumbnail *m_pThumbnail;
    class QPushButton *m_pDefaults;
    std::array<GUI::CSlider *, eSliderCount> m_Sliders{};
    SSePa_ThumbnailData m_TextureRecord;
    bool m_bThumbnailShown = false;
};
