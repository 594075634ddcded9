/*
 * Runs the window-modal dialog in which the raw values of an exposure series are adjusted, and
 * stores which of its side areas are open with the project. Execute() loads the child widgets
 * through Prepare(), shows the dialog and empties the pictures afterwards. The values being edited
 * are in m_WorkingData, with m_DefaultData as the reference for reset and comparison. Change
 * signals of the children lead to OnUpdate(), which passes the data back out to them. While a
 * calculation holds the busy state, eventFilter() swallows user input for the whole application.
 */
#include "windows/rawmodule/CRawModule.h"

#include "windows/rawmodule/CRawModuleAreas.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModuleProfileBar.h"
#include "windows/rawmodule/CRawModuleSelector.h"
#include "windows/rawmodule/CRawModuleStrip.h"

#include "model/CExposureSeries.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRCollapsible.h"
#include "platform/PlatformFiles.h"
#include "engine/settings/MP_preferences.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/CRawModuleGroupData.h"
#include "model/rawadjust/CRawModuleProfile.h"
#include "model/rawadjust/RawModuleDescriptors.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

// Names the dialog constructed last; it is null before the first one exists.
CRawModule *g_RawModule = nullptr;

namespace {
constexpr char kFolder[] = "RawModule";
constexpr char kFile[] = "RawModule.ini";
} // namespace

CRawModule::CRawModule(QWidget *parent)
    : GUI::CDialog(parent)
{
    g_RawModule = this;
    setObjectName(QStringLiteral("rawmodule_window"));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Nine tenths of the screen, cut to whole pixels: 1920 x 1080 gives 1728 x 972. Without a
        // primary screen no fixed size is set.
        m_iWidth = int(screen->size().width() * 0.9);
        m_iHeight = int(screen->size().height() * 0.9);
        setFixedSize(m_iWidth, m_iHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);

    // The order matters: SetUpDefaultData() asks this container for the defaults, and the working
    // data starts as a copy of them.
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    m_WorkingData = m_DefaultData;
    m_pGroupData = new CRawModuleGroupData(this);

    auto *outer = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    outer->addLayout(row);

    m_pProfiles = new CRawModuleProfileList(this);
    // The profile list is given the addresses of the two records, so later changes have to assign
    // into them and not replace the objects.
    m_pProfiles->SetRecords(&m_WorkingData, &m_DefaultData);
    m_pProfiles->SetDialogWidget(this);

    m_pExposureStrip = new CRawModuleExposureSeries(this);
    row->addWidget(m_pExposureStrip);

    auto *middle = new QVBoxLayout;
    m_pProfileControls = new CRawModuleProfileControls(this, m_pProfiles);
    middle->addWidget(m_pProfileControls);
    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage, 1);
    row->addLayout(middle, 1);

    auto *right = new QVBoxLayout;
    m_pOptionsAera = new CRawModuleOptionsAera(this, m_pImage);
    m_pOptionsAera->setObjectName(QStringLiteral("rawmodule_options"));
    m_pInformationAera = new CRawModuleInformationAera(this);
    m_pInformationAera->setObjectName(QStringLiteral("rawmodule_information"));
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    m_pHistogrammAera->setObjectName(QStringLiteral("rawmodule_histogram"));
    // The histogram belongs to an area built after the preview, so it can be handed over only now.
    m_pImage->SetHistogram(m_pHistogrammAera->Histogramm());
    // The casts give the three pointers one common type, which the braced list needs to be
    // deduced.
    for (HDRCollapsible *area : {static_cast<HDRCollapsible *>(m_pOptionsAera), static_cast<HDRCollapsible *>(m_pInformationAera), static_cast<HDRCollapsible *>(m_pHistogrammAera)}) {
        area->setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
        right->addWidget(area);
    }
    m_pControls = new CRawModuleControls(this);
    m_pSelector = new CRawModuleSelector(this, m_pControls);
    right->addWidget(m_pSelector);
    right->addWidget(m_pControls, 1);
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);
    row->addLayout(right);

    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfiles, &CRawModuleProfileList::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfiles, &CRawModuleProfileList::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);

    // Strip, pickers and the colour under the mouse.
    connect(m_pExposureStrip, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    // Picking is wired in both directions under the same names: the controls signal the preview,
    // and the preview signals the controls. A slot that emitted its own signal of that name
    // unconditionally would start an endless exchange.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);

    // The calculation thread asks the dialog for its busy state.
    SetRawModuleBusyHooks({[this] { return EnterBusyState(nullptr); }, [this] { LeaveBusyState(); }});
    Clear();
}

// The hooks go first because their lambdas hold this pointer. An open busy state is closed so that
// the override cursor does not outlive the dialog. Preview and strip are deleted by hand, since Qt
// would delete child widgets only in the base destructor, after the members of this class are
// gone.
CRawModule::~CRawModule()
{
    SetRawModuleBusyHooks({});
    if (m_bBusy)
        LeaveBusyState();
    // The preview's calculation (and a thread of it that still runs) ends first.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureStrip;
    m_pExposureStrip = nullptr;
    // A dialog constructed later may have taken the pointer over, and then it stays.
    if (g_RawModule == this)
        g_RawModule = nullptr;
}

void CRawModule::SetUpDefaultData()
{
    m_DefaultData = m_pValueContainer->MakeDefaultData();
    std::printf("CRawModule::SetUpDefaultData()\n");
}

// Must run before the dialog is shown, because showEvent() chooses the automatic profile from the
// list loaded here.
void CRawModule::Prepare(CExposureSeries *series)
{
    // Only the pointer is kept, and each OnUpdate() passes it on, so the series has to stay alive
    // as long as updates can come.
    m_pSeries = series;
    m_pControls->PrepareControls();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureStrip->CreateExposures(series);
    m_pHistogrammAera->Histogramm()->ShowEmpty();
    m_pProfiles->LoadProfiles(series ? series->GetCameraName(true) : QString());
}

// Returns true only when the dialog was accepted; a null or empty series is turned down before any
// widget is touched.
bool CRawModule::Execute(CExposureSeries *series)
{
    if (!series || series->Count() < 1) {
        std::printf("CRawModule::Execute() -> No exposures.\n");
        return false;
    }
    Prepare(series);
    const bool accepted = Show() == eACCEPTED;
    // Pictures and strip are emptied after acceptance and cancellation alike.
    m_pImage->ClearPictures();
    m_pExposureStrip->ClearExposures();
    return accepted;
}

void CRawModule::showEvent(QShowEvent *event)
{
    m_pProfiles->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

QComboBox *CRawModule::ProfileBox() const { return m_pProfileControls->ProfileComboBox(); }
GUI::CPushButton *CRawModule::ProfileSaveButton() const { return m_pProfileControls->SaveProfileButton(); }

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Only the values: the header still names the profile they came from.
    m_WorkingData.m_Numbers = m_DefaultData.m_Numbers;
    // Reads the record, so the numbers have to be in place before this call.
    m_pControls->SetResetValuesFromData();
    m_pControls->SetOpenModifiedGroups(true);
    OnUpdate(7);
}

// Takes over the profile's whole record, header included, unlike the reset, which copies only the
// numbers.
void CRawModule::OnProfileDataSet(bool openModifiedGroups, bool updateImages)
{
    m_WorkingData = m_pProfiles->CurrentProfile().m_Data;
    m_pControls->SetResetValuesFromData();
    m_pControls->SetOpenModifiedGroups(openModifiedGroups);
    if (ProfileBox()->currentIndex() != m_pProfiles->CurrentIndex()) {
        // Setting the index in code would emit the same signal as a choice by the user; the
        // blocker keeps it from selecting the profile again.
        const QSignalBlocker block(ProfileBox());
        ProfileBox()->setCurrentIndex(m_pProfiles->CurrentIndex());
    }
    // With 4 the controls follow the new data, while the preview and the strip are called with
    // their update flag off.
    OnUpdate(updateImages ? 7 : 4);
}

// The flags are bits: 1 for the preview, 2 for the strip, 4 for the controls, so 7 means all
// three. The parts are called whatever the flags say and receive their bit as a bool. The apply
// button is enabled only while the working data differs from the defaults.
void CRawModule::OnUpdate(quint32 flags)
{
    m_pProfileControls->UpdateButtons();
    m_pLowerControls->ApplyButton()->setEnabled(!m_WorkingData.IsEqual(m_DefaultData));
    m_pOptionsAera->UpdateFromImage();
    m_pControls->UpdateControls((flags & 4) != 0);
    m_pImage->UpdateImage((flags & 1) != 0, m_pSeries, m_pExposureStrip->GetSelectedExposureIndex(), m_WorkingData);
    m_pExposureStrip->UpdateImages((flags & 2) != 0, m_WorkingData);
    m_pInformationAera->UpdateInfoField(m_pSeries ? m_pSeries->Master() : nullptr);
    m_pSelector->UpdateTagFrames();
}

void CRawModule::SetupShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    registry->SetGroup(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(registry);
}

// Does not nest: a second caller gets false and must not call LeaveBusyState(), as that would end
// the state of the first. A null target, as used by the calculation hook, means that there is
// nothing to abort.
bool CRawModule::EnterBusyState(QObject *abortTarget)
{
    if (m_bBusy)
        return false;
    m_pAbortTarget = abortTarget;
    // Installed on the application object, so the filter also sees events meant for other windows.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The target is known only as a QObject, so its OnAbort() slot is looked up by name at run
    // time.
    if (abortTarget)
        connect(this, SIGNAL(SigAbort()), abortTarget, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

void CRawModule::LeaveBusyState()
{
    if (!m_bBusy)
        return;
    // Disconnects every receiver of SigAbort, not just the abort target.
    if (m_pAbortTarget)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pAbortTarget = nullptr;
    qApp->removeEventFilter(this);
    // Override cursors form a stack, so each one set on entering needs exactly one restore; the
    // busy check above keeps the two paired.
    QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

// Returning true swallows an event. Types not listed, such as painting and timers, go on to the
// base class, so windows can still redraw while the dialog is busy.
bool CRawModule::eventFilter(QObject *watched, QEvent *event)
{
    if (m_bBusy) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // Press, release and move get through only when the watched object is the abort target
            // itself; without a target all three are swallowed. Double clicks, keys and the wheel
            // are blocked even for the target.
            return !(m_pAbortTarget && watched == m_pAbortTarget);
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::Wheel:
        case QEvent::ToolTip:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            return true;
        default:
            break;
        }
    }
    return GUI::CDialog::eventFilter(watched, event);
}

void CRawModule::accept()
{
    // Asked before the base class closes the dialog, while the profile list still has its window.
    m_pProfiles->AskToSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // A calculation or pick holds the dialog: closing waits for its end.
    if (m_bBusy)
        return;
    m_pProfiles->AskToSaveProfile();
    GUI::CDialog::reject();
}

// Sets the start state of the three areas. LoadProject() uses the same values as fallbacks, so a
// change here has to be made there too.
void CRawModule::Clear()
{
    std::printf("CRawModule::Clear()\n");
    m_pOptionsAera->SetOpened(true);
    m_pHistogrammAera->SetOpened(false);
    m_pInformationAera->SetOpened(false);
}

// Expects the module's own folder and not the data folder: for data folder "/p" the file is
// "/p/RawModule/RawModule.ini".
QString CRawModule::GetSettingsFilePath(const QString &folder) { return folder + QLatin1Char('/') + kFile; }

// Leaves the passed QSettings unused and writes a separate file. Failures are reported through
// reportProjectSaveFailure(), since the method returns nothing.
void CRawModule::SaveProject(QSettings *, const QString &dataFolder)
{
    std::printf("CRawModule::SaveProject() -> %s\n", qPrintable(dataFolder));
    const QString folder = dataFolder + QLatin1Char('/') + kFolder;
    // exists() and isDir() follow links, so a link to a directory would look like a plain folder
    // and a dangling one like a missing folder. That is why isSymLink() is tested as well.
    const QFileInfo info(folder);
    // A link could send the write anywhere: only a real folder of our own.
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        std::printf("CRawModule::SaveProject() -> Refused folder %s\n", qPrintable(folder));
        reportProjectSaveFailure(QStringLiteral("RawModule: %1 is no plain folder").arg(folder));
        return;
    }
    // mkpath() also succeeds when the folder is already there, so saving again takes the same
    // path.
    if (!QDir().mkpath(folder)) {
        reportProjectSaveFailure(QStringLiteral("RawModule: cannot create %1").arg(folder));
        return;
    }
    QString why;
    if (!Platform::replaceSettingsFile(GetSettingsFilePath(folder), [this](QSettings &settings) {
    settings.setValue("VersionMajor", 1);
    settings.setValue("VersionMinor", 0);
    std::printf("CRawModule::SaveProject() -> Saving data version  V%d.%d\n", 1, 0);
    // The spelling of these keys is part of the file format: LoadProject() looks them up letter
    // for letter, and a corrected name would lose the stored state.
    settings.setValue("OptionesAera/HDRCollapsible::IsOpened()", m_pOptionsAera->IsOpened());
    settings.setValue("HistogrammAera/HDRCollapsible::IsOpened()", m_pHistogrammAera->IsOpened());
    settings.setValue("InformationAera/HDRCollapsible::IsOpened()", m_pInformationAera->IsOpened());
        }, &why))
        reportProjectSaveFailure(QStringLiteral("RawModule: cannot write %1").arg(why));
}

void CRawModule::LoadProject(QSettings *, const QString &dataFolder)
{
    std::printf("CRawModule::LoadProject() -> %s\n", dataFolder.toLatin1().constData());
    // Done first, so that each early return below leaves the areas in their start state.
    Clear();
    try {
        const QString folder = dataFolder + QLatin1Char('/') + kFolder;
        if (!QFileInfo(folder).isDir())
            return;
        const QString file = GetSettingsFilePath(folder);
        // Judged on what was opened and read from a private copy: a link
        // would bring in a file from elsewhere, a FIFO would hold the load up.
        constexpr qint64 kMaxSettingsBytes = 64 * 1024;
        const Platform::CRegularIniCopy copy(file, kMaxSettingsBytes);
        // A missing file is normal for a project without this data and is passed over without a
        // message; other failures are logged as refused.
        if (copy.result() == Platform::ERegularFile::Missing)
            return;
        if (copy.result() != Platform::ERegularFile::Opened) {
            std::printf("CRawModule::LoadProject() -> Refused file %s\n", qPrintable(file));
            return;
        }
        QSettings &settings = *copy.settings();
        bool okMajor = false;
        bool okMinor = false;
        int major = settings.value("VersionMajor", -1).toInt(&okMajor);
        int minor = settings.value("VersionMinor", -1).toInt(&okMinor);
        // toInt() returns 0 on text that is no number, so a failed conversion is set to -1, the
        // same as a missing key.
        if (!okMajor)
            major = -1;
        if (!okMinor)
            minor = -1;
        std::printf("CRawModule::LoadProject() -> Found data version  V%d.%d\n", major, minor);
        // Only the major version decides; the minor one is merely printed, so a file marked 1.5 is
        // still read.
        if (major != 1)
            return;
        // A value of the wrong type keeps the area's start state.
        auto read = [&settings](const char *key, bool fallback) {
            const QVariant v = settings.value(key);
            if (!v.isValid())
                return fallback;
            // Compared as text after trimming and lowering: " TRUE" and "1" are true, "0" is
            // false, and "yes" gives the fallback.
            const QString t = v.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("1"))
                return true;
            if (t == QLatin1String("false") || t == QLatin1String("0"))
                return false;
            return fallback;
        };
        m_pOptionsAera->SetOpened(read("OptionesAera/HDRCollapsible::IsOpened()", true));
        m_pHistogrammAera->SetOpened(read("HistogrammAera/HDRCollapsible::IsOpened()", false));
        m_pInformationAera->SetOpened(read("InformationAera/HDRCollapsible::IsOpened()", false));
    } catch (const std::exception &error) {
        // The exception may come after some areas were already set, so all three go back to the
        // start state.
        Clear();
        GUI::ShowSystemError(error);
    }
}
