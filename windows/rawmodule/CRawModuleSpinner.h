#pragma once
// The busy spinner of the RAW adjust preview and thumbnails: sixteen dots on
// a ring, one of them lit and stepping round every 100 ms, shown only when a
// calculation has run for 500 ms; over the preview, while its thread runs, a
// ring that fills with the engine's progress.
#include <QObject>

#include <functional>

class QPainter;
class QRect;
class QTimer;
class QWidget;

class CRawModuleSpinner : public QObject
{
    Q_OBJECT
public:
    // `calculating` tells whether the label still waits for its picture.
    CRawModuleSpinner(QWidget *label, bool thumbnail, std::function<bool()> calculating);

    // A new calculation request: hidden, phase 0, both timers restarted.
    void Start();
    // The picture arrived: hidden, timers stopped.
    void Stop();
    bool IsVisible() const { return m_bVisible; }
    int Phase() const { return m_iPhase; }
    // Dots (and, for the preview while its thread runs, the progress ring)
    // around the centre of `contents`; nothing while hidden or when the
    // ring does not fit.
    void Paint(QPainter &painter, const QRect &contents, bool threadStarted) const;

public slots:
    void OnProgressTimeout();

private:
    QWidget *m_pLabel;
    bool m_bThumbnail;
    std::function<bool()> m_Calculating;
    bool m_bVisible = false;
    int m_iPhase = 0;
    QTimer *m_pDelayTimer = nullptr;
    QTimer *m_pStepTimer = nullptr;
};
