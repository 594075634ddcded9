#pragma once
// The middle of the Selective Painter Window: a stack of the painting view
// (page 0), the texture selector (page 1) and the colour wheel (page 2).
// Escape, or the page's own close action, returns to the painting view.
//
// The texture selector shows the 64 user texture slots 800..863 (thumbnail i
// is slot 800 + i); a click picks the slot for the current texture mask, the
// thumbnails' small buttons import, export and delete single textures, and
// the database controls load, save or reset the whole set through the main
// window's texture services.
#include "gui/GUIFrames.h"

#include <QColor>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class CSePa_Selector;
class CSePa_TextureThumbnail;
class ISePa_WindowServices;
class QPushButton;
class QShortcut;
class QStackedWidget;
class QTimer;
namespace GUI {
class CPushButtonHideCapsule;
}

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector *selector);

    void UpdateSetControls();
    // 0 load, 1 save, 2 reset.
    QPushButton *SetButton(int which) const { return m_SetButtons[size_t(which)]; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CSePa_Selector *m_pSelector;
    bool m_bSetControlsShown = false;
    QPushButton *m_pDatabase;
    std::array<GUI::CPushButtonHideCapsule *, 3> m_Capsules{};
    std::array<QPushButton *, 3> m_SetButtons{};
    QTimer *m_pHideTimer;
};

class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector *selector);
    QPushButton *CloseButton() const { return m_pClose; }

private:
    QPushButton *m_pClose;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 8;
    static constexpr int kThumbnails = kRows * kColumns;
    static constexpr int kFirstSlot = 800;

    explicit CSePa_Selector(QWidget *parent = nullptr);

    void SetServices(ISePa_WindowServices *services) { m_pServices = services; }
    void SetSelectedSlot(int slot) { m_iSelectedSlot = slot; }
    int SelectedSlot() const { return m_iSelectedSlot; }
    bool IsAnySlotOccupied() const { return m_bAnySlotOccupied; }

    void UpdateThumbnails();
    void HideThumbnailButtons();
    void LayoutThumbnails();

    CSePa_TextureThumbnail *Thumbnail(int i) const { return m_Thumbnails[size_t(i)]; }
    CSePa_TextureDatabaseControls *DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls *GeneralControls() const { return m_pGeneralControls; }

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int i);
    void OnTextureLoad(int i);
    void OnTextureSave(int i);
    void OnTextureDelete(int i);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnClose();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ISePa_WindowServices *m_pServices = nullptr;
    int m_iSelectedSlot = -1;
    bool m_bAnySlotOccupied = false;
    std::array<CSePa_TextureThumbnail *, kThumbnails> m_Thumbnails{};
    QWidget *m_pGrid;
    CSePa_TextureDatabaseControls *m_pDatabaseControls;
    CSePa_TextureGeneralControls *m_pGeneralControls;
};

class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT
public:
    enum EPage { ePaintingView = 0, eSelector = 1, eColorWheel = 2 };

    // Takes the painting view into page 0.
    CSePa_CentralControls(QWidget *view, QWidget *dialog);

    void Init();
    void SetServices(ISePa_WindowServices *services);
    int CurrentPage() const;

    CSePa_Selector *Selector() const { return m_pSelector; }
    CSePa_ColorWheel *ColorWheel() const { return m_pColorWheel; }
    QShortcut *EscapeShortcut() const { return m_pEscape; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnOpenSelector(int selectedSlot);
    void OnResetSelector();
    void OnOpenColorWheel(int colorId, QColor color);
    void OnCloseCentralControls();

private:
    QWidget *m_pDialog;
    QStackedWidget *m_pStack;
    QWidget *m_pViewPage;
    CSePa_Selector *m_pSelector;
    CSePa_ColorWheel *m_pColorWheel;
    QShortcut *m_pEscape;
};
