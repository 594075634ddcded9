#pragma once
// Turns painting actions into changes of the selected mask (brush stamps,
// fill, pick, pick of one mask value) and keeps the painter's working image
// up to date by rendering the effect layers over the brush area or the whole
// image. Owns the effect parameter record that the renderer and the
// post-processing chain read.
#include "model/painter/CSePa_MaskContainer.h"

#include "engine/painter/MP_selectivepainter.h"

#include <QObject>

#include <functional>

class CSePa_ImageContainer;
class CSePa_PaintParam;
class ISePa_Host;

class CSePa_Painter : public QObject
{
    Q_OBJECT
public:
    struct SLinks {
        CSePa_MaskContainer *masks = nullptr;
        CSePa_ImageContainer *images = nullptr;
        ISePa_Host *host = nullptr;
        // The paint record of a mask (never null for a valid description).
        std::function<CSePa_PaintParam *(const CSePa_MaskDescription &)> paintParam;
        // Display position k of a type -> index into the type's sub-type list.
        std::function<int(int type, int position)> mapToSubTypeIdx;
    };
    explicit CSePa_Painter(const SLinks &links);
    ~CSePa_Painter() override;

    void Init(int typeFlags);
    void SetActive(int mode, int dataId);
    int GetMode() const { return m_iMode; }
    int GetBlock() const { return m_iBlock; }

    void BeginDrawBlock();
    void UpdateBrush(const QPoint &viewPos, const QPoint &imagePos);
    void Draw();
    bool EndDrawBlock();
    void BeginPickBlock();
    void Pick(const QPoint &imagePos, bool preview);
    bool EndPickBlock();
    void BeginPickMaskBlock();
    void PickMask(const QPoint &imagePos);
    bool EndPickMaskBlock();
    void BeginFillBlock();
    void Fill(const QPoint &imagePos);
    bool EndFillBlock();

    // Renders the layers into the working image; returns the renderer's code.
    int CalcResult(const SSePa_BrushArea &area);
    int GetStampSpacing() const;
    bool IsStampDue(const QPoint &imagePos) const;

    void PrepareData(bool internal);
    void ReleaseData();
    const SSePa_EffectParams &GetEffectParams() const { return m_EffectParams; }
    const SSePa_BrushArea &GetBrushArea() const { return m_BrushArea; }
    Helper::CRGB48Buffer &GetWorkingImage() { return m_WorkingImage; }
    unsigned GetStampCount() const { return m_uiStampCount; }

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int dataId, unsigned short value);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    bool BeginUndoBlock(int block, const char *line, const char *inactiveLine);
    CSePa_PaintParam *SelectedPaintParam() const;
    bool InsidePostProcessed(const QPoint &p, std::uint16_t **image = nullptr) const;

    SLinks m_Links;
    int m_iMode = 0;
    int m_iBlock = 0;
    bool m_bMaskInactiveAtBegin = false;
    unsigned m_uiStampCount = 0;
    int m_iTypeFlags = 0;
    int m_iDataId = -1;
    QPoint m_LastStamp{-1, -1};
    SSePa_EffectParams m_EffectParams{};
    SSePa_BrushArea m_BrushArea;
    Helper::CRGB48Buffer m_WorkingImage;
    // The coloured brush picture (brush grid size), wrapped by the brush
    // area's picture.
    Helper::CARGB32Buffer m_BrushPicture;
};
