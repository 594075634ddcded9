#pragma once
// The sequence player: plays the loaded exposures as a cross-faded animation
// with a film strip as its timeline. The playback state lives in two plain
// records that tests drive without widgets; the dialog ticks them from a
// GUI-thread timer and composes the picture through the engine.
#include "gui/GUIDialog.h"
#include "gui/GUIFrames.h"
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBuffers.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CExposureSeries;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
namespace GUI {
class CSlider;
}

// Playback settings; the defaults are the values after construction and Reset.
struct SSequenceSettings {
    static constexpr float kSpeedCeiling = 500.0f;

    std::int32_t m_iMode = 0; // 0 ping-pong, 1 forward, 2 backward
    bool m_bImageBlend = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosRel = 0.0f;
    float m_fWeightBlend = 0.75f;
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = kSpeedCeiling;
    float m_fSpeedDefault = 0.0f;

    void Reset() { *this = SSequenceSettings(); }
    // Speed bounds and default for a series of n exposures (a pass over the
    // series takes 2.5 s at the default speed); fewer than two exposures
    // bring every setting back to its default.
    void SetUpForCount(int n);
    // Speed as a 0..1 share of the range; 0 for an empty range.
    float GetSpeedRel(float speed) const;
    bool IsDefault() const;
};

// Which two exposures the picture shows and how far it has crossed between them.
struct SSequenceFrame {
    std::uint32_t m_uiFrameA = 0;
    std::uint32_t m_uiFrameB = 0;
    float m_fFrameBlend = 0.0f;
    float m_fPosPerMs = 0.0f;
    std::uint32_t m_uiSteps = 0;

    void Reset() { *this = SSequenceFrame(); }
    void Update(float pos, int count);
    bool IsValid(int count) const
    {
        return m_uiFrameA < m_uiFrameB && count > 0 && m_uiFrameB < std::uint32_t(count);
    }
};

// What the player reads of the exposure series, afresh on every use. The
// main window gives the series it holds; tests give their own pictures.
class ISequenceSource
{
public:
    virtual ~ISequenceSource() = default;
    virtual int Count() const = 0;
    // Width and height of the arrays below (preview or full size).
    virtual QSize ImageSize() const = 0;
    virtual const std::uint16_t *Data(int index) const = 0;
    virtual const std::uint16_t *WeightPlane(int index) const = 0;
    virtual const std::int16_t *WeightMap(int index) const = 0;
    virtual QString FileName(int index) const = 0;
};

// The source over an exposure series, preview or full arrays by the
// application's preview-mode flag; an absent series has no exposures.
class CSeriesSequenceSource : public ISequenceSource
{
public:
    explicit CSeriesSequenceSource(std::function<CExposureSeries *()> series) : m_series(std::move(series)) {}
    int Count() const override;
    QSize ImageSize() const override;
    const std::uint16_t *Data(int index) const override;
    const std::uint16_t *WeightPlane(int index) const override;
    const std::int16_t *WeightMap(int index) const override;
    QString FileName(int index) const override;

private:
    std::function<CExposureSeries *()> m_series;
};

class CSequencePlayer;

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer *player);
    ~CSePlTopControls() override;

    CSequencePlayer *m_pPlayer = nullptr;
    QPushButton *m_pBlendButton = nullptr;
    GUI::CSlider *m_pWeightSlider = nullptr;

signals:
    void SigUpdate(bool bUpdateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer *player);
    ~CSePlBottomControls() override;

    CSequencePlayer *m_pPlayer = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer *player);
    ~CSequenceImageLabel() override;

    void UpdateImage();

    CSequencePlayer *m_pPlayer = nullptr;
    bool m_bShowFileName = false;
    QRectF m_rectTarget;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawFileName(QPainter &painter);
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer *player);
    ~CSequenceTimelineLabel() override;

    void UpdateStrip();
    // Column of the position cursor; -1 while the strip has no area.
    float GetCursorX() const;

    CSequencePlayer *m_pPlayer = nullptr;
    bool m_bUpdateStrip = false;
    bool m_bScrubbing = false;
    QRectF m_rectTarget;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

signals:
    void SigShowFileName(bool bState);
    void SigSequencePosRel(float fPosRel);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float RelativeX(float x) const;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget *parent);
    ~CSequencePlayer() override;

    // Where every player reads the exposures from. Without a source the
    // series is empty.
    static void SetSource(std::shared_ptr<ISequenceSource> source);
    static const ISequenceSource *Source();

    // Project reset: settings and frame state to their defaults; widgets and
    // timer stay until the next showing.
    void Reset();
    void PrepareSeries();
    void UpdateControls();

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fImageTime = 0.0f;
    SSequenceSettings m_Settings;
    SSequenceFrame m_Frame;
    QTimer *m_pTimer = nullptr;
    CSequenceImageLabel *m_pImageLabel = nullptr;
    CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
    QButtonGroup *m_pModeGroup = nullptr;
    QPushButton *m_pPlayButton = nullptr;
    QPushButton *m_apModeButtons[3] = {};
    HDRSlider *m_pSpeedSlider = nullptr;
    CSePlTopControls *m_pTopControls = nullptr;
    CSePlBottomControls *m_pBottomControls = nullptr;

    // Elapsed milliseconds since a time stamp; tests may set it to drive the
    // ticks with a clock of their own (empty = the engine's clock).
    static void SetElapsedClock(std::function<double(double stamp)> clock);

public slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Refresh(bool withControls);
    int Count() const;
};
