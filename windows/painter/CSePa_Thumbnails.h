#pragma once
// Square picture buttons of the selective painter: an engine texture slot,
// an RGB48 image or a placeholder. The texture selector's thumbnails carry
// five small buttons painted over the picture (open, close, load, save,
// delete) that appear when the mouse moves over them.
#include "GUIButtons.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <cstdint>

// What a thumbnail shows. The image is not owned.
struct SSePa_ThumbnailData {
    bool selected = false;
    bool exists = false;
    int textureSlot = -1;
    const std::uint16_t *image = nullptr;
    QSize imageSize;

    bool HasImage() const { return image && imageSize.width() > 0 && imageSize.height() > 0; }
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT
public:
    enum EMode { eNothing = 0, eNoIcon = 1, eCheckerboard = 2, eImage = 3, eTexture = 4 };

    CSePa_Thumbnail(bool emptyShowsCheckerboard, QWidget *parent = nullptr);
    ~CSePa_Thumbnail() override;

    // Sides below 20 become 20; the icon is 10 pixels smaller.
    void SetSize(QSize size);
    void SetImage(const SSePa_ThumbnailData &data);
    void SetTexture(const SSePa_ThumbnailData &data);
    void Clear();
    // Builds the icon of the display mode unless it is shown already.
    void UpdateIcon();

    int DisplayMode() const { return m_iDisplayMode; }
    int ShownMode() const { return m_iShownMode; }
    const SSePa_ThumbnailData &Data() const { return m_Data; }

protected:
    SSePa_ThumbnailData m_Data;

private:
    void MakeCheckerboardIcon();
    void MakeImageIcon();
    void MakeTextureIcon();

    bool m_bEmptyShowsCheckerboard;
    int m_iDisplayMode = eNothing;
    int m_iShownMode = eNothing;
};

// One small button painted onto its host, which hands it its mouse events.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT
public:
    CSePa_ThumbnailButton(QWidget *host, bool delayed);

    void SetSize(int side);
    void Move(int dx, int dy);
    void Show();
    void Hide();
    void UpdateHover(const QPoint &p);
    // True when the press went to this button (it is then pressed).
    bool MousePress(const QPoint &p);
    void MouseRelease(const QPoint &p);
    void Paint();

    void SetEnabled(bool on) { m_bEnabled = on; }
    void SetIcon(const QIcon &icon) { m_Icon = icon; }
    void SetToolTip(const QString &text) { m_strToolTip = text; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsWaiting() const { return m_Timer.isActive(); }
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
    QRect m_Rect, m_IconRect;
    QIcon m_Icon;
    QString m_strToolTip;
    int m_iState = 0; // 0 normal, 1 hovered, 2 pressed
    QTimer m_Timer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT
public:
    enum EButton { eOpen, eClose, eLoad, eSave, eDelete, eButtonCount };

    CSePa_TextureThumbnail(bool emptyShowsCheckerboard, QWidget *parent = nullptr);

    void LayoutButtons();
    CSePa_ThumbnailButton *Button(int which) const { return m_Buttons[which]; }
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
    void UpdateButtonStates();

    CSePa_ThumbnailButton *m_Buttons[eButtonCount];
};
