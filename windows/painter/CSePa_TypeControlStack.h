#pragma once
// The lower part of the mask controls: one page per mask type (page i + 1
// for type i) and an empty page 0 while the selected mask is inactive. The
// composite image and texture pages live here; the pages of the other types
// are empty. The mask controls hold the pages' slots.
#include <QStackedWidget>

class CSelectivePainterModel;
class CSePa_CompositePage;
class CSePa_TexturePage;
class ISePa_WindowServices;

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT
public:
    // A page painted with the stretch of the box colours' vertical gradient
    // that lies behind it in its content widget, so that it looks like part
    // of that widget; no background without a content widget.
    class CNestedTypeControl : public QWidget
    {
    public:
        CNestedTypeControl(QWidget *content, QWidget *parent);
        void UpdateBackground();

    protected:
        void resizeEvent(QResizeEvent *event) override;
        void showEvent(QShowEvent *event) override;

    private:
        QWidget *m_pContent;
    };

    // The type pages paint the stretch of `content`'s background that lies
    // behind them; without `content`, that of the stack.
    CSePa_TypeControlStack(CSelectivePainterModel *model, QWidget *parent = nullptr, QWidget *content = nullptr);

    void SetServices(ISePa_WindowServices *services);
    // The current type's page when active, else the empty page.
    void ShowTypePage(bool active);
    // Follows the selected mask: its type's page, the pages' records (flag
    // 0x10) and their controls.
    void Update(quint32 flags);
    // Empties both thumbnails (the dialog's reset).
    void ResetPageThumbnails();

    CSePa_CompositePage *CompositePage() const { return m_pComposite; }
    CSePa_TexturePage *TexturePage() const { return m_pTexture; }

private:
    CSelectivePainterModel *m_pModel;
    CSePa_CompositePage *m_pComposite;
    CSePa_TexturePage *m_pTexture;
    int m_iCurrentType = -1;
};
