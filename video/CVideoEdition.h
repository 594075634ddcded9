#pragma once
// The video edition's part of the main window: it owns the movie handling
// and the video dock, offers the commands that open a clip and export it,
// and does the per-frame work of an export (frame into the master exposure,
// HDR and post-processing, result back into the output frame).
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"
#include "mainwindow/IVideoEdition.h"

#include <QObject>
#include <QString>

#include <vector>

class HDRMainWindow;
class QAction;

class CVideoEdition : public QObject, public IVideoEdition, public IVideoFrameProcessor, public IVideoFrameView
{
    Q_OBJECT
public:
    explicit CVideoEdition(HDRMainWindow *window);
    ~CVideoEdition() override;

    // Registers the factory that gives every video edition's main window
    // its extension; the video program calls it before start-up.
    static void Install();

    // ---- IVideoEdition
    void CreateDock() override;
    void ProjectReset() override;
    void ProjectLoaded(bool videoLoaded) override;
    bool HandleDrop(QDropEvent *event) override;
    bool FillToolBar(bool loaded) override;
    void ResultActionsUpdated() override;
    bool SetupMenuShortcuts(CShortcutRegistry &registry) override;
    // A layout reset docks the video dock at the bottom; its visibility stays.
    void WindowLayoutReset() override;
    void SubWindowsHidden() override;
    // Whether a path ends with one of the sixteen video extensions (any case).
    static bool IsVideoFileName(const QString &path);

    // ---- IVideoFrameProcessor / IVideoFrameView
    void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) override;
    void ShowVideoFrame(const QString &imageFile, bool flipX, bool flipY, int artefact) override;
    QWidget *LockedWidget() override;

    // The frame work on arrays; either may be null, which skips its half.
    void ProcessVideoFrame(const unsigned char *frame, int frameWidth, int frameHeight, unsigned char *output,
                           int outputWidth, int outputHeight);
    void ReduceFrameArtefacts(unsigned short *image, int width, int height, bool flipX, bool flipY, int artefact);
    void ApplyFrameExposure(int width, int height, unsigned short *image);
    // The export run of the loaded clip into the destination path.
    int ProcessVideo(const QString &destination);

    CMovieHandling *MovieHandling() const { return m_pMovieHandling; }
    CVideoDockWidget *Dock() const { return m_pDock; }
    QAction *LoadVideoAction() const { return m_pLoadVideoAct; }
    QAction *SaveVideoAction() const { return m_pSaveVideoAct; }
    int LastExportResult() const { return m_iLastExportResult; }

    // Test seam: the open dialog's answer (empty function: the real dialog).
    using OpenDialogFunc = std::function<QString(const QString &folder, QString *selectedFilter)>;
    void SetOpenDialogForTests(OpenDialogFunc dialog) { m_fnOpenDialog = std::move(dialog); }

    static void storeLastVideoFileFilter(const QString &filter);
    static QString fetchLastVideoFileFilter();

public slots:
    void loadVideo(const QString &path, bool newProject);
    void loadVideo() { loadVideo(QString(), true); }
    void saveVideo(const QString &path);
    void saveVideo() { saveVideo(QString()); }
    void ResetVideoDock();
    void ShowVideoDock(bool show);

private:
    // The main view shows the clip's pixels in the shape a player shows
    // them; the frames themselves keep their size.
    void showPixelAspect(double aspect);
    QString startFolder() const;
    void rebuildExposurePreviews();
    void updatePostProcessing();

    HDRMainWindow *m_pWindow = nullptr;
    CMovieHandling *m_pMovieHandling = nullptr;
    CVideoDockWidget *m_pDock = nullptr;
    QAction *m_pLoadVideoAct = nullptr;
    QAction *m_pSaveVideoAct = nullptr;
    QString m_strVideoFileFilter;
    OpenDialogFunc m_fnOpenDialog;

    // Export state of one run.
    int m_iVideoFrameCount = 0;
    double m_fLastPreviewRefreshTime = 0.0;
    int m_iLastPreviewRefreshFrame = -99999999;
    int m_iStackCount = 1;
    int m_iRingIndex = 0;
    std::vector<unsigned short *> m_Ring;
    // RGB48 frames at the input and at the output size for the frames that
    // need resampling: sized on the first such frame of a run, reused by the
    // next ones, released when the run ends.
    std::vector<unsigned short> m_Scratch;
    std::vector<unsigned short> m_OutputScratch;
    int m_iLastExportResult = -1;
};
