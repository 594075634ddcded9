#pragma once
// The blocks of the selective painter's dialog: the painting view, the paint
// controls (modes and sliders over the selected mask's paint record) and the
// mask controls (type, sub-type, activation and the mask operations bar).
// Each block reports a change with SigUpdate(flags); the dialog answers with
// one update pass over all blocks.
#include "painter/CSePa_MaskDescription.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <functional>
#include <vector>

class CSelectivePainterModel;
class CSePa_LayerSlots;
class CSePa_SubTypeMenu;
class CShortcutRegistry;
class QCursor;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QShortcut;
class QSlider;
namespace GUI {
class CPushButtonHideCapsule;
}

// Update flags of SigUpdate.
constexpr quint32 kSePa_UpdateImage = 0x01;
constexpr quint32 kSePa_UpdateRadar = 0x02;
constexpr quint32 kSePa_UpdateBrush = 0x04;
constexpr quint32 kSePa_UpdatePick = 0x08;
constexpr quint32 kSePa_UpdateLayer = 0x10;
constexpr quint32 kSePa_UpdateBrushRegion = 0x20;

// The processed image with the painter's result, fitted into the widget.
// Left button: the block of the painter's mode; right button: the image
// without the painter's effects while it is held.
class CSePa_Image : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_Image(CSelectivePainterModel *model, QWidget *parent = nullptr);

    void Reset();
    void Update(quint32 flags);
    void ReleaseDisplay();

    // Widget position -> image pixel; (-1, -1) outside the image.
    QPoint MapToImagePixel(const QPoint &p) const;
    QRect DisplayRect() const { return m_DisplayRect; }

    // Zoom 1 fits the image into the view; the largest zoom shows ten view
    // pixels per image pixel. The centre is the image point (0..1) shown in
    // the middle of the view.
    double GetZoom() const { return m_dZoom; }
    QPointF GetCenter() const { return m_Center; }
    double GetZoom1To1() const;
    double GetMaxZoom() const;
    void SetZoom(const QPointF &center, double zoom);
    // The zoom slider's logarithmic mapping, 0..1.
    double GetZoomSliderPos() const;
    void SetZoomFromSlider(double t);
    bool IsUnpaintedView() const { return m_bUnpainted; }
    const QImage &DisplayImage() const { return m_DisplayImage; }

    // The part of the image the view shows, relative to the image (0..1).
    QRectF ZoomArea() const;
    // Widget point -> position relative to the display rect (not clamped);
    // (-1, -1) for a negative point or an empty view.
    QPointF MapToImageRel(const QPoint &p) const;
    // The opacity with which the selected mask's coloured display lies over
    // the image (the mask display controls); 0.5 without a source.
    void SetMaskOpacitySource(std::function<float()> source) { m_MaskOpacity = std::move(source); }
    // "zoomIn", "zoomOut", "zoom1To1" of the registry's current group.
    void CreateShortcuts(CShortcutRegistry *registry);

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const QRectF &area);
    void SigImageEntered();

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnWheel(int delta);
    void OnSetZoomCenter(const QPointF &center);
    // Zoom 1 fits again; at zoom 1 a point inside the image is shown 1:1.
    void OnDoubleClick(const QPointF &rel);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void UpdateDisplayImage();
    void UpdateGeometry();
    // The pipette over the image while picking, the fill cursor while
    // filling; otherwise no override cursor of the view's.
    void UpdateCursor();
    void RestoreCursor();
    // The squares around the brush before and after its last move (paint
    // modes with a valid brush area only) and the region they cover.
    void UpdateBrushRects();
    QRegion BrushRegion() const;

    CSelectivePainterModel *m_pModel;
    std::function<float()> m_MaskOpacity;
    const QCursor *m_pOverride = nullptr;
    std::vector<unsigned int> m_Display;
    QImage m_DisplayImage;
    QRect m_DisplayRect;
    QPoint m_BrushPos{-1, -1};
    QPoint m_LastPress{-1, -1};
    bool m_bUnpainted = false;
    bool m_bPanning = false;
    QPoint m_PanLast;
    double m_dZoom = 1.0;
    QPointF m_Center{0.5, 0.5};
    QRect m_PrevBrushRect;
    QRect m_CurBrushRect;
};

// Paint-mode buttons (add, add with clip, subtract, subtract with clip,
// smooth, pick, fill) and the sliders the active mode uses. The sliders show
// and edit the paint record of the selected mask.
class CSePa_PaintControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_PaintControls(CSelectivePainterModel *model, QWidget *parent = nullptr);

    void Init();
    void Update();
    // Button id 0..6 -> painter mode (1..5 brush, 6 pick, 8 fill); -1: none.
    static int ModeOfButton(int id);
    QPushButton *ModeButton(int id) const;
    // Brush mode 0 fill, 1 raycast; pick mode 0 colour, 1 luminance. The
    // brush button and the pick button of one id share capsule `id`.
    QPushButton *BrushModeButton(int id) const { return (id == 0 || id == 1) ? m_BrushButtons[id] : nullptr; }
    QPushButton *PickModeButton(int id) const { return (id == 0 || id == 1) ? m_PickButtons[id] : nullptr; }
    GUI::CPushButtonHideCapsule *ModeCapsule(int i) const { return (i == 0 || i == 1) ? m_Capsules[i] : nullptr; }
    QSlider *Slider(int i) const { return m_Sliders.value(i); }
    QWidget *SliderBox(int i) const { return m_SliderBoxes.value(i); }

    enum ESlider { eSize, eTolerance, eOpacity, eEdgeDetect, eSoftness, eSliderCount };

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);

private:
    void OnSlider(int which, int value);

    CSelectivePainterModel *m_pModel;
    QButtonGroup *m_pModes;
    QVector<QPushButton *> m_ModeButtons;
    QButtonGroup *m_pBrushModes;
    QButtonGroup *m_pPickModes;
    QPushButton *m_BrushButtons[2] = {};
    QPushButton *m_PickButtons[2] = {};
    GUI::CPushButtonHideCapsule *m_Capsules[2] = {};
    int m_iBrushIdx = -1;
    int m_iPickIdx = -1;
    QVector<QSlider *> m_Sliders;
    QVector<QWidget *> m_SliderBoxes;
    QShortcut *m_pEscape;
    bool m_bRefreshing = false;
};

// The mask type and its sub-types, the selected mask's activation and the
// mask operations bar (undo, redo, invert, clear, erode, dilate, smooth,
// copy, paste, save, load).
class CSePa_MaskControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_MaskControls(CSelectivePainterModel *model, QWidget *parent = nullptr);
    ~CSePa_MaskControls() override;

    // Offers the types of the flags that have masks; returns their count.
    int Init(int typeFlags);
    void Update();
    // Selects a sub-type by its position in the list; false when out of range.
    bool SelectRow(int row);
    QComboBox *TypeBox() const { return m_pTypes; }
    QListWidget *SubTypes() const { return m_pSubTypes; }
    QPushButton *Button(const char *name) const;
    QPushButton *ActivateButton() const { return m_pActivate; }
    CSePa_LayerSlots *LayerSlots() const { return m_pLayerSlots; }
    CSePa_SubTypeMenu *SubTypeMenu() const { return m_pSubTypeMenu; }
    // The name a row of the type shows until the user names it.
    static QString DefaultSubTypeName(int type, int slot);
    // Row of the type's selector -> slot index in the type's sub-type list.
    // The standard, 3D and colour filter orders are fixed; the composite,
    // texture and colourize orders are the user's, kept by the model for the
    // project. -1 (all bits set) for a type or a row outside the lists.
    unsigned int MapToSubTypeIdx(int typeIdx, int row) const;
    static constexpr unsigned int kNoSubType = ~0u;
    // Selects the type again and its first row (after its lists changed).
    void ReselectType(int type);

signals:
    void SigUpdate(quint32 flags);
    void SigStopPainting();

public slots:
    void OnType(int index);
    void OnSubType(int row);
    void OnActivate();
    void OnUndo();
    void OnRedo();
    void OnOperation(int i);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();

private:
    QPushButton *AddButton(QLayout *row, const char *name, const QString &tip);
    void Recompute();
    int CurrentType() const;
    QVector<unsigned int> OrderList(int typeIdx) const;

    CSelectivePainterModel *m_pModel;
    // The model may go first when the window's children are deleted.
    QPointer<CSelectivePainterModel> m_pMapperModel;
    QComboBox *m_pTypes;
    QListWidget *m_pSubTypes;
    QPushButton *m_pActivate;
    CSePa_LayerSlots *m_pLayerSlots;
    CSePa_SubTypeMenu *m_pSubTypeMenu;
    QVector<QPushButton *> m_Buttons;
    bool m_bRefreshing = false;
};
