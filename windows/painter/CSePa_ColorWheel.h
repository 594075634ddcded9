#pragma once
// The colour wheel page of the selective painter's central controls: a
// circular RGB hue wheel, white at the centre and fully saturated at the
// rim, smooth or as a grating of 30 hue sectors and 6 brightness rings. A
// marker shows where the colour handed in on opening lies; a press on a
// coloured pixel picks that colour and closes the page.
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBuffers.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class QPushButton;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel);
    ~CSePa_ColorWheelLabel() override;

    // Renders both wheels when their buffers must grow, then places the marker.
    void CreateImage();
    void SetCurrentColorPos();
    void UpdateCursor();
    // The shown image's pixel with its alpha; transparent black outside it.
    QColor GetColorAt(const QPoint &p) const;

    void SetStyle(int style) { m_iStyle = style; }
    int Style() const { return m_iStyle; }
    QPoint MarkerPos() const { return m_MarkerPos; }
    int Radius() const { return m_iRadius; }
    QPoint Centre() const { return m_Centre; }
    bool IsOverColor() const { return m_bOverColor; }
    const QImage &Image(int style) const { return m_Images[size_t(style)]; }

signals:
    void SigColorSelect(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    CSePa_ColorWheel *m_pWheel;
    QPoint m_MarkerPos{0, 0}; // (0, 0): no marker
    int m_iRadius = 0;
    int m_iStyle = 0; // 0 smooth, 1 grating
    bool m_bOverColor = false;
    std::array<Helper::CARGB32Buffer, 2> m_Buffers;
    std::array<QImage, 2> m_Images;
    QPoint m_Centre{0, 0};
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget *parent = nullptr);
    ~CSePa_ColorWheel() override;

    // The id and colour of an opening; the id comes back with the pick.
    void SetColor(int colorId, const QColor &color);
    QColor CurrentColor() const { return m_CurrentColor; }
    CSePa_ColorWheelLabel *Label() const { return m_pLabel; }
    QPushButton *GratingButton() const { return m_pGrating; }
    QPushButton *CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int colorId, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FitLabel();

    int m_iColorId = 0;
    QColor m_CurrentColor{0, 0, 0, 0};
    CSePa_ColorWheelLabel *m_pLabel;
    QPushButton *m_pGrating;
    QPushButton *m_pClose;
};
