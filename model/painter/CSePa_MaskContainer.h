#pragma once
// Every mask of the selective painter: one grey16 buffer and one parameter
// record per slot of every mask type, the selected mask, a copy buffer, the
// overlay mask of the pick preview and a pool of five buffers for undo and
// redo. Whole-mask operations work on the selected mask.
#include "model/painter/CSePa_Buffers.h"
#include "model/painter/CSePa_MaskDescription.h"

#include <QImage>
#include <QObject>
#include <QVector>

#include <QColor>

#include <array>
#include <functional>
#include <vector>

class ISePa_Host;
class CSePa_Painter;

// The brush at the cursor; a record in its reset state stands for the whole
// image.
struct SSePa_BrushArea {
    int size = 0;
    float relativeSize = 0.0f;
    QPoint viewPos{-1, -1};
    QPoint imagePos{-1, -1};
    QImage picture;
    bool valid = false;

    void Reset() { *this = SSePa_BrushArea(); }
    void Set(const QPoint &view, const QPoint &image, int sz, float rel, const QImage &pic)
    {
        Reset();
        viewPos = view;
        imagePos = image;
        size = sz;
        relativeSize = rel;
        picture = pic;
        valid = true;
    }
    bool IsValid() const
    {
        return valid && size > 0 && relativeSize > 0.0f && viewPos.x() >= 0 && viewPos.y() >= 0 &&
               imagePos.x() >= 0 && imagePos.y() >= 0 && !picture.isNull();
    }
};

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer>
{
    Q_OBJECT
public:
    explicit CSePa_MaskContainer(QObject *owner, ISePa_Host *host = nullptr);
    ~CSePa_MaskContainer() override;

    void SetPainter(CSePa_Painter *painter) { m_pPainter = painter; }
    void SetHost(ISePa_Host *host) { m_pHost = host; }

    void tCreateMasks(const QSize &size);
    void DestroyMasks();
    void Init();
    void ReleaseDisplayBuffers();
    void ResetState();
    bool IsMasksAvailable() const { return m_bMasksAvailable; }

    bool IsSelectedMaskValid() const;
    CSePa_MaskDescription GetSelectedMask() const { return m_SelectedMask; }
    TSePa_MaskBuffer &GetBuffer(const CSePa_MaskDescription &d);
    SSePa_MaskParam &GetParam(const CSePa_MaskDescription &d);
    SSePa_MaskBufferParam &GetParamOfUsedMask(const CSePa_MaskDescription &d);
    bool IsSelectedMaskActive();
    bool HasCopiedMask() const;
    bool IsCopiedMaskSelected() const;
    TSePa_MaskBuffer &GetOverlayMask() { return m_OverlayMask; }

    bool SetSelectedMaskPainted(const SSePa_BrushArea &area);
    void ClearOverlayMask();
    void ShowOverlayMask();

    // Coloured display of the selected mask and of the overlay mask. The
    // images wrap the display buffers (no copy); a null image means there is
    // nothing to show.
    void UpdateMaskView(const SSePa_BrushArea &area);
    void UpdateOverlayFull() { UpdateMaskView(SSePa_BrushArea()); }
    void WrapMaskDisplayImage();
    void RenderOverlayDisplay();
    const QImage &GetMaskDisplayImage() const;
    const QImage &GetOverlayDisplayImage() const;
    // The mask colour comes from the dialog's display controls; without a
    // source the controls' default colour is used.
    void SetMaskColorSource(std::function<QColor()> source) { m_MaskColorSource = std::move(source); }
    QColor GetMaskColor() const;

    // Whole-mask operations on the selected mask.
    bool PerformOnSelectedMask(int operation, bool strong);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    void CopySelectedMask();
    bool PasteToSelectedMask(int mode);
    bool LoadToSelectedMask();
    void SaveSelectedMask();

    // Undo (0) and redo (1).
    void ClearUndoRedo(int mode);
    // Undo and redo forgotten, no copy of the mask stored (a removal).
    void ForgetUndoRedo() { DropUndoRedo(); }
    void StoreRedoState();
    bool PerformUndoRedo(int mode);
    bool IsUndoRedoAvailable(int mode);
    bool CopySelectedMaskToUndoRedo(int mode);
    TSePa_MaskBuffer *UndoRedoStoreBuffer(int mode);
    bool PushUndoRedo(int mode, TSePa_MaskBuffer *buffer);
    TSePa_MaskBuffer *TakeUndoRedo(int mode, bool remove);
    bool IsHeldByUndoRedo(const TSePa_MaskBuffer *buffer) const;
    int UndoCount() const { return int(m_UndoList.size()); }
    int RedoCount() const { return int(m_RedoList.size()); }

    // Project data: a stored size must have the proportions of `expected`
    // (0 x 0: not known).
    void tSave(QSettings *settings, const QString &folder);
    void tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion *version,
               const QSize &expected = QSize());

    static const char *sDataPrefix(int type);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSelectMask(CSePa_MaskDescription description);

protected:
    void tPerformCrop(void *selector, const QRect &rect, TSePa_MaskBuffer &work) override;
    void tPerformMirror(void *selector, TSePa_MaskBuffer &work) override;
    void tPerformFlip(void *selector, TSePa_MaskBuffer &work) override;
    void tPerformRotateLeft(void *selector, TSePa_MaskBuffer &work) override;
    void tPerformRotateRight(void *selector, TSePa_MaskBuffer &work) override;

private:
    void tPerformOnAllMasks(int task, const QRect &rect, TSePa_MaskBuffer &work);
    void DropUndoRedo();
    TSePa_MaskBuffer &Selected() { return GetBuffer(m_SelectedMask); }
    template <class F> void ForEnabledSlots(F f);
    static void ResetMaskParam(SSePa_MaskParam &p);

    ISePa_Host *m_pHost;
    CSePa_Painter *m_pPainter = nullptr;
    bool m_bMasksAvailable = false;
    bool m_bMaskDisplayReady = false;
    bool m_bOverlayDisplayReady = false;
    CSePa_MaskDescription m_SelectedMask, m_CopiedMask, m_UndoRedoOwner;
    QImage m_MaskDisplayImage, m_OverlayDisplayImage;
    const QImage m_NullImage;
    Helper::CARGB32Buffer m_MaskDisplay, m_OverlayDisplay, m_DisplayScratch;
    std::function<QColor()> m_MaskColorSource;
    TSePa_MaskBuffer m_CopyBuffer, m_OverlayMask;
    std::array<TSePa_MaskBuffer, 5> m_Pool;
    QVector<TSePa_MaskBuffer *> m_UndoList, m_RedoList;
    std::vector<std::vector<TSePa_MaskBuffer *>> m_Slots; // per type
    std::vector<std::vector<SSePa_MaskParam *>> m_SlotParams;
    TSePa_MaskBuffer m_FallbackBuffer;
    SSePa_MaskParam m_FallbackParam;
    SSePa_MaskBufferParam m_FallbackBufferParam;
};
