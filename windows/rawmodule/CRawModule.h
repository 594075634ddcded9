#pragma once
// The "Raw Adjust Window": the modal dialog in which the user adjusts the
// current series' RAW development with a live preview. It holds the default
// record (from the descriptors) and the working record the controls edit;
// on "Anwenden" the caller develops the series with the working record.
#include "gui/GUIDialog.h"
#include "app/IProject.h"
#include "model/rawadjust/SRawModuleData.h"

class CExposureSeries;
class CShortcutRegistry;
class CRawModuleControls;
class CRawModuleLowerControls;
class CRawModuleImage;
class CRawModuleExposureSeries;
class CRawModuleHistogrammAera;
class CRawModuleSelector;
class CRawModuleValueContainer;
class CRawModuleGroupData;
class HDRCollapsible;
class CRawModuleInformationAera;
class CRawModuleOptionsAera;
class CRawModuleProfileList;
class CRawModuleProfileControls;
class QComboBox;
namespace GUI {
class CPushButton;
}

class CRawModule : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget *parent = nullptr);
    ~CRawModule() override;

    // Prepares every part for the series and runs the dialog modally. True
    // when the user applied: the working record is then the one to develop
    // with. Returns false at once for a series without exposures.
    bool Execute(CExposureSeries *series);

    const SRawModuleData &DefaultData() const { return m_DefaultData; }
    SRawModuleData &WorkingData() { return m_WorkingData; }
    const SRawModuleData &WorkingData() const { return m_WorkingData; }
    CExposureSeries *Series() const { return m_pSeries; }
    const CRawModuleValueContainer *ValueContainer() const { return m_pValueContainer; }
    const CRawModuleGroupData *GroupData() const { return m_pGroupData; }
    CRawModuleControls *Controls() const { return m_pControls; }
    CRawModuleLowerControls *LowerControls() const { return m_pLowerControls; }
    CRawModuleImage *Image() const { return m_pImage; }
    CRawModuleSelector *Selector() const { return m_pSelector; }
    CRawModuleOptionsAera *OptionsAera() const { return m_pOptionsAera; }
    CRawModuleHistogrammAera *HistogrammAera() const { return m_pHistogrammAera; }
    CRawModuleExposureSeries *ExposureStrip() const { return m_pExposureStrip; }
    CRawModuleInformationAera *InformationAera() const { return m_pInformationAera; }
    CRawModuleProfileList *Profiles() const { return m_pProfiles; }
    CRawModuleProfileControls *ProfileControls() const { return m_pProfileControls; }
    QComboBox *ProfileBox() const;
    GUI::CPushButton *ProfileSaveButton() const;

    // Makes the series current and prepares the controls and the preview
    // (the show operation's preparation; also what tests drive).
    void Prepare(CExposureSeries *series);

    // The group "RawModule" of the registry: the preview's zoom shortcuts.
    void SetupShortcuts(CShortcutRegistry *registry);

    // Busy state: locks the dialog's input during a calculation or a pick.
    // False when it is on already.
    bool EnterBusyState(QObject *abortTarget);
    void LeaveBusyState();
    bool IsBusy() const { return m_bBusy; }

    // Options area open, histogram and information areas closed.
    void Clear();
    static QString GetSettingsFilePath(const QString &folder);
    void SaveProject(QSettings *projectFile, const QString &dataFolder) override;
    void LoadProject(QSettings *projectFile, const QString &dataFolder) override;

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 flags);
    void OnClose() { reject(); }
    void OnFinish() { accept(); }
    // After a question: the working record's values become the defaults.
    void OnResetToDefaults();
    void OnProfileDataSet(bool openModifiedGroups, bool updateImages);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetUpDefaultData();

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bBusy = false;
    CExposureSeries *m_pSeries = nullptr;
    CRawModuleValueContainer *m_pValueContainer = nullptr;
    CRawModuleGroupData *m_pGroupData = nullptr;
    CRawModuleOptionsAera *m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera *m_pHistogrammAera = nullptr;
    CRawModuleExposureSeries *m_pExposureStrip = nullptr;
    CRawModuleInformationAera *m_pInformationAera = nullptr;
    CRawModuleSelector *m_pSelector = nullptr;
    CRawModuleControls *m_pControls = nullptr;
    CRawModuleLowerControls *m_pLowerControls = nullptr;
    CRawModuleImage *m_pImage = nullptr;
    QObject *m_pAbortTarget = nullptr;
    CRawModuleProfileList *m_pProfiles = nullptr;
    CRawModuleProfileControls *m_pProfileControls = nullptr;
    SRawModuleData m_DefaultData;
    SRawModuleData m_WorkingData;
};

// The one dialog of the program, set by its constructor.
extern CRawModule *g_RawModule;
