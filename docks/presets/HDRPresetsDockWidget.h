#pragma once
// The presets dock: every preset the program knows (system presets beside
// the program, add-on presets and the user's own presets) as a tile with a
// picture of the current image as that preset turns it out. A click on a
// picture applies the preset through the main window. Above the tiles sit
// the category filter (hidden toggles), the browser button, the search
// field and the search-tag list. The pictures are computed in the GUI
// thread by a 20 ms timer while the dock is visible.
#include "gui/HDRDockWidget.h"
#include "app/IProject.h"
#include "postprocessing/PresetsLink.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class CPostProcessing;
class HDRPresetGroupBox;
class IPresetsDockHost;
class QGridLayout;
class QScrollArea;
class QSettings;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// A category toggle: keeps its category key and its label.
class _QPushButton : public QPushButton
{
    Q_OBJECT
public:
    _QPushButton(QWidget *parent, const QString &label, const QString &key);
    ~_QPushButton() override;

    QString m_strKey;
    QString m_strLabel;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject, public PostProcessingLinks::IPresets
{
    Q_OBJECT
public:
    // Import check results; the message groups are chosen by them.
    enum EImportCheck {
        eImportAccepted = 0,
        eImportNoTimeStamp = 1,
        eImportNoDisplayName = 2,
        eImportNoCategory = 3,
        eImportIncompatible = 4,
        eImportPresent = 5,
        eImportAddon = 6,
    };
    static constexpr int kAddonSlots = 128;
    static constexpr int kManyBrowserCandidates = 100;

    HDRPresetsDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRPresetsDockWidget() override;

    // ---- seams ---------------------------------------------------------------------------
    // The main window's services (null: the defaults of IPresetsDockHost).
    static void SetHost(IPresetsDockHost *host);
    static IPresetsDockHost *Host();
    // The folder dialog of the gallery (empty: Qt's dialog).
    using FolderDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &folder)>;
    static void SetFolderDialog(FolderDialog dialog);
    // What happens when no system preset exists: the program ends with this
    // code (a test installs its own handler).
    using FatalExit = std::function<void(int code)>;
    static void SetFatalExit(FatalExit handler);
    // The current UTC time in seconds (a test installs its own clock).
    using Clock = std::function<quint32()>;
    static void SetClock(Clock clock);
    static quint32 Now();

    // ---- folders and names ------------------------------------------------------------------
    // "<program folder>/settings/", the per-user folder "<home>/Verdane 1/"
    // and the edition's file prefix "verdanepp" ("cinavopp").
    static QString SystemFolder();
    static QString UserFolder();
    static QString PresetPrefix();
    // Regular files of a folder matching the pattern, sorted by name.
    static QStringList ListPresetFiles(const QString &folder, const QString &pattern);

    // ---- HDRDockWidget / IProject -------------------------------------------------------------------
    void getInfoText(QString &text) override;
    void SaveProject(QSettings *projectFile, const QString &dataFolder) override;
    void LoadProject(QSettings *projectFile, const QString &dataFolder) override;

    // ---- PostProcessingLinks::IPresets ----------------------------------------------------
    void StopPreviewCalculation() override;
    void UpdateAllPreviews(int mode) override;
    void SetGreyScaleToAllPresets(float colour, float saturation) override;
    void SetFilmTypeToAllPresets(int filmType) override;
    void SetStructureDetectionToAllPresets(int type, float smooth, float value1, float value2, float value3,
                                           float value4, bool show, int colour1, int colour2, int colour3,
                                           int colour4) override;

    // ---- tiles ----------------------------------------------------------------------------------
    int GetPresetCount() const { return int(m_vecPresetGroupBoxes.size()); }
    HDRPresetGroupBox *GetPresetGroupBox(int index) const;
    int IndexOf(const HDRPresetGroupBox *tile) const;
    HDRPresetGroupBox *GetHighlightedPreset() const;
    // The last highlighted tile in dock order (the browser's, gallery's and
    // export's notion of the selection), or null.
    HDRPresetGroupBox *GetLastHighlightedPreset() const;
    void ResetAllPresets();
    void ActivateFirstVisiblePreset();
    void EnsureSelectedVisible();
    void ScrollToEnd();
    HDRPresetGroupBox *CreatePresetGroupBox(const QString &filePath, bool editable);
    void ArrangePresetGroupBoxes();
    void ClearAllPreviews();
    // Marks every picture outdated and lets the timer draw them, without
    // applying a preset.
    void InvalidateAllPreviews();
    bool IsPreviewTimerActive() const { return m_PreviewTimer.isActive(); }
    QTimer *PreviewTimer() { return &m_PreviewTimer; }

    // ---- filters and search ----------------------------------------------------------------
    QWidget *CreateFilterArea();
    _QPushButton *CreateFilterButton(QWidget *parent, const QString &label, const QString &key, int heightHint);
    void FillFilterTagComboBoxFromPresets();
    void EnableFilterButtons();
    void UpdateFilterButtonTexts();
    // Empties the search (and sets the tag list to "no search"), listing
    // again every tile the search hid.
    void ResetSearchFilter();
    QString GetCheckedFilterText() const;
    const QList<_QPushButton *> &FilterButtons() const { return m_FilterButtons; }
    GUI::CLineEdit *SearchLineEdit() const { return m_pSearchLineEdit; }
    GUI::CComboBox *SearchTagComboBox() const { return m_pFilterTagComboBox; }
    QPushButton *BrowserButton() const { return m_pBrowserButton; }
    QStringList SearchTexts() const { return m_SearchTexts; }

    // ---- import ------------------------------------------------------------------------------------
    int CheckPresetImport(const QString &path) const;
    // The current time, moved on by seconds while a tile already carries it:
    // a project finds a changed user preset by its time stamp, so two new
    // presets made within one second must not share one.
    quint32 UniqueTimeStamp() const;
    // The message text of the last import run (rich text).
    QString LastImportMessage() const { return m_strLastImportMessage; }

    // ---- gallery -------------------------------------------------------------------------------------
    // The page file of the last gallery run (empty when none was made).
    QString LastGalleryPage() const { return m_strLastGalleryPage; }

signals:
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox, bool bPreview);
    void combineClicked();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void createOnePreview();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildPresets();
    void applyTile(HDRPresetGroupBox *tile);
    void clickFilterButtonQuietly(int index);
    void movePreset(HDRPresetGroupBox *tile, int direction);
    QString dialogStartFolder() const;
    void countUsage(const char *counter);

    QList<_QPushButton *> m_FilterButtons;
    QStringList m_FilterLabels;
    GUI::CComboBox *m_pFilterTagComboBox = nullptr;
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    QStringList m_SearchTexts;
    QPushButton *m_pBrowserButton = nullptr;
    QWidget *m_pFilterArea = nullptr;
    QScrollArea *m_pScrollAreaPresets = nullptr;
    QGridLayout *m_pPresetsGridLayout = nullptr;
    std::vector<HDRPresetGroupBox *> m_vecPresetGroupBoxes;
    int m_iPendingScrollVer = -1;
    int m_iPendingScrollHor = -1;
    // A cleared search brought the hidden tiles back: the next refresh of
    // the tiles scrolls the list to the framed one.
    bool m_bRevealSelected = false;
    QString m_strInfoText;
    bool m_bAutoSelect = true;
    QTimer m_PreviewTimer;
    int m_iRunningPreviews = 0;
    QString m_strLastImportMessage;
    QString m_strLastGalleryPage;
};

// The dock, set as the last step of its construction (null before and after).
extern HDRPresetsDockWidget *g_pPresetsDock;
