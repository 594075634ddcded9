#pragma once
// One preset tile: a titled box that owns one post-processing chain read from
// one preset file and shows a picture of the current image processed by that
// chain. It carries the per-preset actions (copy, reset, save, rename,
// delete, move) as slots and reports them to the presets dock by signals.
#include <QGroupBox>

class CPostProcessing;
class HDRExposureLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget *parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Picture size by screen width: 284 x 207, 334 x 245 (from 2560) or
    // 384 x 282 (from 3840).
    static QSize PictureSizeForScreen(int screenWidth);

    // Binds the tile to a preset file: user flag, chain path, read, title.
    void SetPresetFile(const QString &filePath);
    void SetHighlighted(bool on);
    bool IsHighlighted() const;
    // Hides every action button and draws the picture without its border
    // (the stored highlight state stays).
    void HideButtons();
    void ClearPreview();
    // The second post-processed preview array as the picture (a null pixmap
    // keeps the old picture).
    void UpdatePreviewPixmap();
    // Computes the picture from the current series now; false when nothing
    // could be computed (no series, no memory) and the old picture stays.
    bool CalculatePreview();
    void SetReloadEnabled(bool on);
    // Reset and save together (the tile's modified state).
    void SetModified(bool on);
    bool IsModified() const;

    CPostProcessing *GetPostProcessing() const { return m_pPostProcessing; }
    HDRExposureLabel *GetLabel() const { return m_pLabel; }
    QPushButton *GetReloadButton() const { return m_pReloadButton; }
    QPushButton *GetSaveButton() const { return m_pSaveButton; }
    QString GetFileName() const;

    bool m_bUserPreset = false;
    bool m_bCalculated = false;   // applied: its chain is the one last applied to the image
    bool m_bPreviewDone = false;  // the picture is up to date
    bool m_bVisible = true;       // passes the dock's filters
    bool m_bEditable = false;
    bool m_bInvalid = false;      // the last read left out an operator the expert dock does not know

signals:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    bool readChain();

    HDRExposureLabel *m_pLabel = nullptr;
    QPushButton *m_pRenameButton = nullptr;
    QPushButton *m_pReloadButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pCopyButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    CPostProcessing *m_pPostProcessing = nullptr;
    bool m_bHighlightStyled = false; // the picture's style shows its stored highlight state
};
