#pragma once
// Worker threads for the longer operations on an exposure series: one job per
// exposure (or per file part), each job its own thread. A starter builds a
// CAlignmentThreadPool on its stack, adds jobs and fills their fields, calls
// Run() (which blocks until every job has ended), reads the results back from
// the jobs and lets the pool go, which deletes them.
//
// One field set serves every job kind; each kind reads the fields it needs
// and ignores the rest. No lock protects the fields: the starter writes them
// before Run, the job writes its outputs while running, and the starter reads
// them after Run; thread start and QThread::wait order these accesses.
#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>

class CExposure;
struct MP_Params;
struct FIBITMAP;

enum EAlignmentJob : int {
    eJOB_ALIGN_SCROLL = 1,
    eJOB_ALIGN_DETAIL = 2,
    eJOB_ALIGN_MIKRO = 3,
    eJOB_CROP = 4,
    eJOB_BUILD_PREVIEW = 5,
    eJOB_BLUR_WEIGHTMAP = 9,
    eJOB_DEGHOST_WEIGHTMAP = 10,
    eJOB_MATCH_BRIGHTNESS = 11,
    eJOB_SAVE_EXPOSURE_DATA = 16,
    eJOB_LOAD_EXPOSURE_DATA = 17,
    eJOB_WRITE_PART = 18,
    eJOB_REBUILD_PREVIEW = 19,
    eJOB_ROTATE_LEFT = 20,
    eJOB_ROTATE_RIGHT = 21,
    eJOB_MIRROR = 22,
    eJOB_FLIP = 23,
    eJOB_ALIGN_ROTATE = 25,
    eJOB_ALIGN_ZOOM = 26,
    eJOB_CROP_AND_PREVIEW = 28,
    eJOB_LOAD_BITMAP = 29,
    eJOB_ALIGN_STACK = 31,
    eJOB_SAVE_DATA_BUFFER = 32,
    eJOB_LOAD_DATA_BUFFER = 33,
};

// The save mode of the exposure image data in a project: the transform that
// MP_encodeProjectImageData applies before the colour data is compressed.
// The project writer stores it as "SaveMode" and the reader restores it
// before the participants load. Starts at the engine's lossless mode.
void SetProjectImageSaveMode(int mode);
int ProjectImageSaveMode();

class CAlignmentThread : public QThread
{
public:
    CAlignmentThread();
    ~CAlignmentThread() override;

    int m_iJob = 0;
    // Engine code of the operation; data-file jobs OR their failure flags in.
    int m_iResult = 0;
    CExposure *m_pExposure = nullptr;
    unsigned short *m_pImage1 = nullptr;
    unsigned short *m_pImage2 = nullptr;
    unsigned short *m_pPreview1 = nullptr;
    unsigned short *m_pPreview2 = nullptr;
    qint64 m_iPartOffset = 0;
    qint64 m_iPartSize = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0;
    int m_iHeight2 = 0;
    float m_fAccuracy = 0.0f;
    float m_fRadius = 0.0f;
    int m_iDetailParam = 0;
    float m_fThreshold = 0.0f;
    float m_fEqualityBefore = 0.0f;
    float m_fEqualityAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    unsigned char *m_pReferenceMTB = nullptr;
    int m_iIndex = -1;
    int m_iSlot = -1;
    MP_Params *m_pParams = nullptr;
    short *m_pWeightmap = nullptr;
    // De-ghosting work data: the preview-size signed map the engine stamps.
    short *m_pDeGhostData = nullptr;
    float m_fStrength = 0.5f;
    float m_fMatch1 = 0.5f;
    float m_fMatch2 = 0.5f;
    QString m_strColorFile;
    QString m_strWeightFile;
    unsigned char *m_pBuffer = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float m_fPreviewLuminance = -1.0f;
    FIBITMAP *m_pBitmap = nullptr;
    QString m_strFile;
    int m_iBytesPerElement = 0;

protected:
    void run() override;

private:
    friend class CAlignmentThreadPool;
    bool m_bStarted = false; // set by the pool; a job runs once

    void runAlignScroll();
    void runAlignRotateOrZoom(bool zoom);
    void rebuildPreview();
    void saveExposureData();
    void loadExposureData();
};

class CAlignmentThreadPool
{
public:
    CAlignmentThreadPool();
    ~CAlignmentThreadPool();
    CAlignmentThreadPool(const CAlignmentThreadPool &) = delete;
    CAlignmentThreadPool &operator=(const CAlignmentThreadPool &) = delete;

    // A new job of the kind with its start values, appended to the list.
    CAlignmentThread *AddJob(int kind);
    // Starts the jobs in list order, at most m_iMaxRunning at a time; a wave
    // ends only when all of its jobs have ended. Returns when all have ended.
    void Run();

    int MaxRunning() const { return m_iMaxRunning; }
    // Any value <= 0 means no limit. Tests use it; starters keep the default.
    void SetMaxRunning(int limit) { m_iMaxRunning = limit; }
    const QVector<CAlignmentThread *> &Jobs() const { return m_Jobs; }
    // Jobs started in each wave of the last Run.
    const QVector<int> &WaveSizes() const { return m_WaveSizes; }

private:
    // 64 with the engine's parallel-jobs flag on at construction, else 1.
    int m_iMaxRunning;
    QVector<CAlignmentThread *> m_Jobs;
    QVector<int> m_WaveSizes;
};
