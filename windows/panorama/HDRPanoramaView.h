#pragma once
// The panorama viewer: shows the displayed result image as a 360-degree
// panorama (the image taken as an equirectangular projection) and renders a
// perspective view of it several times a second. Dragging turns the view
// like a joystick (the offset from the press point sets the speed), the
// wheel zooms, "Panorama Automatic" lets it turn along a fixed path, and the
// drag directions can be inverted (kept in "panorama.ini").
#include "gui/HDRDialogBases.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <cstdint>
#include <functional>

class QPushButton;
class QTimer;

// The picture's frame; the source of drag and wheel input.
class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget *parent = nullptr);
    ~panoviewQScrollArea() override;

signals:
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint m_PressPos;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget *parent = nullptr);
    ~panoviewQLabel() override;

    // Duration of the last render in milliseconds.
    float m_fRenderMs = 1000.0f;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The image the main window currently shows (RGB48), or null; the main
    // window installs it. Without one nothing is drawn.
    using ImageSource = std::function<const std::uint16_t *(int *width, int *height)>;
    static void SetImageSource(ImageSource source);

    // The picture for a screen: 2:1, at most 90 % of the screen width, a
    // multiple of 32 wide and high, and lower than the screen.
    static QSize pictureSize(int screenWidth, int screenHeight);
    // "<per-user data folder>/panorama.ini".
    static QString settingsFilePath();

    explicit HDRPanoramaView(QWidget *parent = nullptr);
    ~HDRPanoramaView() override;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    panoviewQScrollArea *m_pScrollArea = nullptr;
    panoviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pInvertVerticalButton = nullptr;
    QPushButton *m_pInvertHorizontalButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
    std::int32_t m_iViewWidth = 0;
    std::int32_t m_iViewHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.003f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.3f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = true;
    bool m_bAuto = false;
    std::int32_t m_iAutoStep = 0;
    bool m_bInvertVertical = false;
    bool m_bInvertHorizontal = false;
    float m_fFrameMs = 1.0f;

private:
    void writeSettings() const;
};
