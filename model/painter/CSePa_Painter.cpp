/*
 * Runs mask painting in blocks: a Begin method opens a block for the current mode, the action
 * methods change or read the selected mask while mode and block match, and the End method closes
 * it. Modes 1 to 5 draw, 6 picks an area, 7 reads one mask value and 8 fills; their blocks are
 * numbered 1, 2, 3 and 4. Draw, pick and fill blocks render at their end through CalcResult, which
 * has PrepareData rebuild m_EffectParams from the masks, their parameters and the host's images.
 * Init creates the working image that serves as the render target, so it comes before painting.
 */
#include "model/painter/CSePa_Painter.h"

#include "model/painter/CSePa_ImageContainer.h"
#include "model/painter/ISePa_Host.h"

#include "engine/painter/MP_maskrender.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Registers the painter with the mask container. The destructor withdraws it through the same
// pointer, so the container has to outlive the painter.
CSePa_Painter::CSePa_Painter(const SLinks &links) : m_Links(links)
{
    m_EffectParams.Reset();
    if (m_Links.masks)
        m_Links.masks->SetPainter(this);
}

CSePa_Painter::~CSePa_Painter()
{
    if (m_Links.masks)
        m_Links.masks->SetPainter(nullptr);
    // The area's picture wraps the pixels of m_BrushPicture without owning them, so it is dropped
    // before the buffer goes.
    m_BrushArea.Reset();
    m_BrushPicture.Destroy();
    m_WorkingImage.Destroy();
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    std::printf("CSePa_Painter::SetActive() -> Mode: %d - DataId: %d\n", mode, dataId);
    m_iMode = mode;
    // Mode 0 means that no tool is active, and the data id falls back to -1 with it. PickMask
    // sends this id along with the value it reads.
    m_iDataId = mode != 0 ? dataId : -1;
}

// Null when the link function is empty or there is no mask container. Callers treat null
// differently: UpdateBrush and Draw do nothing, GetStampSpacing falls back to 1 and Fill uses full
// opacity.
CSePa_PaintParam *CSePa_Painter::SelectedPaintParam() const
{
    if (!m_Links.paintParam || !m_Links.masks)
        return nullptr;
    return m_Links.paintParam(m_Links.masks->GetSelectedMask());
}

bool CSePa_Painter::InsidePostProcessed(const QPoint &p, std::uint16_t **image) const
{
    int w = 0, h = 0;
    std::uint16_t *img = m_Links.host ? m_Links.host->GetPostProcessedImage(&w, &h) : nullptr;
    // The pointer is handed out even when the position lies outside, so a caller can tell a
    // missing image from a point beside it, as Fill does.
    if (image)
        *image = img;
    return img && w > 0 && h > 0 && p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h;
}

// Common start of the draw, pick and fill blocks. The caller has already checked the mode; block
// is the number that the action and End methods later compare with m_iBlock.
bool CSePa_Painter::BeginUndoBlock(int block, const char *line, const char *inactiveLine)
{
    std::printf("%s\n", line);
    emit SigRestoreEditFocus();
    m_iBlock = block;
    m_bMaskInactiveAtBegin = false;
    CSePa_MaskContainer *masks = m_Links.masks;
    // Noted before any painting, because the mask can become active during the block and
    // EndDrawBlock needs to know how it started.
    if (!masks->GetBuffer(masks->GetSelectedMask()).GetParam()->bActive) {
        std::printf("%s\n", inactiveLine);
        m_bMaskInactiveAtBegin = true;
    }
    masks->ClearUndoRedo(1);
    return true;
}

void CSePa_Painter::BeginDrawBlock()
{
    if (m_iMode < 1 || m_iMode > 5)
        return;
    m_uiStampCount = 0;
    // The value -1 stands for no previous stamp, which makes the first position of a stroke due at
    // once. Without it a stroke starting near the end of the last one would lose its first stamp.
    m_LastStamp = QPoint(-1, -1);
    BeginUndoBlock(1, "CSePa_Painter::BeginDrawBlock()", "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.");
}

void CSePa_Painter::BeginPickBlock()
{
    if (m_iMode == 6)
        BeginUndoBlock(2, "CSePa_Painter::BeginPickBlock()", "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.");
}

void CSePa_Painter::BeginFillBlock()
{
    if (m_iMode == 8)
        BeginUndoBlock(4, "CSePa_Painter::BeginFillBlock()", "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.");
}

// Reading a value changes no mask, so this block bypasses BeginUndoBlock and leaves the undo state
// alone.
void CSePa_Painter::BeginPickMaskBlock()
{
    if (m_iMode != 7)
        return;
    std::printf("CSePa_Painter::BeginPickMaskBlock()\n");
    m_iBlock = 3;
}

// Computes the brush for a position and keeps it in m_BrushArea. It has to run before Draw for
// each new position: Draw hands the engine the position, the mask and sometimes a limit, but not
// the brush shape.
void CSePa_Painter::UpdateBrush(const QPoint &viewPos, const QPoint &imagePos)
{
    // Clearing first means that each early return below leaves an invalid area, and Draw then
    // skips the position.
    m_BrushArea.Reset();
    if (m_iMode < 1 || m_iMode > 5)
        return;
    std::uint16_t *image = nullptr;
    if (!InsidePostProcessed(imagePos, &image))
        return;
    const CSePa_PaintParam *pp = SelectedPaintParam();
    if (!pp)
        return;
    int w = 0, h = 0;
    m_Links.host->GetPostProcessedImage(&w, &h);
    const SSePa_BrushSettings b = pp->GetBrushSettings();
    MP_UI_CalcSPBrush(b.iBrushShape, imagePos.x(), imagePos.y(), w, h, image, b.fBrushSizeRel, b.fOpacity,
                      b.fEdgeDetect, b.fSoftness);
    std::uint16_t *grid = MP_UI_GetSPBrushBuffer();
    if (!grid)
        return;
    // The picture shows the brush in the mask colour; the steep curve keeps
    // its soft rim visible.
    m_BrushPicture.Create(QSize(SEPA_BRUSH_SIZE, SEPA_BRUSH_SIZE), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    unsigned int *argb = m_BrushPicture.HandleClearPolicy();
    const QColor c = m_Links.masks->GetMaskColor();
    MP_UI_RenderGrey16MaskToARGB(SEPA_BRUSH_SIZE, SEPA_BRUSH_SIZE, 0, 0, SEPA_BRUSH_SIZE, SEPA_BRUSH_SIZE,
                                 SEPA_BRUSH_SIZE, SEPA_BRUSH_SIZE, grid, argb, 1, 0.25f, c.red(), c.green(), c.blue());
    // This QImage constructor uses the given pixels in place, with rows of four bytes per pixel.
    // The buffer must therefore stay allocated as long as m_BrushArea holds the picture.
    const QImage picture(reinterpret_cast<const uchar *>(argb), SEPA_BRUSH_SIZE, SEPA_BRUSH_SIZE,
                         SEPA_BRUSH_SIZE * 4, QImage::Format_ARGB32);
    m_BrushArea.Set(viewPos, imagePos, b.iBrushSizePx, b.fBrushSizeRel, picture);
}

int CSePa_Painter::GetStampSpacing() const
{
    const CSePa_PaintParam *pp = SelectedPaintParam();
    const int size = pp ? pp->GetBrushSettings().iBrushSizePx : 0;
    // A quarter of the brush size, held between 1 and 5 pixels: size 10 gives 2, size 40 gives 5,
    // and size 0, used without a paint record, gives 1.
    return std::clamp(size / 4, 1, 5);
}

bool CSePa_Painter::IsStampDue(const QPoint &p) const
{
    if (m_LastStamp.x() == -1 || m_LastStamp.y() == -1)
        return true;
    const int s = GetStampSpacing();
    const std::int64_t dx = p.x() - m_LastStamp.x(), dy = p.y() - m_LastStamp.y();
    // Compares squared distances, so no root is needed. With a spacing of 5, a move by 3 and 4
    // gives 25 and is due, while a move by 3 and 3 gives 18 and is not.
    return dx * dx + dy * dy >= std::int64_t(s) * s;
}

// Applies one brush stamp to the selected mask, or nothing when the brush area is invalid or too
// close to the last stamp. It touches only the mask; the image is rendered once for the whole
// stroke in EndDrawBlock.
void CSePa_Painter::Draw()
{
    CSePa_MaskContainer *masks = m_Links.masks;
    if (m_iMode < 1 || m_iMode > 5 || m_iBlock != 1 || !masks->IsSelectedMaskValid())
        return;
    TSePa_MaskBuffer &buf = masks->GetBuffer(masks->GetSelectedMask());
    if (!buf.IsValid() || !m_BrushArea.IsValid() || !IsStampDue(m_BrushArea.imagePos))
        return;
    const CSePa_PaintParam *pp = SelectedPaintParam();
    if (!pp)
        return;
    const SSePa_BrushSettings b = pp->GetBrushSettings();
    const float o = std::clamp(b.fOpacity, 0.0f, 1.0f);
    // Opacity as a rounded 16-bit mask value: 0.5 gives 32768 and 1 gives 65535. Only the clipping
    // modes 2 and 4 use it.
    const std::uint16_t t = std::uint16_t(std::clamp(int(o * 65535.0f + 0.5f), 0, 65535));
    const int x = m_BrushArea.imagePos.x(), y = m_BrushArea.imagePos.y(), W = buf.Width(), H = buf.Height();
    std::uint16_t *m = buf.Data();
    switch (m_iMode) {
    case 1: MP_UI_CalcSPBrushAdd(x, y, W, H, m); break;
    case 2: MP_UI_CalcSPBrushAddClip(x, y, W, H, m, t); break;
    case 3: MP_UI_CalcSPBrushSubtract(x, y, W, H, m); break;
    case 4: MP_UI_CalcSPBrushSubtractClip(x, y, W, H, m, t); break;
    // This is mode 5, since the check at the top admits nothing beyond 1 to 5.
    default: MP_UI_CalcSPBrushSmooth(x, y, W, H, m); break;
    }
    masks->SetSelectedMaskPainted(m_BrushArea);
    ++m_uiStampCount;
    // Moves on only after a real stamp, so the distance keeps growing over skipped positions until
    // the spacing is reached.
    m_LastStamp = m_BrushArea.imagePos;
}

bool CSePa_Painter::EndDrawBlock()
{
    if (m_iMode < 1 || m_iMode > 5 || m_iBlock != 1)
        return false;
    std::printf("CSePa_Painter::EndDrawBlock() -> %u Brush(es) has/have been committed.\n", m_uiStampCount);
    // Without a stamp the mask is unchanged, so the block closes without a render and reports
    // false.
    if (m_uiStampCount == 0) {
        m_iBlock = 0;
        return false;
    }
    m_Links.masks->UpdateOverlayFull();
    // One stamp on an active mask changes only the brush area; a stroke (or
    // a mask that became active) recomputes the whole image once, here.
    if (m_uiStampCount == 1 && !m_bMaskInactiveAtBegin)
        CalcResult(m_BrushArea);
    else
        CalcResult(SSePa_BrushArea());
    m_iBlock = 0;
    return true;
}

// A preview writes to the overlay mask, needs no open block and renders nothing. A committed pick
// writes to the selected mask and needs block 2; EndPickBlock renders it afterwards.
void CSePa_Painter::Pick(const QPoint &imagePos, bool preview)
{
    CSePa_MaskContainer *masks = m_Links.masks;
    if (m_iMode != 6)
        return;
    if (!preview && (m_iBlock != 2 || !masks->IsSelectedMaskValid()))
        return;
    TSePa_MaskBuffer &target = preview ? masks->GetOverlayMask() : masks->GetBuffer(masks->GetSelectedMask());
    int w = 0, h = 0;
    std::uint16_t *image = m_Links.host ? m_Links.host->GetPostProcessedImage(&w, &h) : nullptr;
    if (!target.IsValid() || !image || w <= 0 || h <= 0)
        return;
    // The engine call gets a single width and height for both mask and image, so their sizes have
    // to be equal, not just large enough for the position.
    if (InsidePostProcessed(imagePos) && imagePos.x() < target.Width() && imagePos.y() < target.Height() &&
        target.Width() == w && target.Height() == h) {
        const CSePa_PaintParam *pp = SelectedPaintParam();
        const SSePa_BrushSettings b = pp ? pp->GetBrushSettings() : SSePa_BrushSettings();
        MP_UI_CreateMaskAtPos(b.iPickMode == 1 ? 1 : 0, preview ? 0 : 1, imagePos.x(), imagePos.y(), target.Width(),
                              target.Height(), target.Data(), image, b.fTolerance);
        if (preview)
            masks->ShowOverlayMask();
        else
            masks->SetSelectedMaskPainted(SSePa_BrushArea());
    } else if (preview) {
        // Moving off the image during a preview clears the overlay; a committed pick there leaves
        // the mask as it is.
        masks->ClearOverlayMask();
    }
}

bool CSePa_Painter::EndPickBlock()
{
    if (m_iMode != 6 || m_iBlock != 2)
        return false;
    std::printf("CSePa_Painter::EndPickBlock()\n");
    // A default area is not valid and so asks for the whole image, as a pick is not bound to the
    // brush area. Unlike a stroke without stamps, this renders even if no Pick call changed the
    // mask.
    CalcResult(SSePa_BrushArea());
    m_iBlock = 0;
    return true;
}

void CSePa_Painter::Fill(const QPoint &imagePos)
{
    CSePa_MaskContainer *masks = m_Links.masks;
    if (m_iMode != 8 || m_iBlock != 4 || !masks->IsSelectedMaskValid())
        return;
    TSePa_MaskBuffer &buf = masks->GetBuffer(masks->GetSelectedMask());
    std::uint16_t *image = nullptr;
    // The position is tested against the host's image here and against the mask below, because
    // nothing in this method requires the two to have the same size.
    const bool inside = InsidePostProcessed(imagePos, &image);
    if (!buf.IsValid() || !image)
        return;
    if (!inside || imagePos.x() >= buf.Width() || imagePos.y() >= buf.Height()) {
        std::printf("CSePa_Painter::Fill() -> Position isn't within image.\n");
        return;
    }
    const CSePa_PaintParam *pp = SelectedPaintParam();
    // Without a paint record the opacity is 1, which fills with 65535.
    const float o = std::clamp(pp ? pp->GetBrushSettings().fOpacity : 1.0f, 0.0f, 1.0f);
    MP_UI_FillMaskAtPos(imagePos.x(), imagePos.y(), buf.Width(), buf.Height(), buf.Data(),
                        std::uint16_t(std::clamp(int(o * 65535.0f + 0.5f), 0, 65535)));
    masks->SetSelectedMaskPainted(SSePa_BrushArea());
}

bool CSePa_Painter::EndFillBlock()
{
    if (m_iMode != 8 || m_iBlock != 4)
        return false;
    std::printf("CSePa_Painter::EndFillBlock()\n");
    CalcResult(SSePa_BrushArea());
    m_iBlock = 0;
    return true;
}

// Reports the mask value under a position through SigPixelPicked and leaves the mask unchanged. A
// position outside the mask sends no signal.
void CSePa_Painter::PickMask(const QPoint &p)
{
    CSePa_MaskContainer *masks = m_Links.masks;
    if (m_iMode != 7 || m_iBlock != 3 || !masks->IsSelectedMaskValid())
        return;
    TSePa_MaskBuffer &buf = masks->GetBuffer(masks->GetSelectedMask());
    if (!buf.IsValid() || p.x() < 0 || p.y() < 0 || p.x() >= buf.Width() || p.y() >= buf.Height())
        return;
    // Values lie row by row, so in a mask 100 wide the point 5 / 2 is element 205. The row offset
    // is computed in 64 bits to keep large masks from overflowing int.
    const unsigned short v = buf.Data()[std::int64_t(p.y()) * buf.Width() + p.x()];
    std::printf("CSePa_Painter::PickMask() -> Pos: %d / %d -> Data: %u\n", p.x(), p.y(), unsigned(v));
    emit SigPixelPicked(m_iDataId, v);
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (m_iMode != 7 || m_iBlock != 3)
        return false;
    std::printf("CSePa_Painter::EndPickMaskBlock()\n");
    // The block is closed before the signal goes out, so a directly connected slot already sees
    // GetBlock() return 0.
    m_iBlock = 0;
    emit SigStopPainting();
    return true;
}

int CSePa_Painter::CalcResult(const SSePa_BrushArea &area)
{
    if (m_iMode >= 1 && m_iMode <= 5)
        std::printf("CSePa_Painter::CalcResult() -> Brush area only: %s\n", area.IsValid() ? "Yes" : "No");
    // Has to come before the centre and radius are set, because it resets the whole record and
    // would wipe them.
    PrepareData(true);
    if (area.IsValid()) {
        m_EffectParams.centerX = area.imagePos.x();
        m_EffectParams.centerY = area.imagePos.y();
        m_EffectParams.regionRadius = area.relativeSize;
    } else {
        // A centre of -1 with radius 0 requests the whole image instead of a brush area.
        m_EffectParams.centerX = -1;
        m_EffectParams.centerY = -1;
        m_EffectParams.regionRadius = 0.0f;
    }
    const int r = MP_UI_CalcSPEffects(&m_EffectParams, unsigned(m_iTypeFlags));
    std::printf("CSePa_Painter::CalcResult() -> Calculation: %s\n",
                r == 0 ? "MP_SUCCESS" : r == -1 ? "MP_OUTOFMEMORY" : r == -2 ? "MP_ZEROPOINTER" : "___UNKNOWN___");
    return r;
}

// Starts a session on the host's current images. The old state is dropped before the checks, so
// when one of them throws, no mode, block or working image is left over. The type flags are kept
// for later CalcResult calls.
void CSePa_Painter::Init(int typeFlags)
{
    ReleaseData();
    m_iDataId = -1;
    m_iMode = 0;
    m_iBlock = 0;
    m_bMaskInactiveAtBegin = false;
    m_LastStamp = QPoint(-1, -1);
    m_uiStampCount = 0;
    m_BrushArea.Reset();
    m_EffectParams.Reset();
    m_iTypeFlags = typeFlags;
    if (!m_Links.masks || !m_Links.masks->IsMasksAvailable())
        throw CSePa_ExceptionMasksNotAvailable();
    int rw = 0, rh = 0, pw = 0, ph = 0;
    std::uint16_t *result = m_Links.host ? m_Links.host->GetResultImage(&rw, &rh) : nullptr;
    std::uint16_t *post = m_Links.host ? m_Links.host->GetPostProcessedImage(&pw, &ph) : nullptr;
    // Both host images must exist and have the same non-empty size, since the effect record
    // carries one width and height for them and the working image.
    if (!result || !post || rw <= 0 || rh <= 0 || rw != pw || rh != ph)
        throw Helper::CExceptionInvalidImageMetric();
    m_WorkingImage.Create(QSize(pw, ph), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    // Three 16-bit channels make 6 bytes per pixel, so 1000 by 500 pixels copy 3000000 bytes. The
    // copy gives the working image its content before the first render.
    std::memcpy(m_WorkingImage.HandleClearPolicy(), post, std::size_t(pw) * std::size_t(ph) * 6);
}

void CSePa_Painter::ReleaseData()
{
    // Rebuilds the record without the image pointers before the working image is destroyed, as an
    // internal one can hold a target inside that buffer.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_WorkingImage.Destroy();
    m_BrushArea.Reset();
    m_BrushPicture.Destroy();
}

// Rebuilds the effect record from nothing on each call, so no value from an earlier state
// survives. Internal use also fills in the image pointers and size for CalcResult; external use
// leaves them as Reset set them.
void CSePa_Painter::PrepareData(bool internal)
{
    SSePa_EffectParams &p = m_EffectParams;
    p.Reset();
    CSePa_MaskContainer *masks = m_Links.masks;
    if (!masks)
        return;
    if (masks->IsCreated()) {
        p.maskWidth = masks->GetSize().width();
        p.maskHeight = masks->GetSize().height();
    }
    CSePa_MaskDescription::sInitSubTypeLists();
    // Turns a slot number into a mask description, or an empty one if the slot has no enabled
    // mask. Without a mapping function, composite slot 3 is list index 3 and so id 103. Texture
    // slots come out empty because their list has no ids.
    auto describe = [&](int type, int k) {
        if (type == eMT_STANDARD)
            return CSePa_MaskDescription::sIsEnabled(type, k) ? CSePa_MaskDescription(type, k) : CSePa_MaskDescription();
        const int idx = m_Links.mapToSubTypeIdx ? m_Links.mapToSubTypeIdx(type, k) : k;
        const int id = CSePa_MaskDescription::sGetSubType(type, idx);
        return (id != -1 && CSePa_MaskDescription::sIsEnabled(type, id)) ? CSePa_MaskDescription(type, id)
                                                                           : CSePa_MaskDescription();
    };
    // A slot without a mask (none of this edition's, or no masks yet) has
    // the fresh parameter values; the container is asked only for masks it
    // holds, so it never falls back for them.
    SSePa_MaskParam fresh;
    fresh.ResetFresh();
    // Returns a reference, so fresh is declared outside the lambda and stays alive while the slots
    // are filled.
    auto maskParam = [&](const CSePa_MaskDescription &d) -> const SSePa_MaskParam & {
        return masks->IsCreated() && d.IsValid() ? masks->GetParam(d) : fresh;
    };
    // Layer FX values index the blend list; a value outside it blends normally.
    auto layerFX = [](int v) { return (v >= 0 && v <= 68) ? v : 0; };
    // Fills the three values that all slot kinds share and returns the description with the layer
    // effect for callers that need more.
    auto slot = [&](int type, int k, std::uint16_t **mask, std::int32_t *active, float *intensity) {
        const CSePa_MaskDescription d = describe(type, k);
        TSePa_MaskBuffer &b = masks->GetBuffer(d);
        const SSePa_MaskBufferParam *bp = b.GetParam();
        // An inactive mask leaves the pointer at its reset value. An active one without data gets
        // a null pointer while its active flag is still 1.
        if (bp->bActive)
            *mask = b.HoldsData() ? b.Data() : nullptr;
        *active = bp->bActive ? 1 : 0;
        *intensity = SePa_FromRel(bp->fIntensityRel, 0.0f, 1.0f);
        return std::make_pair(d, bp->iLayerFX);
    };
    for (int s = 0; s < SEPA_STD_SLOTS; ++s) {
        const auto [d, fx] = slot(eMT_STANDARD, s, &p.stdMask[s], &p.stdActive[s], &p.stdIntensity[s]);
        (void)fx;
        p.stdSmartMode[s] = maskParam(d).bSTD_SmartMode ? 1 : 0;
    }
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        const auto [d, fx] = slot(eMT_COMPOSITE, k, &p.comMask[k], &p.comActive[k], &p.comIntensity[k]);
        p.comLayerFX[k] = layerFX(fx);
        const SSePa_MaskParam &mp = maskParam(d);
        p.comZoom[k] = SePa_FromRel(mp.fCOM_ZoomRel, 0.5f, 1.5f);
        p.comScrollH[k] = SePa_FromRel(mp.fCOM_ScrollHRel, -1.0f, 1.0f);
        p.comScrollV[k] = SePa_FromRel(mp.fCOM_ScrollVRel, -1.0f, 1.0f);
        p.comTiling[k] = mp.bCOM_Tiling ? 1 : 0;
        p.comAutoAspect[k] = mp.bCOM_AutoAspect ? 1 : 0;
        p.comLuminance[k] = SePa_FromRel(mp.fCOM_LuminanceRel, 0.1f, 1.9f);
        p.comContrast[k] = SePa_FromRel(mp.fCOM_ContrastRel, 0.0f, 1.0f);
        p.comSaturation[k] = SePa_FromRel(mp.fCOM_SaturationRel, 0.0f, 1.0f);
        p.comAspect[k] = SePa_FromRel(mp.fCOM_AspectRel, 0.1f, 1.9f);
        p.comOriginalWidth[k] = mp.iCOM_OriginalWidth;
        p.comOriginalHeight[k] = mp.iCOM_OriginalHeight;
        // Only an active composite slot gets an image: its own if occupied, otherwise the
        // checkerboard. Slots from 8 on, or an image container not yet created, keep the reset
        // value.
        if (p.comActive[k] == 1 && m_Links.images) {
            CSePa_ImageContainer *images = m_Links.images;
            if (images->IsCreated() && k < 8) {
                TSePa_ImageBuffer &img = images->GetImage(k);
                TSePa_ImageBuffer &use = img.GetParam()->bOccupied ? img : images->GetCheckerboard();
                p.comImage[k] = use.HoldsData() ? use.Data() : nullptr;
            }
        }
    }
    for (int k = 0; k < SEPA_TXT_SLOTS; ++k) {
        const auto [d, fx] = slot(eMT_TEXTURE, k, &p.txtMask[k], &p.txtActive[k], &p.txtIntensity[k]);
        p.txtLayerFX[k] = layerFX(fx);
        const SSePa_MaskParam &mp = maskParam(d);
        // An index outside the range becomes -1 instead of the nearest texture: 1279 passes, 1280
        // does not. The quality below is clamped instead, so 7 becomes 4.
        p.txtTextureIdx[k] = (mp.iTXT_TextureIdx >= 0 && mp.iTXT_TextureIdx <= 1279) ? mp.iTXT_TextureIdx : -1;
        p.txtTextureQuality[k] = std::clamp(mp.iTXT_TextureQuality, 0, 4);
        p.txtScale[k] = SePa_FromRel(mp.fTXT_ScaleRel, 1.0f, 20.0f);
        p.txtScaleH[k] = SePa_FromRel(mp.fTXT_ScaleHRel, -1.0f, 1.0f);
        p.txtScaleV[k] = SePa_FromRel(mp.fTXT_ScaleVRel, -1.0f, 1.0f);
        p.txtOffsetH[k] = SePa_FromRel(mp.fTXT_OffsetHRel, -1.0f, 1.0f);
        p.txtOffsetV[k] = SePa_FromRel(mp.fTXT_OffsetVRel, -1.0f, 1.0f);
        p.txtPerspectiveH[k] = SePa_FromRel(mp.fTXT_PerspectiveHRel, -1.0f, 1.0f);
        p.txtPerspectiveV[k] = SePa_FromRel(mp.fTXT_PerspectiveVRel, -1.0f, 1.0f);
        p.txtSpecularity[k] = SePa_FromRel(mp.fTXT_SpecularityRel, 1.0f, 256.0f);
        p.txtLuminance[k] = SePa_FromRel(mp.fTXT_LuminanceRel, 0.0f, 2.0f);
        p.txtContrast[k] = SePa_FromRel(mp.fTXT_ContrastRel, -1.0f, 1.0f);
        p.txtGammaR[k] = SePa_FromRel(mp.fTXT_GammaRRel, 0.0f, 1.0f);
        p.txtGammaG[k] = SePa_FromRel(mp.fTXT_GammaGRel, 0.0f, 1.0f);
        p.txtGammaB[k] = SePa_FromRel(mp.fTXT_GammaBRel, 0.0f, 1.0f);
        p.txtImageStructure[k] = SePa_FromRel(mp.fTXT_ImageStructureRel, 0.0f, 2.0f);
        p.txtDistortH[k] = SePa_FromRel(mp.fTXT_DistortHRel, -1.0f, 1.0f);
        p.txtDistortV[k] = SePa_FromRel(mp.fTXT_DistortVRel, -1.0f, 1.0f);
        p.txtColorSource[k] = SePa_FromRel(mp.fTXT_ColorSourceRel, 0.0f, 1.0f);
    }
    // Colour filter slots need nothing beyond the shared values, so the returned pair is ignored.
    for (int k = 0; k < SEPA_CFL_SLOTS; ++k)
        slot(eMT_COLORFILTER, k, &p.cflMask[k], &p.cflActive[k], &p.cflIntensity[k]);
    if (internal) {
        int rw = 0, rh = 0, pw = 0, ph = 0;
        std::uint16_t *result = m_Links.host ? m_Links.host->GetResultImage(&rw, &rh) : nullptr;
        std::uint16_t *post = m_Links.host ? m_Links.host->GetPostProcessedImage(&pw, &ph) : nullptr;
        // Either all image fields are set or none. If the host's image has changed size since
        // Init, the working image no longer matches and the fields stay reset until Init runs
        // again.
        if (result && post && rw > 0 && rh > 0 && rw == pw && rh == ph && m_WorkingImage.GetSize() == QSize(pw, ph)) {
            p.unprocessed = result;
            p.source = post;
            p.target = m_WorkingImage.HandleClearPolicy();
            p.width = pw;
            p.height = ph;
        }
        std::printf("CSePa_Painter::PrepareData() -> Prepared for internal use.\n");
    } else {
        std::printf("CSePa_Painter::PrepareData() -> Prepared for external use.\n");
    }
}
