#pragma once
// Square push buttons of the selective painter that show a small picture:
// an engine texture slot, an RGB48 image or the empty state (checkerboard or
// nothing). The texture selector's thumbnails add five small buttons painted
// over the picture (open, close, load, save, delete) that appear while the
// mouse is over the thumbnail.
#include "gui/GUIButtons.h"
#include "helper/HelperBounded.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QTimer;

// What a thumbnail shows; copied by value. The image is not owned.
struct SSePa_ThumbnailData {
    bool bSelected = false;
    bool bExists = false;
    int iTextureSlot = -1;
    Helper::SBufferView Image;

    void Clear() { *this = SSePa_ThumbnailData(); }
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT
public:
    enum EDisplay { eNone = 0, eNoIcon = 1, eCheckerboard = 2, eImage = 3, eTexture = 4 };

    CSePa_Thumbnail(bool emptyShowsCheckerboard, QWidget *parent = nullptr);
    ~CSePa_Thumbnail() override;

    // Sides below 20 become 20; the icon is 10 pixels smaller.
    void SetSize(QSize size);
    void SetImage(const SSePa_ThumbnailData &data);
    // Always renders the slot anew.
    void SetTexture(const SSePa_ThumbnailData &data);
    void Clear();
    void UpdateIcon();

    const SSePa_ThumbnailData &Data() const { return m_Data; }
    int DisplayMode() const { return m_iDisplayMode; }

private:
    void MakeCheckerboardIcon();
    void MakeImageIcon();
    void MakeTextureIcon();

    SSePa_ThumbnailData m_Data;
    bool m_bEmptyShowsCheckerboard;
    int m_iDisplayMode = eNone;
    int m_iShownMode = eNone;
};

// One of the five small buttons of a selector thumbnail: it paints itself on
// its host and takes the host's mouse events.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT
public:
    CSePa_ThumbnailButton(QWidget *host, bool delayed);

    void SetSize(int side);
    void MoveBy(int dx, int dy);
    void Show();
    void Hide();
    void UpdateHover(const QPoint &p);
    // Accepts a press inside when enabled, visible and hovered.
    bool MousePress(const QPoint &p);
    void MouseRelease(const QPoint &p);
    void Paint();
    // Leaves the hovered state and hides a showing tool tip.
    void ResetHover();

    void SetIcon(const QIcon &icon) { m_Icon = icon; }
    void SetToolTip(const QString &text) { m_strToolTip = text; }
    void SetEnabled(bool on) { m_bEnabled = on; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsWaiting() const;
    int State() const { return m_iState; }
    QRect Rect() const { return m_Rect; }
    QRect IconRect() const { return m_IconRect; }

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void Repaint();

    QWidget *m_pHost;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShowing = false;
    QRect m_Rect;
    QRect m_IconRect;
    QIcon m_Icon;
    QString m_strToolTip;
    int m_iState = 0; // 0 normal, 1 hovered, 2 pressed
    QTimer *m_pShowTimer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT
public:
    enum EButton { eOpen, eClose, eLoad, eSave, eDelete, eButtonCount };

    CSePa_TextureThumbnail(bool emptyShowsCheckerboard, QWidget *parent = nullptr);
    ~CSePa_TextureThumbnail() override;

    void LayoutButtons();
    // Hides the five buttons (closed state).
    void HideButtons();
    CSePa_ThumbnailButton *Button(int which) const { return m_Buttons[size_t(which)]; }
    // The extra buttons count as closed while the close button is neither
    // shown nor waiting to be.
    bool ExtraButtonsClosed() const;

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:

    std::array<CSePa_ThumbnailButton *, eButtonCount> m_Buttons{};
};
