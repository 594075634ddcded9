#pragma once
// The histogram area beside the RAW adjust preview: the histogram of the
// shown picture and the colour under the mouse as RGB and HSL values.
#include "gui/HDRCollapsible.h"

#include "helper/HelperBounded.h"
#include "helper/HelperBuffers.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>

namespace GUI {
class CColorElement;
}

// The histogram view: a fixed drawing size and one ARGB32 array.
class CRawModuleHistogramm : public QLabel
{
public:
    CRawModuleHistogramm(QWidget *parent, const QSize &size);
    ~CRawModuleHistogramm() override;

    // Background and grid only.
    void ShowEmpty();
    // Red, green, blue and luminance curves of an RGB48 image; nothing
    // without a drawing size or image; an error keeps the old picture.
    void ShowHistogram(const Helper::SBufferView &image);
    QSize DrawingSize() const { return m_Size; }
    // The last drawn picture (null before the first drawing).
    const QImage &Drawn() const { return m_Drawn; }

private:
    void Draw(const unsigned short *image, const QSize &imageSize, int curves);
    QSize m_Size;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Drawn;
};

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(QWidget *parent = nullptr);
    ~CRawModuleHistogrammAera() override;

    // W = E - S(24) + 370, H = 0.4 W in integers, E the screen's extra width.
    static QSize DrawingSize(int screenWidth, int scaled24);

    CRawModuleHistogramm *Histogramm() const { return m_pHistogramm; }
    GUI::CColorElement *RgbElement() const { return m_pRgbElement; }
    GUI::CColorElement *HslElement() const { return m_pHslElement; }
    QLabel *Swatch() const { return m_pSwatch; }
    QColor Color() const { return m_Color; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSetMouseColor(bool valid, const QColor &color);

private:
    QColor m_Color;
    CRawModuleHistogramm *m_pHistogramm = nullptr;
    GUI::CColorElement *m_pRgbElement = nullptr;
    GUI::CColorElement *m_pHslElement = nullptr;
    QLabel *m_pSwatch = nullptr;
    QPixmap m_SwatchPixmap;
};
