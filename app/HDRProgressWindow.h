#pragma once
// Application-modal progress window: a log (hidden until needed), a progress
// bar, a wait symbol and the continue and stop buttons. The user cannot close
// it; it goes with its progress object.
//
// Most progress objects end before their window is due (every step of a
// slider drag opens one), so the window's widgets and style sheets are built
// only when first needed: when it is shown, when an owner asks for one of its
// parts, or when it turns into its error or cancel state. Reports that arrive
// before are kept and written into the log when it is built.
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

#include "app/SMessage.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HDRProgressWindow(QWidget *parent = nullptr);
    ~HDRProgressWindow() override;

    // Shows the stop button in place of the wait symbol and returns it; the
    // owner connects it. The log is shown when asked.
    QPushButton *enableCancelButton(bool showLog);
    // Builds the widgets now and places the window, as when it is shown.
    void ensureContent();
    bool hasContent() const { return m_bContent; }
    // The window's own style sheet, set once its widgets exist.
    void setWindowStyleSheet(const QString &styleSheet);
    // The progress finished after an error: the log and the continue button
    // are shown with an error note.
    void enterErrorState();

    void setTitle(const QString &title);
    QString title() const { return m_sTitle; }
    unsigned int highestLevel() const { return m_uiHighestLevel; }
    float overallFraction() const { return m_fOverall; }

    // The parts build the window's content first.
    QTextEdit *log() const { return content().m_pLog; }
    QProgressBar *progressBar() const { return content().m_pProgressBar; }
    QLabel *waitSymbol() const { return content().m_pWaitSymbol; }
    QPushButton *continueButton() const { return content().m_pContinueButton; }
    QPushButton *stopButton() const { return content().m_pStopButton; }

    // The positions remembered across progress windows, back to unset.
    static void ForgetPlacement();

    // The video edition's time rows: elapsed time and the estimate of the
    // time left, recomputed on every paint from the last overall fraction.
    // Null in the image edition.
    QLabel *elapsedLabel() const { return content().m_pElapsedValue; }
    QLabel *remainingLabel() const { return content().m_pRemainingValue; }
    // Milliseconds since a start stamp (MP_getElapsedMs); a test installs its
    // own clock, an empty function restores the performance counter.
    using ElapsedClock = std::function<double(double stamp)>;
    static void SetElapsedClock(ElapsedClock clock);
    // The two texts for a fraction 0..1 after elapsedMs; false when the
    // fraction says nothing yet (the labels keep their texts).
    static bool TimeTexts(float fraction, float elapsedMs, QString *elapsed, QString *remaining);

    void setVisible(bool visible) override;

signals:
    // The continue button was clicked.
    void SigContinueClicked();

public slots:
    void receiveMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct SLogLine {
        QString text;
        int level = 0;
    };

    const HDRProgressWindow &content() const
    {
        const_cast<HDRProgressWindow *>(this)->ensureContent();
        return *this;
    }
    void buildContent();
    void appendLogLine(const QString &text, int level);
    void placeWindow();

    void updateTimeTexts();

    QTextEdit *m_pLog = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pElapsedCaption = nullptr;
    QLabel *m_pElapsedValue = nullptr;
    QLabel *m_pRemainingCaption = nullptr;
    QLabel *m_pRemainingValue = nullptr;
    double m_dStartStamp = 0.0;
    QLabel *m_pWaitSymbol = nullptr;
    QPushButton *m_pContinueButton = nullptr;
    QPushButton *m_pStopButton = nullptr;
    unsigned int m_uiHighestLevel = 0;
    QString m_sTitle;
    float m_fOverall = 0.f;

    bool m_bContent = false;
    // What the widgets would show had they been built: the log lines in
    // order, the bar's value and the window's own style sheet.
    QList<SLogLine> m_PendingLog;
    int m_iBarValue = 0;
    QString m_sWindowStyleSheet;
};
