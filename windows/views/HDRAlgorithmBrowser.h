#pragma once
// The variant browser: up to 512 rendered variants of the current image in an
// animated, zoomable grid. The windows that offer a choice among many looks
// fill it through IVariantBrowser, run it modally and read the chosen index.
// The rules (grid, fades, zoom and pan, choice) live in CVariantBrowserModel;
// this window draws the frames and turns mouse and keys into model calls.
#include "windows/views/CVariantBrowserModel.h"
#include "gui/HDRDialogBases.h"
#include "windows/views/ViewFrameWidgets.h"
#include "docks/presets/IVariantBrowser.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>

class CShortcutRegistry;
class QPushButton;
class QTimer;

class algorithmviewQScrollArea : public CDragScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget *parent = nullptr);
    QPoint m_PressPos;
    bool m_bRightButton = false;

signals:
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class algorithmviewQLabel : public CFrameLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget *parent = nullptr);
};

class HDRAlgorithmBrowser : public HDRInfoDialog, public IVariantBrowser
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    void setupShortcuts(CShortcutRegistry *registry);

    void setVariant(const uchar *picture, qint32 index, qint32 width, qint32 height);
    void setVariantCount(qint32 count);
    qint32 visibleVariantCount() const { return m_Model.visibleVariantCount(); }
    // Closes a shown browser because the project is being reset (result -2).
    void rejectForReset();

    // IVariantBrowser, as the filling windows use it.
    void SetVariant(int slot, std::uint8_t *rgb24, int width, int height) override;
    void SetVariantCount(int count) override;
    void SetVariantNames(const QStringList &names) override;
    void SetCurrentVariant(int index) override;
    void Run() override;
    int ResultIndex() const override;

    CVariantBrowserModel &model() { return m_Model; }
    const QStringList &variantNames() const { return m_Names; }

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    algorithmviewQScrollArea *m_pView = nullptr;
    algorithmviewQLabel *m_pLabel = nullptr;
    QPushButton *m_pCompressButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
    qint32 m_iViewWidth = 0;
    qint32 m_iViewHeight = 0;

private:
    CVariantBrowserModel m_Model;
    QStringList m_Names;
};
