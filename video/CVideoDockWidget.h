#pragma once
// The video edition's dock for the loaded clip: frame size and length, the
// output options of the next export, play buttons, the position steps, the
// timeline strip and the save button. It stores its descriptions and the
// timeline position in the project.
#include "video/CMovieHandling.h"
#include "app/IProject.h"

#include <QDockWidget>
#include <QSize>

class CTimelineLabel;
class QLabel;
class QPushButton;
namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

// What the dock needs of the main window: the frame display.
class IVideoFrameView
{
public:
    virtual ~IVideoFrameView() = default;
    // Loads an extracted frame image as the current image with the flips and
    // the artefact reduction, recalculates it and runs the post-processing.
    virtual void ShowVideoFrame(const QString &imageFile, bool flipX, bool flipY, int artefact) = 0;
    // The widget locked while frames are extracted (null: none).
    virtual QWidget *LockedWidget() = 0;
};

// Keeps a widget disabled (and optionally of fixed size) while it lives.
class CWidgetLock
{
public:
    CWidgetLock(QWidget *widget, bool enabled, bool freezeSize);
    ~CWidgetLock() { Release(); }
    CWidgetLock(const CWidgetLock &) = delete;
    CWidgetLock &operator=(const CWidgetLock &) = delete;
    void Release();

private:
    QWidget *m_pWidget = nullptr;
    bool m_bFreeze = false;
    bool m_bWasEnabled = false;
    QSize m_MinSize;
    QSize m_MaxSize;
};

class CVideoDockWidget : public QDockWidget, public IProject
{
    Q_OBJECT
public:
    CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *handling, IVideoFrameView *view,
                     Qt::WindowFlags flags = {});
    ~CVideoDockWidget() override;

    void Reset();
    void Update();
    void UpdateMainImage();
    void ReleaseSaveButton();
    void SaveProject(QSettings *project, const QString &dataFolder) override;
    void LoadProject(QSettings *project, const QString &dataFolder) override;

    CMovieHandling *MovieHandling() const { return m_pMovieHandling; }
    IVideoFrameView *FrameView() const { return m_pView; }
    CTimelineLabel *Timeline() const { return m_pTimeline; }
    // The position in the clip, 0 (first frame) to 1 (end).
    float Position() const;

    QString m_strTitle;
    QSize m_sizeSource{-1, -1};
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    int m_iDurationMs = 0;
    int m_iFps = 0;

    // Widgets (children of the dock), reachable for tests.
    GUI::CComboBox *m_pCodec = nullptr;
    GUI::CComboBox *m_pQuality = nullptr;
    GUI::CComboBox *m_pArtefact = nullptr;
    GUI::CPushButton *m_pFlipX = nullptr;
    GUI::CPushButton *m_pFlipY = nullptr;
    GUI::CPushButton *m_pCopyMetadata = nullptr;
    GUI::CPushButton *m_pCopyAudio = nullptr;
    GUI::CPushButton *m_pSrcPlay = nullptr;
    GUI::CPushButton *m_pDstPlay = nullptr;
    GUI::CPushButton *m_pExpandTimeline = nullptr;
    GUI::CPushButton *m_pSave = nullptr;
    GUI::CPushButton *m_pPos[7] = {};
    QLabel *m_pResolution = nullptr;
    QLabel *m_pLength = nullptr;

signals:
    void SigSave();

public slots:
    void OnCodecSelected(int index);
    void OnQualitySelected(int index);
    void OnArtefactSelected(int index);
    void OnFlipX(bool on);
    void OnFlipY(bool on);
    void OnCopyMetadata(bool on);
    void OnCopyAudio(bool on);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosCenter();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void moveTo(float position);
    void changed();

    CMovieHandling *m_pMovieHandling = nullptr;
    IVideoFrameView *m_pView = nullptr;
    CTimelineLabel *m_pTimeline = nullptr;
};
