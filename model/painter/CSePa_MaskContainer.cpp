/*
 * Owns the mask buffers of all slots and carries out the work on the selected mask: its coloured
 * view, whole-mask operations, copy and paste, undo and redo. tCreateMasks() must come first, then
 * Init(), which makes the display buffers and raises the flag that IsSelectedMaskValid() tests.
 * Successful changes to the selected mask end in UpdateMaskView(), which draws into memory that
 * the display image wraps. Undo and redo are two lists of pointers into one pool of five buffers
 * and belong to one mask at a time.
 */
#include "model/painter/CSePa_MaskContainer.h"

#include "model/painter/CSePa_Painter.h"
#include "model/painter/ISePa_Host.h"

#include "helper/HelperFunctions.h"
#include "engine/painter/MP_maskrender.h"
#include "engine/painter/MP_selectivepainter.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace {
namespace sepa_masks {
// Slots per mask type, indexed by the type number, 56 in all. m_Slots and m_SlotParams are both
// built in this shape, so a slot index checked against this table fits either of them.
constexpr int kMaskSlots[kSePa_MaskTypeCount] = {15, 8, 16, 1, 8, 8};
} // namespace sepa_masks
} // namespace

using namespace sepa_masks;

// Builds the slot objects up front, whether their sub type is enabled or not. The buffers get
// their size later, in tCreateMasks().
CSePa_MaskContainer::CSePa_MaskContainer(QObject *owner, ISePa_Host *host)
    : QObject(owner), CSePa_BufferContainer<TSePa_MaskBuffer>(owner), m_pHost(host)
{
    m_Slots.resize(kSePa_MaskTypeCount);
    m_SlotParams.resize(kSePa_MaskTypeCount);
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < kMaskSlots[t]; ++i) {
            auto *b = new TSePa_MaskBuffer;
            // Buffer kinds run from 13 to 18 by type, the kinds of the parameter records below
            // from 1 to 6. Masks of type eMT_3D carry no slot number: 0 in the buffer, -1 in the
            // record.
            b->GetParam()->iKind = 13 + t;
            b->GetParam()->iIdx = t == eMT_3D ? 0 : i;
            b->m_bAlphaDisplay = t != eMT_3D;
            m_Slots[std::size_t(t)].push_back(b);
            auto *p = new SSePa_MaskParam;
            p->iKind = 1 + t;
            p->iIdx = t == eMT_3D ? -1 : i;
            p->ResetFresh();
            m_SlotParams[std::size_t(t)].push_back(p);
        }
    ResetState();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    // DestroyMasks() walks the slot objects, so it has to run before they are deleted.
    DestroyMasks();
    for (auto &v : m_Slots)
        qDeleteAll(v);
    for (auto &v : m_SlotParams)
        qDeleteAll(v);
}

// Calls f with type, slot, buffer and record for each slot whose sub type exists and is enabled.
// The enabled state is asked anew on each walk, so two walks can cover different slots.
template <class F> void CSePa_MaskContainer::ForEnabledSlots(F f)
{
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < kMaskSlots[t]; ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(t, i);
            if (id != -1 && CSePa_MaskDescription::sIsEnabled(t, id))
                f(t, i, *m_Slots[std::size_t(t)][std::size_t(i)], *m_SlotParams[std::size_t(t)][std::size_t(i)]);
        }
}

void CSePa_MaskContainer::ResetMaskParam(SSePa_MaskParam &p) { p.ResetFresh(); }

void CSePa_MaskContainer::tCreateMasks(const QSize &size)
{
    // The masks stay untouched if the copy buffer, the overlay mask, the pool and the enabled
    // slots all fit the size already. One misfit drops everything, painted content included.
    if (m_bCreated) {
        bool differs = !IsBufferValid(m_CopyBuffer, size) || !IsBufferValid(m_OverlayMask, size);
        for (auto &b : m_Pool)
            differs = differs || !IsBufferValid(b, size);
        if (!differs)
            ForEnabledSlots([&](int, int, TSePa_MaskBuffer &b, SSePa_MaskParam &) {
                differs = differs || !IsBufferValid(b, size);
            });
        if (!differs)
            return;
        DestroyMasks();
    }
    ResetCounters();
    if (size.width() <= 0 || size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    try {
        CreateBuffer(m_CopyBuffer, size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        CreateBuffer(m_OverlayMask, size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        for (auto &b : m_Pool)
            CreateBuffer(b, size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        ForEnabledSlots([&](int, int, TSePa_MaskBuffer &b, SSePa_MaskParam &) {
            CreateBuffer(b, size, Helper::CGrowingBufferBase::eCP_ON_FIRST_USE);
        });
    } catch (...) {
        // A half-created container is no container: free what was made.
        DestroyMasks();
        throw;
    }
    SetCreated(size);
    // Two bytes per pixel in five pool buffers: 4000 x 3000 gives 120000000 bytes, printed as
    // 114.4 MB. The product is taken in 64 bits so that a large image does not overflow an int.
    const double poolMB = double(std::uint64_t(size.width()) * std::uint64_t(size.height()) * 2 * 5) / 1048576.0;
    std::printf("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %.1f MB.\n", poolMB);
}

// Walks all slots, not just the enabled ones, so a slot switched off since creation is freed too.
// The slot objects remain, with their parameters reset, for the next tCreateMasks().
void CSePa_MaskContainer::DestroyMasks()
{
    ResetCounters();
    DestroyBuffer(m_CopyBuffer);
    DestroyBuffer(m_OverlayMask);
    // The lists point into the pool, so they are emptied before its buffers go.
    DropUndoRedo();
    for (auto &b : m_Pool)
        DestroyBuffer(b);
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < kMaskSlots[t]; ++i) {
            DestroyBuffer(*m_Slots[std::size_t(t)][std::size_t(i)]);
            ResetMaskParam(*m_SlotParams[std::size_t(t)][std::size_t(i)]);
        }
    CommitDestroy();
}

// Forgets only the pointers and the owner. The pool buffers keep their memory and count as free
// again, because IsHeldByUndoRedo() no longer finds them.
void CSePa_MaskContainer::DropUndoRedo()
{
    m_UndoRedoOwner = CSePa_MaskDescription();
    m_UndoList.clear();
    m_RedoList.clear();
    std::printf("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done.\n");
}

// Goes back to a state with nothing selected, then makes fresh display buffers. Without created
// masks it throws after that reset, so m_bMasksAvailable stays false. The flag is raised last,
// once both display buffers exist.
void CSePa_MaskContainer::Init()
{
    ReleaseDisplayBuffers();
    ResetState();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    m_MaskDisplay.Create(m_Size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    m_OverlayDisplay.Create(m_Size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    m_bMasksAvailable = true;
}

void CSePa_MaskContainer::ReleaseDisplayBuffers()
{
    // The images wrap the arrays: drop them before the arrays go.
    m_MaskDisplayImage = QImage();
    m_OverlayDisplayImage = QImage();
    m_MaskDisplay.Destroy();
    m_OverlayDisplay.Destroy();
    m_DisplayScratch.Destroy();
    m_bMasksAvailable = false;
}

// Forgets the selection, the copied mask and the history but frees no buffer. With the ready flags
// down, the next UpdateMaskView() for an active mask draws the whole view, even if it is given a
// brush area.
void CSePa_MaskContainer::ResetState()
{
    m_bMasksAvailable = false;
    m_bMaskDisplayReady = false;
    m_bOverlayDisplayReady = false;
    m_SelectedMask = m_CopiedMask = m_UndoRedoOwner = CSePa_MaskDescription();
    m_UndoList.clear();
    m_RedoList.clear();
}

// Says that a mask is selected, not that its buffer has memory, which is why callers that touch
// the values also ask Selected().IsValid().
bool CSePa_MaskContainer::IsSelectedMaskValid() const { return m_bMasksAvailable && m_SelectedMask.IsValid(); }

// Gives a usable reference in every case: without created masks, or for a description that has no
// slot, it is the shared fallback. That one is emptied and reset on each miss, so nothing written
// to it lasts.
TSePa_MaskBuffer &CSePa_MaskContainer::GetBuffer(const CSePa_MaskDescription &d)
{
    if (m_bCreated && d.IsValid()) {
        const int i = CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
        if (i >= 0 && i < kMaskSlots[d.m_iType])
            return *m_Slots[std::size_t(d.m_iType)][std::size_t(i)];
    }
    m_FallbackBuffer.SetSize(QSize(0, 0));
    m_FallbackBuffer.Destroy();
    m_FallbackBuffer.GetParam()->Reset();
    return m_FallbackBuffer;
}

SSePa_MaskParam &CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &d)
{
    if (m_bCreated && d.IsValid()) {
        const int i = CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
        if (i >= 0 && i < kMaskSlots[d.m_iType])
            return *m_SlotParams[std::size_t(d.m_iType)][std::size_t(i)];
    }
    std::printf("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback.\n");
    ResetMaskParam(m_FallbackParam);
    return m_FallbackParam;
}

// Finds the settings that apply to a mask: its own if bOwnSettings is set, else those of the first
// enabled mask of the same type that has them, else a reset record. If only the second slot has
// its own settings, the other masks of the type get that slot's record, and writing through the
// reference changes it for all of them.
SSePa_MaskBufferParam &CSePa_MaskContainer::GetParamOfUsedMask(const CSePa_MaskDescription &d)
{
    SSePa_MaskBufferParam *own = GetBuffer(d).GetParam();
    if (own->bOwnSettings)
        return *own;
    for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeListSize(d.m_iType); ++i) {
        const int id = CSePa_MaskDescription::sGetSubType(d.m_iType, i);
        // A disabled entry becomes an empty description, for which GetBuffer() returns its freshly
        // reset fallback.
        const CSePa_MaskDescription c = (id != -1 && CSePa_MaskDescription::sIsEnabled(d.m_iType, id))
                                            ? CSePa_MaskDescription(d.m_iType, id)
                                            : CSePa_MaskDescription();
        SSePa_MaskBufferParam *p = GetBuffer(c).GetParam();
        if (p->bOwnSettings)
            return *p;
    }
    m_FallbackBufferParam.Reset();
    return m_FallbackBufferParam;
}

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    return IsSelectedMaskValid() && Selected().GetParam()->bActive;
}

bool CSePa_MaskContainer::HasCopiedMask() const { return IsSelectedMaskValid() && m_CopiedMask.IsValid(); }

bool CSePa_MaskContainer::IsCopiedMaskSelected() const { return HasCopiedMask() && m_CopiedMask == m_SelectedMask; }

// An invalid description is stored as well and thereby deselects: the redraw then blanks the view.
// The selection has to be stored first, since the redraw reads it. The undo and redo lists stay as
// they are until ClearUndoRedo() meets a mask that does not own them.
void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription description)
{
    if (!m_bMasksAvailable)
        return;
    m_SelectedMask = description;
    UpdateMaskView(SSePa_BrushArea());
    if (m_pPainter)
        m_pPainter->CalcResult(SSePa_BrushArea());
    emit SigUpdate(17);
}

bool CSePa_MaskContainer::SetSelectedMaskPainted(const SSePa_BrushArea &area)
{
    if (!IsSelectedMaskValid() || !Selected().IsValid())
        return false;
    // The mask is marked active before the redraw, because UpdateMaskView() blanks the view of an
    // inactive mask.
    Selected().GetParam()->bOccupied = true;
    Selected().GetParam()->bActive = true;
    UpdateMaskView(area);
    return true;
}

QColor CSePa_MaskContainer::GetMaskColor() const
{
    return m_MaskColorSource ? m_MaskColorSource() : QColor(224, 224, 32);
}

const QImage &CSePa_MaskContainer::GetMaskDisplayImage() const
{
    return IsSelectedMaskValid() && m_bMaskDisplayReady ? m_MaskDisplayImage : m_NullImage;
}

const QImage &CSePa_MaskContainer::GetOverlayDisplayImage() const
{
    return m_bOverlayDisplayReady ? m_OverlayDisplayImage : m_NullImage;
}

// The image neither copies nor owns the pixels, so it is valid only as long as the memory of
// m_MaskDisplay. Rows are packed at 4 bytes per pixel. If there is no memory, the former image is
// left in place.
void CSePa_MaskContainer::WrapMaskDisplayImage()
{
    const QSize s = m_MaskDisplay.GetSize();
    unsigned int *data = m_MaskDisplay.HandleClearPolicy();
    if (!data || s.width() <= 0 || s.height() <= 0)
        return;
    m_MaskDisplayImage = QImage(reinterpret_cast<uchar *>(data), s.width(), s.height(), 4 * s.width(),
                                QImage::Format_ARGB32);
}

// Takes one of three ways: without an active selected mask the display is filled with transparent
// zeros; a valid brush area redraws just its square, provided a full view was drawn before;
// otherwise the whole mask is drawn. A change that reaches beyond the brush therefore needs a
// reset area.
void CSePa_MaskContainer::UpdateMaskView(const SSePa_BrushArea &area)
{
    unsigned int *display = m_MaskDisplay.HandleClearPolicy();
    const QSize ds = m_MaskDisplay.GetSize();
    if (!m_bMasksAvailable || !m_SelectedMask.IsValid() || !IsSelectedMaskActive()) {
        if (display)
            std::fill_n(display, std::int64_t(ds.width()) * ds.height(), 0u);
        WrapMaskDisplayImage();
        return;
    }
    const QColor c = GetMaskColor();
    TSePa_MaskBuffer &b = Selected();
    const int W = b.Width(), H = b.Height();
    if (m_bMaskDisplayReady && area.IsValid()) {
        if (!b.IsValid() || !display)
            return;
        // The brush square, grown by two pixels so that the soft edge of a
        // stamp is redrawn too, clamped into the mask.
        const int h = Helper::Round(float(area.size) * 0.5f);
        // With size 20 at x = 100, h is 10 and the columns run from 88 to 111, 24 in all: the
        // brush and two more on each side. At x = 5 the left edge of -7 is clamped to 0, the right
        // edge is 16 and 17 columns remain.
        const int left = std::clamp(area.imagePos.x() - h - 2, 0, W - 1);
        const int top = std::clamp(area.imagePos.y() - h - 2, 0, H - 1);
        const int right = std::clamp(area.imagePos.x() - h + area.size - 1 + 2, 0, W - 1);
        const int bottom = std::clamp(area.imagePos.y() - h + area.size - 1 + 2, 0, H - 1);
        const int rw = right - left + 1, rh = bottom - top + 1;
        if (rw <= 0 || rh <= 0 || ds.width() != W || ds.height() != H)
            return;
        // The square is drawn into a tightly packed scratch buffer and then copied row by row into
        // the wider display. The edges are inclusive up to here, while the renderer is given
        // exclusive ends, hence the + 1.
        m_DisplayScratch.Create(QSize(rw, rh), Helper::CGrowingBufferBase::eCP_ON_CREATE);
        unsigned int *scratch = m_DisplayScratch.HandleClearPolicy();
        MP_UI_RenderGrey16MaskToARGB(W, H, left, top, right + 1, bottom + 1, rw, rh, b.Data(), scratch,
                                     b.m_bAlphaDisplay ? 1 : 0, 1.0f, c.red(), c.green(), c.blue());
        // This writes to the memory behind m_MaskDisplayImage, so the image need not be wrapped
        // again.
        for (int row = 0; row < rh; ++row)
            std::copy_n(scratch + std::int64_t(row) * rw, rw, display + std::int64_t(top + row) * ds.width() + left);
        return;
    }
    m_bMaskDisplayReady = false;
    if (b.IsValid() && display) {
        // The display has the container's size; a mask of another size is
        // drawn only where both overlap.
        MP_UI_RenderGrey16MaskToARGB(W, H, 0, 0, std::min(W, ds.width()), std::min(H, ds.height()), ds.width(),
                                     ds.height(), b.Data(), display, b.m_bAlphaDisplay ? 1 : 0, 1.0f, c.red(),
                                     c.green(), c.blue());
    }
    WrapMaskDisplayImage();
    m_bMaskDisplayReady = true;
}

// The ready flag goes down first and up only when the image wraps freshly drawn pixels. After an
// early return GetOverlayDisplayImage() thus gives the null image.
void CSePa_MaskContainer::RenderOverlayDisplay()
{
    m_bOverlayDisplayReady = false;
    unsigned int *display = m_OverlayDisplay.HandleClearPolicy();
    const QSize ds = m_OverlayDisplay.GetSize();
    if (!m_OverlayMask.IsValid() || !display || ds.width() <= 0 || ds.height() <= 0)
        return;
    const QColor c = GetMaskColor();
    const int W = m_OverlayMask.Width(), H = m_OverlayMask.Height();
    MP_UI_RenderGrey16MaskToARGB(W, H, 0, 0, std::min(W, ds.width()), std::min(H, ds.height()), ds.width(),
                                 ds.height(), m_OverlayMask.Data(), display, 1, 1.0f, c.red(), c.green(), c.blue());
    m_OverlayDisplayImage = QImage(reinterpret_cast<uchar *>(display), ds.width(), ds.height(), 4 * ds.width(),
                                   QImage::Format_ARGB32);
    m_bOverlayDisplayReady = true;
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // The occupied mark saves work here: a mask that is already cleared is neither filled nor
    // drawn again.
    if (!m_OverlayMask.IsValid() || !m_OverlayMask.GetParam()->bOccupied)
        return;
    m_OverlayMask.GetParam()->bOccupied = false;
    std::fill_n(m_OverlayMask.Data(), m_OverlayMask.ValueCount(), std::uint16_t(0));
    RenderOverlayDisplay();
    std::printf("CSePa_MaskContainer::ClearOverlayMask() -> Done.\n");
}

void CSePa_MaskContainer::ShowOverlayMask()
{
    if (!m_OverlayMask.IsValid())
        return;
    // Without this mark ClearOverlayMask() would return at once and leave the values in place.
    m_OverlayMask.GetParam()->bOccupied = true;
    RenderOverlayDisplay();
}

// ---- whole-mask operations -----------------------------------------------------------

bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong)
{
    // Operation 0 erodes, 1 dilates and 2 blurs, in place. Strong means five passes instead of one
    // for the first two, while the blur gets the flag itself. Like the other whole-mask operations
    // this stores no undo state; a caller that wants one has to call ClearUndoRedo() beforehand.
    std::printf("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %d   Strong: %d\n", operation,
                strong ? 1 : 0);
    if (!IsSelectedMaskValid() || !Selected().IsValid())
        return false;
    TSePa_MaskBuffer &b = Selected();
    const int passes = strong ? 5 : 1;
    int r;
    switch (operation) {
    case 0: r = MP_MT_CalcSPGrey16ErodeWeighted(passes, b.Width(), b.Height(), b.Data()); break;
    case 1: r = MP_MT_CalcSPGrey16Dilate(passes, b.Width(), b.Height(), b.Data()); break;
    case 2: r = MP_MT_CalcSPGrey16Blur(strong, b.Width(), b.Height(), b.Data()); break;
    default: return false;
    }
    if (r != 0)
        return false;
    UpdateMaskView(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!IsSelectedMaskValid() || !Selected().IsValid())
        return false;
    Selected().Invert();
    UpdateMaskView(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!IsSelectedMaskValid() || !Selected().IsValid())
        return false;
    // The active mark is left alone, so clearing a mask does not switch it off.
    Selected().GetParam()->bOccupied = false;
    std::fill_n(Selected().Data(), Selected().ValueCount(), std::uint16_t(0));
    UpdateMaskView(SSePa_BrushArea());
    return true;
}

void CSePa_MaskContainer::CopySelectedMask()
{
    if (!IsSelectedMaskValid())
        return;
    // The source is recorded only after a successful copy, because HasCopiedMask() relies on it to
    // tell whether there is something to paste.
    if (m_CopyBuffer.CopyFrom(Selected()))
        m_CopiedMask = m_SelectedMask;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int mode)
{
    if (!IsSelectedMaskValid() || !Selected().IsValid() || !HasCopiedMask() ||
        m_CopyBuffer.GetSize() != Selected().GetSize())
        return false;
    // Modes outside 1 to 3 count as 0, so 7 and -1 both act as 0. The sizes had to match above,
    // since the call below takes one width and height for both buffers.
    if (mode < 1 || mode > 3)
        mode = 0;
    TSePa_MaskBuffer &b = Selected();
    if (MP_MT_CalcSPGrey16PasteBoolean(mode, b.Width(), b.Height(), m_CopyBuffer.Data(), b.Data()) != 0)
        return false;
    b.GetParam()->bOccupied = true;
    b.GetParam()->bActive = true;
    UpdateMaskView(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    if (!IsSelectedMaskValid() || !Selected().IsValid() || !m_pHost)
        return false;
    const QString path = m_pHost->SelectImageFile();
    if (path.isEmpty())
        return false;
    TSePa_MaskBuffer &b = Selected();
    // The host writes straight into the mask's own memory. Marks and view follow only on a result
    // of 0, and the result names further down serve the log alone.
    const int r = m_pHost->LoadImageAsMask(path, b.Width(), b.Height(), b.Data());
    if (r == 0) {
        b.GetParam()->bOccupied = true;
        b.GetParam()->bActive = true;
        UpdateMaskView(SSePa_BrushArea());
    }
    const char *name = r == 0 ? "MP_SUCCESS"
                       : r == -8 ? "MP_NOPATH"
                       : r == -7 ? "MP_NORESOLUTION"
                       : r == -2 ? "MP_ZEROPOINTER"
                       : r == -1 ? "MP_OUTOFMEMORY"
                                 : "___UNKNOWN___";
    std::printf("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %d/%d    Result: %s\n", b.Width(),
                b.Height(), name);
    return r == 0;
}

void CSePa_MaskContainer::SaveSelectedMask()
{
    if (!IsSelectedMaskValid() || !Selected().IsValid() || !m_pHost)
        return;
    TSePa_MaskBuffer &b = Selected();
    std::printf("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %d/%d\n", b.Width(), b.Height());
    m_pHost->SaveMaskImage(b.Width(), b.Height(), b.Data());
}

// ---- undo and redo --------------------------------------------------------------------

void CSePa_MaskContainer::ClearUndoRedo(int mode)
{
    // Meant to run before a change, as it stores the selected mask as the newest undo state. A
    // history that belongs to another mask is dropped first. For the same mask a mode other than 0
    // drops the redo states, which a new change makes obsolete; mode 0 keeps them, as the redo
    // step in PerformUndoRedo() needs.
    if (!IsSelectedMaskValid())
        return;
    if (m_UndoRedoOwner != m_SelectedMask) {
        DropUndoRedo();
    } else if (mode != 0) {
        m_RedoList.clear();
        std::printf("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 1 -> Done.\n");
    }
    // The owner is set only once a state is stored. If that fails after a change of mask, the
    // owner stays empty and undo is reported as not available.
    if (CopySelectedMaskToUndoRedo(0))
        m_UndoRedoOwner = m_SelectedMask;
}

void CSePa_MaskContainer::StoreRedoState()
{
    if (IsSelectedMaskValid() && m_UndoRedoOwner == m_SelectedMask)
        CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::IsUndoRedoAvailable(int mode)
{
    return IsSelectedMaskValid() && m_UndoRedoOwner.IsValid() && m_UndoRedoOwner == m_SelectedMask &&
           TakeUndoRedo(mode, false) != nullptr;
}

// Exchanges the mask with a stored state. With A and then B stored for undo and C on the mask, one
// undo puts B on the mask and leaves A in the undo list and C in the redo list; a redo then brings
// C back and stores B for undo again.
bool CSePa_MaskContainer::PerformUndoRedo(int mode)
{
    if (!IsUndoRedoAvailable(mode) || !Selected().IsValid())
        return false;
    // The current mask is stored before the wanted state is taken. A taken buffer counts as free,
    // so in the other order the store could pick it and overwrite the very state that is to be
    // restored.
    if (mode == 0)
        StoreRedoState();
    else
        ClearUndoRedo(0);
    TSePa_MaskBuffer *b = TakeUndoRedo(mode, true);
    if (!b || !Selected().CopyFrom(*b))
        return false;
    Selected().GetParam()->bOccupied = true;
    UpdateMaskView(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode)
{
    TSePa_MaskBuffer *b = UndoRedoStoreBuffer(mode);
    if (!b)
        return false;
    // The buffer is in the list already, so a failed copy has to take it out again; otherwise undo
    // or redo would offer whatever it held before.
    if (!b->CopyFrom(Selected())) {
        (mode == 1 ? m_RedoList : m_UndoList).removeOne(b);
        return false;
    }
    std::printf("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %d -> Done.\n", mode);
    return true;
}

TSePa_MaskBuffer *CSePa_MaskContainer::UndoRedoStoreBuffer(int mode)
{
    // Takes the first pool buffer that is in neither list. With four undo states and no redo state
    // the fifth buffer is free; pushing it drops the oldest state, whose buffer then serves the
    // next store. If all five are held, null is returned and nothing is stored.
    for (std::size_t i = 0; i < m_Pool.size(); ++i)
        if (!IsHeldByUndoRedo(&m_Pool[i])) {
            std::printf("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %d\n", int(i));
            return PushUndoRedo(mode, &m_Pool[i]) ? &m_Pool[i] : nullptr;
        }
    return nullptr;
}

bool CSePa_MaskContainer::PushUndoRedo(int mode, TSePa_MaskBuffer *buffer)
{
    if (!buffer || !buffer->IsValid())
        return false;
    // The newest state is at the front and a list holds at most four. Cutting the tail loses only
    // a pointer to the oldest state; its buffer stays in the pool.
    QVector<TSePa_MaskBuffer *> &l = mode == 1 ? m_RedoList : m_UndoList;
    l.prepend(buffer);
    if (l.size() > 4)
        l.resize(4);
    return true;
}

// Without remove this only looks at the newest state. A removed buffer keeps its content but is no
// longer held, so it must be used before the next store.
TSePa_MaskBuffer *CSePa_MaskContainer::TakeUndoRedo(int mode, bool remove)
{
    QVector<TSePa_MaskBuffer *> &l = mode != 0 ? m_RedoList : m_UndoList;
    if (l.isEmpty() || !l.front()->IsValid())
        return nullptr;
    TSePa_MaskBuffer *b = l.front();
    if (remove)
        l.removeFirst();
    return b;
}

bool CSePa_MaskContainer::IsHeldByUndoRedo(const TSePa_MaskBuffer *buffer) const
{
    return m_UndoList.contains(const_cast<TSePa_MaskBuffer *>(buffer)) ||
           m_RedoList.contains(const_cast<TSePa_MaskBuffer *>(buffer));
}

// ---- geometry ---------------------------------------------------------------------------

void CSePa_MaskContainer::tPerformOnAllMasks(int task, const QRect &rect, TSePa_MaskBuffer &work)
{
    // Stored states and the copied mask have the old geometry, so they are forgotten rather than
    // transformed. The display buffers are not touched here and keep their size until Init() makes
    // new ones.
    DropUndoRedo();
    m_CopiedMask = CSePa_MaskDescription();
    // The work buffer has to come in with the size of the result: 3000 x 4000 when 4000 x 3000
    // masks are rotated. Copy, overlay and pool buffers merely take over that size, and those
    // without data are skipped.
    const QSize ns = work.GetSize();
    auto resize = [&](TSePa_MaskBuffer &b) {
        if (b.HoldsData())
            b.tResize(ns);
    };
    resize(m_CopyBuffer);
    resize(m_OverlayMask);
    for (auto &b : m_Pool)
        resize(b);
    ForEnabledSlots([&](int t, int, TSePa_MaskBuffer &b, SSePa_MaskParam &p) {
        tPerformTask(task, rect, work, b);
        // A rotation swaps the sides, so a composite recorded as 1200 x 800 becomes 800 x 1200.
        // Crop, mirror and flip leave the record as it is.
        if (t == eMT_COMPOSITE && (task == 3 || task == 4))
            std::swap(p.iCOM_OriginalWidth, p.iCOM_OriginalHeight);
    });
}

// The selector is ignored here and in the four overrides below: the enabled masks are changed
// together and so keep a common size.
void CSePa_MaskContainer::tPerformCrop(void *, const QRect &rect, TSePa_MaskBuffer &work)
{
    std::printf("CSePa_MaskContainer::tPerformCrop()\n");
    tPerformOnAllMasks(0, rect, work);
}
void CSePa_MaskContainer::tPerformMirror(void *, TSePa_MaskBuffer &work)
{
    std::printf("CSePa_MaskContainer::tPerformMirror()\n");
    tPerformOnAllMasks(1, QRect(), work);
}
void CSePa_MaskContainer::tPerformFlip(void *, TSePa_MaskBuffer &work)
{
    std::printf("CSePa_MaskContainer::tPerformFlip()\n");
    tPerformOnAllMasks(2, QRect(), work);
}
void CSePa_MaskContainer::tPerformRotateLeft(void *, TSePa_MaskBuffer &work)
{
    std::printf("CSePa_MaskContainer::tPerformRotateLeft()\n");
    tPerformOnAllMasks(3, QRect(), work);
}
void CSePa_MaskContainer::tPerformRotateRight(void *, TSePa_MaskBuffer &work)
{
    std::printf("CSePa_MaskContainer::tPerformRotateRight()\n");
    tPerformOnAllMasks(4, QRect(), work);
}
