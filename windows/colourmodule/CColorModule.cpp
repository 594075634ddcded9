/*
 * Builds the colour module's dialog, joins its panels through signals and runs the image
 * calculation behind them. A change in a panel or in the image arrives at OnUpdate(), which
 * refreshes the panels and passes the update flags on. For the pixels, PrepareCalcData() gathers
 * the active layers, the host's image and a target buffer in one shared record, and CalcImage()
 * computes from that record or skips the work when neither settings nor source pixels changed.
 * Start() has to run once the host has an image, because it gives the result and mask buffers the
 * size that PrepareCalcData() insists on.
 */
#include "windows/colourmodule/CColorModule.h"

#include "windows/colourmodule/CColorControls.h"
#include "windows/colourmodule/CColorLayer.h"
#include "windows/colourmodule/CColorModuleControls.h"
#include "windows/colourmodule/CColorModuleImages.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "helper/HelperExceptions.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace ColorModule {

const char *const kLayerFileSuffix = "cml";

namespace {
FileNameQuery &fileNameQuery()
{
    // A local static is constructed on first use, so a query can be installed even while other
    // static objects are still being initialised.
    static FileNameQuery query;
    return query;
}

// Fingerprint of an RGB48 image: a new picture in the same buffer must not
// pass for the one calculated before.
quint64 imageHash(const unsigned short *pixels, int width, int height)
{
    if (!pixels || width <= 0 || height <= 0)
        return 0;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pixels);
    // Seeding with the byte count makes images of different byte size start from different values.
    // The loop then takes eight bytes per step and the last loop takes the rest: 3 x 1 pixels are
    // 18 bytes, so two steps of eight and two single bytes.
    quint64 h = 1469598103934665603ull ^ bytes;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        quint64 v;
        // memcpy reads the word without requiring the 16-bit pixel data to be aligned for 64-bit
        // access.
        std::memcpy(&v, p + i, 8);
        h = (h ^ v) * 1099511628211ull;
        // Multiplication carries differences only towards higher bits; the shift brings them back
        // down so that they also affect the low bits of later steps.
        h ^= h >> 29;
    }
    for (; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
} // namespace

// The query applies to the whole process and stays until it is replaced. Setting an empty one
// brings the normal file dialogs back.
void SetFileNameQuery(FileNameQuery query) { fileNameQuery() = std::move(query); }

QString AskFileName(QWidget *parent, bool save, const QString &caption, const QString &folder, const QString &filter)
{
    if (fileNameQuery())
        return fileNameQuery()(parent, save, caption, folder, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace ColorModule

using namespace ColorModule;

CColorModule::CColorModule(QWidget *parent, IColorModuleHost *host) : GUI::CDialog(parent), m_pHost(host)
{
    m_CalcData.kind = SCMCalcData::eRESULT;
    m_ResultCache.kind = SCMCalcData::eRESULT;
    m_MaskCache.kind = SCMCalcData::eMASK;
    buildWindow();
}

CColorModule::~CColorModule() = default;

void CColorModule::buildWindow()
{
    setObjectName(QStringLiteral("CColorModule"));
    setWindowTitle(tr("Farbmodul"));
    auto *main = new QHBoxLayout(this);
    m_pImageControls = new CImageControls(this, this);
    main->addWidget(m_pImageControls, 1);
    auto *side = new QVBoxLayout;
    m_pRadarControls = new CRadarControls(this, true, this);
    m_pHistogrammControls = new CHistogrammControls(this, true, this);
    m_pDisplayControls = new CDisplayControls(this, true, this);
    m_pColorControls = new CColorControls(this, true, this);
    m_pColorControls->setMinimumWidth(ExtraWidth() + 380);
    m_pPageControls = new CPageControls(this, false, this);
    side->addWidget(m_pRadarControls);
    side->addWidget(m_pHistogrammControls);
    side->addWidget(m_pDisplayControls);
    side->addWidget(m_pColorControls, 1);
    side->addWidget(m_pPageControls);
    main->addLayout(side);

    CImage *image = m_pImageControls->Image();
    for (CModulePanel *panel : std::initializer_list<CModulePanel *>{m_pImageControls, m_pRadarControls, m_pHistogrammControls,
                                                                    m_pDisplayControls, m_pPageControls})
        connect(panel, &CModulePanel::SigUpdate, this, &CColorModule::OnUpdate);
    connect(image, &CImage::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls->RadarImage(), &CRadarImage::SigUpdate, this, &CColorModule::OnUpdate);
    connect(image, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(image, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(image, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    connect(image, &CImage::SigSetZoomArea, m_pRadarControls->RadarImage(), &CRadarImage::OnSetZoomArea);
    connect(m_pRadarControls->RadarImage(), &CRadarImage::SigSetZoomCenter, image, &CImage::OnSetZoomCenter);
    connect(m_pRadarControls->RadarImage(), &CRadarImage::SigWheel, image, &CImage::OnWheel);

    // Escape ends a pick; it is enabled exactly while a layer picks.
    m_pPickingShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // It starts disabled because no layer picks yet; while disabled, it does not take Escape away
    // from the rest of the dialog.
    m_pPickingShortcut->setEnabled(false);
    connect(m_pPickingShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    // Shortcuts of the open layer.
    CColorControls *list = m_pColorControls;
    auto shortcut = [this](const QKeySequence &keys, auto slot) {
        auto *s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, m_pColorControls, slot);
    };
    // Layer indices count from 0 but keys from 1, so Ctrl+1 opens layer 0 and Ctrl+3 layer 2. The
    // key is computed by adding to Key_1, which yields digits only up to i = 8, so this scheme
    // holds for at most nine layers.
    for (int i = 0; i < CColorControls::kMaxLayers; ++i) {
        auto *s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this);
        connect(s, &QShortcut::activated, list, [list, i] { list->OnSCOpenLayer(i); });
    }
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &CColorControls::OnSCNewLayer);
    shortcut(QKeySequence(Qt::Key_Delete), &CColorControls::OnSCDeleteLayer);
    shortcut(QKeySequence(Qt::Key_S), &CColorControls::OnSCPickSourceColor);
    shortcut(QKeySequence(Qt::Key_D), &CColorControls::OnSCPickDestinationColor);
    shortcut(QKeySequence(Qt::Key_I), &CColorControls::OnSCInvertSelection);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_C), &CColorControls::OnSCCopy);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V), &CColorControls::OnSCPaste);
    shortcut(QKeySequence(Qt::Key_M), &CColorControls::OnSCShowMask);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), &CColorControls::OnSCSaveMask);
    shortcut(QKeySequence(Qt::Key_R), &CColorControls::OnSCResetLayer);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), &CColorControls::OnSCMoveLayerUp);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), &CColorControls::OnSCMoveLayerDown);
}

CImage *CColorModule::Image() const { return m_pImageControls ? m_pImageControls->Image() : nullptr; }

// Both pointers must be valid, since they are written at once. A null result always comes with a
// size of 0 x 0, even if the host reported a size without pixels, so callers may test either.
unsigned short *CColorModule::PostProcessedImage(int *width, int *height) const
{
    *width = *height = 0;
    if (!m_pHost)
        return nullptr;
    unsigned short *pixels = m_pHost->GetPostProcessedImage(width, height);
    if (!pixels || *width <= 0 || *height <= 0) {
        *width = *height = 0;
        return nullptr;
    }
    return pixels;
}

bool CColorModule::IsResultValid() const
{
    // The size is tested first, so the handle is not requested for an empty buffer. The cast is
    // needed because HandleClearPolicy() is not callable on a const buffer.
    return m_ResultBuffer.GetSize().width() > 0 && m_ResultBuffer.GetSize().height() > 0 &&
           const_cast<Helper::CRGB48Buffer &>(m_ResultBuffer).HandleClearPolicy() != nullptr;
}

bool CColorModule::IsMaskSourceValid() const
{
    return m_MaskSourceBuffer.GetSize().width() > 0 && m_MaskSourceBuffer.GetSize().height() > 0 &&
           const_cast<Helper::CRGB48Buffer &>(m_MaskSourceBuffer).HandleClearPolicy() != nullptr;
}

void CColorModule::Start()
{
    int w = 0, h = 0;
    if (PostProcessedImage(&w, &h)) {
        m_ResultBuffer.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        m_MaskSourceBuffer.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    }
    // The caches describe what the old buffers held. Without this reset, unchanged settings and
    // pixels would make CalcImage() skip and leave the newly created buffers unfilled.
    m_bResultCacheValid = m_bMaskCacheValid = false;
    OnUpdate(0xFF);
}

// A negative limit takes all layers; otherwise only those below it count, so limit 2 takes layers
// 0 and 1. The returned reference is the one shared record: the next call, for result or mask,
// overwrites it, so use it before preparing another.
SCMCalcData &CColorModule::PrepareCalcData(int limit, bool mask)
{
    const std::vector<SColorLayerSettings> params = m_pColorControls->GetLayerParams();
    Helper::CRGB48Buffer &target = mask ? m_MaskSourceBuffer : m_ResultBuffer;
    m_CalcData.kind = mask ? SCMCalcData::eMASK : SCMCalcData::eRESULT;
    // Inactive or excluded layers are skipped below without writing their slots, so this call
    // decides what those slots hold.
    m_CalcData.Clear();
    for (int j = 0; j < int(params.size()) && j < MP_CM_SLOTS; ++j) {
        const SColorLayerSettings &s = params[std::size_t(j)];
        if (!((limit < 0 || j < limit) && s.m_bActive))
            continue;
        // The slot number is the layer's own index, not a running count: with layer 1 inactive,
        // layers 0 and 2 fill slots 0 and 2.
        m_CalcData.active[j] = 1;
        m_CalcData.hueMin[j] = s.m_fSrcHueMin;
        m_CalcData.hueMax[j] = s.m_fSrcHueMax;
        m_CalcData.satMin[j] = s.m_fSrcSatMin;
        m_CalcData.satMax[j] = s.m_fSrcSatMax;
        m_CalcData.valueThreshold[j] = s.m_fSrcVal;
        m_CalcData.softness[j] = s.m_fSrcSoftness;
        m_CalcData.invert[j] = s.m_bInverted ? 1 : 0;
        m_CalcData.dstHue[j] = s.m_fDstHue;
        m_CalcData.dstSat[j] = s.m_fDstSat;
        m_CalcData.dstVal[j] = s.m_fDstVal;
        m_CalcData.satContrast[j] = s.m_fDstSatContrast;
        m_CalcData.valContrast[j] = s.m_fDstValContrast;
    }
    int w = 0, h = 0;
    unsigned short *src = PostProcessedImage(&w, &h);
    const QSize size = target.GetSize();
    unsigned short *dst = size.width() > 0 && size.height() > 0 ? target.HandleClearPolicy() : nullptr;
    if (src && dst) {
        // Source and target must match exactly, as one width and height serve both. If the host's
        // image changes size, the buffers have to be created again first.
        if (size != QSize(w, h))
            throw Helper::CExceptionInvalidImageMetric();
        m_CalcData.source = src;
        m_CalcData.destination = dst;
        m_CalcData.width = w;
        m_CalcData.height = h;
    }
    return m_CalcData;
}

bool CColorModule::CalcImage(const SCMCalcData &data)
{
    const bool mask = data.kind == SCMCalcData::eMASK;
    // Result and mask keep separate caches, so alternating between them does not force a
    // recalculation of either.
    SCMCalcData &cache = mask ? m_MaskCache : m_ResultCache;
    bool &valid = mask ? m_bMaskCacheValid : m_bResultCacheValid;
    quint64 &sourceHash = mask ? m_uiMaskSourceHash : m_uiResultSourceHash;
    // The settings alone cannot reveal new pixels in the same buffer, hence the hash. It reads the
    // whole source on every call, including those that are then skipped.
    const quint64 hash = imageHash(data.source, data.width, data.height);
    if (valid && data.IsEqual(cache) && hash == sourceHash) {
        std::printf("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.\n");
        // Skipping counts as success, because the destination still holds the earlier output for
        // the same input.
        return true;
    }
    const int rc = MP_UI_CalcCMEffects(&data);
    if (rc != 0) {
        // The buffer may hold a partial result now: never reuse it.
        valid = false;
        return false;
    }
    ++m_iCalculations;
    // The record is stored only after success, so that a failed run is never taken for a finished
    // one.
    cache = data;
    sourceHash = hash;
    valid = true;
    return true;
}

bool CColorModule::IsPicking() const
{
    return m_pColorControls && (m_pColorControls->IsPickingSrc() || m_pColorControls->IsPickingDst());
}

void CColorModule::OnAbort()
{
    std::printf("CColorModule;:OnAbort()\n");
    if (m_pColorControls && (m_pColorControls->IsPickingSrc() || m_pColorControls->IsPickingDst()))
        m_pColorControls->EndPickingAll();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::OnUpdate(uint uiUpdateFlags)
{
    try {
        // Read once at the start, so all panels in this pass are enabled or disabled by the same
        // picking state.
        const bool picking = IsPicking();
        auto enable = [picking](QWidget *panel, bool disableWhilePicking) {
            // A panel is disabled only if it asks for that and a pick is running; when the pick
            // has ended, the next update enables it again.
            panel->setEnabled(!(disableWhilePicking && picking));
        };
        if (uiUpdateFlags & eUF_RADAR)
            m_pRadarControls->RadarImage()->UpdateImage();
        m_pRadarControls->UpdateControls();
        enable(m_pRadarControls, m_pRadarControls->DisableWhilePicking());
        m_pDisplayControls->UpdateControls();
        enable(m_pDisplayControls, m_pDisplayControls->DisableWhilePicking());
        m_pColorControls->UpdateLayers(uiUpdateFlags);
        Image()->Update(uiUpdateFlags);
        // The flag is tested first, so the histogram is not recomputed without it, and a repaint
        // is requested only if UpdateHistogram() returns true.
        if ((uiUpdateFlags & eUF_HISTOGRAM) && m_pHistogrammControls->HistogrammImage()->UpdateHistogram())
            m_pHistogrammControls->HistogrammImage()->update();
        enable(m_pHistogrammControls, m_pHistogrammControls->DisableWhilePicking());
        enable(m_pPageControls, m_pPageControls->DisableWhilePicking());
    } catch (const std::exception &error) {
        // Exceptions must not leave a slot and pass through Qt's event loop. After one, the
        // remaining steps of this pass are left out, so later panels keep their previous state
        // until the next update.
        GUI::ShowSystemError(error);
    }
}
