#pragma once
// The layer list of the colour module: up to six layers one below the other,
// the layer clipboard, the picks from the module's image, the shortcut slots
// that act on the open layer, and the layer files (INI, suffix "cml").
#include "windows/colourmodule/SColorLayerSettings.h"

#include <QColor>
#include <QPointF>
#include <QScrollArea>
#include <vector>

class CColorModule;
class QSettings;
class QVBoxLayout;
class QPushButton;

namespace ColorModule {
class CColorLayer;

// Scroll area that remembers a vertical position while the list is disabled.
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr);
    void RestoreVerticalPosition();

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

protected:
    int m_iVerticalPosition = -1;
};

class CColorControls : public CScrollArea
{
    Q_OBJECT
public:
    static constexpr int kMaxLayers = 6;

    CColorControls(CColorModule *module, bool disableWhilePicking, QWidget *parent);
    ~CColorControls() override;

    bool AddLayer();
    bool RemoveLayerAt(int index);
    void RemoveAllLayers();
    bool SwapLayers(int a, int b);
    bool MoveLayerUp(int index);
    bool MoveLayerDown(int index);
    void Relayout();
    void EndPickingAll();
    void UpdateLayers(uint flags);
    QString GetDialogFolder() const;
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);
    // Saves all layers to / loads them from a layer file. Load returns false
    // (and changes nothing) for a file that is not a layer file of version 1.
    bool SaveToFile(const QString &path) const;
    bool LoadFromFile(const QString &path);

    std::vector<SColorLayerSettings> GetLayerParams() const;
    bool IsPickingSrc() const;
    bool IsPickingDst() const;
    bool IsOpenLayerMaskShown() const;

    int LayerCount() const { return int(m_Layers.size()); }
    CColorLayer *Layer(int i) const { return m_Layers[std::size_t(i)]; }
    CColorLayer *OpenLayer() const;
    CColorModule *Module() const { return m_pModule; }
    SColorLayerSettings &Clipboard() { return m_Clipboard; }
    bool HasClipboard() const { return m_bHasClipboard; }
    void SetHasClipboard(bool on) { m_bHasClipboard = on; }
    QPushButton *AddButton() const { return m_pAddButton; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnAddLayer();
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void renumber();
    void nudgeCursor();
    CColorLayer *activeOpenLayer() const;

    CColorModule *m_pModule;
    bool m_bDisableWhilePicking;
    QPushButton *m_pAddButton = nullptr;
    QPushButton *m_pSecondButton = nullptr;
    QVBoxLayout *m_pLayerLayout = nullptr;
    std::vector<CColorLayer *> m_Layers;
    SColorLayerSettings m_Clipboard;
    bool m_bHasClipboard = false;
};

} // namespace ColorModule
