#pragma once
// The radar of the selective painter: a thumbnail of the whole processed
// image with a white frame around the part the painting view shows. A press
// or drag moves the view's centre there; the wheel zooms the view.
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cstdint>

class CSePa_Radar : public QLabel
{
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget *parent = nullptr);

    static constexpr int kBorder = 3;

    // Empty thumbnail, not pressed, the whole image as zoom area.
    void Reset();
    // A thumbnail of the RGB48 image fitted into the widget; an empty
    // picture when there is no image or nothing fits.
    void UpdatePixmap(const std::uint16_t *rgb48, int width, int height);
    // Where the thumbnail lies in the widget (fitted into the inner rect,
    // centred); null without thumbnail.
    QRect UpdatePixmapRect();
    // The zoom area (relative to the image) in widget pixels.
    QRect MapZoomAreaToWidget(const QRectF &area) const;
    // Widget point -> position relative to the thumbnail (not clamped);
    // (-1, -1) without thumbnail.
    QPointF MapToImageRel(const QPoint &p) const;
    QRectF ZoomArea() const { return m_ZoomArea; }
    // The zoom area is drawn as a frame from this size on, else as a cross.
    bool DrawsFrame() const;

signals:
    void SigSetZoomCenter(const QPointF &center);
    void SigWheel(int delta);

public slots:
    void OnSetZoomAera(const QRectF &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect InnerRect() const;

    bool m_bPressed = false;
    QRect m_PixmapRect;
    QRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
};
