#pragma once
#include <cstdint>
// The exposure series of the open work: its source exposures (owned), the
// master exposure, synthetic exposures made from the master, the HDR
// operator it is merged with, the merged result (the IExposure part) and the
// inputs of the last calculation, which decide whether a merge is needed.
//
// The main window's series holds one source exposure; batch series hold up
// to three. A series is used from one thread at a time; its jobs run on
// worker threads only inside CAlignmentThreadPool::Run.
#include "model/CExposure.h"
#include "app/IProject.h"
#include "model/IRawGeometryValues.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

struct FIBITMAP;
struct SRawModuleData;

// One file to load into a series.
struct SExp {
    QString path;                  // empty: skipped
    FIBITMAP *bitmap = nullptr;    // written by LoadExposures: the decoded bitmap
    std::uint16_t *rgb48 = nullptr; // with a header bitmap: the picture read straight into RGB48
    float previewLuminance = -1.0f; // written by LoadExposures
};
using VecSExp = QVector<SExp>;

// The remembered inputs of the last merge (room for one exposure).
struct SCalcState {
    CExposure *exposure = nullptr;
    float AvgLuminance = 0.0f;
    float GlobalWeight = 0.0f;
    bool Active = false;
    bool Master = false;
    bool Synthetic = false;
    float ExposureValue = 0.0f;
    QString operatorKernel;
    float params[11][256] = {};
};

// What the series needs from windows it must not depend on. The main window
// installs these; an empty member means "that window does not exist".
struct SExposureSeriesHooks {
    // Current index of the exposure dock's weight preset combo box.
    std::function<int()> weightPresetIndex;
    // The project changed: enable saving, count the change for the
    // restore-point timeline, update the window title.
    std::function<void()> markModified;
    std::function<void()> fitPreviewOnce;
    // Refresh of the compare dock after a merge (not called while the
    // post-processing dock is visible; the hook decides).
    std::function<void()> refreshCompare;
    // Relative position 0..1 of the de-ghosting intensity slider of the RAW
    // development dialog.
    std::function<float()> deghostIntensity;
    // The main window's import application ("Lightroom" sorts save names
    // descending).
    std::function<QString()> importApplication;
    // Usage statistics: pixel count of a loaded series under
    // "m_iLargestImageLoaded".
    std::function<void(qint64)> recordLargestImage;
};
void SetExposureSeriesHooks(const SExposureSeriesHooks &hooks);
const SExposureSeriesHooks &ExposureSeriesHooks();

// a.toLower() < b.toLower()
bool LessCaseInsensitive(const QString &a, const QString &b);

class CExposureSeries : public IExposure, public IProject
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

public:
    // Bytes the operations that add exposures make sure they can hold.
    static constexpr std::size_t kReserveBytes = 168000000;

    CExposureSeries();
    ~CExposureSeries() override;

    void OnAllocated() override {}

    // --- exposures --------------------------------------------------------------------
    QString GetOperatorKernel() const { return m_strOperatorKernel; }
    int CountActiveExposures() const;
    int Count() const { return int(m_vecExposures.size()); }
    CExposure *Exposure(int index) const { return m_vecExposures.value(index, nullptr); }
    CExposure *Master() const { return m_pMaster; }
    void SwapExposures(int a, int b);
    void SortByLuminance();
    // Batch series: appends unless three are held (the caller then keeps it).
    void AppendExposure(CExposure *exposure);
    void RemoveUnusedExposure(CExposure *exposure, bool deleteObject, bool evenMaster);
    void RemoveExposure(CExposure *exposure, bool deleteObject, bool evenMaster);
    void UpdateMaster();
    void UpdateSyntheticExposures();
    // Every exposure's preview array resampled anew from its full-size array
    // (a video frame was written into the full-size arrays); exposures
    // without one of the two arrays are left alone.
    void RebuildExposurePreviews();
    bool CreateSyntheticExposure(CExposure *exposure, float exposureValue, bool append, bool recalculate);
    void StoreCalcState();
    bool IsRecalcNeeded(bool reset);
    // Preview or full image (by the preview-mode flag) of the exposure at the
    // index clamped to the list; null for an empty series.
    std::uint16_t *GetExposureData(int index) const;
    // Takes one hold on the memory reserve; false (after reporting the lack
    // of memory) when it cannot be allocated.
    bool TakeReserve();
    int ReleaseReserve();
    int ReserveUsers() const { return m_iReserveUsers; }
    // Reduced size for quick calculations; returns the reduced height.
    static float CalcThumbnailSize(unsigned width, unsigned height, int *outWidth, int *outHeight);

    // --- loading ------------------------------------------------------------------------
    // How many source exposures LoadExposures keeps: 1 (the main window's
    // series), up to 3 for a batch series, whose bracket is merged whole.
    void SetExposureLimit(int limit) { m_iExposureLimit = limit < 1 ? 1 : (limit > 3 ? 3 : limit); }
    // Decodes the files in parallel and adds them in list order while they
    // decode, are large enough and have the size of the first, until the
    // exposure limit is reached; merges when the series gained an exposure. The
    // entries' preview luminances are written; their bitmaps are handed on
    // to the exposure and the fields are null afterwards.
    void LoadExposures(VecSExp &files);
    // Adds one decoded entry; the entry's bitmap is taken over in every case
    // (used by the exposure or unloaded). True when the series is full.
    bool AddExposure(const SExp &entry);
    void PrepareNewExposure(CExposure *exposure, bool flag);

    // --- merge ----------------------------------------------------------------------------
    // False when nothing had to be done or the merge failed; a failure leaves
    // the series usable and its text in LastCalcError() (empty otherwise).
    bool CalcHDR(bool force, bool fullOnlyInVideoExport);
    const QString &LastCalcError() const { return m_strLastCalcError; }
    void CalcGlobalHDRWeights(int index);
    void CalcWeightsEqual();
    void CalcWeightsLuminance();
    void CalcWeightsCongruence();
    void CalcWeightsLuminanceCongruence();
    void CalcWeightsMasterDistance();
    void CalcWeightsInverseLuminance();
    void CalcWeightsMidtone();
    void CalcWeightsBrightness();

    // --- project ----------------------------------------------------------------------------
    void SaveProject(QSettings *settings, const QString &dataFolder) override;
    void LoadProject(QSettings *settings, const QString &dataFolder) override;

    // --- naming ------------------------------------------------------------------------------
    QString GetCameraDescription(bool withIso) const;
    QString GetCameraName(bool forFileName) const;
    QString GetDefaultSaveName(int maxLength) const;
    float CalcMembershipScore(const CExposure *image) const;

    // --- alignment, de-ghosting, exposure optimisation ---------------------------------
    // Moves every eligible source exposure onto the master. Only geometry
    // changes: brightness adjustments needed by the searches are made on
    // copies. A stop or a failed allocation before the searches leaves the
    // series as it was and is reported on progress step 6.
    void AlignExposures(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool micro,
                        float radius, float accuracy, bool autoCrop, int interpolation, bool genetic,
                        CExposure *onlyThis, bool lastFlag);
    void ClearWeightMaps();
    void CalcDeGhosting(float strength);
    void OptimizeLatitude();

    // --- transforms ----------------------------------------------------------------------------
    int Resize(int left, int top, int right, int bottom, bool rebuildPreviews);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    // --- RAW geometry ----------------------------------------------------------------------------
    // True when the lens or rotation value is 0.0001 or more off 0.5, or any
    // other geometry value (vignette and auto-fit aside) 0.001 or more.
    static bool HasRawGeometry(const IRawGeometryValues &record);
    // Runs the RAW geometry on one array of width x height pixels: mode 1 a
    // grey16 plane in `first`, spread into the RGB48 array `second`,
    // transformed there and its red channel written back; mode 3 an RGB48
    // image in `first`, transformed in place. Nothing without `first` (or,
    // in mode 1, without `second`) or for a side below 1.
    void ApplyRawGeometry(const IRawGeometryValues &record, int width, int height, std::uint16_t *first,
                          std::uint16_t *second, int mode);

    // --- RAW adjustment ---------------------------------------------------------------------
    // Applies a RAW adjust record to width x height RGB48 pixels (source
    // copied into buffer first when they differ); 0, or the code of the
    // first failing step (see RawAdjustOnBuffer).
    int CalcRAWAdjustOnBuffer(const SRawModuleData &record, int width, int height, const std::uint16_t *source,
                              std::uint16_t *buffer, int progressStep, float progressOffset, float progressSpan,
                              float progressDivisor) const;
    // Develops every exposure that is neither synthetic, dark nor flat with
    // the record (progress step 22), rebuilds their previews, moves the
    // painter's masks through the record's geometry and remakes synthetic
    // exposures. 0, or the first failing step's code (the exposures before
    // it stay developed).
    int DevelopRAW(const SRawModuleData &record);
    void CalcRAWAdjustSelectivePainterMasks(const SRawModuleData &record);

    QVector<CExposure *> m_vecExposures;
    CExposure *m_pMaster = nullptr;
    QString m_strOperatorKernel;
    float m_afOperatorParams[11][256] = {};
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    std::uint16_t *m_pusDepthMap = nullptr;
    SCalcState m_sCalcState;

private:
    void *m_pReserve = nullptr;
    int m_iReserveUsers = 0;
    int m_iExposureLimit = 1;

    // The two merge passes; see CalcHDR.
    bool calcPass(bool preview, bool finalPass);
    QString m_strLastCalcError;
    // Mean luminance of each exposure's preview at the series' preview size.
    QVector<float> previewLuminances() const;
    // The congruence of every exposure that is neither master nor synthetic
    // with the master; false when the work planes cannot be allocated.
    bool congruences(QVector<float> &out) const;
    int rotateOrFlip(int kind, const char *timingName, bool swapSizes);
};

// The most recently constructed series; cleared by every series destructor.
extern CExposureSeries *g_pExposureSeries;
