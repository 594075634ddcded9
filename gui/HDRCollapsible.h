#pragma once
// HDRCollapsible: a collapsible group of controls for docks and tool panels.
// A click on the header closes or opens the section; registered widgets are
// hidden while it is closed and registered layouts lose their margins.
#include <QGroupBox>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget *parent = nullptr);
    ~HDRCollapsible() override;

    void SetTitle(const QString &title);
    // Shows the section's tool tip over the header only.
    void MoveToolTipToHeader();
    void AddWidget(QWidget *widget, bool addToLayout = true, bool hideable = true);
    void AddHideableWidget(QWidget *widget);
    // A transparent gap of the given height.
    QWidget *AddSpacer(int height, bool addToLayout = true, bool hideable = true);
    void AddLayout(QLayout *layout, bool hideable = true);

    // Emits collapse() also when the state does not change; does nothing while
    // collapsing is disabled.
    void SetOpened(bool open);
    bool IsOpened() const { return m_bOpened; }
    // Marks that a control inside differs from its reference value.
    void SetModifiedMark(bool modified);
    bool HasModifiedMark() const { return m_bModifiedMark; }
    void SetCollapsingEnabled(bool enabled);
    bool IsCollapsingEnabled() const { return m_bCollapsingEnabled; }

    HDRCollapsibleHeader *GetHeader() const { return m_pHeader; }
    QLabel *GetTitleLabel() const { return m_pTitleLabel; }
    QLabel *GetArrowLabel() const { return m_pArrowLabel; }
    // Theme icon name of the arrow currently shown.
    QString GetArrowIconName() const { return m_strArrowIcon; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void updateArrow();
    void applyTitleStyle(bool collapsible);

    QVBoxLayout *m_pMainLayout = nullptr;
    HDRCollapsibleHeader *m_pHeader = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bModifiedMark = false;
    bool m_bCollapsingEnabled = true;
    bool m_bSavedOpenState = true;
    QString m_strArrowIcon;
    // Not owned; guarded so that an owner deleting one early costs no crash.
    QList<QPointer<QWidget>> m_HideableWidgets;
    QList<QPointer<QLayout>> m_Layouts;
    QList<QMargins> m_LayoutMargins;
};
