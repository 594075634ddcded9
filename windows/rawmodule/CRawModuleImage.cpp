#include "CRawModuleImage.h"

#include <QPainter>

CRawModuleImage::CRawModuleImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rawmodule_image"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    connect(&m_Calculation, &CRawModuleCalculation::SigUpdate, this, &CRawModuleImage::SigUpdate);
    connect(&m_Calculation, &CRawModuleCalculation::SigShowResult, this, &CRawModuleImage::OnShowResult);
}

void CRawModuleImage::UpdateImage(bool recalculate, const CExposureSeries *series, int index,
                                  const SRawModuleData &data)
{
    if (!series)
        return;
    m_Calculation.Update(recalculate, [series, index, &data] { return RawModulePreviewRequest(series, index, data); });
}

QImage CRawModuleImage::ToImage(const Helper::SBufferView &result)
{
    const int w = result.m_Size.width();
    const int h = result.m_Size.height();
    if (!result.m_pData || w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    for (int y = 0; y < h; ++y) {
        const unsigned short *src = result.m_pData + std::size_t(y) * w * 3;
        uchar *dst = image.scanLine(y);
        for (int i = 0; i < w * 3; ++i)
            dst[i] = uchar(src[i] >> 8);
    }
    return image;
}

void CRawModuleImage::OnShowResult(const Helper::SBufferView &result)
{
    m_Picture = ToImage(result);
    update();
}

void CRawModuleImage::ClearPictures()
{
    m_Picture = QImage();
    update();
}

void CRawModuleImage::Reset() { ClearPictures(); }

void CRawModuleImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (m_Picture.isNull())
        return;
    QSize s = m_Picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_Picture);
}
