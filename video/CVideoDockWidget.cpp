/*
 * Builds the dock for one loaded clip and turns the user's choices into a source and a destination
 * description, which the movie handler reads to play, extract and inspect. An option slot writes
 * its value into the destination description, clears the output path and calls Update(), which
 * pushes the descriptions back into the widgets. Position slots move the timeline marker, which
 * holds the one copy of the position, and then call UpdateMainImage() to extract that frame and
 * hand it to the frame view. Saving is only announced by a signal. The movie handler is used
 * without a null check, while the frame view may be null.
 */
#include "video/CVideoDockWidget.h"

#include "video/CTimelineLabel.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

using namespace VideoInternal;
using D = CMovieHandling::SDstDesc;

namespace {

// The index of a key is the value of the codec enum stored with its item, so the order must follow
// the enum. The macro only marks the texts for translation; the lookup happens when the combo box
// is filled.
const char *const kCodecKeys[] = {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 0"),
                                  QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 1")};
// Listed from best to lowest, the reverse of the enum values: entry i belongs to quality 4 - i.
const char *const kQualityKeys[] = {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Best"),
                                    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Better"),
                                    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Normal"),
                                    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Low"),
                                    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Lowest")};
// The index equals the enum value here, and UpdateMainImage() passes that same number on to the
// frame view.
const char *const kArtefactKeys[] = {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Unchanged"),
                                     QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Slight"),
                                     QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Strong"),
                                     QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Intensive"),
                                     QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Maximal")};

int S(int n)
{
    return GUI::ScaleForScreen(n, 1.f);
}

// The markup makes Qt treat the tooltip as rich text, which also lets long texts wrap.
QString tip(const char *key)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("CVideoDockWidget", key)
           + QStringLiteral("</p></H4><p></p>");
}

// The height is always fixed; only the horizontal policy can be chosen. The layout that receives
// the item takes ownership of it.
QSpacerItem *spacer(int w, int h, QSizePolicy::Policy horizontal = QSizePolicy::Fixed)
{
    return new QSpacerItem(w, h, horizontal, QSizePolicy::Fixed);
}

// Finds an item by its stored enum value instead of its position, so callers need not know the
// order of the list. Items without data are skipped. The result is -1 if nothing matches, which as
// a combo box index means no selection.
template <typename E> int itemOf(QComboBox *combo, E value)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.isValid() && data.value<E>() == value)
            return i;
    }
    return -1;
}

} // namespace

// ---- CWidgetLock --------------------------------------------------------------------------

CWidgetLock::CWidgetLock(QWidget *widget, bool enabled, bool freezeSize)
    : m_pWidget(widget)
    , m_bFreeze(freezeSize)
{
    // A null widget makes the whole lock a no-op, so callers can pass an optional widget without
    // testing it.
    if (!m_pWidget)
        return;
    // The former state is remembered instead of assuming it was enabled, so a widget that was
    // already disabled stays disabled after the release.
    m_bWasEnabled = m_pWidget->isEnabled();
    m_pWidget->setEnabled(enabled);
    if (m_bFreeze) {
        m_MinSize = m_pWidget->minimumSize();
        m_MaxSize = m_pWidget->maximumSize();
        // Setting minimum and maximum to the present size stops layouts from resizing the widget
        // while it is locked. The old limits have to be read before this.
        m_pWidget->setMinimumSize(m_pWidget->size());
        m_pWidget->setMaximumSize(m_pWidget->size());
    }
}

// Puts back the size limits and the enabled state. It may be called early and then again by the
// destructor: the pointer is cleared at the end, so the second call returns at once. The widget
// must still exist when the first call is made.
void CWidgetLock::Release()
{
    if (!m_pWidget)
        return;
    if (m_bFreeze) {
        m_pWidget->setMinimumSize(m_MinSize);
        m_pWidget->setMaximumSize(m_MaxSize);
    }
    m_pWidget->setEnabled(m_bWasEnabled);
    m_pWidget = nullptr;
}

// ---- construction -------------------------------------------------------------------------

CVideoDockWidget::CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *handling,
                                   IVideoFrameView *view, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_strTitle(title)
    , m_pMovieHandling(handling)
    , m_pView(view)
{
    qRegisterMetaType<D::ECodec>("CMovieHandling::SDstDesc::ECodec");
    qRegisterMetaType<D::EQuality>("CMovieHandling::SDstDesc::EQuality");
    qRegisterMetaType<D::EArtefact>("CMovieHandling::SDstDesc::EArtefact");
    // The dock starts hidden; showEvent() runs the Update() that fills the labels.
    hide();
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // The closable feature is left out, so the title bar offers no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Without this test an unknown screen size would set a maximum width of 0 and collapse the
    // dock.
    if (Helper::MaxScreenSize().width() > 0)
        setMaximumWidth(Helper::MaxScreenSize().width());
    setMouseTracking(true);

    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setSizeConstraint(QLayout::SetMaximumSize);
    auto row = [&]() {
        auto *r = new QHBoxLayout;
        r->setContentsMargins(0, 0, 0, 0);
        r->setSizeConstraint(QLayout::SetMaximumSize);
        return r;
    };
    const int gap = GUI::UnscaledPixels(S(32) / 2);
    auto *options = row();
    // Makes a square icon button. The key serves as the tooltip's translation key; checkable
    // buttons are the on/off options, the others trigger an action.
    auto button = [&](const char *icon, const char *key, bool checkable) {
        auto *b = new GUI::CPushButton(this, true);
        b->setFixedSize(S(32), S(32));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(tip(key));
        b->setCheckable(checkable);
        return b;
    };
    m_pSrcPlay = button("VideoUI_Play", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Quellvideo Abspielen"), false);
    m_pDstPlay = button("VideoUI_PlayResult", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Zielvideo Abspielen"), false);
    m_pCopyAudio = button("VideoUI_Audio", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Copy Audio"), true);
    m_pCopyMetadata = button("VideoUI_Meta", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Copy Metadata"), true);
    m_pFlipX = button("VideoUI_Mirror", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window FlipX"), true);
    m_pFlipY = button("VideoUI_Flip", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window FlipY"), true);
    m_pExpandTimeline = button("VideoExpandTimeline", QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Expand Timeline"), false);
    m_pResolution = new QLabel(QStringLiteral("Placeholder"), this);
    m_pLength = new QLabel(QStringLiteral("Placeholder"), this);
    auto combo = [&](const char *key) {
        auto *c = new GUI::CComboBox(this, false);
        c->SetWidenOnShow(true);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        c->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        c->setToolTip(tip(key));
        return c;
    };
    m_pCodec = combo(QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Codec"));
    m_pQuality = combo(QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Quality"));
    m_pArtefact = combo(QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Artefact"));
    // The connections are made further down, after the lists are filled. Adding the first item to
    // an empty combo box changes its current index, and a connected slot would then run on a
    // half-built dock.
    for (int i = 0; i < 2; ++i)
        m_pCodec->addItem(QIcon(), Helper::Translate(QStringLiteral("CVideoDockWidget"), QString::fromLatin1(kCodecKeys[i])),
                          QVariant::fromValue((D::ECodec)i));
    // The best quality comes first but has the highest value: item 0 stores 4, item 1 stores 3 and
    // item 4 stores 0. OnQualitySelected() applies the same formula in reverse, so both must
    // change together.
    for (int i = 0; i < 5; ++i)
        m_pQuality->addItem(QIcon(), Helper::Translate(QStringLiteral("CVideoDockWidget"), QString::fromLatin1(kQualityKeys[i])),
                            QVariant::fromValue((D::EQuality)(4 - i)));
    for (int i = 0; i < 5; ++i)
        m_pArtefact->addItem(QIcon(), Helper::Translate(QStringLiteral("CVideoDockWidget"), QString::fromLatin1(kArtefactKeys[i])),
                             QVariant::fromValue((D::EArtefact)i));
    options->addWidget(m_pSrcPlay);
    options->addWidget(m_pDstPlay);
    options->addItem(spacer(gap, 0, QSizePolicy::MinimumExpanding));
    options->addWidget(m_pResolution);
    options->addItem(spacer(gap, 0));
    options->addWidget(m_pLength);
    options->addItem(spacer(gap, 0));
    options->addWidget(m_pCopyAudio);
    options->addWidget(m_pCopyMetadata);
    options->addItem(spacer(gap, 0));
    options->addWidget(m_pFlipX);
    options->addWidget(m_pFlipY);
    options->addItem(spacer(gap, 0));
    options->addWidget(new QLabel(tr("Codec:"), this));
    options->addWidget(m_pCodec);
    options->addItem(spacer(gap, 0));
    options->addWidget(new QLabel(tr("Video Quality:"), this));
    options->addWidget(m_pQuality);
    options->addItem(spacer(gap, 0));
    options->addWidget(new QLabel(tr("Video Artefact:"), this));
    options->addWidget(m_pArtefact);
    options->addItem(spacer(gap, 0, QSizePolicy::MinimumExpanding));
    options->addWidget(m_pExpandTimeline);

    auto *timeline = row();
    m_pTimeline = new CTimelineLabel(this);
    timeline->addWidget(m_pTimeline);

    auto *positions = row();
    struct SPos {
        const char *icon;
        const char *key;
        int width;
        void (CVideoDockWidget::*slot)();
    };
    // The order of this table fixes the meaning of the m_pPos indices: 0 to 2 move back, 3 is the
    // centre and 4 to 6 move forward. Update() relies on it when it enables the buttons.
    const SPos pos[7] = {
        {"VideoUI_toStart", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Start"), 42, &CVideoDockWidget::OnPosStart},
        {"VideoUI_toLeft1sec", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Left"), 32, &CVideoDockWidget::OnPosLeft},
        {"VideoUI_toLeft1fps", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Step Left"), 32, &CVideoDockWidget::OnPosStepLeft},
        {"VideoUI_toCenter", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Center"), 42, &CVideoDockWidget::OnPosCenter},
        {"VideoUI_toRight1fps", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Step Right"), 32, &CVideoDockWidget::OnPosStepRight},
        {"VideoUI_toRight1sec", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Right"), 32, &CVideoDockWidget::OnPosRight},
        {"VideoUI_toEnd", QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position End"), 42, &CVideoDockWidget::OnPosEnd},
    };
    positions->addItem(spacer(1, 10, QSizePolicy::MinimumExpanding));
    for (int i = 0; i < 7; ++i) {
        auto *b = new GUI::CPushButton(this, false);
        b->setFixedSize(S(pos[i].width), S(34));
        const QString icon = QString::fromLatin1(pos[i].icon);
        b->SetIcons(QIcon::fromTheme(icon), QIcon::fromTheme(icon + QStringLiteral("_disabled")));
        b->setToolTip(tip(pos[i].key));
        // Connected to the press, not the click, so the step happens as soon as the mouse button
        // goes down.
        connect(b, &QPushButton::pressed, this, pos[i].slot);
        positions->addWidget(b, 0, Qt::AlignHCenter);
        m_pPos[i] = b;
        // The gaps split the row into start, the two steps back, centre, the two steps forward,
        // and end.
        if (i == 0 || i == 2 || i == 3 || i == 5)
            positions->addItem(spacer(10, 10));
    }
    positions->addItem(spacer(1, 10, QSizePolicy::MinimumExpanding));

    auto *save = row();
    m_pSave = new GUI::CPushButton(tr("Video Speichern"), this, true);
    m_pSave->setFixedSize(4 * S(76), S(34));
    m_pSave->setIcon(QIcon::fromTheme(QStringLiteral("VideoUI_Save")));
    m_pSave->setToolTip(tip(QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Speichern")));
    GUI::SetAccentButtonStyle(m_pSave);
    save->addItem(spacer(1, 10, QSizePolicy::MinimumExpanding));
    save->addWidget(m_pSave, 0, Qt::AlignHCenter);
    save->addItem(spacer(1, 10, QSizePolicy::MinimumExpanding));

    const int between = S(32) / 4;
    // Adding a row to the column gives its widgets the content widget as parent, although they
    // were created with the dock as parent.
    column->addLayout(options, 0);
    column->addItem(new QSpacerItem(0, between, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    column->addLayout(timeline, 0);
    column->addItem(new QSpacerItem(0, between, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    column->addLayout(positions, 0);
    column->addItem(new QSpacerItem(0, between, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    column->addLayout(save, 0);
    setWidget(content);

    connect(m_pSrcPlay, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    connect(m_pDstPlay, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    connect(m_pExpandTimeline, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
    connect(m_pSave, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
    connect(m_pCopyAudio, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    connect(m_pCopyMetadata, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    connect(m_pFlipX, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    connect(m_pFlipY, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    connect(m_pCodec, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    connect(m_pQuality, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    connect(m_pArtefact, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    // Comes last because Reset() uses the timeline, which must exist by then.
    Reset();
}

CVideoDockWidget::~CVideoDockWidget() = default;

// The timeline label owns the position; the dock keeps no copy that could drift from it.
float CVideoDockWidget::Position() const
{
    return m_pTimeline->m_fXPosRel;
}

// ---- state --------------------------------------------------------------------------------

void CVideoDockWidget::Reset()
{
    // Puts both descriptions and the timeline back to their initial state. The negative size marks
    // the resolution as unknown, so the next Update() with a valid source asks for it again.
    // Update() is not called from here.
    logLine(QStringLiteral("CVideoDockWidget::Reset()"));
    m_sizeSource = QSize(-2, -2);
    m_SrcDesc.Reset();
    m_DstDesc.Reset();
    m_pTimeline->Reset();
}

// Brings the widgets in line with the two descriptions and reads the clip's length and rate again.
// The position slots calculate with the m_iDurationMs and m_iFps set here, so this must run after
// a new source is set and before they are used.
void CVideoDockWidget::Update()
{
    logLine(QStringLiteral("CVideoDockWidget::Update()"));
    const MovieJob job(m_SrcDesc, m_DstDesc);
    QString title = m_strTitle;
    if (job.IsValid(true, false)) {
        title = QStringLiteral("%1 - %2").arg(m_strTitle, Helper::GetFileName(m_SrcDesc.m_strPath));
        // The resolution is queried only while it is unknown. After a change of source the old
        // size would stay on display unless m_sizeSource is made invalid first, as Reset() does.
        if (m_sizeSource.width() < 1 || m_sizeSource.height() < 1)
            m_sizeSource = m_pMovieHandling->SrcResolution(m_SrcDesc.m_strPath);
    }
    if (title != windowTitle())
        setWindowTitle(title);
    m_pDstPlay->setEnabled(m_pMovieHandling->DstExists(job));
    // Selecting the items of the descriptions is no user choice: signals stay blocked.
    m_pCodec->SetCurrentIndex(itemOf(m_pCodec, m_DstDesc.m_eCodec), true);
    // Whether quality can be chosen depends on the job, so this is asked anew at each update, for
    // example after a change of codec.
    m_pQuality->setEnabled(m_pMovieHandling->IsQualityAdjustable(job));
    m_pQuality->SetCurrentIndex(itemOf(m_pQuality, m_DstDesc.m_eQuality), true);
    m_pArtefact->SetCurrentIndex(itemOf(m_pArtefact, m_DstDesc.m_eArtefact), true);
    const std::pair<GUI::CPushButton *, bool> toggles[] = {{m_pFlipX, m_DstDesc.m_bFlipX},
                                                           {m_pFlipY, m_DstDesc.m_bFlipY},
                                                           {m_pCopyMetadata, m_DstDesc.m_bCopyMetadata},
                                                           {m_pCopyAudio, m_DstDesc.m_bCopyAudio}};
    // The same rule holds for the toggles: their slots would clear the output path and call
    // Update() again.
    for (const auto &[button, on] : toggles) {
        GUI::SetButtonChecked(button, on, true);
        GUI::SetAccentButtonStyle(button);
    }
    if (m_sizeSource.width() >= 1 && m_sizeSource.height() >= 1)
        m_pResolution->setText(tr("Auflösung: %1 x %2 px").arg(m_sizeSource.width()).arg(m_sizeSource.height()));
    // Cleared first, so that a clip whose length can't be read doesn't inherit the values of the
    // one before. A duration of 0 makes the step slots leave the position alone.
    m_iDurationMs = 0;
    m_iFps = 0;
    const int d = Helper::Round(m_pMovieHandling->SrcDuration(m_SrcDesc) * 1000.f);
    if (d > 0) {
        m_iDurationMs = d;
        const float rate = CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(m_SrcDesc.m_strPath, false));
        // The rate is rounded to whole frames: 29.97 gives 30, both in the label and for the
        // single-frame step.
        const int f = Helper::Round(rate);
        // An unreadable rate is no rate: the label then shows the length only.
        if (rate > 0.f && f <= 300) {
            m_iFps = f;
            m_pLength->setText(tr("Länge: %1  (%2 fps)").arg(Helper::FormatTime(d)).arg(f));
        } else {
            m_pLength->setText(tr("Länge: %1").arg(Helper::FormatTime(d)));
        }
    }
    // Expanding is possible only while the strip is wide enough for a further stage.
    m_pExpandTimeline->setEnabled(m_pTimeline->m_iStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()));
    m_pTimeline->Refresh(false);
    const float p = Position();
    // Buttons that would lead beyond an end are disabled: at 0 the three that go back, at 1 the
    // three that go forward.
    m_pPos[0]->setEnabled(p > 0.f);
    m_pPos[1]->setEnabled(p > 0.f);
    m_pPos[2]->setEnabled(p > 0.f);
    // An exact comparison works for the value set by OnPosCenter(), since 0.5 has an exact float
    // representation.
    m_pPos[3]->setEnabled(p != 0.5f);
    m_pPos[4]->setEnabled(p < 1.f);
    m_pPos[5]->setEnabled(p < 1.f);
    m_pPos[6]->setEnabled(p < 1.f);
}

// Extracts the frame at the current position and shows it with the chosen flips and artefact
// level. The work is bracketed by the widget lock, the open job and the suspended system sleep,
// and each of them is undone at the end, also when no frame was produced.
void CVideoDockWidget::UpdateMainImage()
{
    const float p = Position();
    logLine(QStringLiteral("CVideoDockWidget::UpdateMainImage(): %1").arg(p));
    CWidgetLock lock(m_pView ? m_pView->LockedWidget() : nullptr, false, true);
    m_pMovieHandling->OpenJob(m_SrcDesc, m_DstDesc);
    Helper::DiableOSSleep();
    // The time in milliseconds, cut to a whole number: a clip of 12.5 s at position 0.5 gives
    // 6250.
    const int t = (int)(m_pMovieHandling->SrcDuration(m_SrcDesc) * 1000.f * p);
    const QString file = m_pMovieHandling->ExtractSrcFrame(m_SrcDesc, QStringLiteral("jpg"), t, 5000, true, QSize(-1, -1));
    // A missing file means the extraction failed; the frame index and the displayed image then
    // stay as they were.
    if (Helper::FileExists(file)) {
        // The frame number is rate times length times position, rounded: 25 fps, 12.5 s and 0.5
        // give 156.25, hence 156.
        const int frame = Helper::Round(CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(m_SrcDesc.m_strPath, true))
                                        * m_pMovieHandling->SrcDuration(m_SrcDesc) * p);
        logLine(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Frame: %1").arg(frame));
        // Set before the view is called, because ShowVideoFrame() recalculates the image and
        // should find the index of the new frame.
        MP_UI_SetFrameIndex(frame);
        // A level outside 0 to 4 falls back to 0, the unchanged image.
        const int artefact = m_DstDesc.m_eArtefact >= 0 && m_DstDesc.m_eArtefact <= 4 ? m_DstDesc.m_eArtefact : 0;
        if (m_pView)
            m_pView->ShowVideoFrame(file, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, artefact);
    }
    Helper::RestoreOSSleepState();
    m_pMovieHandling->CloseJob();
    lock.Release();
}

// The save button acts on the press, so its release can get lost, for instance when a dialog opens
// in between. This lifts the button again without triggering a click.
void CVideoDockWidget::ReleaseSaveButton()
{
    if (m_pSave->isDown())
        m_pSave->setDown(false);
}

// The descriptions and the timeline share one settings group, and LoadProject() must open it under
// the same name. The second argument is not used.
void CVideoDockWidget::SaveProject(QSettings *project, const QString &)
{
    project->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_SrcDesc.Save(project);
    m_DstDesc.Save(project);
    m_pTimeline->Save(project);
    project->endGroup();
}

void CVideoDockWidget::LoadProject(QSettings *project, const QString &)
{
    // Must come before loading: it drops the cached resolution of the former clip, and afterwards
    // it would wipe what was just read. The widgets are not refreshed here; that takes a call of
    // Update().
    Reset();
    project->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_pTimeline->Load(project);
    m_DstDesc.Load(project);
    m_SrcDesc.Load(project);
    project->endGroup();
}

// ---- slots --------------------------------------------------------------------------------

void CVideoDockWidget::changed()
{
    // Called by each slot that alters an output option, since a file made with the old options no
    // longer matches. It has to precede Update(), which decides from the job whether the result
    // can be played.
    m_DstDesc.m_strPath.clear();
}

void CVideoDockWidget::OnCodecSelected(int index)
{
    logLine(QStringLiteral("CVideoDockWidget::OnCodecSelected(): %1").arg(index));
    // Rejects the -1 that a combo box reports when nothing is selected.
    if (!Helper::IsValidIndex(index, 2))
        return;
    m_DstDesc.SetCodec((D::ECodec)index);
    changed();
    Update();
}

void CVideoDockWidget::OnQualitySelected(int index)
{
    logLine(QStringLiteral("CVideoDockWidget::OnQualitySelected(): %1").arg(index));
    if (!Helper::IsValidIndex(index, 5))
        return;
    // Turns the list position back into the enum value: index 0, the best, gives 4 and index 4
    // gives 0.
    m_DstDesc.SetQuality((D::EQuality)(4 - index));
    changed();
    Update();
}

void CVideoDockWidget::OnArtefactSelected(int index)
{
    logLine(QStringLiteral("CVideoDockWidget::OnArtefactSelected(): %1").arg(index));
    if (!Helper::IsValidIndex(index, 5))
        return;
    m_DstDesc.SetArtefact((D::EArtefact)index);
    changed();
    // The artefact level and the flips change the visible picture, so their slots extract and show
    // the frame again. Codec, quality, metadata and audio affect only the export and need just
    // Update().
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipX(bool on)
{
    logLine(QStringLiteral("CVideoDockWidget::OnFlipX(): %1").arg(on ? 1 : 0));
    m_DstDesc.m_bFlipX = on;
    changed();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipY(bool on)
{
    logLine(QStringLiteral("CVideoDockWidget::OnFlipY(): %1").arg(on ? 1 : 0));
    m_DstDesc.m_bFlipY = on;
    changed();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnCopyMetadata(bool on)
{
    logLine(QStringLiteral("CVideoDockWidget::OnCopyMetadata(): %1").arg(on ? 1 : 0));
    m_DstDesc.m_bCopyMetadata = on;
    changed();
    Update();
}

void CVideoDockWidget::OnCopyAudio(bool on)
{
    logLine(QStringLiteral("CVideoDockWidget::OnCopyAudio(): %1").arg(on ? 1 : 0));
    m_DstDesc.m_bCopyAudio = on;
    changed();
    Update();
}

void CVideoDockWidget::OnSrcPlay()
{
    logLine(QStringLiteral("CVideoDockWidget::OnSrcPlay()"));
    m_pMovieHandling->ShowSrc(m_SrcDesc.m_strPath);
}

void CVideoDockWidget::OnDstPlay()
{
    logLine(QStringLiteral("CVideoDockWidget::OnDstPlay()"));
    m_pMovieHandling->ShowDst(MovieJob(m_SrcDesc, m_DstDesc));
}

void CVideoDockWidget::OnExpandTimeline()
{
    logLine(QStringLiteral("CVideoDockWidget::OnExpandTimeline()"));
    // Tested again although the button is disabled at the highest stage, because the slot is
    // public and can be called without the button.
    if (m_pTimeline->m_iStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())) {
        m_pTimeline->SetImageActiveState(m_pTimeline->m_iStage + 1);
        // Refreshes the strip for the new stage and disables the button if that stage was the last
        // one that fits.
        Update();
    }
}

void CVideoDockWidget::OnSave()
{
    logLine(QStringLiteral("CVideoDockWidget::OnSave()"));
    // The export itself is left to whoever is connected to this signal.
    emit SigSave();
}

// For targets given as a fraction of the clip. They need no duration, unlike the steps in seconds
// or frames.
void CVideoDockWidget::moveTo(float position)
{
    m_pTimeline->SetPosRel(position);
    UpdateMainImage();
}

namespace {
// The single-frame step divides by this, so an unknown rate of 0 has to be replaced by a plausible
// one.
float frameRate(int fps)
{
    return fps > 0 ? (float)fps : 29.97f;
}
} // namespace

void CVideoDockWidget::OnPosStart()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosStart()"));
    moveTo(0.f);
}

void CVideoDockWidget::OnPosLeft()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosLeft()"));
    const float d = (float)m_iDurationMs / 1000.f;
    // One second as a fraction of the clip: at 10 s the marker moves by 0.1. With an unknown
    // length the division is skipped and the image is loaded again at the old position.
    if (d > 0.f)
        m_pTimeline->SetPosRel(Position() - 1.f / d);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepLeft()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosStepLeft()"));
    const float d = (float)m_iDurationMs / 1000.f;
    // One frame lasts 1 / rate seconds, which is then divided by the length: 25 fps and 10 s give
    // 0.04 / 10 = 0.004.
    if (d > 0.f)
        m_pTimeline->SetPosRel(Position() - (1.f / frameRate(m_iFps)) / d);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosCenter()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosCenter()"));
    moveTo(0.5f);
}

void CVideoDockWidget::OnPosStepRight()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosStepRight()"));
    const float d = (float)m_iDurationMs / 1000.f;
    // The counterpart of OnPosStepLeft(), with the same step size and the same guard against a
    // length of 0.
    if (d > 0.f)
        m_pTimeline->SetPosRel(Position() + (1.f / frameRate(m_iFps)) / d);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosRight()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosRight()"));
    const float d = (float)m_iDurationMs / 1000.f;
    // Moves one second forward, again as a fraction of the length.
    if (d > 0.f)
        m_pTimeline->SetPosRel(Position() + 1.f / d);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosEnd()
{
    logLine(QStringLiteral("CVideoDockWidget::OnPosEnd()"));
    // Position 1 stands for the full duration, so the extraction is asked for the very end of the
    // clip.
    moveTo(1.f);
}

// ---- events -------------------------------------------------------------------------------

void CVideoDockWidget::showEvent(QShowEvent *event)
{
    logLine(QStringLiteral("CVideoDockWidget::showEvent()"));
    const QSize hint = sizeHint();
    // A layout without a valid hint reports negative sizes, which are no use as a minimum.
    // Otherwise the hint keeps the dock from being squeezed below its contents.
    if (hint.width() >= 0 && hint.height() >= 0) {
        setMinimumSize(hint);
        logLine(QStringLiteral("CVideoDockWidget::showEvent() -> SizeHint -> w: %1 - h: %2").arg(hint.width()).arg(hint.height()));
    }
    Update();
    QDockWidget::showEvent(event);
}

void CVideoDockWidget::resizeEvent(QResizeEvent *event)
{
    logLine(QStringLiteral("CVideoDockWidget::resizeEvent()"));
    // The highest stage depends on the width of the strip, so a resize can make expanding possible
    // or impossible without any change to the clip.
    m_pExpandTimeline->setEnabled(m_pTimeline->m_iStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()));
    QDockWidget::resizeEvent(event);
}
