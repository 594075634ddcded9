/*
 * Keeps a short list of exposures in order, picks the one that serves as master and decides when
 * the merge has to run again. AppendExposure adds and sorts but elects nobody, so UpdateMaster has
 * to run before CreateSyntheticExposure can derive anything from the master. A change of master
 * re-makes the synthetic exposures, and RemoveExposure and CreateSyntheticExposure end in CalcHDR
 * where a new merge is due. StoreCalcState and IsRecalcNeeded work as a pair on one remembered
 * snapshot. The hooks and the global series pointer are state shared by the whole process.
 */
#include "model/CExposureSeries.h"

#include "app/CApplicationSettings.h"
#include "model/CExifData.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

CExposureSeries *g_pExposureSeries = nullptr;

namespace {
namespace seriescore {

// The function-local static is built on first use, so the hooks can be reached during static
// initialisation too.
SExposureSeriesHooks &hooks()
{
    static SExposureSeriesHooks h;
    return h;
}

// Pairwise passes, as many as there are entries; equal values keep their order.
void sortByLuminance(QVector<CExposure *> &list)
{
    const int n = int(list.size());
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (list[j]->AvgLuminance > list[j + 1]->AvgLuminance)
                std::swap(list[j], list[j + 1]);
}

// Reads the file's metadata into the exposure's EXIF fields once.
void readExif(CExposure &e)
{
    // The flag is set whatever the load yielded, so metadata that changes later is not picked up
    // until m_bExifRead is cleared.
    if (e.m_bExifRead)
        return;
    CExifData d;
    // Metadata carried in memory wins over the file, which is opened only when there is none.
    if (!e.m_baMetadata.isEmpty())
        d.LoadExifFromCarrier(e.m_baMetadata);
    else
        d.LoadExif(e.m_strFilePath);
    e.m_ExifHeadings = d.m_Headings;
    e.m_ExifTables = d.m_Tables;
    e.m_bExifRead = true;
    // Times past the 32-bit range become -1 instead of wrapping: 2147483648 would otherwise turn
    // into a large negative number.
    e.m_iCaptureTime = d.m_iCaptureTime > std::numeric_limits<std::int32_t>::max() ? -1 : std::int32_t(d.m_iCaptureTime);
    e.m_iISO = d.m_iISO;
    e.m_iResolutionX = d.m_iResolutionX;
    e.m_iResolutionY = d.m_iResolutionY;
    e.m_strCameraMaker = d.m_strCameraMaker;
    e.m_strCameraModel = d.m_strCameraModel;
    e.m_strFNumber = d.m_strFNumber;
    e.m_fExposureTime = d.m_fExposureTime;
    e.m_strExposureTime = d.m_strExposureTime;
    e.m_strLatitudeRef = d.m_strLatitudeRef;
    e.m_strLongitudeRef = d.m_strLongitudeRef;
    e.m_strLatitude = d.m_strLatitude;
    e.m_strLongitude = d.m_strLongitude;
    e.m_strDateTime = d.m_strDateTime;
    e.m_strDateTimeOriginal = d.m_strDateTimeOriginal;
    e.m_strFocalLength = d.m_strFocalLength;
}

void reportNoMemory()
{
    ProgressSendMessage(2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                        2, -1.0f);
}

} // namespace seriescore
} // namespace

void CExposure::LoadExif() { seriescore::readExif(*this); }

// Replaces the whole set, so members left empty in h drop hooks installed earlier. Test a member
// before calling it, because calling an empty std::function throws.
void SetExposureSeriesHooks(const SExposureSeriesHooks &h) { seriescore::hooks() = h; }
const SExposureSeriesHooks &ExposureSeriesHooks() { return seriescore::hooks(); }

bool LessCaseInsensitive(const QString &a, const QString &b) { return a.toLower() < b.toLower(); }

CExposureSeries::CExposureSeries()
{
    m_iWidth = 0;
    m_iHeight = 0;
    m_iPreviewWidth = 0;
    m_iPreviewHeight = 0;
    m_vecExposures.reserve(1);
    g_pExposureSeries = this;
}

// The list owns its exposures. The master is one of them, so its pointer is only cleared; deleting
// it as well would free it twice.
CExposureSeries::~CExposureSeries()
{
    for (CExposure *e : std::as_const(m_vecExposures))
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    std::free(m_pusDepthMap);
    m_pusDepthMap = nullptr;
    std::free(m_pReserve);
    m_pReserve = nullptr;
    // A series replaced by a newer one must not take the newer one's place
    // in the global pointer with it.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

int CExposureSeries::CountActiveExposures() const
{
    return int(std::count_if(m_vecExposures.cbegin(), m_vecExposures.cend(), [](const CExposure *e) { return e->Active; }));
}

// Indices outside the list are ignored. The new order lasts only until the next SortByLuminance.
void CExposureSeries::SwapExposures(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= Count() || b >= Count())
        return;
    std::swap(m_vecExposures[a], m_vecExposures[b]);
}

void CExposureSeries::SortByLuminance() { seriescore::sortByLuminance(m_vecExposures); }

// Ownership passes only when the exposure is really added, which a caller can tell from Count().
// The sort may place it anywhere in the list, so don't assume that it is the last entry.
void CExposureSeries::AppendExposure(CExposure *exposure)
{
    if (!exposure || m_vecExposures.size() >= 3)
        return;
    if (m_vecExposures.isEmpty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    m_vecExposures.append(exposure);
    SortByLuminance();
}

// Without evenMaster the master is left untouched: it stays in the list and is not deleted, even
// if deleteObject is set.
void CExposureSeries::RemoveUnusedExposure(CExposure *exposure, bool deleteObject, bool evenMaster)
{
    const int index = int(m_vecExposures.indexOf(exposure));
    if (index < 0)
        return;
    if (exposure == m_pMaster) {
        if (!evenMaster)
            return;
        // Must be cleared before the delete, because UpdateMaster below writes to the previous
        // master through this pointer.
        m_pMaster = nullptr;
    }
    m_vecExposures.removeAt(index);
    if (deleteObject)
        delete exposure;
    if (evenMaster && !m_vecExposures.isEmpty())
        UpdateMaster();
}

void CExposureSeries::RemoveExposure(CExposure *exposure, bool deleteObject, bool evenMaster)
{
    // Keeps a pointer from outside the series from setting off a merge.
    if (!m_vecExposures.contains(exposure))
        return;
    RemoveUnusedExposure(exposure, deleteObject, evenMaster);
    if (!m_vecExposures.isEmpty()) {
        UpdateMaster();
        CalcHDR(false, true);
    }
}

// Elects the real exposure whose luminance lies closest to a target weighted towards the dark end
// of the usable range. Synthetic exposures cannot be elected, and with no real exposure the
// current master stays.
void CExposureSeries::UpdateMaster()
{
    const bool verbose = MP_UI_GetVerbose() != 0;
    // A separate list, so that sorting the candidates leaves the order of the series alone.
    QVector<CExposure *> real;
    for (CExposure *e : std::as_const(m_vecExposures))
        if (!e->Synthetic) {
            e->Master = false;
            real.append(e);
        }
    if (real.isEmpty())
        return;
    seriescore::sortByLuminance(real);
    if (verbose)
        std::printf("UpdateMaster()\n");
    // Starting values are crossed on purpose: if no luminance falls within 0.07 to 0.9, highest
    // stays below lowest and the target becomes 0.25.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < real.size(); ++i) {
        const float lum = real[i]->AvgLuminance;
        const bool inRange = lum >= 0.07f && lum <= 0.9f;
        if (inRange) {
            lowest = std::min(lowest, lum);
            highest = std::max(highest, lum);
        }
        if (verbose)
            std::printf("%s%d - Lum: %f\n", inRange ? "->Exposure: " : "  Exposure: ", i, double(lum));
    }
    // With luminances 0.05, 0.2 and 0.6 the first is out of range, so the target is 0.7 * 0.2 +
    // 0.3 * 0.6 = 0.32. The distances are 0.27, 0.12 and 0.28, and the middle exposure wins.
    const float base = highest >= lowest ? 0.7f * lowest + 0.3f * highest : 0.25f;
    if (verbose)
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", double(lowest), double(highest), double(base));
    // The middle entry stands if no distance is below 1. The strict comparison in the loop lets
    // the darker exposure win a tie.
    int candidate = int(real.size()) / 2;
    float best = 1.0f;
    for (int i = 0; i < real.size(); ++i) {
        const float d = std::fabs(real[i]->AvgLuminance - base);
        if (d < best) {
            best = d;
            candidate = i;
        }
    }
    // The loop at the top cleared the flag on real exposures only; this also covers a previous
    // master that is synthetic.
    CExposure *old = m_pMaster;
    if (old)
        old->Master = false;
    m_pMaster = real[candidate];
    m_pMaster->Master = true;
    if (verbose)
        std::printf("Masterindex: %d\n", int(m_vecExposures.indexOf(m_pMaster)));
    // Runs only when another exposure became master. After changing the pixels of the same master,
    // call UpdateSyntheticExposures directly.
    if (m_pMaster != old) {
        UpdateSyntheticExposures();
        m_pMaster->LoadExif();
    }
}

// Each synthetic exposure is made again from the current master with its own stored exposure
// value. The master is skipped, as it cannot be its own source.
void CExposureSeries::UpdateSyntheticExposures()
{
    if (!m_pMaster)
        return;
    for (CExposure *e : std::as_const(m_vecExposures))
        if (e->Synthetic && e != m_pMaster)
            e->ReExposeSynthetic(m_pMaster, e->ExposureValue);
}

void CExposureSeries::RebuildExposurePreviews()
{
    for (CExposure *e : std::as_const(m_vecExposures)) {
        // Each exposure's own sizes, so arrays of another size are never overrun.
        if (!e || !e->m_pImage || !e->m_pPreviewImage || e->m_iWidth < 1 || e->m_iHeight < 1
            || e->m_iPreviewWidth < 1 || e->m_iPreviewHeight < 1)
            continue;
        MP_MT_ScaleRGB48(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                         float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                         float(e->m_iHeight), e->m_pImage, e->m_pPreviewImage);
    }
}

// The holders share one block, allocated for the first of them. The count rises only on success,
// so a failed call leaves no hold to give back.
bool CExposureSeries::TakeReserve()
{
    if (!m_pReserve) {
        m_pReserve = std::malloc(kReserveBytes);
        if (!m_pReserve) {
            seriescore::reportNoMemory();
            return false;
        }
    }
    ++m_iReserveUsers;
    return true;
}

// Returns the holds that remain; the block is freed when the last one goes. The count stops at
// zero.
int CExposureSeries::ReleaseReserve()
{
    m_iReserveUsers = std::max(0, m_iReserveUsers - 1);
    if (m_iReserveUsers == 0) {
        std::free(m_pReserve);
        m_pReserve = nullptr;
    }
    return m_iReserveUsers;
}

// Given an exposure, switches it between real and synthetic; given null, makes a new synthetic one
// from the master. The result does not report success: apart from a failed reserve, which gives
// false, it tells whether the series holds exactly one exposure.
bool CExposureSeries::CreateSyntheticExposure(CExposure *exposure, float exposureValue, bool append, bool recalculate)
{
    if (exposure) {
        if (exposure == m_pMaster || !m_vecExposures.contains(exposure))
            return Count() == 1;
        if (exposure->Synthetic) {
            // Back to the real picture from its file.
            if (!exposure->ReExposeSynthetic(nullptr, -1.0f)) {
                // The exposure is deleted here, so the caller's pointer may be dangling after this
                // call, whatever it returns.
                RemoveExposure(exposure, true, false);
                return Count() == 1;
            }
            // Real again, the exposure can stand for election, and its luminance may call for
            // another place in the list.
            UpdateMaster();
            SortByLuminance();
        } else if (!m_pMaster || !exposure->ReExposeSynthetic(m_pMaster, -1.0f)) {
            RemoveExposure(exposure, true, false);
            return Count() == 1;
        }
    } else {
        if (Count() == 1)
            return true;
        if (!m_pMaster)
            return Count() == 1; // nothing to make a synthetic exposure from
        if (!TakeReserve()) {
            ReleaseReserve();
            return false;
        }
        auto *made = new CExposure;
        const bool ok = made->ReExposeSynthetic(m_pMaster, exposureValue);
        ReleaseReserve();
        if (!ok) {
            // Not in the list yet, so a plain delete is enough and master and merge stay as they
            // are.
            delete made;
            return Count() == 1;
        }
        if (append)
            m_vecExposures.append(made);
        else
            m_vecExposures.prepend(made);
    }
    // Outside real-time mode, or without recalculate, the merge is left to the caller.
    if (getApplicationSettings()->m_bRealTimeMode && recalculate)
        CalcHDR(false, true);
    return Count() == 1;
}

// Only the first exposure is recorded. An empty series stores the default values together with the
// operator and its parameters.
void CExposureSeries::StoreCalcState()
{
    SCalcState s;
    if (CExposure *e = m_vecExposures.value(0, nullptr)) {
        // Kept for comparing identity only; the record does not own the exposure and
        // IsRecalcNeeded never dereferences this pointer.
        s.exposure = e;
        s.AvgLuminance = e->AvgLuminance;
        s.GlobalWeight = e->GlobalWeight;
        s.Active = e->Active;
        s.Master = e->Master;
        s.Synthetic = e->Synthetic;
        s.ExposureValue = e->ExposureValue;
    }
    s.operatorKernel = m_strOperatorKernel;
    std::memcpy(s.params, m_afOperatorParams, sizeof(s.params));
    m_sCalcState = s;
}

bool CExposureSeries::IsRecalcNeeded(bool reset)
{
    const SCalcState &s = m_sCalcState;
    // The record remembers one exposure; a series of more always merges.
    bool equal = m_vecExposures.size() <= 1;
    if (equal && !m_vecExposures.isEmpty()) {
        const CExposure *e = m_vecExposures.first();
        // Floats are compared exactly on purpose, so the smallest change of an input counts as a
        // change.
        equal = s.exposure == e && s.AvgLuminance == e->AvgLuminance && s.GlobalWeight == e->GlobalWeight &&
                s.Active == e->Active && s.Master == e->Master && s.Synthetic == e->Synthetic &&
                s.ExposureValue == e->ExposureValue;
    }
    if (equal)
        equal = s.operatorKernel == m_strOperatorKernel;
    for (int k = 0; equal && k < 11; ++k)
        for (int j = 0; equal && j < 256; ++j)
            equal = s.params[k][j] == m_afOperatorParams[k][j];
    // Clearing follows the comparison, so this call still answers for the old record. Afterwards a
    // series with an exposure reports true until StoreCalcState runs again.
    if (reset)
        m_sCalcState = SCalcState();
    return !equal;
}

// The array still belongs to the exposure. In a series of three, index 5 gives the last exposure
// and -1 the first. Read it with the preview or full size that matches the mode.
std::uint16_t *CExposureSeries::GetExposureData(int index) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure *e = m_vecExposures[std::clamp(index, 0, int(m_vecExposures.size()) - 1)];
    return getApplicationSettings()->m_bPreviewMode ? e->m_pPreviewImage : e->m_pImage;
}

// Shrinks by 0.1% a step until the width reaches 160 or the height 120, then goes back one step,
// so both end just above their limits. 4000 x 3000 gives 160 x 120 after truncation, while 6000 x
// 1000 stops on its height at about 720 x 120. A picture already within either limit, such as 200
// x 100, keeps its size. The returned height is not truncated.
float CExposureSeries::CalcThumbnailSize(unsigned width, unsigned height, int *outWidth, int *outHeight)
{
    float w = float(width), h = float(height);
    if (w > 160.0f) {
        int steps = 0;
        for (int i = 0; i < 1000000 && h > 120.0f; ++i) {
            w *= 0.999f;
            h *= 0.999f;
            ++steps;
            if (!(w > 160.0f))
                break;
        }
        if (steps > 0) {
            w /= 0.999f;
            h /= 0.999f;
        }
    }
    if (outWidth)
        *outWidth = int(w);
    if (outHeight)
        *outHeight = int(h);
    return h;
}
