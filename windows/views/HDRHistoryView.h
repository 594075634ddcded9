#pragma once
// The history viewer: earlier images and project files as an animated,
// fanned row of thumbnails. The user narrows the entries by age and search
// text, switches between image and project entries, pages, scrubs or lets the
// row sweep, and opens an entry by double click. The history folder is reached
// only through IHistoryEntryStore; the rules of naming, filtering and paging
// live in CHistoryViewModel.
#include "windows/views/CHistoryViewModel.h"
#include "gui/HDRDialogBases.h"
#include "windows/views/ViewFrameWidgets.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>

#include <array>

class CShortcutRegistry;
class QPushButton;
class QTimer;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// What the viewer needs of the history store.
class IHistoryEntryStore
{
public:
    virtual ~IHistoryEntryStore() = default;
    // Paths of the valid entries, oldest first.
    virtual void createLists(QStringList *projects, QStringList *images) = 0;
    // The keys of one entry (defaults for missing keys).
    virtual HistoryView::SEntryInfo readEntry(const QString &entryPath) = 0;
    // The thumbnail beside an entry file.
    virtual QString thumbnailPath(const QString &entryPath) = 0;
    // Deletes every file of the history folder.
    virtual void clear() = 0;
};

class historyviewQScrollArea : public CDragScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class historyviewQLabel : public CFrameLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget *parent = nullptr);
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kThumbnailSlots = 500;

    explicit HDRHistoryView(QWidget *parent = nullptr);
    ~HDRHistoryView() override;

    // The store the viewer reads; without one the viewer lists nothing.
    void setStore(IHistoryEntryStore *store) { m_pStore = store; }
    void setupShortcuts(CShortcutRegistry *registry);
    // The next filtering starts at the newest entry of that list.
    void resetPosition(bool isProject);
    QString selectedEntry() const { return m_strChosen; }

    // The current list (image or project entries after filtering).
    const QStringList &currentList() const;
    int currentListIndex() const;
    float target() const { return m_fTarget[currentListIndex()]; }
    float shownPosition() const { return m_fShown[currentListIndex()]; }
    QString hoveredEntry() const { return m_strHovered; }
    // Whether the last frame drew the circle on the position bar.
    bool circleShown() const { return m_bCircleShown; }

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    historyviewQScrollArea *m_pView = nullptr;
    historyviewQLabel *m_pLabel = nullptr;
    GUI::CLineEdit *m_pSearch = nullptr;
    QPushButton *m_pImageButton = nullptr;
    QPushButton *m_pProjectButton = nullptr;
    GUI::CComboBox *m_pDaysBack = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QStringList m_FilteredImages;
    QStringList m_FilteredProjects;
    QStringList m_AllImages;
    QStringList m_AllProjects;
    QTimer *m_pTimer = nullptr;
    qint32 m_iViewWidth = 0;
    qint32 m_iViewHeight = 0;
    float m_fInterval = 1.0f;

private:
    void reloadEntries();
    void clearThumbnailCache();
    int findThumbnail(const QString &path) const;
    int loadThumbnail(const QString &path);
    void clampBoth();
    const HistoryView::SEntryInfo &entryKeys(const QString &path);

    IHistoryEntryStore *m_pStore = nullptr;
    std::array<QImage, kThumbnailSlots> m_Thumbnails;
    std::array<QString, kThumbnailSlots> m_ThumbnailPaths;
    int m_iReplace = 0;
    QString m_strHovered;
    QString m_strChosen;
    QString m_strLastName;
    float m_fNameOpacity = 0.0f;
    float m_fPhase = 0.01f;
    float m_fShown[2] = {-1.0f, -1.0f};
    float m_fLast[2] = {-1.0f, -1.0f};
    float m_fTarget[2] = {0.0f, 0.0f};
    int m_iBarLeft = 2147483647;
    int m_iBarTop = 2147483647;
    int m_iBarRight = 0;
    int m_iBarBottom = 0;
    bool m_bCircleShown = false;
    // The hovered entry's keys, read once while it stays hovered.
    QString m_strKeysPath;
    HistoryView::SEntryInfo m_Keys;
};
