// The series' part of the RAW adjustment: the chain on a buffer, the
// development of every source exposure and the painter's masks.
#include "model/CExposureSeries.h"
#include "model/rawadjust/RawAdjustChain.h"

#include "app/ProgressService.h"

#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <new>

// Passes the series' full size along with the buffer's own, because the chain takes its scale from
// the two.
int CExposureSeries::CalcRAWAdjustOnBuffer(const SRawModuleData &record, int width, int height,
                                           const std::uint16_t *source, std::uint16_t *buffer, int progressStep,
                                           float progressOffset, float progressSpan, float progressDivisor) const
{
    return RawAdjustOnBuffer(record, m_iWidth, m_iHeight, width, height, source, buffer, progressStep,
                             progressOffset, progressSpan, progressDivisor);
}

// Develops the real exposures one after another and stops at the first non-zero code, which it
// returns. Exposures finished before the failure stay developed; the masks are then left alone,
// while synthetic exposures are still updated and the verbosity is restored.
int CExposureSeries::DevelopRAW(const SRawModuleData &recordIn)
{
    // The copy keeps all exposures and the masks on the same settings, even if the caller's record
    // changes during the run.
    const SRawModuleData record = recordIn;
    // The painter's masks take the last part of the bar; the video edition
    // has no painter, so its exposures span the whole bar.
    const bool masks = MP_UI_GetVideoEdition() == 0;
    const float a = masks && HasRawGeometry(CRawAdjustGeometry(record)) ? 0.7f : 1.0f;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    auto developed = [](const CExposure *e) { return e && !e->Synthetic && !e->Dark && !e->Flat; };
    int n = 0;
    for (const CExposure *e : std::as_const(m_vecExposures))
        n += developed(e) ? 1 : 0;
    if (n < 1)
        n = 1;
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    int result = 0;
    int k = 0;
    for (CExposure *e : std::as_const(m_vecExposures)) {
        if (!developed(e))
            continue;
        ++k;
        QElapsedTimer timer;
        timer.start();
        ProgressSetTitle(title + QString::asprintf(" %d/%d", k, n));
        if (e->m_pImage) {
            const float nf = float(n);
            // Source and target are the same array, so the undeveloped pixels are overwritten.
            // Offset and span cut the share a into n equal parts: with n = 3 and a = 0.7, the
            // second exposure starts at 0.233, spans 0.233 and gets the divisor 4.286.
            result = CalcRAWAdjustOnBuffer(record, e->m_iWidth, e->m_iHeight, e->m_pImage, e->m_pImage, 22,
                                           float(k - 1) / nf * a, a / nf, nf / a);
            if (result != 0)
                break;
            // The preview is scaled anew from the developed image, at its existing size, or it
            // would still show the old pixels.
            if (e->m_pPreviewImage && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
                MP_MT_ScaleRGB48(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                                 float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                                 float(e->m_iHeight), e->m_pImage, e->m_pPreviewImage);
        }
        ProgressSetTitle(title + QString::asprintf(" %d/%d", k, n));
        ProgressSetValue(22, float(k) / float(n) * a);
        std::printf("RAW-Adjust %d/%d: %lld ms\n", k, n, static_cast<long long>(timer.elapsed()));
    }
    if (result == 0 && masks) {
        QElapsedTimer timer;
        timer.start();
        CalcRAWAdjustSelectivePainterMasks(record);
        std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", double(timer.nsecsElapsed()) / 1e6);
    }
    // Synthetic exposures follow their source, developed or not.
    UpdateSyntheticExposures();
    MP_UI_SetVerbose(verbose);
    return result;
}

// Applies the record's geometry to the painter's masks, so that they still lie on the same picture
// content as in the developed exposures. Does nothing without a painter, without geometry or with
// an empty mask size.
void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(const SRawModuleData &record)
{
    IRawAdjustPainterMasks *masks = RawAdjustPainterMasks();
    const CRawAdjustGeometry geometry(record);
    if (!masks || !HasRawGeometry(geometry))
        return;
    const int w = masks->MaskSize().width();
    const int h = masks->MaskSize().height();
    if (w < 1 || h < 1)
        return;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // A failed allocation gives null here; the masks then keep their state and the verbosity is
    // still restored.
    std::unique_ptr<std::uint16_t[]> work(new (std::nothrow) std::uint16_t[std::size_t(w) * std::size_t(h) * 3]);
    if (work) {
        for (int i = 0; i < 15; ++i) {
            ApplyRawGeometry(geometry, w, h, masks->EffectMask(i), work.get(), 1);
            // The three loops share the bar from 0.7 to 0.9: 3/55 for the effect masks leads to
            // 0.7545, 6.4/55 for the composite pairs to 0.8709 and 1.6/55 for the colour filter
            // masks to 0.9.
            ProgressSetValue(22, 0.7f + float(i + 1) * (3.0f / 55.0f) / 15.0f);
            std::printf("RAWAdjust EffectMask: %d\n", i);
        }
        for (int j = 0; j < 8; ++j) {
            ApplyRawGeometry(geometry, w, h, masks->CompositeMask(j), work.get(), 1);
            // The composite image has three channels and needs the same geometry as its mask, or
            // the two would no longer match.
            ApplyRawGeometry(geometry, w, h, masks->CompositeImage(j), nullptr, 3);
            ProgressSetValue(22, 0.75454545f + float(j + 1) * (6.4f / 55.0f) * 0.125f);
            std::printf("RAWAdjust CompositeMask: %d\n", j);
        }
        for (int j = 0; j < 8; ++j) {
            ApplyRawGeometry(geometry, w, h, masks->ColorFilterMask(j), work.get(), 1);
            ProgressSetValue(22, 0.8709091f + float(j + 1) * (1.6f / 55.0f) * 0.125f);
            std::printf("RAWAdjust ColorFilterMask: %d\n", j);
        }
        ProgressSetValue(22, 0.9f);
    }
    MP_UI_SetVerbose(verbose);
}
