#pragma once
// The video dock's timeline: a film strip with thumbnails of the clip from
// its first to its last frame, a marker at the current position and the time
// beside it. Clicking or dragging chooses the position.
#include "helper/HelperBuffers.h"

#include <QImage>
#include <QLabel>

class CVideoDockWidget;
class QSettings;

class CTimelineLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kSlots = 65;

    explicit CTimelineLabel(CVideoDockWidget *dock);
    ~CTimelineLabel() override;

    void Reset();
    void SetImageActiveState(int stage);
    int CalcHighestActiveStage(int width) const;
    void SetPosRel(float pos);
    void Refresh(bool noExtraction);
    bool UpdateImage(const QString &source, const QSize &sourceSize, int durationMs, bool noExtraction);
    bool DrawImages(QImage &strip, const QSize &imageSize);
    void Save(QSettings *project) const;
    void Load(QSettings *project);

    // Whether slot i (0..64) is shown at a stage (0..5).
    static bool IsSlotActive(int slot, int stage);
    static int ActiveSlotCount(int stage);
    // Strip height and thumbnail box by the largest screen.
    static int StripHeight();
    static int ImageBox();

    int m_iStage = 0;
    float m_fXPosRel = 0.f;
    bool m_bFlipTimestamp = false;
    bool m_bDirty = false;
    int m_iDurationMs = 0;
    QSize m_sizeImage{-1, -1};
    QImage m_aImages[kSlots];

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void renderBackground(QImage &strip);
    QColor baseColour() const;
    bool running() const;

    CVideoDockWidget *m_pDock = nullptr;
    bool m_bDragging = false;
    bool m_bHover = false;
    Helper::CGrowingBuffer<unsigned int> m_bufStrip;
    QImage m_imgPlaceholder;
    float m_afPosRel[kSlots] = {};
};
