// The RAW adjust dialog: its control column bound to the working record, the
// Apply/Close bar, the busy state that locks input during a calculation, and
// the project file of its three areas.
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleAreas.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModuleSelector.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRDialogBases.h"
#include "app/IProject.h"
#include "engine/settings/MP_limits.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/CRawModuleGroupData.h"
#include "model/rawadjust/RawAdjustChain.h"
#include "tests/common/SyntheticDng.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <memory>

namespace {
namespace rawmoduletest {

using D = SRawModuleData;

// Builds an exposure whose full image and preview both hold one grey value. Each has three samples
// per pixel and the preview has half of each side, rounded down: 64 x 48 gives 9216 image samples
// and a 32 x 24 preview with 2304. The tests pass the raw pointer straight to AppendExposure and
// do not delete it themselves.
CExposure *greyExposure(int w, int h, unsigned short grey)
{
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    // The sizes are set first because the buffers filled below exist only after this call and the
    // fills rely on those same sizes.
    EXPECT_TRUE(e->Allocate());
    // The cast widens the first factor, so the whole product is computed as size_t and not as int.
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, grey);
    e->m_strFileName = QStringLiteral("roh.dng");
    return e;
}

// Answers every query box with "Ja" (or "Nein").
void answerQueries(bool yes)
{
    // The runner stays installed for every later modal dialog until another one replaces it, so a
    // test can switch from "no" to "yes" midway. TearDown clears it, otherwise the answer would
    // carry over into the next test.
    GUI::SetModalRunner([yes](QDialog &d) {
        auto *box = qobject_cast<HDRMessageBox *>(&d);
        if (box && yes)
            box->yesButton()->click();
        else
            d.reject();
        return yes ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// Gives each test its own dialog and a series with a single 64 x 48 exposure. The helpers work on
// the dialog's column directly, so a test can change values without showing the window or sending
// real input.
class RawModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings come before the dialog because its column takes its width from the screen
        // size while it is built; 1920 gives 420.
        MP_resetSettings(4, 1920, 1080);
        m_pModule = std::make_unique<CRawModule>();
        m_pSeries = std::make_unique<CExposureSeries>();
        m_pSeries->AppendExposure(greyExposure(64, 48, 8000));
        m_pSeries->UpdateMaster();
    }
    void TearDown() override
    {
        GUI::SetModalRunner({});
        // A calculation may still be running when a test ends. It is waited for, then the events
        // it queued are delivered while the dialog still exists. After that the dialog goes before
        // the series it was prepared with.
        RawModuleWaitForCalculation();
        QCoreApplication::processEvents();
        m_pModule.reset();
        m_pSeries.reset();
    }
    CRawModuleControls *column() { return m_pModule->Controls(); }
    // Moves the slider of a value as the user does: the control reports a
    // finished change.
    void moveSlider(D::EValueFloat value, int shown)
    {
        CRawModuleSlider *s = column()->FindSliderByValue(value);
        ASSERT_NE(s, nullptr);
        s->SetValue(shown, true);
        // Called directly, so the change reaches the record and the marks without passing through
        // the input lock of the busy state.
        column()->OnControlUpdated();
    }
    std::unique_ptr<CRawModule> m_pModule;
    std::unique_ptr<CExposureSeries> m_pSeries;
};

TEST_F(RawModule, ExecuteReturnsAtOnceWithoutExposures)
{
    EXPECT_FALSE(m_pModule->Execute(nullptr));
    CExposureSeries empty;
    EXPECT_FALSE(m_pModule->Execute(&empty));
    EXPECT_FALSE(m_pModule->isVisible());
    // The global pointer names the dialog that the fixture built, although it has not been shown.
    EXPECT_EQ(g_RawModule, m_pModule.get());
    EXPECT_EQ(m_pModule->windowTitle(), QStringLiteral("Raw Adjust Window"));
}

TEST_F(RawModule, ApplyHandsOverCloseDoesNot)
{
    struct Case {
        const char *button;
        bool applied;
    } cases[] = {{"rawmodule_apply", true}, {"rawmodule_close", false}};
    answerQueries(false); // "Profil speichern?" - no
    // Both rounds use the same dialog and series, so the second one also proves that the dialog
    // can be run again after Apply.
    for (const Case &c : cases) {
        // Queued before Execute is called, because Execute does not return until the dialog is
        // closed. The timer fires inside its event loop, where the window is already visible.
        QTimer::singleShot(0, m_pModule.get(), [&] {
            ASSERT_TRUE(m_pModule->isVisible());
            moveSlider(D::eEXPOSE_EV, 2);
            // Closing waits for the preview's calculation to end.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pModule->IsBusy(); }, 10000));
            m_pModule->findChild<QPushButton *>(QLatin1String(c.button))->click();
        });
        EXPECT_EQ(m_pModule->Execute(m_pSeries.get()), c.applied) << c.button;
        EXPECT_FALSE(m_pModule->isVisible());
        EXPECT_TRUE(m_pModule->Image()->Picture().isNull()) << "pictures are emptied after closing";
        // Lets the calculation thread settle and delivers what it queued, so nothing from this
        // round reaches the next one.
        RawModuleWaitForCalculation();
        QCoreApplication::processEvents();
    }
    // The last round ended with Close, yet the working record still has the moved value: 0.5 + 2 *
    // 0.05. Close is told apart by the result of Execute, not by an undone record.
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.6f);
}

TEST_F(RawModule, ApplyIsEnabledExactlyWhenTheRecordDiffersFromTheDefaults)
{
    m_pModule->Prepare(m_pSeries.get());
    // Prepare may leave other values in the working record, so the defaults are copied over it to
    // start with no difference. OnUpdate(4) then brings the controls in line with the record.
    m_pModule->WorkingData() = m_pModule->DefaultData();
    m_pModule->OnUpdate(4);
    GUI::CPushButton *apply = m_pModule->LowerControls()->ApplyButton();
    EXPECT_FALSE(apply->isEnabled());
    moveSlider(D::eEXPOSE_EV, 1);
    EXPECT_TRUE(apply->isEnabled());
    // Position 0 is the default 0.5 again. The button follows a comparison of the values, not a
    // flag that something was once touched.
    moveSlider(D::eEXPOSE_EV, 0);
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(RawModule, ExposureSliderMarksItsGroupAndDefaultsUndoAll)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->WorkingData() = m_pModule->DefaultData();
    m_pModule->OnUpdate(4);
    // Index of the group that holds the exposure slider; the marks, the preset box and the
    // defaults button all use the same index.
    const int exposureGroup = 3;
    GUI::CComboBox *box = column()->GroupPresetBox(exposureGroup);
    GUI::CPushButton *defaults = column()->GroupDefaultsButton(exposureGroup);
    EXPECT_FALSE(column()->IsGroupMarked(exposureGroup));
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("Defaults"));
    EXPECT_EQ(column()->GroupPreset(exposureGroup), int(CRawModuleGroupData::ePRESET_DEFAULTS));

    // Position 3 gives 0.5 + 3 * 0.05 = 0.65. One changed value is enough to mark the group and
    // turn its preset to "User", while group 0 keeps "Defaults".
    moveSlider(D::eEXPOSE_EV, 3);
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.65f);
    EXPECT_TRUE(column()->IsGroupMarked(exposureGroup));
    EXPECT_TRUE(column()->Group(exposureGroup)->HasModifiedMark());
    EXPECT_TRUE(defaults->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("User"));
    EXPECT_EQ(column()->GroupPreset(exposureGroup), int(CRawModuleGroupData::ePRESET_USER));
    EXPECT_EQ(column()->GroupPreset(0), int(CRawModuleGroupData::ePRESET_DEFAULTS));
    // The box was switched to "User" by the refresh itself. If that switch were taken for a choice
    // by the user, it would write a preset into the record and change this value.
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.65f) << "showing a state applies nothing";
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g) {
        if (g != exposureGroup) {
            EXPECT_FALSE(column()->IsGroupMarked(g)) << g;
        }
    }

    // The defaults button asks before it acts. With "no" the mark has to stay; the second click
    // with "yes" then brings the value back to 0.5 and, as nothing else differs, disables Apply as
    // well.
    answerQueries(false);
    defaults->click();
    EXPECT_TRUE(column()->IsGroupMarked(exposureGroup)) << "declining changes nothing";

    answerQueries(true);
    defaults->click();
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.5f);
    EXPECT_FALSE(column()->IsGroupMarked(exposureGroup));
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("Defaults"));
    EXPECT_FALSE(m_pModule->LowerControls()->ApplyButton()->isEnabled());
}

TEST_F(RawModule, GroupDefaultsCopyOnlyTheirOwnGroup)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->WorkingData() = m_pModule->DefaultData();
    moveSlider(D::eEXPOSE_EV, 3);
    moveSlider(D::eWHITEBALANCE_TEMPERATURE, 8000);
    // Two groups differ from the defaults at this point. Resetting group 3 must bring back the
    // exposure value and leave the temperature of the other group alone.
    column()->SetGroupDefaults(3);
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.5f);
    EXPECT_NE(m_pModule->WorkingData().Get(D::eWHITEBALANCE_TEMPERATURE),
              m_pModule->DefaultData().Get(D::eWHITEBALANCE_TEMPERATURE));
    // Index 11 names no group, so the copy is refused with false.
    EXPECT_FALSE(column()->SetGroupData(11, m_pModule->WorkingData(), m_pModule->DefaultData(), false));
    // The temperature still differs from the defaults here. The result for index -1 is therefore
    // not a comparison of all groups: an index without a group counts as equal.
    EXPECT_TRUE(column()->IsGroupEqual(-1, m_pModule->DefaultData()));
}

TEST(RawModuleColumn, WidthFollowsTheScreen)
{
    // The limits are inclusive: 2560 already gives 470, while 2559 still gives 420.
    struct Case {
        int screen, width;
    } cases[] = {{3840, 520}, {2560, 470}, {2559, 420}, {1920, 420}};
    for (const Case &c : cases)
        EXPECT_EQ(CRawModuleControls::ColumnWidth(c.screen), c.width) << c.screen;
    // Has to be set before the dialog below is built. The inner block destroys that dialog before
    // the settings return to the 1920 screen that the other tests use.
    MP_resetSettings(4, 3840, 2160);
    {
        CRawModule module;
        EXPECT_EQ(module.LowerControls()->width(), 520);
        EXPECT_EQ(module.Controls()->Group(0)->width(), 520);
    }
    MP_resetSettings(4, 1920, 1080);
}

TEST_F(RawModule, PresetBoxesHoldTwoFixedItalicEntries)
{
    // Built with the same translation context and key as the column uses, so the comparison holds
    // whether or not a translation is loaded.
    const QString tip = "<H4><p>"
                        + QCoreApplication::translate("CRawModuleControls",
                                                      "tooltip Raw Adjust Window No Presets Available")
                        + "</p></H4><p></p>";
    for (int g = 0; g < 10; ++g) {
        GUI::CComboBox *box = column()->GroupPresetBox(g);
        ASSERT_NE(box, nullptr) << g;
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), QStringLiteral("Defaults"));
        EXPECT_EQ(box->itemText(1), QStringLiteral("User"));
        EXPECT_EQ(CRawModuleControls::FindPresetItem(box, CRawModuleGroupData::ePRESET_USER), 1);
        EXPECT_EQ(box->toolTip(), tip);
        auto *model = qobject_cast<QStandardItemModel *>(box->model());
        ASSERT_NE(model, nullptr);
        for (int i = 0; i < 2; ++i) {
            // The entries show a group's state and are not meant to be picked, hence no selectable
            // flag. The keys further down check the same from the user's side.
            EXPECT_FALSE(model->item(i)->flags() & Qt::ItemIsSelectable);
            EXPECT_TRUE(box->itemData(i, Qt::FontRole).value<QFont>().italic());
        }
        // The dialog has not been prepared or updated yet, so no box has been given a state.
        EXPECT_EQ(column()->GroupPreset(g), -1) << "no state shown before the first refresh";
    }
    // The boxes and buttons have indices 0 to 9. Index 10 gives a null pointer, and a preset that
    // is not in the box gives -1.
    EXPECT_EQ(column()->GroupPresetBox(10), nullptr);
    EXPECT_EQ(column()->GroupDefaultsButton(10), nullptr);
    EXPECT_EQ(CRawModuleControls::FindPresetItem(column()->GroupPresetBox(0), 3), -1);

    GUI::CComboBox *box = column()->GroupPresetBox(0);
    box->setCurrentIndex(0);
    m_pModule->show();
    // The box lies inside a collapsible group, which is opened so that the box is visible and can
    // take the focus.
    column()->Group(0)->SetOpened(true);
    box->setFocus();
    // Down is tried before and after Up: from index 0, Up alone could not move the box and would
    // prove nothing.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(box, key);
        EXPECT_EQ(box->currentIndex(), 0);
    }
    m_pModule->hide();
}

// The column's scroll area holds its inner widget before the groups fill it
// (the groups are styled and laid out when it first shows). It looks exactly
// as a column whose filled widget was placed into the area at the end.
TEST_F(RawModule, ColumnLooksAsIfFilledBeforeItWasPlaced)
{
    // The reference gets the other order: its filled inner widget is taken out of the scroll area
    // and put back in. After takeWidget the area no longer owns the widget; setWidget hands it
    // over again.
    CRawModule reference;
    QWidget *inner = reference.Controls()->takeWidget();
    ASSERT_NE(inner, nullptr);
    ASSERT_GT(inner->findChildren<QWidget *>().size(), 100);
    // QScrollArea::setWidget gives a widget its size hint only if it has not been sized
    // explicitly. Clearing the attribute makes the second placing behave like a first one.
    inner->setAttribute(Qt::WA_Resized, false); // as never sized before
    reference.Controls()->setWidget(inner);

    struct SLook {
        QImage image;
        QList<QRect> geometries;
        QList<bool> visible;
    };
    // What shows: the column's picture and the place of every visible
    // control (hidden ones are laid out when they appear), with the groups as
    // they start and with every group open.
    auto look = [this](CRawModule &module, bool allOpen) {
        module.Prepare(m_pSeries.get());
        module.setGeometry(0, 0, 1500, 950);
        module.show();
        if (allOpen)
            for (int g = 0; g < CRawModuleControls::kGroupCount; ++g)
                module.Controls()->Group(g)->SetOpened(true);
        QCoreApplication::processEvents();
        SLook l;
        QWidget *column = module.Controls()->widget();
        l.image = module.Controls()->grab().toImage();
        l.geometries.append(column->geometry());
        for (QWidget *w : column->findChildren<QWidget *>()) {
            // Visibility is recorded for every child, geometry only for the visible ones. Two
            // lists of geometries can thus be compared entry by entry as long as the visibility
            // lists agree too.
            l.visible.append(w->isVisible());
            if (w->isVisible())
                l.geometries.append(w->geometry());
        }
        module.hide();
        return l;
    };
    // The closed state has to come first, because the groups opened by the second round are not
    // closed again.
    for (bool allOpen : {false, true}) {
        const SLook built = look(*m_pModule, allOpen);
        const SLook placed = look(reference, allOpen);
        ASSERT_FALSE(built.image.isNull());
        EXPECT_TRUE(built.image == placed.image) << "the column looks the same; all open: " << allOpen;
        EXPECT_EQ(built.geometries, placed.geometries) << allOpen;
        EXPECT_EQ(built.visible, placed.visible) << allOpen;
        // Guards against two empty columns passing as equal: more than 30 controls must show at
        // the start and more than 100 with every group open.
        EXPECT_GT(built.visible.count(true), allOpen ? 100 : 30);
    }
}

TEST_F(RawModule, OneCategoryShowsOnlyItsGroupAndReopeningShowsAll)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->show();
    // Choosing a category hides the other groups, opens the chosen one and takes away its
    // collapsing, since a closed group would leave the column empty.
    column()->OnGroupSelected(3);
    EXPECT_EQ(column()->SelectedGroup(), 3);
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g)
        EXPECT_EQ(column()->Group(g)->isVisible(), g == 3) << g;
    EXPECT_TRUE(column()->Group(3)->IsOpened());
    EXPECT_FALSE(column()->Group(3)->IsCollapsingEnabled());
    m_pModule->hide();

    // Preparing the dialog again drops the choice: the selected group is -1, which stands for all
    // groups, and group 3 can be collapsed again.
    m_pModule->Prepare(m_pSeries.get());
    EXPECT_EQ(column()->SelectedGroup(), -1);
    m_pModule->OnUpdate(4);
    m_pModule->show();
    EXPECT_TRUE(column()->Group(0)->isVisible());
    EXPECT_TRUE(column()->Group(3)->isVisible());
    EXPECT_TRUE(column()->Group(3)->IsCollapsingEnabled());
    m_pModule->hide();
}

TEST_F(RawModule, SelectorNarrowsTheColumnFramesChangedGroupsAndResetsOnReopening)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->WorkingData() = m_pModule->DefaultData();
    m_pModule->OnUpdate(4);
    m_pModule->show();
    CRawModuleSelector *selector = m_pModule->Selector();
    ASSERT_NE(selector->Button(-1), nullptr);
    // Every group has a button under its own index, and -1 is the button for all of them.
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g)
        ASSERT_NE(selector->Button(g), nullptr) << g;
    EXPECT_TRUE(selector->Button(-1)->isChecked());

    QSignalSpy selected(selector, &CRawModuleSelector::SigGroupSelected);
    // Showing the dialog can start a calculation, and mouse input is swallowed while one runs.
    // Without this wait the press below could be lost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pModule->IsBusy(); }, 10000));
    QTest::mousePress(selector->Button(3), Qt::LeftButton);
    QTest::mouseRelease(selector->Button(3), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 3);
    EXPECT_EQ(column()->SelectedGroup(), 3);
    EXPECT_TRUE(column()->Group(3)->isVisible());
    EXPECT_FALSE(column()->Group(0)->isVisible());

    // An empty style sheet means no frame. The frame follows the comparison with the defaults, so
    // it appears at position 4 (0.7) and goes away at position 0 (0.5).
    EXPECT_TRUE(selector->Button(3)->styleSheet().isEmpty());
    moveSlider(D::eEXPOSE_EV, 4);
    EXPECT_FALSE(selector->Button(3)->styleSheet().isEmpty()) << "the exposure button is framed";
    EXPECT_TRUE(selector->Button(0)->styleSheet().isEmpty());
    moveSlider(D::eEXPOSE_EV, 0);
    EXPECT_TRUE(selector->Button(3)->styleSheet().isEmpty());
    m_pModule->hide();

    selected.clear();
    m_pModule->Prepare(m_pSeries.get());
    EXPECT_TRUE(selector->Button(-1)->isChecked());
    // Reopening may report the choice more than once, so only the last signal is checked; it has
    // to carry -1.
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), -1);
    EXPECT_EQ(column()->SelectedGroup(), -1);
}

TEST_F(RawModule, ControlsTooLargeForTheImageStayHidden)
{
    // The series is 64 x 48: a control offered from a side of 50 is not active.
    m_pModule->Prepare(m_pSeries.get());
    CRawModuleSlider *color = column()->FindSliderByValue(D::eDENOISE_COLOR);
    CRawModuleSlider *quality = column()->FindSliderByValue(D::eDENOISE_QUALITY);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(quality, nullptr);
    // Being active depends on the image size and is decided by Prepare. The quality slider is the
    // counterpart that stays active for the same small image.
    EXPECT_FALSE(color->m_bActive);
    EXPECT_TRUE(quality->m_bActive);
    EXPECT_FALSE(g_ActiveFloatValues.Contains(D::eDENOISE_COLOR));
    m_pModule->show();
    // With the group closed, the colour slider would be hidden anyway. Opening it, and seeing the
    // quality slider, shows that the hiding comes from the inactive state.
    column()->Group(color->m_iGroup)->SetOpened(true);
    EXPECT_FALSE(color->isVisible());
    EXPECT_TRUE(quality->isVisible());
    m_pModule->hide();
}

TEST_F(RawModule, BusyStateSwallowsInputAndRefusesASecondEntry)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->WorkingData() = m_pModule->DefaultData();
    m_pModule->OnUpdate(4);
    m_pModule->show();
    column()->Group(3)->SetOpened(true);
    CRawModuleSlider *ev = column()->FindSliderByValue(D::eEXPOSE_EV);
    // Showing selects the camera profile, whose preview is calculated first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pModule->IsBusy(); }, 10000));
    // The busy state does not nest: a second entry is refused with false and needs no leaving of
    // its own. One LeaveBusyState below therefore ends it and removes the cursor.
    ASSERT_TRUE(m_pModule->EnterBusyState(nullptr));
    EXPECT_FALSE(m_pModule->EnterBusyState(nullptr));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    const int before = ev->GetValue();
    ev->GetSlider()->setFocus();
    // Key, mouse and wheel are tried one after the other, each of which would normally move the
    // slider. The click lies two pixels from the right end, far from the handle's place at the
    // default.
    QTest::keyClick(ev->GetSlider(), Qt::Key_Right);
    QTest::mouseClick(ev->GetSlider(), Qt::LeftButton, {}, QPoint(ev->GetSlider()->width() - 2, 4));
    EXPECT_EQ(ev->GetValue(), before);
    // A delta of 120 is one notch of a common mouse wheel. sendEvent delivers it at once, so the
    // value can be checked directly afterwards.
    QWheelEvent wheel(QPointF(4, 4), ev->GetSlider()->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ev->GetSlider(), &wheel);
    EXPECT_EQ(ev->GetValue(), before);
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eEXPOSE_EV), 0.5f);

    m_pModule->reject();
    EXPECT_TRUE(m_pModule->isVisible()) << "closing is ignored while a calculation runs";

    m_pModule->LeaveBusyState();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The same key as before now moves the slider, which proves that the key was held back by the
    // lock and not by missing focus.
    QTest::keyClick(ev->GetSlider(), Qt::Key_Right);
    EXPECT_NE(ev->GetValue(), before) << "input reaches the controls again";
    // The accepted key changed the record and can start a calculation. Closing is ignored while
    // that runs, so it has to end before reject is called.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pModule->IsBusy(); }, 10000));
    answerQueries(false);
    m_pModule->reject();
    EXPECT_FALSE(m_pModule->isVisible());
}

TEST_F(RawModule, ZoomShortcutsWorkWhileBusy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile ini(folder.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The section names the dialog and the keys name its actions. The key combinations are set
        // here so that the test does not depend on the default ones.
        ini.write("[RawModule]\nzoomIn=Ctrl+Shift+I\nzoomOut=Ctrl+Shift+O\n");
    }
    CShortcutRegistry registry(folder.filePath(QStringLiteral("shortcuts.ini")));
    m_pModule->SetupShortcuts(&registry);
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->show();
    // The busy state can be entered only when no calculation holds it, and zooming needs a picture
    // that has been calculated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pModule->IsBusy(); }, 10000));
    ASSERT_FALSE(m_pModule->Image()->Picture().isNull());
    // Qt delivers shortcuts to the active window, so it has to be on screen and activated before
    // the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pModule.get()));
    m_pModule->activateWindow();
    ASSERT_TRUE(m_pModule->EnterBusyState(nullptr));
    const float before = m_pModule->Image()->Zoom();
    QTest::keyClick(m_pModule->Image(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_GT(m_pModule->Image()->Zoom(), before) << "shortcuts pass the busy state";
    m_pModule->LeaveBusyState();
    m_pModule->hide();
}

TEST_F(RawModule, PreviewIsCalculatedByTheThread)
{
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->WorkingData() = RawAdjustNeutralData();
    // The spy is connected before the update, so even a result that arrives at once is counted.
    QSignalSpy shown(m_pModule->Image()->Calculation(), &CRawModuleCalculation::SigShowResult);
    m_pModule->OnUpdate(7);
    EXPECT_TRUE(m_pModule->IsBusy()) << "the dialog is busy while the preview is calculated";
    // QSignalSpy::wait sees only signals that come after it is called. The count is asked first,
    // otherwise a result already received would lead to a timeout of ten seconds.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(10000));
    // Lets the receivers of the result finish, among them the end of the busy state checked next.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pModule->IsBusy());
    const QImage neutral = m_pModule->Image()->Picture();
    ASSERT_FALSE(neutral.isNull());
    // The result has the size of the full image, not the 32 x 24 of the exposure's preview.
    EXPECT_EQ(neutral.size(), QSize(64, 48));

    m_pModule->WorkingData().Set(D::eEXPOSE_EV, 0.55f);
    m_pModule->OnUpdate(1);
    // Two results are expected in total, because the spy still counts the first one.
    ASSERT_TRUE(shown.count() > 1 || shown.wait(10000));
    QCoreApplication::processEvents();
    const QImage brighter = m_pModule->Image()->Picture();
    EXPECT_GT(qGray(brighter.pixel(32, 24)), qGray(neutral.pixel(32, 24)));
}

TEST(RawModuleImage, ResultViewToEightBits)
{
    // Each sample keeps its high byte and the low one is cut off without rounding: 0x8000 becomes
    // 128, 0x1234 becomes 0x12 and 0x00FF becomes 0, although it is nearly a full step.
    std::vector<unsigned short> px = {0xFFFF, 0x8000, 0x00FF, 0x1234, 0, 0xFF00};
    const QImage image = CRawModuleImage::ToImage(Helper::SBufferView(px.data(), QSize(2, 1)));
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 128, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0x12, 0, 255));
    // Without data the result is a null image, even though the view names a size.
    EXPECT_TRUE(CRawModuleImage::ToImage(Helper::SBufferView(nullptr, QSize(2, 1))).isNull());
}

TEST(RawModuleInformation, ResolutionAndExposureTimeTexts)
{
    // Megapixels are rounded to three places: 30 x 30 is 900 pixels or 0.0009 MP and shows as
    // 0.001, while the 25 pixels of 5 x 5 round to 0.
    struct Res {
        int w, h;
        const char *text;
    } resolutions[] = {{6000, 4000, "Resolution: 6000x4000 Pixel (24 MP)"},
                       {30, 30, "Resolution: 30x30 Pixel (0.001 MP)"},
                       {5, 5, "Resolution: 5x5 Pixel (0 MP)"}};
    for (const Res &r : resolutions)
        EXPECT_EQ(CRawModuleInformationAera::ResolutionText(r.w, r.h), QLatin1String(r.text));
    // Below one second the text is a fraction whose divisor keeps two significant places: 1/1234
    // becomes 1/1200 and 1/15.2 becomes 1/15. From one second on the seconds are shown as they
    // are. Zero and negative times mean that nothing is known and give dashes.
    struct Time {
        float seconds;
        const char *text;
    } times[] = {{0.004f, "1/250 sec"}, {1.0f / 1234.0f, "1/1200 sec"}, {1.0f / 15.2f, "1/15 sec"},
                 {2.5f, "2.5 sec"},     {1.0f, "1 sec"},               {0.0f, "---"},
                 {-1.0f, "---"}};
    for (const Time &t : times)
        EXPECT_EQ(CRawModuleInformationAera::ExposureTimeText(t.seconds), QLatin1String(t.text)) << t.seconds;
}

TEST(RawModuleOptions, ZoomAndBrightnessMappings)
{
    // The zoom is the largest zoom raised to the slider position, so equal steps multiply by equal
    // factors: half way to 10 is the root of 10, about 3.16. Position 0 is zoom 1, and so is every
    // position when the largest zoom is 0.
    EXPECT_NEAR(CRawModuleOptionsAera::ZoomFromPosition(0.5f, 10.0f), std::sqrt(10.0f), 1e-4f);
    EXPECT_NEAR(CRawModuleOptionsAera::ZoomFromPosition(1.0f, 10.0f), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CRawModuleOptionsAera::ZoomFromPosition(0.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(CRawModuleOptionsAera::ZoomFromPosition(0.7f, 0.0f), 1.0f) << "nothing shown";
    EXPECT_NEAR(CRawModuleOptionsAera::PositionFromZoom(std::sqrt(10.0f), 10.0f), 0.5f, 1e-4f);
    // The middle of the slider is the neutral gain 1. The same pairs are used in both directions,
    // so the two functions have to stay inverse to each other.
    struct Gain {
        float position, gain;
    } gains[] = {{0.0f, 0.36f}, {0.5f, 1.0f}, {1.0f, 3.8416f}};
    for (const Gain &g : gains) {
        EXPECT_NEAR(CRawModuleOptionsAera::GainFromPosition(g.position), g.gain, 1e-3f) << g.position;
        EXPECT_NEAR(CRawModuleOptionsAera::PositionFromGain(g.gain), g.position, 1e-3f) << g.gain;
    }
}

TEST_F(RawModule, BrightnessSliderSetsTheDisplayGainOnly)
{
    m_pModule->Prepare(m_pSeries.get());
    // A copy of the record, so it keeps the old values for the comparison at the end.
    const SRawModuleData before = m_pModule->WorkingData();
    QSignalSpy update(m_pModule->OptionsAera(), &CRawModuleOptionsAera::SigUpdate);
    // 100 is the right end, position 1.0, whose gain is 3.8416.
    m_pModule->OptionsAera()->BrightnessSlider()->SetValue(100);
    EXPECT_NEAR(m_pModule->Image()->Gamma(), 3.8416f, 1e-3f);
    ASSERT_GE(update.count(), 1);
    EXPECT_EQ(update.last().at(0).toUInt(), 4u) << "redrawn, not recalculated";
    EXPECT_TRUE(m_pModule->WorkingData().IsEqual(before));
}

TEST_F(RawModule, InformationAreaShowsTheMasterAfterTheFirstPass)
{
    CRawModuleInformationAera *info = m_pModule->InformationAera();
    // The labels hold their placeholder until the first update fills them; building the dialog
    // does not.
    EXPECT_EQ(info->ResolutionLabel()->text(), QStringLiteral("___EMPTY___"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(info->InfoLabel(i)->text(), QStringLiteral("___EMPTY___"));
    CExposure *master = m_pSeries->Master();
    ASSERT_NE(master, nullptr);
    master->m_strFocalLength = QStringLiteral("50.0 mm");
    // An ISO of 0 counts as unknown and shows as dashes, as does the aperture, which is not set
    // here. The focal length loses its needless decimal: "50.0 mm" becomes "50 mm".
    master->m_iISO = 0;
    master->m_fExposureTime = 1.0f;
    m_pModule->Prepare(m_pSeries.get());
    m_pModule->OnUpdate(4);
    // 64 * 48 is 3072 pixels, which rounds to 0.003 MP.
    EXPECT_EQ(info->ResolutionLabel()->text(), QStringLiteral("Resolution: 64x48 Pixel (0.003 MP)"));
    EXPECT_EQ(info->InfoLabel(0)->text(), QStringLiteral("---"));
    EXPECT_EQ(info->InfoLabel(1)->text(), QStringLiteral("1 sec"));
    EXPECT_EQ(info->InfoLabel(2)->text(), QStringLiteral("50 mm"));
    EXPECT_EQ(info->InfoLabel(3)->text(), QStringLiteral("---"));
}

// A camera RAW file without an embedded preview: its recording data come
// from its own directories.
TEST_F(RawModule, InformationAreaShowsTheRecordingDataOfARawFileWithoutAPreview)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestSupport::SDngScene scene;
    scene.recordingData = true;
    const QString dng = dir.filePath(QStringLiteral("roh.dng"));
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    auto series = std::make_unique<CExposureSeries>();
    CExposure *e = greyExposure(64, 48, 8000);
    // The pixels come from the grey exposure; the file behind this path supplies just the
    // recording data. The path has to be set before UpdateMaster, which reads them.
    e->m_strFilePath = dng;
    series->AppendExposure(e);
    series->UpdateMaster(); // reads the master's EXIF
    m_pModule->Prepare(series.get());
    m_pModule->OnUpdate(4);
    CRawModuleInformationAera *info = m_pModule->InformationAera();
    EXPECT_EQ(info->InfoLabel(0)->text(), QStringLiteral("F5.6"));
    // The window shows two significant places of the shutter value.
    EXPECT_EQ(info->InfoLabel(1)->text(), QStringLiteral("1/120 sec"));
    EXPECT_EQ(info->InfoLabel(2)->text(), QStringLiteral("50 mm"));
    EXPECT_EQ(info->InfoLabel(3)->text(), QStringLiteral("ISO 400"));
    // The local series ends with this test, before TearDown destroys the dialog. Preparing it with
    // the fixture's series keeps it from holding on to one that is gone.
    m_pModule->Prepare(m_pSeries.get());
}

// ---- project data ----------------------------------------------------------------------------------

TEST_F(RawModule, ProjectRoundTripKeepsTheThreeAreas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A foreign file in the same folder, to show that saving leaves the rest of the folder alone.
    const QString other = dir.filePath(QStringLiteral("RawModule/keep.txt"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("RawModule"))));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    // Each area gets the opposite of its start state, which is open for the options and closed for
    // the other two. Only values really read from the file can bring these states back.
    m_pModule->OptionsAera()->SetOpened(false);
    m_pModule->HistogrammAera()->SetOpened(true);
    m_pModule->InformationAera()->SetOpened(true);
    testing::internal::CaptureStdout();
    m_pModule->SaveProject(nullptr, dir.path());
    // The capture ends before any check runs, so a failed ASSERT cannot leave the output
    // redirected.
    const std::string log = testing::internal::GetCapturedStdout();
    const std::size_t folderLine = log.find("CRawModule::SaveProject() -> " + dir.path().toStdString() + "\n");
    const std::size_t versionLine = log.find("CRawModule::SaveProject() -> Saving data version  V1.0\n");
    ASSERT_NE(folderLine, std::string::npos) << log;
    ASSERT_NE(versionLine, std::string::npos) << log;
    EXPECT_LT(folderLine, versionLine) << "the folder is named before the version";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("RawModule/RawModule.ini"))));
    EXPECT_TRUE(QFile::exists(other)) << "no other file of the folder is deleted";

    // Clear comes between saving and loading, so that the states checked below have to come from
    // the file.
    m_pModule->Clear();
    m_pModule->LoadProject(nullptr, dir.path());
    EXPECT_FALSE(m_pModule->OptionsAera()->IsOpened());
    EXPECT_TRUE(m_pModule->HistogrammAera()->IsOpened());
    EXPECT_TRUE(m_pModule->InformationAera()->IsOpened());

    QTemporaryDir empty;
    // A folder without saved data is no error for the load: the areas return to their start states
    // instead of keeping those of the project loaded before.
    m_pModule->LoadProject(nullptr, empty.path());
    EXPECT_TRUE(m_pModule->OptionsAera()->IsOpened());
    EXPECT_FALSE(m_pModule->HistogrammAera()->IsOpened());
    EXPECT_FALSE(m_pModule->InformationAera()->IsOpened());
}

TEST_F(RawModule, SaveRefusesALinkedFolder)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("RawModule"))));
    // The counter is shared by the whole program, so the test compares it with its value before
    // the save and not with 0.
    const int failures = projectSaveFailureCount();
    m_pModule->SaveProject(nullptr, dir.path());
    // Nothing may be written through the link into the folder it points to.
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("RawModule.ini"))));
    EXPECT_EQ(projectSaveFailureCount(), failures + 1) << "the failure is reported, not hidden";
}

TEST_F(RawModule, BadProjectFilesKeepTheStartStates)
{
    struct Case {
        const char *name;
        const char *text;
    } cases[] = {
        {"wrong types", "VersionMajor=1\n[OptionesAera]\nHDRCollapsible%3A%3AIsOpened()=gelb\n"
                        "[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened()=@Variant(kaputt)\n"},
        {"other major version", "VersionMajor=2\n[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened()=true\n"},
        {"major version no number", "VersionMajor=eins\n[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened()=true\n"},
        {"missing groups", "VersionMajor=1\nVersionMinor=0\n"},
        {"empty file", ""},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("RawModule"))));
        const QString file = dir.filePath(QStringLiteral("RawModule/RawModule.ini"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        // Set against the start states, so a load that simply leaves the areas alone would not
        // pass.
        m_pModule->OptionsAera()->SetOpened(false);
        m_pModule->HistogrammAera()->SetOpened(true);
        m_pModule->LoadProject(nullptr, dir.path());
        EXPECT_TRUE(m_pModule->OptionsAera()->IsOpened()) << c.name;
        EXPECT_FALSE(m_pModule->HistogrammAera()->IsOpened()) << c.name;
        EXPECT_FALSE(m_pModule->InformationAera()->IsOpened()) << c.name;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Loading must not write back: data of another version would otherwise be lost just by
        // opening the project.
        EXPECT_EQ(f.readAll(), QByteArray(c.text)) << c.name << ": the file is left as it was";
    }
}

// Only a plain settings file of the folder is read: a link to settings
// elsewhere is not followed, and a FIFO in its place holds no load up.
TEST_F(RawModule, OnlyAPlainSettingsFileIsReadAndNothingBlocks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("RawModule"))));
    const QString file = dir.filePath(QStringLiteral("RawModule/RawModule.ini"));
    const QString outside = dir.filePath(QStringLiteral("elsewhere.ini"));
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("VersionMajor=1\n[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened()=true\n");
    }
    // mkfifo and open take the path as bytes in the file system's encoding, which encodeName
    // supplies.
    const QByteArray fifo = QFile::encodeName(file);
    // The plain copy is the counter-check: it has the same content as the link's target and must
    // be read. Without it, a load that ignores every file would pass the other two cases.
    const struct {
        const char *name;
        std::function<bool()> plant;
        bool histogramOpened;
    } cases[] = {
        {"plain copy", [&] { return QFile::copy(outside, file); }, true},
        {"link", [&] { return QFile::link(outside, file); }, false},
        {"FIFO", [&] { return ::mkfifo(fifo.constData(), 0600) == 0; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same path, and copying, linking and mkfifo each fail if something is
        // already there.
        QFile::remove(file);
        ASSERT_TRUE(c.plant());
        // Starts from the opposite of the expected state, so the load has to change it in every
        // case.
        m_pModule->HistogrammAera()->SetOpened(!c.histogramOpened);
        // A writer frees a load stuck opening the FIFO.
        std::atomic<bool> done{false};
        std::atomic<bool> freed{false};
        // The load runs on the test's own thread and could hang there for good, so a second thread
        // watches it. For five seconds it just waits for the load to end; after that it tries to
        // release it.
        std::thread watch([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!done && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            while (!done) {
                // Opening a FIFO for writing without blocking succeeds only if a reader has it
                // open or is waiting to open it. Success here therefore means that the load was
                // stuck, and closing the writer again lets it go on.
                const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                    freed = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        m_pModule->LoadProject(nullptr, dir.path());
        // The flag ends the watcher's loops, so it has to be set before join. After the join no
        // other thread changes the result that is checked next.
        done = true;
        watch.join();
        EXPECT_FALSE(freed) << "the load waited on the FIFO";
        EXPECT_EQ(m_pModule->HistogrammAera()->IsOpened(), c.histogramOpened);
    }
    QFile::remove(file);
}

} // namespace rawmoduletest
} // namespace
