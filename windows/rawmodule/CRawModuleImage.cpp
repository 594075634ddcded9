#include "CRawModuleImage.h"

#include "CShortcutRegistry.h"

#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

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

float CRawModuleImage::GetMaxZoom() const
{
    if (m_Picture.isNull() || width() <= 0 || height() <= 0)
        return 0.0f;
    const float oneToOne = std::max(float(m_Picture.width()) / width(), float(m_Picture.height()) / height());
    return std::max(1.0f, 10.0f * oneToOne);
}

void CRawModuleImage::SetZoom(float zoom)
{
    const float max = GetMaxZoom();
    if (max <= 0.0f)
        return;
    m_fZoom = std::clamp(zoom, 1.0f, max);
    update();
}

void CRawModuleImage::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    if (QShortcut *in = registry->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut *out = registry->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::OnZoomIn()
{
    SetZoom(m_fZoom * 1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomOut()
{
    SetZoom(m_fZoom * 0.9090909f);
    emit SigUpdate(4);
}

void CRawModuleImage::ClearPictures()
{
    m_Picture = QImage();
    update();
}

void CRawModuleImage::Reset()
{
    m_fZoom = 1.0f;
    ClearPictures();
}

void CRawModuleImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (m_Picture.isNull())
        return;
    const QSizeF s = QSizeF(m_Picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio) * double(m_fZoom);
    const QRectF target(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (std::fabs(m_fGamma - 1.0f) < 1.1920929e-6f) {
        p.drawImage(target, m_Picture);
        return;
    }
    // Brightness is a display setting: a table over the shown bytes.
    uchar table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uchar(std::min(255.0, std::floor(255.0 * std::pow(i / 255.0, 1.0 / double(m_fGamma)))));
    QImage shown = m_Picture;
    for (int y = 0; y < shown.height(); ++y) {
        uchar *line = shown.scanLine(y);
        for (int i = 0; i < shown.width() * 3; ++i)
            line[i] = table[line[i]];
    }
    p.drawImage(target, shown);
}
