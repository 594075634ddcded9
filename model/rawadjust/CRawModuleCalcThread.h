#pragma once
// The calculation thread of the RAW adjust module: one background run of the
// adjustment chain at a time in the whole program, so that the dialog can
// show a spinner meanwhile. The request carries everything the worker needs
// (arrays, sizes, a copy of the record); the worker never reads the main
// window's series.
//
// CRawModuleCalculation is the state of one picture (the preview or a
// thumbnail): idle, pending (a new picture was asked for) or running. A
// request while another run is on is dropped and the picture stays pending;
// every update pass retries, and the end of each run emits SigUpdate(4),
// which makes the dialog run such a pass.
#include "model/rawadjust/SRawModuleData.h"

#include "helper/HelperBounded.h"
#include "helper/HelperBuffers.h"

#include <QObject>
#include <QSize>
#include <QThread>

#include <functional>

struct SRawModuleCalcRequest {
    Helper::SBufferView m_Source{nullptr, QSize(-1, -1)};
    Helper::SBufferView m_Result{nullptr, QSize(-1, -1)};
    QSize m_SeriesSize{-1, -1}; // full size of the series: the chain's scale factor
    SRawModuleData m_Data;
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject *parent, const SRawModuleCalcRequest &request);
    ~CRawModuleCalcThread() override;
    // The chain's result code of the run (0 also when nothing had to run).
    int Result() const { return m_iResult; }

protected:
    void run() override;

private:
    SRawModuleCalcRequest m_Request;
    int m_iResult = 0;
};

// The one running thread, or null. Read and written in the GUI thread only.
extern CRawModuleCalcThread *g_RawModuleCalcThread;
// Waits until a running calculation has ended (its end is still handled in
// the GUI thread afterwards). Whoever changes the series or runs the chain
// elsewhere calls it first, so the two never overlap.
void RawModuleWaitForCalculation();

// Held while the series is developed with a record: waits for a running
// calculation first, and no calculation starts while it is held.
class CRawModuleDevelopmentGuard
{
public:
    CRawModuleDevelopmentGuard();
    ~CRawModuleDevelopmentGuard();
    CRawModuleDevelopmentGuard(const CRawModuleDevelopmentGuard &) = delete;
    CRawModuleDevelopmentGuard &operator=(const CRawModuleDevelopmentGuard &) = delete;
    static bool IsHeld();
};

// The dialog's busy state as the calculation uses it: enter returns false
// when the dialog is busy already.
struct SRawModuleBusyHooks {
    std::function<bool()> enter;
    std::function<void()> leave;
};
void SetRawModuleBusyHooks(const SRawModuleBusyHooks &hooks);

class CExposureSeries;

// The two result arrays of the module: one for the preview, one shared by
// all thumbnails (calculations never overlap, and a finished picture is
// shown at once).
Helper::CGrowingBuffer<unsigned short> &RawModulePreviewBuffer();
Helper::CGrowingBuffer<unsigned short> &RawModuleThumbnailBuffer();

// The request for the exposure at `index` of the series: the preview works
// at full size from the exposure's full image into the preview array; a
// thumbnail works in place on a copy of the exposure's preview reduced by
// the thumbnail size rule. An empty request (no arrays) when there is no
// series, the index is out of range, the exposure has no image or the array
// cannot be allocated.
SRawModuleCalcRequest RawModulePreviewRequest(const CExposureSeries *series, int index, const SRawModuleData &data);
SRawModuleCalcRequest RawModuleThumbnailRequest(const CExposureSeries *series, int index, const SRawModuleData &data);

class CRawModuleCalculation : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleCalculation(QObject *parent = nullptr);
    ~CRawModuleCalculation() override;

    bool IsCalculating() const { return m_bCalculating; }
    bool IsThreadStarted() const { return m_bThreadStarted; }
    const Helper::SBufferView &Result() const { return m_Result; }
    const Helper::SBufferView &Source() const { return m_Source; }

    // One update pass of the picture: `recalculate` marks it pending; a
    // pending picture then asks for a run with the request the builder
    // makes (the builder is called only when no run is on).
    void Update(bool recalculate, const std::function<SRawModuleCalcRequest()> &build);
    // Starts a run for this picture; false when another run is on or the
    // dialog refuses its busy state.
    bool StartCalculation(const SRawModuleCalcRequest &request);

    // Thumbnail size rule: shrinks (w, h) by 0.999 steps to the last size at
    // which the width was still above 160 and the height above 120; a
    // picture not wider than 160 keeps its size.
    static QSize ThumbnailSize(int width, int height);

signals:
    void SigUpdate(quint32 flags);
    // The run ended: the result view is ready to be shown.
    void SigShowResult(const Helper::SBufferView &result);

public slots:
    void OnCalcFinished();

private:
    bool m_bCalculating = false;
    bool m_bThreadStarted = false;
    Helper::SBufferView m_Source;
    Helper::SBufferView m_Result;
};
Q_DECLARE_METATYPE(Helper::SBufferView)
