#pragma once
// The selective painter without its dialog: the mask and image containers,
// the painter, the paint records of every mask slot and the sub-type order
// and name lists. It takes part in project save and load (folder
// "SelectivePainter" of the project's data folder) and renders its effect
// layers onto an image for the post-processing chain.
#include "model/painter/CSePa_ImageContainer.h"
#include "model/painter/CSePa_MaskContainer.h"
#include "model/painter/CSePa_Painter.h"
#include "model/painter/CSePa_Params.h"

#include "app/IProject.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ISePa_Host;

class CSelectivePainterModel : public QObject, public IProject
{
    Q_OBJECT
public:
    explicit CSelectivePainterModel(ISePa_Host *host, QObject *parent = nullptr);
    ~CSelectivePainterModel() override;

    CSePa_MaskContainer &Masks() { return *m_pMasks; }
    CSePa_ImageContainer &Images() { return *m_pImages; }
    CSePa_Painter &Painter() { return *m_pPainter; }
    CSePa_PaintParam *GetPaintParam(const CSePa_MaskDescription &d);
    // Every paint record's brush-size range in pixels (the dialog sets it
    // from the image at every opening); the values stay.
    void SetBrushSizeRanges(int min, int max);
    // The host's post-processed image; null and 0 x 0 without one.
    std::uint16_t *PostProcessedImage(int *width, int *height) const;

    // Opening and closing a painting session on the post-processed image
    // (the dialog's show and close): creates or keeps masks and images at
    // the image's size and initialises the painter. Throws as they do.
    void tBeginSession(int typeFlags);
    void EndSession();
    // Everything back to the empty state.
    void Clear();

    // Row of a type's selector -> slot index of its sub-type list, as the
    // dialog's mask controls order the rows (the painter collects its layers
    // in that order). The mask controls install the mapping; without them
    // no row has a slot (-1).
    int MapToSubTypeIdx(int type, int row) const;
    using SubTypeMapper = std::function<int(int type, int row)>;
    // The mapping of `owner`; an empty one removes it when `owner` set the
    // current one.
    void SetSubTypeMapper(const QObject *owner, SubTypeMapper mapper);
    QVector<unsigned int> GetOrder(int type) const;
    QVector<QString> GetNames(int type) const;
    // The user's order and names of the composite, texture and colourize
    // rows: move the entry at `row` one place (dir -1 up, +1 down) or to a
    // position; name a slot. False (nothing changed) for another type, a
    // row or slot outside the list, or an empty name.
    bool ShiftSubTypeItem(int type, int row, int dir);
    bool SetSubTypeItemPos(int type, int fromRow, int toRow);
    bool SetSubTypeName(int type, int slot, const QString &name);

    // Renders every active layer onto the image (the chain's step). 0 when
    // there is nothing to draw or it was drawn, else the renderer's code.
    int CalcEffects(std::uint16_t *image, int width, int height, const std::uint16_t *unprocessed);

    // IProject
    void SaveProject(QSettings *projectFile, const QString &dataFolder) override;
    void LoadProject(QSettings *projectFile, const QString &dataFolder) override;

    // The error of the last load or save, empty when it went through.
    QString LastError() const { return m_strLastError; }

    static QString SettingsFilePath(const QString &folder);

private:
    void ResetPaintAndLists();
    void tSavePaint(QSettings *settings);
    void tLoadPaint(QSettings *settings, const SSePa_DataVersion *version);
    void tSaveLists(QSettings *settings);
    void tLoadLists(QSettings *settings);
    QSize ExpectedSize() const;

    ISePa_Host *m_pHost;
    std::unique_ptr<CSePa_MaskContainer> m_pMasks;
    std::unique_ptr<CSePa_ImageContainer> m_pImages;
    std::unique_ptr<CSePa_Painter> m_pPainter;
    std::vector<std::vector<std::unique_ptr<CSePa_PaintParam>>> m_PaintParams;
    QVector<unsigned int> m_Order[kSePa_MaskTypeCount];
    QVector<QString> m_Names[kSePa_MaskTypeCount];
    QString m_strLastError;
    const QObject *m_pSubTypeMapperOwner = nullptr;
    SubTypeMapper m_fnSubTypeMapper;
};
