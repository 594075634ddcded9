#pragma once
// The benchmark window: for 25 seconds after it is shown it runs five
// post-processing operators in turn on a 768 x 768 section of a built-in
// panorama and shows the frames, a speedometer and the measured rates; then
// it shows the points and the stars and keeps animating until it is closed.
// Nothing is stored; the only outputs are the page, the gauge and the action
// keys handed to the host.
#include "gui/HDRDialogBases.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

class QPushButton;
class QTextBrowser;
class QTimer;
struct MP_Params;

namespace GUI {
class CComboBox;
}

// Picture view with the speedometer: draws the current frame and, over it,
// the gauge face with a needle that follows the frame rate.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget *parent = nullptr);
    ~benchmarkQLabel() override;

    // Operator time of the last tick in milliseconds; the needle aims at it.
    void setFrameMs(float ms) { m_fFrameMs = ms; }
    float frameMs() const { return m_fFrameMs; }
    // Puts the needle back to rest (-120 degrees), target included.
    void resetNeedle() { m_fAngle = m_fTargetAngle = -120.0f; }
    float angle() const { return m_fAngle; }
    float targetAngle() const { return m_fTargetAngle; }

    // One smoothing step of the needle, as every paint takes it.
    void stepNeedle();
    // Needle colour for an angle: red at rest, yellow at 0 degrees, green at the top end.
    static QColor needleColour(float angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_fFrameMs = 1000.0f;
    QImage m_imgTacho;
    float m_fTargetAngle = -120.0f;
    float m_fAngle = -120.0f;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // What the window needs of the main window; every member may be empty.
    struct SHost {
        std::function<QString()> systemDescription; // operating-system text
        std::function<QString()> openCLVersionText; // empty when OpenCL never started
        std::function<void(const QString &)> logUsageAction;
    };
    // Milliseconds on a monotonic clock; tests inject their own.
    using Clock = std::function<double()>;

    static constexpr int kSide = 768;

    explicit HDRBenchmarkWindow(SHost host, QWidget *parent = nullptr);
    ~HDRBenchmarkWindow() override;

    // Empty: the engine's performance counter.
    void setClock(Clock clock);

    // Rate of a phase in megapixels per second from its tick count and
    // summed operator time; 0 without ticks.
    static float phaseRate(float count, float sumMs);
    // Points of five rates.
    static float pointsOf(const float rates[5]);
    // The star pictures and the "(n/5)" text for the points.
    static QString starRating(float points);
    // The action key of the points ("0583_Benchmark_to00500pts" ...).
    static QString pointsKey(float points);

    // State for tests and the main window.
    benchmarkQLabel *tachoLabel() const { return m_pTachoLabel; }
    GUI::CComboBox *textSizeComboBox() const { return m_pTextSizeComboBox; }
    QTextBrowser *resultBrowser() const { return m_pResultBrowser; }
    QPushButton *exitButton() const { return m_pExitButton; }
    QTimer *timer() const { return m_pTimer; }
    const QString &page() const { return m_strPage; }
    double elapsedMs() const { return m_dElapsedMs; }
    float column() const { return m_fColumn; }
    bool resultLogged() const { return m_bResultLogged; }
    float phaseCount(int phase) const { return m_fPhase[phase - 1][0]; }
    float phaseSumMs(int phase) const { return m_fPhase[phase - 1][1]; }
    // Replaces the benchmark picture (a missing or narrower one is allowed).
    void setPicture(const QImage &picture);
    bool hasBuffers() const { return m_pSourceBuffer && m_pDisplayBuffer; }

    void updateResultPage();

public slots:
    void calcView();
    void textSizeComboBoxChanged(int);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(MP_Params *params, qint32 row, float a, float b, float c, float d, float e, float f,
                             float g, float h);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillWorkImage();
    void runPhase(double t, MP_Params *params);
    void logAction(const QString &key);
    double now() const;

    SHost m_Host;
    Clock m_Clock;

    benchmarkQLabel *m_pTachoLabel = nullptr;
    GUI::CComboBox *m_pTextSizeComboBox = nullptr;
    QTextBrowser *m_pResultBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;
    unsigned short *m_pSourceBuffer = nullptr;
    unsigned char *m_pDisplayBuffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsedMs = 0.0;
    QTimer *m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fColumn = 0.0f;
    float m_fTargetColumn = 0.0f;
    QImage m_imgPicture; // RGB888, height 768 once loaded
    QString m_strPage;
    bool m_bResultLogged = false;
    float m_fPhase[5][2] = {}; // per phase: tick count, summed operator ms
};
