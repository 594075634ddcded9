#pragma once
// The restore-point timeline: one entry per level, oldest at the left, each
// a frame with the level's thumbnail, its text (date or the user's note) as
// title and three buttons (load, note, delete). The title tells how many
// levels there are, their size and the free space of their drive.
#include <QDockWidget>
#include <QList>
#include <QString>

class HDRExposureLabel;
class IRestorePointStore;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString &title, IRestorePointStore *store, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = {});
    ~HDRTimelineDockWidget() override;
    void setStore(IRestorePointStore *store) { m_pStore = store; }

    // thumbnail: 160 x 120 RGB48 (115200 bytes; anything else shows black).
    // Appends the entry of that level and makes it the only highlighted one.
    void addEntry(const QByteArray &thumbnail, int level, const QString &text, bool updateTitleNow);
    // Removes every entry unless busy; always resets the newest level and the
    // busy flag and refreshes the title. The folders are not touched.
    void clearEntries();
    // Removes the entry only (the store has renumbered the folders).
    void removeEntry(int index);
    void clearHighlights();
    void highlightEntry(int index);
    int entryCount() const { return int(m_vecThumbnails.size()); }
    void adjustSizeIfFloating(bool adjust);
    void updateTitle();
    // Deletes a level through the store. When that fails half-way the
    // entries are read anew from the folders, so that none shows the text of
    // another level.
    void deleteRestorePoint(int level);
    QString buildToolTip(int level, const QString &text) const;
    void rebuildToolTips();

    // Frame title of a text: over 25 characters the first 22 and "...".
    static QString displayText(const QString &text);

    QString m_strTitle;
    int m_iLastLevel = -1;
    bool m_bBusy = false;
    QHBoxLayout *m_pRowLayout = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pContainer = nullptr;
    QList<HDRExposureLabel *> m_vecThumbnails;
    QList<QString> m_vecNotes;
    QList<QPushButton *> m_vecLoadButtons;
    QList<QPushButton *> m_vecNoteButtons;
    QList<QPushButton *> m_vecDeleteButtons;
    QList<QGroupBox *> m_vecGroupBoxes;
    QList<QString> m_vecToolTips;

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void removeWidgets(int index);
    void rescan(int highest);

    IRestorePointStore *m_pStore = nullptr;
};
