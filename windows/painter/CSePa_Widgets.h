#pragma once
// The blocks of the selective painter's dialog: the painting view, the paint
// controls (modes and sliders over the selected mask's paint record) and the
// mask controls (type, sub-type, activation and the mask operations bar).
// Each block reports a change with SigUpdate(flags); the dialog answers with
// one update pass over all blocks.
#include "windows/painter/CSePa_SideControls.h"
#include "model/painter/CSePa_MaskDescription.h"

#include <QColor>
#include <QImage>
#include <QPoint>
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
class CSePa_TypeControlStack;
class CShortcutRegistry;
class QCursor;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QShortcut;
class QSlider;
namespace GUI {
class CComboBox;
class CPushButtonHideCapsule;
} // namespace GUI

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

// The "Mask control" block: the type buttons, the sub-type selector (one row
// per mask of the type) with the activate and remove buttons, the selected
// mask's intensity and layer FX, the mask operations bar (undo, redo,
// invert, clear, erode, dilate, smooth, copy, paste, save, load) and the
// type pages (composite image, texture) with their slots. The block is
// itself the scroll area of the dialog's right-hand column.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT
public:
    // A transparent container with a vertical layout, hidden until its
    // controls apply: the standard page's smart-mode area.
    class CNestedControlWidget : public QWidget
    {
    public:
        explicit CNestedControlWidget(QWidget *parent);
    };

    CSePa_MaskControls(CSelectivePainterModel *model, QWidget *dialog);
    ~CSePa_MaskControls() override;

    // Which of the six types the flags allow (standard 1, colour filter 2,
    // composite 4, texture 8, colourize 16, 3D 32) among those with masks;
    // their buttons show when there are at least two.
    void SetEnabledTypes(quint32 typeFlags);
    quint32 EnabledTypeCount() const { return m_uEnabledTypes; }
    int FirstEnabledTypeIndex() const { return m_iFirstEnabledType; }
    // Selects the first enabled type and the first row of its selector.
    void InitTypeSelector();
    void InitTypeControls();
    // The type's word in the project keys; "___UNKNOWN___" for another value.
    static QString GetTypeName(int type);

    // Rebuilds the selector for the current type and selects its first row.
    void FillSubTypeSelector();
    // Row of the type's selector -> slot index in the type's sub-type list.
    // The standard, 3D and colour filter orders are fixed; the composite,
    // texture and colourize orders are the user's, kept by the model for the
    // project. -1 (all bits set) for a type or a row outside the lists.
    unsigned int MapToSubTypeIdx(int typeIdx, int row) const;
    static constexpr unsigned int kNoSubType = ~0u;
    // The name a slot's row shows: the user's, else the row's own.
    QString GetSubTypeName(int typeIdx, int slotIdx) const;
    // The name a row of the type shows until the user names it.
    static QString DefaultSubTypeName(int type, int slot);

    // Sets the block's controls from the selected mask.
    void Update();
    // Selects a sub-type by its row; false when out of range.
    bool SelectRow(int row);
    // The type whose rows the selector shows; -1 none.
    int CurrentType() const;
    // Selects the type again and its first row (after its lists changed).
    void ReselectType(int type);

    // The shortcuts "undo" and "redo" of the registry's current group.
    void CreateShortcuts(CShortcutRegistry *registry);

    QButtonGroup *TypeButtons() const { return m_pTypeGroup; }
    QPushButton *TypeButton(int typeIdx) const;
    GUI::CComboBox *SubTypeSelector() const { return m_pSubTypes; }
    QPushButton *Button(const char *name) const;
    QPushButton *ActivateButton() const { return m_pActivate; }
    CSePa_LayerSlots *LayerSlots() const { return m_pLayerSlots; }
    CSePa_SubTypeMenu *SubTypeMenu() const { return m_pSubTypeMenu; }
    CSePa_TypeControlStack *TypeControlStack() const { return m_pTypeControls; }

signals:
    void SigSelected(CSePa_MaskDescription description);
    // The texture selector is to open with this slot marked (-1 none).
    void SigSelectTexture(int slot);
    // No control of the block opens the colour wheel; the dialog wires the
    // request for blocks that will.
    void SigOpenColorWheel(int index, QColor color);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int typeIdx, bool forced = false);
    void OnSubTypeSelected(int row);
    void OnSubTypeContextMenu(int row, QPoint globalPos);
    void OnImageEntered();
    void OnLayerFXSelected(int row);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnOperation(int i);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();
    void STD_OnSmartMode();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int slot);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    // Every value of the selected mask's settings back to its default,
    // after a confirmation.
    void Common_OnDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateTypeSelector(QWidget *groupBox);
    void CreateSubTypeRow(QWidget *groupBox);
    void CreateLayerControls(QWidget *groupBox);
    void CreateOperationsBar(QWidget *groupBox);
    // The type pages at the foot of the group box.
    void CreateTypeControlStack(QWidget *groupBox);
    // The standard page: the smart-mode area with its defaults button.
    void STD_CreateControls(QBoxLayout *pageLayout);
    QPushButton *AddButton(QLayout *row, const char *name, const QString &tip);
    void Recompute();
    bool HasEnabledSubType(int typeIdx) const;
    QVector<unsigned int> OrderList(int typeIdx) const;
    // A slider of the composite or texture page into its record value.
    void ComSlider(int which);
    void TxtSlider(int which);

    CSelectivePainterModel *m_pModel;
    // The model may go first when the window's children are deleted.
    QPointer<CSelectivePainterModel> m_pMapperModel;
    quint32 m_uAvailableTypes = 0;
    quint32 m_uEnabledTypes = 0;
    int m_iFirstAvailableType = -1;
    int m_iFirstEnabledType = -1;
    int m_iCurrentType = -1;
    GUI::CComboBox *m_pSubTypes = nullptr;
    QPushButton *m_pActivate = nullptr;
    CSePa_LayerSlots *m_pLayerSlots = nullptr;
    CSePa_SubTypeMenu *m_pSubTypeMenu = nullptr;
    CSePa_TypeControlStack *m_pTypeControls = nullptr;
    QButtonGroup *m_pTypeGroup = nullptr;
    QPushButton *m_TypeButtons[kSePa_MaskTypeCount] = {};
    QVector<QPushButton *> m_Buttons;
    bool m_bRefreshing = false;
};
