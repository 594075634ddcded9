#pragma once
// The "Selective Painter Window": a modal dialog in which the user paints,
// fills and picks the masks of the selective painter over the processed
// image. It works on the painter's model that the main window owns (the
// model is the chain's painter step and the project participant) and is the
// hub of its blocks: every block reports a change with SigUpdate(flags) and
// the dialog answers with one update pass over all of them.
#include "gui/GUIDialog.h"

#include <QSize>

class CSelectivePainterModel;
class CShortcutRegistry;
class CSePa_Image;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_ScrollArea;
class CSePa_MaskControls;
class CSePa_PaintControls;
class CSePa_CentralControls;
class CSePa_TypeControlStack;
class ISePa_WindowServices;
struct SSePa_EffectParams;

class CSelectivePainter : public GUI::CDialog
{
    Q_OBJECT
public:
    CSelectivePainter(CSelectivePainterModel *model, QWidget *parent = nullptr);
    ~CSelectivePainter() override;

    // Runs the dialog modally on the current processed image; true when it
    // was prepared and closed by the user.
    bool Show(int typeFlags);
    // Prepares model and blocks for the current image; false after an error
    // (the system error box has been shown).
    bool Init(int typeFlags);
    // Ends a session opened by Init: the painter's data for the chain, the
    // working buffers released.
    void FinishShow();
    void Clear();
    const SSePa_EffectParams &GetEffectParams() const;

    CSePa_Image *View() const { return m_pImage; }
    CSePa_PaintControls *PaintControls() const { return m_pPaintControls; }
    CSePa_MaskControls *MaskControls() const { return m_pMaskControls; }
    CSePa_MainControls *MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const { return m_pMaskDisplay; }
    CSePa_PageControls *PageControls() const { return m_pPageControls; }
    CSePa_ScrollArea *MaskScrollArea() const;

    // The dialog's keyboard shortcuts, group "SelectivePainter".
    void CreateShortcuts(CShortcutRegistry *registry);
    CSePa_CentralControls *CentralControls() const { return m_pCentral; }
    CSePa_TypeControlStack *TypeControls() const { return m_pTypeControls; }
    // The main window's picture and texture services for the pages and the
    // texture selector; without them those operations do nothing.
    void SetWindowServices(ISePa_WindowServices *services);

signals:
    void SigResetSelector();

public slots:
    void OnUpdate(quint32 flags);
    void OnClose();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSelectivePainterModel *m_pModel;
    CSePa_Image *m_pImage;
    CSePa_PaintControls *m_pPaintControls;
    CSePa_MaskControls *m_pMaskControls;
    CSePa_MainControls *m_pMainControls;
    CSePa_MaskDisplayControls *m_pMaskDisplay;
    CSePa_PageControls *m_pPageControls;
    bool m_bUpdating = false;
    CSePa_CentralControls *m_pCentral;
    CSePa_TypeControlStack *m_pTypeControls;
};
