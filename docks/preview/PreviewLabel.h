#pragma once
// The label inside the preview's scroll area: paints the picture scaled to
// the label, a navigator while a large picture is dragged and the busy
// overlay of the thumbnail browsers; reports pixel positions and colours,
// turns the wheel into zoom requests and shows the pixel loupe of the
// position picker's colour pick.
#include <QLabel>
#include <QPixmap>

class QPainter;
class _QScrollArea;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    // The position picker's pick mode while its colour pick is active.
    static constexpr int kColourPickMode = 4;
    // The position picker installs the reader of its pick mode; without one
    // the colour pick is never active.
    using PickModeReader = int (*)();
    static void SetPickModeReader(PickModeReader reader);

    // scrollArea: the preview's _QScrollArea (its pressed state drives the
    // navigator); any other parent gives no navigator.
    explicit _QPreviewLabel(QWidget *scrollArea);
    ~_QPreviewLabel() override;

    // The shape of the pixmap's pixels (width over height) the label is
    // sized for; 1 for square pixels.
    void setPixelAspect(double aspect) { m_fPixelAspect = aspect; }
    double pixelAspect() const { return m_fPixelAspect; }

    bool isUnderMouse() const { return m_bUnderMouse; }
    bool isNavigatorShown() const { return m_bNavigatorShown; }
    QLabel *loupe() const { return m_pLoupe; }

signals:
    // pos in pixels of the pixmap, rgb its colour there.
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    // delta as delivered (120 a notch), pos in pixels of the pixmap.
    void wheelZoom(qint32 delta, QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static bool colourPickActive();
    void paintNavigator(QPainter &painter, const QPixmap &pixmap);
    void paintBusyOverlay(QPainter &painter);
    void updateLoupe(const QPixmap &pixmap, QPoint pixmapPos, QPoint globalPos);

    _QScrollArea *m_pParentArea = nullptr;
    QLabel *m_pLoupe = nullptr;
    bool m_bUnderMouse = false;
    double m_fPixelAspect = 1.0;
    bool m_bNavigatorShown = false;
    // The navigator's thumbnail and the cache key of the picture it was made from.
    QPixmap m_NavigatorThumb;
    qint64 m_iNavigatorThumbKey = 0;
};
