/*
 * Runs the RAW adjustment chain on one picture at a time in a worker thread and builds the
 * requests for it. Update() asks a builder for a request, StartCalculation() takes the busy state
 * and sets the global thread pointer, run() fills the result array, and OnCalcFinished() clears
 * the pointer, announces the result and gives the busy state back. The set pointer acts as the
 * lock for the whole program, and a development guard blocks new starts as well. Neither has a
 * mutex, so both belong to the GUI thread.
 */
#include "model/rawadjust/CRawModuleCalcThread.h"

#include "model/rawadjust/RawAdjustChain.h"

#include "model/CExposureSeries.h"

#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_preferences.h"
#include <algorithm>
#include <new>

#include <cstdio>

CRawModuleCalcThread *g_RawModuleCalcThread = nullptr;

namespace {
SRawModuleBusyHooks g_busyHooks;
// A counter, so guards can nest: starts stay blocked until the last one is gone.
int g_developing = 0;
} // namespace

CRawModuleDevelopmentGuard::CRawModuleDevelopmentGuard()
{
    RawModuleWaitForCalculation();
    ++g_developing;
}
// Only lowers the count; a picture left pending starts with a later Update().
CRawModuleDevelopmentGuard::~CRawModuleDevelopmentGuard() { --g_developing; }
bool CRawModuleDevelopmentGuard::IsHeld() { return g_developing > 0; }

void SetRawModuleBusyHooks(const SRawModuleBusyHooks &hooks) { g_busyHooks = hooks; }

void RawModuleWaitForCalculation()
{
    if (g_RawModuleCalcThread)
        g_RawModuleCalcThread->wait();
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcRequest &request)
    : QThread(parent)
    , m_Request(request)
{
}

CRawModuleCalcThread::~CRawModuleCalcThread() { wait(); }

void CRawModuleCalcThread::run()
{
    const Helper::SBufferView &src = m_Request.m_Source;
    const Helper::SBufferView &dst = m_Request.m_Result;
    // Leaves the result code at 0, so an empty request ends like a successful run.
    if (!src.IsValid() || !dst.IsValid() || src.m_Size != dst.m_Size)
        return;
    // Only the number block counts; the chain never reads the header.
    SRawModuleData record;
    record.m_Numbers = m_Request.m_Data.m_Numbers;
    const QSize full = m_Request.m_SeriesSize.isValid() && !m_Request.m_SeriesSize.isEmpty() ? m_Request.m_SeriesSize
                                                                                              : src.m_Size;
    m_iResult = RawAdjustOnBuffer(record, full.width(), full.height(), src.m_Size.width(), src.m_Size.height(),
                                  src.m_pData, dst.m_pData, -1, 0.0f, 1.0f, 1.0f);
}

CRawModuleCalculation::CRawModuleCalculation(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<Helper::SBufferView>("Helper::SBufferView");
}

CRawModuleCalculation::~CRawModuleCalculation()
{
    // A thread of this picture that still runs ends before the picture goes.
    if (m_bThreadStarted && g_RawModuleCalcThread && g_RawModuleCalcThread->parent() == this) {
        g_RawModuleCalcThread->wait();
        // The global pointer must be cleared too, or it would dangle and block later runs.
        // OnCalcFinished() no longer reaches a destroyed picture, so the busy state is given back
        // here.
        delete g_RawModuleCalcThread;
        g_RawModuleCalcThread = nullptr;
        if (g_busyHooks.leave)
            g_busyHooks.leave();
    }
}

void CRawModuleCalculation::Update(bool recalculate, const std::function<SRawModuleCalcRequest()> &build)
{
    // Marked before the checks, so a request refused during another picture's run or a development
    // is taken up by a later pass.
    if (recalculate)
        m_bCalculating = true;
    if (!m_bCalculating || g_RawModuleCalcThread || CRawModuleDevelopmentGuard::IsHeld() || !build)
        return;
    const SRawModuleCalcRequest request = build();
    StartCalculation(request);
}

bool CRawModuleCalculation::StartCalculation(const SRawModuleCalcRequest &request)
{
    if (g_RawModuleCalcThread || CRawModuleDevelopmentGuard::IsHeld())
        return false;
    // Asked after the other refusals: once enter has agreed, the run goes ahead and its end calls
    // leave.
    if (g_busyHooks.enter && !g_busyHooks.enter())
        return false;
    m_bThreadStarted = true;
    m_Source = request.m_Source;
    m_Result = request.m_Result;
    MP_UI_ResetProgressMark();
    g_RawModuleCalcThread = new CRawModuleCalcThread(this, request);
    // Connected before the start, or a very short run could end unnoticed. The signal comes from
    // the worker, so the slot is queued to the picture's own thread.
    connect(g_RawModuleCalcThread, &QThread::finished, this, &CRawModuleCalculation::OnCalcFinished);
    g_RawModuleCalcThread->start(QThread::InheritPriority);
    return true;
}

void CRawModuleCalculation::OnCalcFinished()
{
    if (g_RawModuleCalcThread && g_RawModuleCalcThread->parent() == this) {
        // finished() is emitted while the thread is still winding down; without the wait, the
        // delete could hit a running thread.
        g_RawModuleCalcThread->wait();
        const int rc = g_RawModuleCalcThread->Result();
        if (rc != 0)
            std::printf("CRawModuleCalculation::OnCalcFinished() -> chain ended with %d\n", rc);
        delete g_RawModuleCalcThread;
        g_RawModuleCalcThread = nullptr;
    }
    // Flags, pointer and busy state are reset before SigUpdate(4), because the pass it triggers
    // must be able to start the next pending picture.
    m_bCalculating = false;
    m_bThreadStarted = false;
    emit SigShowResult(m_Result);
    if (g_busyHooks.leave)
        g_busyHooks.leave();
    emit SigUpdate(4);
}

QSize CRawModuleCalculation::ThumbnailSize(int width, int height)
{
    // The same shrinking rule as the series' own thumbnails.
    int w = 0;
    int h = 0;
    // Negative sizes become 0 first; as unsigned, -1 would turn into 4294967295.
    CExposureSeries::CalcThumbnailSize(unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), &w, &h);
    return QSize(w, h);
}

Helper::CGrowingBuffer<unsigned short> &RawModulePreviewBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

Helper::CGrowingBuffer<unsigned short> &RawModuleThumbnailBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

namespace {
const CExposure *requestExposure(const CExposureSeries *series, int index)
{
    if (!series || index < 0 || index >= series->Count())
        return nullptr;
    return series->Exposure(index);
}

unsigned short *grow(Helper::CGrowingBuffer<unsigned short> &buffer, std::uint64_t values)
{
    // The count is passed on as 32 bits, so larger ones are refused instead of cut off: 60000 x
    // 40000 pixels need 7200000000 values and give null.
    if (values == 0 || values > 0xffffffffu)
        return nullptr;
    try {
        buffer.tCreate(std::uint32_t(values), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return buffer.HandleClearPolicy();
}
} // namespace

SRawModuleCalcRequest RawModulePreviewRequest(const CExposureSeries *series, int index, const SRawModuleData &data)
{
    SRawModuleCalcRequest request;
    const CExposure *e = requestExposure(series, index);
    if (!e || !e->m_pImage || e->m_iWidth < 1 || e->m_iHeight < 1)
        return request;
    const QSize size(e->m_iWidth, e->m_iHeight);
    unsigned short *out = grow(RawModulePreviewBuffer(), std::uint64_t(size.width()) * size.height() * 3);
    if (!out)
        return request;
    // No copy is made: the worker reads the exposure's own pixels, so the image must stay
    // allocated and unchanged until the run has ended.
    request.m_Source.Set(e->m_pImage, size);
    request.m_Result.Set(out, size);
    request.m_SeriesSize = QSize(series->m_iWidth, series->m_iHeight);
    request.m_Data = data;
    return request;
}

SRawModuleCalcRequest RawModuleThumbnailRequest(const CExposureSeries *series, int index, const SRawModuleData &data)
{
    SRawModuleCalcRequest request;
    const CExposure *e = requestExposure(series, index);
    if (!e || !e->m_pPreviewImage || e->m_iPreviewWidth < 1 || e->m_iPreviewHeight < 1)
        return request;
    const QSize size = CRawModuleCalculation::ThumbnailSize(e->m_iPreviewWidth, e->m_iPreviewHeight);
    if (size.isEmpty())
        return request;
    unsigned short *out = grow(RawModuleThumbnailBuffer(), std::uint64_t(size.width()) * size.height() * 3);
    if (!out)
        return request;
    // Scales at once in the calling thread and overwrites the shared array, so no run may be using
    // it. Afterwards the worker needs only this copy, not the exposure.
    MP_MT_ScaleRGB48(float(size.width()), float(size.height()), float(size.width()), float(e->m_iPreviewWidth),
                     float(e->m_iPreviewHeight), 0.0f, 0.0f, float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                     e->m_pPreviewImage, out);
    request.m_Source.Set(out, size);
    request.m_Result.Set(out, size);
    request.m_SeriesSize = QSize(series->m_iWidth, series->m_iHeight);
    request.m_Data = data;
    return request;
}
