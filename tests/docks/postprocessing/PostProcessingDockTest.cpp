/*
 * Drives the post-processing dock widget without showing it and checks three things against each
 * other: the dock's controls, the operator chain it edits and the calls it makes on its host. Most
 * tests build a dock through the fixture, hand it a chain, append operators by display name and
 * then act on rows, sliders, pickers or menus. The effects are read back from the chain's
 * parameter rows and from the run counter of the fake host. Dialogs, menus, styles, picker views
 * and the geometry painter are replaced through process-wide hooks, which have to be cleared
 * before the objects behind them die. Screen size, busy flag, edition and the save question are
 * global as well, so a test that changes one can affect the next.
 */
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "tests/docks/postprocessing/StdoutCapture.h"
#include "tests/common/TestHome.h"
#include "tests/common/TestStyle.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "docks/postprocessing/CPPPickerControl.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the program around the dock: it counts chain runs and exits, records usage actions
// and returns whatever a test has put into its public fields. Tests compare `runs` before and
// after a step, because adding operators has already raised it.
class FakeHost : public IPostProcessingDockHost
{
public:
    void updateCurrentPostProcessing() override { ++runs; }
    void logUsageAction(const QString &key) override { actions.append(key); }
    // QStringList::value() returns an empty string for a slot past the end, so the dock may probe
    // more slots than a test has filled.
    QString addonOperatorFile(int slot) const override { return addons.value(slot); }
    bool isAddonActive(int slot) const override { return slot < addons.size(); }
    QString userDataFolder() const override { return userFolder; }
    // The size is written even when there is no image; an empty `displayed` is reported through
    // the null return value alone.
    const std::uint16_t *displayedResultImage(int *width, int *height) override
    {
        *width = displayedWidth;
        *height = displayedHeight;
        return displayed.empty() ? nullptr : displayed.data();
    }
    CExposureSeries *exposureSeries() override { return series; }
    void exitWithoutSaving() override { ++exits; }

    int runs = 0;
    int exits = 0;
    QStringList actions;
    QStringList addons;
    QString userFolder;
    std::vector<std::uint16_t> displayed;
    int displayedWidth = 0, displayedHeight = 0;
    CExposureSeries *series = nullptr;
};

// Builds one operator definition. The four texts go into a single arg() call, which replaces all
// markers in one pass, so a percent sign inside a name is not taken for another marker.
QString opXml(const QString &name, const QString &kernel, const QString &type, const QString &controls = QString())
{
    return QStringLiteral("<operator visible=\"1\" version=\"0\" name=\"%1\" kernel=\"%2\" type=\"%3\">%4</operator>")
        .arg(name, kernel, type, controls);
}

QDomDocument doc(const QString &operators)
{
    QDomDocument d;
    d.setContent(QStringLiteral("<operators>%1</operators>").arg(operators));
    return d;
}

// Answers every question with "Ja".
int answerYes(QDialog &dialog)
{
    if (auto *box = qobject_cast<HDRMessageBox *>(&dialog))
        box->yesButton()->click();
    return int(QDialog::Accepted);
}

// A user's move of a slider's handle to a fraction of its range.
void moveSlider(HDRSlider *slider, float fraction)
{
    _QSlider *inner = slider->getSlider();
    inner->setValue(inner->minimum() + int(float(inner->maximum() - inner->minimum()) * fraction));
    slider->sliderUpdated();
}

QStringList texts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Holds the host, the chain and the dock under test. The dock is declared last and is also reset
// first in TearDown(), so it never outlives the host or the chain it points to. Local chains or
// series in a test body die before TearDown() and must be detached from the dock or host by the
// test itself.
class PostProcessingDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        GUI::SetStyleResolver(TestSupport::PlainStyle);
    }
    void TearDown() override
    {
        // The dock goes first, while the style resolver and the runners are still installed; after
        // that the global hooks are cleared so that nothing carries over into the next test.
        m_pDock.reset();
        PostProcessLists::SetMenuRunner(nullptr);
        GUI::SetModalRunner(nullptr);
        MP_UI_SetCalcBusy(0);
        GUI::SetStyleResolver(nullptr);
    }

    // The host is set after construction, so anything the constructor asks of a host does not
    // reach m_host; the add-on test therefore constructs its dock directly. Calling build() again
    // creates the new dock first and then destroys the old one, which leaves references from the
    // earlier call dangling.
    HDRPostProcessingDockWidget &build()
    {
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_pDock->setHost(&m_host);
        return *m_pDock;
    }

    // A catalogue entry of the dock by display name.
    QListWidgetItem *entry(const QString &name) const
    {
        for (int i = 0; i < m_pDock->OperatorCount(); ++i)
            if (m_pDock->CatalogueItem(i)->text() == name)
                return m_pDock->CatalogueItem(i);
        return nullptr;
    }

    // The current chain with the named operators appended through the dock.
    void addAll(const QStringList &names)
    {
        for (const QString &name : names)
            ASSERT_NE(m_pDock->addNewOperator(entry(name)), nullptr) << name.toStdString();
    }

    FakeHost m_host;
    CPostProcessing m_chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

TEST_F(PostProcessingDock, ShippedCatalogueAndConstructionLines)
{
    // The capture has to start before the constructor, which prints the timing lines.
    TestSupport::StdoutCapture capture;
    m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
    const QByteArray out = capture.Text();
    EXPECT_TRUE(out.contains(" ms - Clear Data\n"));
    EXPECT_TRUE(out.contains(" ms - Addons AddEffectsToStackedWidget\n")) << "printed also without add-ons";
    EXPECT_TRUE(out.contains(" init    ")) << out.constData();
    EXPECT_TRUE(out.contains(" total   ")) << out.constData();

    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_EQ(dock.m_pTonemappingList->count(), 0);
    EXPECT_EQ(dock.m_pPostProcessList->count(), dock.OperatorCount());
    EXPECT_EQ(dock.m_pPageStack->count(), dock.OperatorCount());
    // The kernel is spelled in lower case on purpose of the check: the lookup must ignore case.
    EXPECT_TRUE(dock.IsKnownKernel(QStringLiteral("mp_calcpixelmaskremove")));
    // The two lookups differ for an unknown id: one returns -1, the other falls back to entry 0.
    // Code that must tell an unknown operator from the first one needs the -1 variant.
    EXPECT_EQ(dock.FindOperatorIndexOrNone(12345u), -1) << "an unknown kernel is not entry 0";
    EXPECT_EQ(dock.GetOperatorIndexById(12345u), 0);

    // An operator's id is the qHash of its kernel name cut to 32 bits. Since this lookup falls
    // back to 0, a misspelt name would not fail here but would quietly examine the first page.
    const int mask = dock.GetOperatorIndexById(std::uint32_t(qHash(QStringLiteral("MP_calcPixelMaskRemove"))));
    ASSERT_NE(dock.Page(mask).pNoParameterLabel, nullptr);
    EXPECT_EQ(dock.Page(mask).pNoParameterLabel->text(), QStringLiteral("keine Parameter verfügbar"));
    EXPECT_TRUE(dock.Page(mask).LayerComboBoxes.at(0)->count() == 0) << "a hidden combo stays empty";
    const int vibrance = dock.GetOperatorIndexById(std::uint32_t(qHash(QStringLiteral("MP_calcPixelColorVibrance"))));
    EXPECT_EQ(dock.Page(vibrance).pNoParameterLabel, nullptr);
    EXPECT_EQ(dock.Page(vibrance).LayerComboBoxes.at(0)->itemData(0).toInt(), 0);
    EXPECT_EQ(dock.Page(vibrance).GeometryPasteButtons.size(), 1);
    EXPECT_FALSE(dock.Page(vibrance).GeometryPasteButtons.at(0)->isEnabled()) << "nothing copied yet";
    // Starts in finish mode: catalogues and stack hidden, painter groups shown.
    EXPECT_TRUE(dock.m_pFinishModeButton->isChecked());
    // isVisibleTo() asks whether the widget would appear once the dock is shown. The tests do not
    // show the dock, so isVisible() would be false even for the groups that are switched on.
    EXPECT_FALSE(dock.m_pExpertModeButton->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pChoosenFilterGroup->isVisibleTo(&dock));
    EXPECT_TRUE(dock.m_pStencilGroup->isVisibleTo(&dock));
}

// The definitions read ahead on their own thread build the same catalogue
// and print the same lines as a dock that reads them itself; one read serves
// one dock.
TEST_F(PostProcessingDock, DefinitionsReadAheadBuildTheSameCatalogue)
{
    // Reduces a catalogue to comparable text: name, user data and the number of sliders, layer
    // combos, spline pickers and position pickers. The row order counts too, since the lists are
    // compared as a whole.
    auto catalogue = [](const HDRPostProcessingDockWidget &dock) {
        QStringList rows;
        for (int i = 0; i < dock.OperatorCount(); ++i) {
            const SOperatorPage &page = dock.Page(i);
            rows.append(dock.CatalogueItem(i)->text() + QLatin1Char('|')
                        + dock.CatalogueItem(i)->data(Qt::UserRole).toString()
                        + QStringLiteral("|%1 %2 %3 %4")
                              .arg(page.Sliders.size())
                              .arg(page.LayerComboBoxes.size())
                              .arg(page.SplinePickers.size())
                              .arg(page.PositionPickers.size()));
        }
        return rows;
    };
    // Timing figures aside, the lines are the same.
    auto lines = [](QByteArray text) {
        static const QRegularExpression figures(QStringLiteral("[0-9]+ ms"));
        return QString::fromLocal8Bit(text).replace(figures, QStringLiteral("N ms"));
    };
    TestSupport::StdoutCapture plainCapture;
    HDRPostProcessingDockWidget plain(QStringLiteral("Expertenmodus"));
    const QString plainLines = lines(plainCapture.Text());

    // The order matters: `plain` is finished before the read ahead starts, `ahead` uses its
    // result, and `after` finds it already used up. Moving this call up would make `plain` the
    // dock that consumes it.
    HDRPostProcessingDockWidget::PrefetchEmbeddedDefinitions();
    TestSupport::StdoutCapture aheadCapture;
    HDRPostProcessingDockWidget ahead(QStringLiteral("Expertenmodus"));
    const QString aheadLines = lines(aheadCapture.Text());
    HDRPostProcessingDockWidget after(QStringLiteral("Expertenmodus"));

    // Guards the comparisons below, which two empty catalogues would also pass.
    ASSERT_GT(plain.OperatorCount(), 100);
    EXPECT_EQ(catalogue(ahead), catalogue(plain));
    EXPECT_EQ(catalogue(after), catalogue(plain)) << "the next dock reads the definitions itself";
    EXPECT_EQ(aheadLines, plainLines);
    EXPECT_TRUE(plainLines.contains(QStringLiteral(" base    N ms (%1)").arg(plain.OperatorCount())));
}

TEST_F(PostProcessingDock, ListsSortWithoutCaseAndListEachNameOnce)
{
    HDRPostProcessingDockWidget &dock = build();
    const int before = dock.m_pPostProcessList->count();
    // The names arrive unsorted and in mixed case. A sort that respects case would put "Beta"
    // before "alpha", and the second "alpha" has a kernel of its own, so it is a separate operator
    // with a repeated name.
    dock.AddEffectsToStackedWidget(doc(opXml("gamma", "MP_g", "artwork") + opXml("alpha", "MP_a", "artwork") +
                                       opXml("Beta", "MP_b", "artwork") + opXml("alpha", "MP_a2", "artwork") +
                                       opXml("Tone", "MP_tm", "tonemapping")));
    // Pages and list rows are made in two steps: the call above creates the operators and their
    // pages, this one fills the lists from them.
    dock.AddEffectsToListWidgets();
    const QStringList listed = texts(dock.m_pPostProcessList);
    // The slice runs from "alpha" to the end of the list, so it also proves that nothing follows
    // the three new names. Were "alpha" missing, indexOf() would give -1 and the slice would be
    // the whole list, which fails as well.
    EXPECT_EQ(listed.mid(listed.indexOf(QStringLiteral("alpha"))),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("gamma")}));
    // Of the five definitions, three become rows here, the repeated "alpha" gets none and "Tone"
    // goes to the other list. All five have pages, which is why the page count is compared with
    // OperatorCount() and not with the rows.
    EXPECT_EQ(dock.m_pPostProcessList->count(), before + 3) << "the second \"alpha\" keeps its page but no row";
    EXPECT_EQ(dock.m_pPageStack->count(), dock.OperatorCount());
    EXPECT_EQ(texts(dock.m_pTonemappingList), QStringList{QStringLiteral("Tone")});
}

TEST_F(PostProcessingDock, ToneMappingListHeightFollowsItsEntries)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.AddEffectsToStackedWidget(doc(opXml("T0", "MP_t0", "tonemapping")));
    dock.AddEffectsToListWidgets();
    dock.updateFilterTMList();
    EXPECT_EQ(dock.m_pTonemappingList->height(), 70);
    QString five;
    for (int i = 1; i <= 5; ++i)
        five += opXml(QStringLiteral("T%1").arg(i), QStringLiteral("MP_t%1").arg(i), QStringLiteral("tonemapping"));
    // The new definitions join T0 and do not replace it, so the second height belongs to six rows:
    // 70 with one entry, 106 with six.
    dock.AddEffectsToStackedWidget(doc(five));
    dock.AddEffectsToListWidgets();
    dock.updateFilterTMList();
    EXPECT_EQ(dock.m_pTonemappingList->height(), 106);
}

TEST_F(PostProcessingDock, AddonFilesAreReadOnlyFromTheAddonFolder)
{
    QTemporaryDir user;
    // The trailing slash is part of the contract with the host: paths are formed by appending
    // "Addons/xml" directly to this string.
    m_host.userFolder = user.path() + QStringLiteral("/");
    QDir().mkpath(m_host.userFolder + QStringLiteral("Addons/xml"));
    QFile good(m_host.userFolder + QStringLiteral("Addons/xml/ops.xml"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // One definition brings a new kernel under a category word the shipped ones do not use; the
    // other repeats a shipped kernel under a different name, to see which of the two is kept.
    good.write(QStringLiteral("<operators>%1%2</operators>")
                   .arg(opXml("Neu", "MP_calcPixelNeu", "newword"), opXml("dup", "MP_calcPixelMaskRemove", "mask"))
                   .toUtf8());
    good.close();
    // This file lies in the user folder itself, exactly where "../../" leads from Addons/xml. It
    // exists and is valid, so its absence from the catalogue shows that the path was refused and
    // not that nothing was found.
    QFile evil(user.path() + QStringLiteral("/evil.xml"));
    ASSERT_TRUE(evil.open(QIODevice::WriteOnly));
    evil.write(QStringLiteral("<operators>%1</operators>").arg(opXml("Evil", "MP_calcPixelEvil", "mask")).toUtf8());
    evil.close();
    m_host.addons = {QStringLiteral("ops.xml"), QStringLiteral("../../evil.xml"), QString()};

    TestSupport::StdoutCapture capture;
    // The host is passed to the constructor because the add-on files are read during construction;
    // setting it afterwards, as build() does, would be too late for this test.
    m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                            Qt::WindowFlags(), &m_host);
    const QByteArray out = capture.Text();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_TRUE(out.contains("Addon XML " + good.fileName().toLocal8Bit() + " successful")) << out.constData();
    EXPECT_FALSE(out.contains("evil.xml successful"));
    EXPECT_TRUE(dock.IsKnownKernel(QStringLiteral("MP_calcPixelNeu")));
    EXPECT_FALSE(dock.IsKnownKernel(QStringLiteral("MP_calcPixelEvil")));
    EXPECT_EQ(dock.Categories().last(), QStringLiteral("newword")) << "a new word comes after the shipped ones";
    // "Neu" is the last row because rows follow the category order and its category comes after
    // the shipped ones.
    EXPECT_EQ(dock.m_pPostProcessList->item(dock.m_pPostProcessList->count() - 1)->text(), QStringLiteral("Neu"));
    int masks = 0;
    for (int i = 0; i < dock.OperatorCount(); ++i)
        masks += dock.Template(i).m_strKernel == QLatin1String("MP_calcPixelMaskRemove") ? 1 : 0;
    EXPECT_EQ(masks, 1) << "the shipped definition wins over the add-on's";
}

TEST_F(PostProcessingDock, StackMirrorsTheChain)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Farbdynamik"), QStringLiteral("Belichtungswert"), QStringLiteral("Aura")});
    EXPECT_EQ(m_host.runs, 3);
    EXPECT_EQ(m_host.actions.count(QStringLiteral("0702_AddNewEffect")), 3);
    ASSERT_EQ(m_chain.m_Operators.size(), 3);
    // Rows grouped by kind with the definitions' defaults.
    const SPostProcessingOperator &vibrance = m_chain.m_Operators.at(0);
    ASSERT_EQ(vibrance.m_Rows.size(), 4);
    EXPECT_EQ(vibrance.m_Rows[0].eType, SParameterRow::eSlider);
    EXPECT_NEAR(vibrance.m_Rows[0].pfValues[0], 0.5f, 0.01f);
    EXPECT_EQ(vibrance.m_Rows[1].eType, SParameterRow::eSpline);
    // A spline row holds x and y in turn, so index 1 is the height of the first point.
    EXPECT_FLOAT_EQ(vibrance.m_Rows[1].pfValues[1], 1.0f) << "the masking curve starts full";
    EXPECT_EQ(vibrance.m_Rows[2].eType, SParameterRow::eLayerCombo);
    // In a layer row, value 0 is the blend mode's id and value 1 the opacity in percent.
    EXPECT_FLOAT_EQ(vibrance.m_Rows[2].pfValues[1], 100.0f);
    EXPECT_EQ(vibrance.m_Rows[3].eType, SParameterRow::eGeometry);
    // Each new operator is appended and selected, so the third one leaves row 2 current.
    EXPECT_EQ(dock.m_pStackList->currentRow(), 2);

    // Moving the middle row to the bottom through the context menu.
    static QAction *s_toTrigger = nullptr;
    s_toTrigger = dock.m_pStackList->m_pToBottomAct;
    PostProcessLists::SetMenuRunner([](QMenu &menu, const QPoint &) {
        if (menu.actions().contains(s_toTrigger))
            s_toTrigger->trigger();
    });
    QSignalSpy order(dock.m_pStackList, &_QListWidget::orderChanged);
    // visualItemRect() gives viewport coordinates, so the event has to go to the viewport and not
    // to the list itself. The menu is then built for whatever row lies under that point.
    const QPoint middle = dock.m_pStackList->visualItemRect(dock.m_pStackList->item(1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, dock.m_pStackList->mapToGlobal(middle));
    QApplication::sendEvent(dock.m_pStackList->viewport(), &event);
    EXPECT_EQ(order.count(), 1);
    // Entry i holds the old row that now stands at position i: Farbdynamik, Belichtungswert, Aura
    // becomes Farbdynamik, Aura, Belichtungswert.
    EXPECT_EQ(g_StackOrderPermutation, (QVector<int>{0, 2, 1}));
    EXPECT_EQ(m_chain.m_Operators.at(1).m_strKernel, QStringLiteral("MP_calcPixelGaussAura"));
    EXPECT_EQ(m_chain.m_Operators.at(2).m_strKernel, QStringLiteral("MP_calcPixelExposureValue"));
    // The last of three to the top: 2, 0, 1.
    dock.m_pStackList->MoveItem(dock.m_pStackList->item(2), true);
    // This move settles the direction of the permutation, since the previous one is its own
    // inverse. Position 0 now holds old row 2, hence {2, 0, 1}; the reverse mapping would read {1,
    // 2, 0}. Old rows are counted from the order just before this move.
    EXPECT_EQ(g_StackOrderPermutation, (QVector<int>{2, 0, 1}));
    EXPECT_EQ(order.count(), 2);

    // Copying the first of three appends and selects a fourth with its rows.
    m_chain.m_Operators[0].m_Rows[0].pfValues[0] = 0.9f;
    m_chain.m_Operators[0].m_bActive = false;
    QListWidgetItem *copy = dock.copyOperator(dock.m_pStackList->item(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dock.m_pStackList->count(), 4);
    EXPECT_EQ(dock.m_pStackList->currentRow(), 3);
    ASSERT_EQ(m_chain.m_Operators.size(), 4);
    EXPECT_TRUE(m_chain.m_Operators.at(3).m_bActive) << "a copy is active";
    EXPECT_FLOAT_EQ(m_chain.m_Operators.at(3).m_Rows[0].pfValues[0], 0.9f);
    EXPECT_EQ(copy->checkState(), Qt::Checked);
    EXPECT_TRUE(m_host.actions.contains(QStringLiteral("0705_CopyEffect")));
}

TEST_F(PostProcessingDock, AppliedChainShowsActiveStatesAndSelectsTheFirstRow)
{
    HDRPostProcessingDockWidget &dock = build();
    CPostProcessing other;
    dock.SetPostProcessing(&other);
    addAll({QStringLiteral("Farbdynamik"), QStringLiteral("Aura")});
    // The flag is changed behind the dock's back. Switching to another chain and back makes the
    // dock read it again.
    other.m_Operators[1].m_bActive = false;
    dock.SetPostProcessing(&m_chain);
    dock.SetPostProcessing(&other);
    ASSERT_EQ(dock.m_pStackList->count(), 2);
    EXPECT_EQ(dock.m_pStackList->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dock.m_pStackList->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dock.m_pStackList->currentRow(), 0);
    EXPECT_EQ(dock.m_RememberedCheckStates, (QVector<bool>{true, false}));
    // `other` is a local and dies before TearDown() destroys the dock, so the dock must let go of
    // it here.
    dock.SetPostProcessing(nullptr);
}

TEST_F(PostProcessingDock, ChainEntryWithoutDefinitionKeepsItsNameAndRows)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Farbdynamik")});
    SPostProcessingOperator stranger;
    stranger.m_strKernel = QStringLiteral("MP_calcPixelNobody");
    // The hash has to be filled in by hand along with the name, as the dock finds definitions by
    // id. No definition has this one, which is the case under test.
    stranger.m_uiKernelHash = std::uint32_t(qHash(stranger.m_strKernel));
    stranger.m_strName = QStringLiteral("Fremd");
    SParameterRow row;
    row.pfValues[0] = 0.125f;
    stranger.m_Rows.append(row);
    m_chain.m_Operators.prepend(stranger);
    CPostProcessing other;
    // The entry was inserted directly, so the stack list does not show it yet; the detour through
    // another chain rebuilds the list.
    dock.SetPostProcessing(&other);
    dock.SetPostProcessing(&m_chain);
    ASSERT_EQ(dock.m_pStackList->count(), 2);
    EXPECT_EQ(dock.m_pStackList->item(0)->text(), QStringLiteral("Fremd"));
    EXPECT_EQ(m_chain.m_Operators.at(0).m_strName, QStringLiteral("Fremd")) << "not renamed to entry 0";
    EXPECT_EQ(dock.GetOperatorIndexOfRow(0), -1);
    // Controls of the first catalogue page never reach its rows.
    const SOperatorPage &first = dock.Page(0);
    // Moves a control on the page that a fallback to entry 0 would attach to this row. Selecting
    // and resetting would then write into the row too; 0.125 must survive all three steps.
    if (!first.Sliders.isEmpty())
        first.Sliders.at(0)->loadValueRel(0.9f);
    dock.selectOperator(0);
    dock.resetOperator(dock.m_pStackList->item(0));
    EXPECT_FLOAT_EQ(m_chain.m_Operators.at(0).m_Rows.at(0).pfValues[0], 0.125f);
    dock.SetPostProcessing(nullptr);
}

TEST_F(PostProcessingDock, StackHeightTitlesAndRemovingAll)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    dock.updateListHeader();
    // The height is 17.9 pixels a row plus 2, cut to whole pixels, for one row more than the stack
    // holds, up to 30. An empty stack therefore counts as one row: 17 + 2 = 19.
    EXPECT_EQ(dock.m_pStackList->height(), int(17.9f * 1) + 2);
    QStringList many;
    for (int i = 0; i < 29; ++i)
        many.append(QStringLiteral("Aura"));
    addAll(many);
    // 29 operators already give the height of 30 rows, because of the spare row. The thirtieth
    // changes nothing, as the limit is reached.
    EXPECT_EQ(dock.m_pStackList->height(), int(17.9f * 30) + 2);
    addAll({QStringLiteral("Aura")});
    EXPECT_EQ(dock.m_pStackList->height(), int(17.9f * 30) + 2);
    // The title shows active operators before the slash and all operators after it.
    EXPECT_EQ(dock.m_pChoosenFilterGroup->title(), QStringLiteral("gewählte Filter (30/30)"));

    // Has to be installed before clearing, so that a question about removing everything gets a yes
    // instead of waiting.
    GUI::SetModalRunner(answerYes);
    dock.ClearOperatorStack();
    EXPECT_TRUE(m_chain.m_Operators.isEmpty());
    const int runs = m_host.runs;
    dock.ClearOperatorStack(); // "alle entfernen" on an empty stack
    EXPECT_EQ(m_host.runs, runs + 1) << "still re-runs the chain";
    EXPECT_EQ(dock.m_pChoosenFilterGroup->title(), QStringLiteral("gewählte Filter (0/0)"));
    EXPECT_EQ(dock.m_pStackList->height(), int(17.9f * 1) + 2);
}

TEST_F(PostProcessingDock, ParameterChangesReachTheRowsAndTheRun)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Belichtungswert")});
    const SOperatorPage &page = dock.Page(dock.GetOperatorIndexOfRow(0));
    // Cleared after adding, so that the flag seen below can come only from the slider move.
    m_chain.m_bChanged = false;
    const int runs = m_host.runs;
    moveSlider(page.Sliders.at(0), 0.75f);
    EXPECT_NEAR(m_chain.m_Operators[0].m_Rows[0].pfValues[0], 0.75f, 0.01f);
    EXPECT_TRUE(m_chain.m_bChanged);
    EXPECT_EQ(m_host.runs, runs + 1);

    // The layer combo writes mode and opacity.
    QComboBox *combo = page.LayerComboBoxes.at(0);
    // The entry is looked up by mode id, because separators and the order of modes make a row
    // number differ from the id. The row stores the id, not the index.
    combo->setCurrentIndex(combo->findData(3));
    EXPECT_EQ(m_chain.m_Operators[0].m_Rows[2].pfValues[0], 3.0f);

    // Opacity during a busy engine is applied once it is free.
    MP_UI_SetCalcBusy(1);
    // The row must still hold 100 right after this call, since values are not written while the
    // engine is busy. The change is kept and not dropped.
    page.OpacitySpinBoxes.at(0)->setValue(40.0);
    EXPECT_EQ(m_chain.m_Operators[0].m_Rows[2].pfValues[1], 100.0f);
    MP_UI_SetCalcBusy(0);
    // qWait() runs the event loop, which the delayed write needs; a plain sleep would not let it
    // happen. The write has to follow within these 150 ms of the engine becoming free.
    QTest::qWait(150);
    EXPECT_EQ(m_chain.m_Operators[0].m_Rows[2].pfValues[1], 40.0f);

    // Reset returns the defaults, and the slider with them.
    dock.resetOperator(dock.m_pStackList->item(0));
    // Reset must restore both sides: the rows in the chain and the controls on the page. If the
    // slider kept 0.75, the page would no longer show what the chain uses.
    EXPECT_NEAR(m_chain.m_Operators[0].m_Rows[0].pfValues[0], 0.5f, 0.01f);
    EXPECT_EQ(m_chain.m_Operators[0].m_Rows[2].pfValues[0], 0.0f);
    EXPECT_NEAR(page.Sliders.at(0)->getValueRel(), 0.5f, 0.01f);
}

TEST_F(PostProcessingDock, GeometryCopyAndPasteWorkOnTheRows)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Aura"), QStringLiteral("Farbdynamik")});
    GUI::SetModalRunner(answerYes);
    // Copy the geometry of the selected "Farbdynamik" after the user drew a set.
    dock.selectOperator(1);
    const SOperatorPage &vibrance = dock.Page(dock.GetOperatorIndexOfRow(1));
    // Four corners as x and y in turn, relative to the picture: (0.1, 0.1), (0.9, 0.1), (0.9,
    // 0.9), (0.1, 0.9).
    float set[8] = {0.1f, 0.1f, 0.9f, 0.1f, 0.9f, 0.9f, 0.1f, 0.9f};
    vibrance.GeometryPickers.at(0)->setGeometrySet(set, 3);
    vibrance.GeometryPickers.at(0)->emitValueUpdated();
    // A geometry row stores its sets one after another, eight floats each. Set 3 begins at 24, so
    // index 26 is the x of its second corner, 0.9.
    EXPECT_FLOAT_EQ(m_chain.m_Operators[1].m_Rows.last().pfValues[3 * 8 + 2], 0.9f);
    vibrance.GeometryCopyButtons.at(0)->click();
    const SOperatorPage &aura = dock.Page(dock.GetOperatorIndexOfRow(0));
    EXPECT_TRUE(aura.GeometryPasteButtons.at(0)->isEnabled()) << "paste offered on every page";
    dock.selectOperator(0);
    aura.GeometryPasteButtons.at(0)->click();
    // Index 28 is the x of the third corner in set 3. A paste that moved only the first set would
    // leave the old value here.
    EXPECT_FLOAT_EQ(m_chain.m_Operators[0].m_Rows.last().pfValues[3 * 8 + 4], 0.9f);
    // The painter hook is process-wide, so this holds only if the test that installs a painter has
    // removed it again.
    EXPECT_FALSE(aura.GeometryEditButtons.at(0)->isEnabled()) << "no geometry painter in this program";
}

TEST_F(PostProcessingDock, PickersWithoutTheirComponentSayThatTheyAreMissing)
{
    // A stand-in picker component: one view per visible picker.
    struct View : IPPPickerView {
        QLabel label;
        QWidget *Widget() override { return &label; }
        void UpdateView() override { ++updates; }
        int updates = 0;
    };
    struct Factory : IPPPickerViewFactory {
        IPPPickerView *CreateView(CPPPickerControl *control, QWidget *) override
        {
            controls.append(control);
            views.push_back(std::make_unique<View>());
            return views.back().get();
        }
        QList<CPPPickerControl *> controls;
        std::vector<std::unique_ptr<View>> views;
    };
    {
        HDRPostProcessingDockWidget &dock = build();
        // No view factory is installed in this block, so the dock has to put a notice in place of
        // the curve editor. A label counts only if it has the text and is also disabled.
        const int vibrance = dock.GetOperatorIndexById(std::uint32_t(qHash(QStringLiteral("MP_calcPixelColorVibrance"))));
        const QList<QLabel *> labels = dock.Page(vibrance).pPage->findChildren<QLabel *>();
        bool missing = false;
        for (QLabel *l : labels)
            missing |= l->text().contains(QStringLiteral("nicht verfügbar")) && !l->isEnabled();
        EXPECT_TRUE(missing) << "the masking curve says that it cannot be edited";
    }
    Factory factory;
    // Installed just around build(), since the views are requested during construction. Removing
    // it right afterwards keeps later docks from calling a factory that no longer exists.
    HDRPostProcessingDockWidget::SetPickerViewFactory(&factory);
    HDRPostProcessingDockWidget &dock = build();
    HDRPostProcessingDockWidget::SetPickerViewFactory(nullptr);
    ASSERT_FALSE(factory.controls.isEmpty());
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Farbdynamik")});
    const SOperatorPage &page = dock.Page(dock.GetOperatorIndexOfRow(0));
    CPPPickerControl *curve = page.SplinePickers.at(0);
    float points[256] = {};
    // Starts from the curve as the control has it, so that the change below affects one point and
    // the rest goes back unaltered.
    curve->getCurrentPoints(points);
    points[1] = 0.25f; // the user lowers the first point
    const int runs = m_host.runs;
    // This one call must both write the row and run the chain, once and not once per point.
    curve->SetCurrentPoints(points);
    EXPECT_FLOAT_EQ(m_chain.m_Operators[0].m_Rows[1].pfValues[1], 0.25f);
    EXPECT_EQ(m_host.runs, runs + 1);
}

TEST_F(PostProcessingDock, MagnifierSizeLayoutsAndLock)
{
    // The screen size is set before building because the magnifier's size depends on it: 380 x 285
    // here, 280 x 210 on the smaller screen, both 4:3.
    MP_UI_SetScreenSize(3840, 2160);
    HDRPostProcessingDockWidget &big = build();
    EXPECT_EQ(big.m_pRadarLabel->size(), QSize(380, 285));
    MP_UI_SetScreenSize(1920, 1080);
    // This replaces the first dock, so `big` must not be used from here on.
    HDRPostProcessingDockWidget &dock = build();
    EXPECT_EQ(dock.RadarSize(), QSize(280, 210));
    QTest::mouseClick(dock.m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(dock.m_iRadarMode, 1);
    QTest::mouseClick(dock.m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(dock.m_iRadarMode, 0);
    EXPECT_EQ(dock.m_fRadarLastX, -1.0f) << "a click redraws without a position";

    // The two axes are not treated alike: a y of 0 makes the call leave the centre at its starting
    // 0.5, while an x of 0 is taken as a real position.
    dock.UpdateRadar(0.3f, 0.0f);
    EXPECT_EQ(dock.m_fRadarActualX, 0.5f) << "y = 0 does not move the centre";
    dock.UpdateRadar(0.0f, 0.4f);
    EXPECT_EQ(dock.m_fRadarActualX, 0.0f) << "x = 0 does";
    EXPECT_EQ(dock.m_fRadarActualY, 0.4f);
    // Positions outside the picture are limited: x = 2.0 ends at 1.0.
    dock.UpdateRadar(2.0f, 3.0f);
    EXPECT_EQ(dock.m_fRadarActualX, 1.0f);
    // The lock shortcut does nothing while the mouse is not over the preview.
    dock.OnRadarLock();
    EXPECT_FALSE(dock.m_bRadarLocked);
}

TEST_F(PostProcessingDock, HandBackButtonsAndLightGroup)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetImportApplication(QStringLiteral("lightroom"), QStringLiteral("FILTER"));
    EXPECT_FALSE(dock.m_pExportLRButton->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pExportPSButton->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pExportPSEButton->isVisibleTo(&dock));
    EXPECT_TRUE(dock.m_pExportCancelButton->isVisibleTo(&dock));
    dock.SetImportApplication(QStringLiteral("Photoshop"), QString());
    EXPECT_TRUE(dock.m_pExportPSButton->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pExportCancelButton->isVisibleTo(&dock));
    // The cancel quits without a save question.
    MP_UI_SetAskSaveProject(1);
    dock.m_pExportCancelButton->click();
    EXPECT_EQ(m_host.exits, 1);
    EXPECT_EQ(MP_UI_GetAskSaveProject(), 0);
    // The click has cleared this global flag, so it is set again before the rest of the test.
    MP_UI_SetAskSaveProject(1);

    dock.SetPostProcessing(&m_chain);
    const int runs = m_host.runs;
    dock.m_pDuskButton->click();
    dock.m_pDuskButton->click();
    // The second click asks for the state already set, so it must not cost another run. Dusk sets
    // the multiple to 1 and daylight returns it to 0, which also leaves the global value at 0 at
    // the end.
    EXPECT_EQ(m_host.runs, runs + 1) << "\"Dämmerung\" twice runs the chain once";
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 1);
    EXPECT_TRUE(m_chain.m_bChangeOutsidePreset);
    dock.m_pDaylightButton->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 0);
}

TEST_F(PostProcessingDock, ExpertModeFromAProject)
{
    HDRPostProcessingDockWidget &dock = build();
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    project.setValue(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked"), true);
    project.setValue(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked"), false);
    // Loading must switch the mode by itself, without a click on a mode button; the dock starts in
    // finish mode, so the groups checked below change sides.
    dock.LoadProject(&project, dir.path());
    EXPECT_TRUE(dock.m_pChoosenFilterGroup->isVisibleTo(&dock));
    EXPECT_TRUE(dock.m_pPostProcessCollapsible->isVisibleTo(&dock));
    EXPECT_FALSE(dock.m_pPageStack->isVisibleTo(&dock)) << "no pages while the stack is empty";
    EXPECT_FALSE(dock.m_pStencilGroup->isVisibleTo(&dock));
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Aura")});
    EXPECT_TRUE(dock.m_pPageStack->isVisibleTo(&dock));

    // The mode keys are read, never written: saving from the expert mode
    // leaves them out, so the saved project reopens in the finish mode.
    QSettings saved(dir.filePath(QStringLiteral("saved.ini")), QSettings::IniFormat);
    dock.SaveProject(&saved, dir.path());
    saved.sync();
    EXPECT_FALSE(saved.contains(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked")));
    EXPECT_FALSE(saved.contains(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked")));
    // Shows that saving wrote the dock's other settings, without which the two missing keys would
    // prove nothing.
    EXPECT_TRUE(saved.contains(QStringLiteral("PostProcessingDock/RadarLocked")));
}

TEST_F(PostProcessingDock, CategoryFilterAndSearch)
{
    HDRPostProcessingDockWidget &dock = build();
    // Filtering hides rows and does not remove them, so count() stays the same and the visible
    // names have to be collected row by row.
    auto shown = [&dock]() {
        QStringList out;
        for (int i = 0; i < dock.m_pPostProcessList->count(); ++i)
            if (!dock.m_pPostProcessList->item(i)->isHidden())
                out.append(dock.m_pPostProcessList->item(i)->text());
        return out;
    };
    const int all = dock.m_pPostProcessList->count();
    EXPECT_EQ(shown().size(), all) << "every category starts checked";
    dock.m_pSearchLineEdit->setText(QStringLiteral("farbdyn"));
    // The search ignores case and matches part of a name; list order is kept.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Farbdynamik"), QStringLiteral("Farbdynamik smart")}));
    dock.m_pSearchLineEdit->clear();
    dock.m_pPostProcessList->contextFilterNone();
    EXPECT_TRUE(shown().isEmpty());
    // Starting from no category, this switches on masks alone, so whatever is visible now must
    // belong to that category.
    dock.m_pPostProcessList->contextFilterMask();
    const QStringList masks = shown();
    EXPECT_TRUE(masks.contains(QStringLiteral("Maske entfernen")));
    EXPECT_TRUE(masks.contains(QStringLiteral("Maske - Luminanz")));
    EXPECT_FALSE(masks.contains(QStringLiteral("Farbdynamik")));
    for (const QString &name : masks)
        EXPECT_TRUE(name.startsWith(QStringLiteral("Maske"))) << name.toStdString();
    dock.m_pPostProcessList->contextFilterAll();
    // All categories are on at this point, so the click switches this one off. "Aura" disappears
    // with it and "Farbdynamik" stays, as it is filed elsewhere.
    dock.m_CategoryButtons[8]->click(); // panorama
    EXPECT_FALSE(shown().contains(QStringLiteral("Aura")));
    EXPECT_TRUE(shown().contains(QStringLiteral("Farbdynamik")));
}

TEST_F(PostProcessingDock, CopyToOriginalRefusesAResultSmallerThanTheSeries)
{
    HDRPostProcessingDockWidget &dock = build();
    CExposureSeries series;
    auto *exposure = new CExposure;
    // The sizes have to be set before Allocate(), which takes no arguments and reads them from the
    // exposure. Full size is 8 x 6, the preview half of that.
    exposure->m_iWidth = 8;
    exposure->m_iHeight = 6;
    exposure->m_iPreviewWidth = 4;
    exposure->m_iPreviewHeight = 3;
    ASSERT_TRUE(exposure->Allocate());
    // Three 16-bit values a pixel, 8 * 6 * 3 = 144 in all. The 7 marks untouched data and is easy
    // to tell from the result's 60000.
    std::fill(exposure->m_pImage, exposure->m_pImage + 8 * 6 * 3, std::uint16_t(7));
    series.AppendExposure(exposure);
    series.m_iWidth = 8;
    series.m_iHeight = 6;
    m_host.series = &series;
    // A result at preview size has 4 * 3 * 3 = 36 values. Copied into the exposure it would cover
    // a quarter of the buffer, or be read past its end if the full size were assumed.
    m_host.displayed.assign(4 * 3 * 3, 60000);
    m_host.displayedWidth = 4;
    m_host.displayedHeight = 3;
    int boxes = 0;
    GUI::SetModalRunner([&boxes](QDialog &) {
        ++boxes;
        return int(QDialog::Accepted);
    });
    dock.m_pCopyToOriginalButton->click();
    EXPECT_EQ(boxes, 1) << "the user is told";
    // The last of the 144 values is checked; in the successful case below it shows that the copy
    // reached the end of the image.
    EXPECT_EQ(exposure->m_pImage[8 * 6 * 3 - 1], 7) << "the exposure is kept";

    // At the full size the result is copied.
    m_host.displayed.assign(8 * 6 * 3, 60000);
    m_host.displayedWidth = 8;
    m_host.displayedHeight = 6;
    dock.m_pCopyToOriginalButton->click();
    // Still 1: a successful copy shows no message.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(exposure->m_pImage[8 * 6 * 3 - 1], 60000);
    // `series` is local and gone before the dock is destroyed in TearDown(), so the host must not
    // go on handing it out.
    m_host.series = nullptr;
}

} // namespace

namespace {

// The last menu's actions (separators as null, they go with the menu) and
// its entries: action texts, "|" for a separator.
QList<QAction *> g_menuActions;
// Copied as text because the menu may be destroyed once the runner returns, while tests read the
// entries afterwards.
QStringList g_menuTexts;

// Runs in place of showing the menu and triggers nothing, so opening a menu in a test has no
// effect on the chain. Both lists are replaced each time and stay index for index in step.
void captureMenu(QMenu &menu, const QPoint &)
{
    g_menuActions.clear();
    g_menuTexts.clear();
    for (QAction *a : menu.actions()) {
        g_menuActions.append(a->isSeparator() ? nullptr : a);
        g_menuTexts.append(a->isSeparator() ? QStringLiteral("|") : a->text());
    }
}

QStringList menuTexts() { return g_menuTexts; }

// Sends a context menu event to the centre of a row or, for a negative row, to a point 3 pixels
// above the lower edge of the viewport. The latter hits empty space only if the visible rows end
// above it, which the caller has to arrange.
void openMenu(QListWidget *list, int row)
{
    const QPoint at = row < 0 ? QPoint(5, list->viewport()->height() - 3)
                              : list->visualItemRect(list->item(row)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
}

TEST_F(PostProcessingDock, StackMenusOfferWhatTheRowAllows)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    PostProcessLists::SetMenuRunner(captureMenu);
    const QString all = QStringLiteral("m_pFilterAllActivateAct"), upTo = QStringLiteral("m_pFilterAllToggleAct"),
                  only = QStringLiteral("m_pFilterAllSingleAct"), none = QStringLiteral("m_pFilterAllDeactivateAct");
    addAll({QStringLiteral("Aura")});
    // With a single row the entry is both first and last, so neither move action is offered.
    openMenu(dock.m_pStackList, 0);
    EXPECT_EQ(menuTexts(), (QStringList{QStringLiteral("deaktivieren"), "|", all, upTo, only, none, "|",
                                        QStringLiteral("kopieren"), QStringLiteral("zurücksetzen"), "|",
                                        QStringLiteral("entfernen"), QStringLiteral("alle entfernen")}));
    dock.m_pStackList->item(0)->setCheckState(Qt::Unchecked);
    openMenu(dock.m_pStackList, 0);
    EXPECT_EQ(menuTexts().first(), QStringLiteral("aktivieren"));

    addAll({QStringLiteral("Aura"), QStringLiteral("Aura")});
    // Leaves room below the three rows; the list otherwise fits its height to its contents and the
    // click with row -1 could land on an entry.
    dock.m_pStackList->setFixedHeight(200);
    openMenu(dock.m_pStackList, 0);
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("zum Listenende")));
    EXPECT_FALSE(menuTexts().contains(QStringLiteral("zum Listenanfang")));
    openMenu(dock.m_pStackList, 2);
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("zum Listenanfang")));
    EXPECT_FALSE(menuTexts().contains(QStringLiteral("zum Listenende")));
    openMenu(dock.m_pStackList, -1);
    // On empty space the actions that need a row drop out: switching this one, "up to" and "only",
    // copy, reset and remove.
    EXPECT_EQ(menuTexts(), (QStringList{all, none, "|", QStringLiteral("alle entfernen")}));

    // The video edition's menu is shorter.
    MP_UI_SetVideoEdition(1);
    // The middle row could move both ways, yet this edition offers no moves, and neither copying
    // nor removing.
    openMenu(dock.m_pStackList, 1);
    EXPECT_EQ(menuTexts(), (QStringList{QStringLiteral("deaktivieren"), "|", all, upTo, only, none, "|",
                                        QStringLiteral("zurücksetzen")}));
    openMenu(dock.m_pStackList, -1);
    // The separator is still there although nothing follows it in this edition.
    EXPECT_EQ(menuTexts(), (QStringList{all, none, "|"}));
    // TearDown() does not restore the edition, so leaving it set would change the menus in later
    // tests.
    MP_UI_SetVideoEdition(0);
}

TEST_F(PostProcessingDock, FilterListMenuOffersAddOnlyOnAnEntry)
{
    HDRPostProcessingDockWidget &dock = build();
    PostProcessLists::SetMenuRunner(captureMenu);
    HDRPostProcessListWidget *list = dock.m_pPostProcessList;
    // A search without a match hides all rows, which turns the whole viewport into empty space for
    // openMenu().
    dock.m_pSearchLineEdit->setText(QStringLiteral("no such filter"));
    openMenu(list, -1);
    EXPECT_FALSE(g_menuActions.contains(list->m_pAddAct)) << "no add action on empty space";
    EXPECT_FALSE(g_menuActions.contains(list->m_pFilterPanoramaAct));
    EXPECT_TRUE(g_menuActions.contains(list->m_pFilterMaskAct));
    dock.m_pSearchLineEdit->clear();
    openMenu(list, 0);
    ASSERT_FALSE(g_menuActions.isEmpty());
    EXPECT_EQ(g_menuActions.first(), list->m_pAddAct);
    // The add action reports the entry under the mouse.
    QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
    // Triggered after the menu has been handled, so the list must have remembered the entry from
    // the time it was opened. The action belongs to the list and can still be used here.
    list->m_pAddAct->trigger();
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).value<QListWidgetItem *>(), list->item(0));
}

} // namespace

namespace {

TEST_F(PostProcessingDock, GeometryPainterEditsTheSetsOfTheSelectedOperator)
{
    // Acts like a user who draws one set and confirms: it writes set 0 into the control during the
    // call and returns true. The dock is expected to carry the drawn set into the chain
    // afterwards.
    struct Painter : IPPGeometryPainter {
        bool Show(CPPPickerControl *control, const QString &title) override
        {
            titles.append(title);
            const float set[8] = {0.2f, 0.2f, 0.8f, 0.2f, 0.8f, 0.8f, 0.2f, 0.8f};
            control->setGeometrySet(set, 0);
            return accept;
        }
        QStringList titles;
        bool accept = true;
    } painter;
    // Set before building, so that the dock enables its edit buttons; without a painter they are
    // disabled.
    HDRPostProcessingDockWidget::SetGeometryPainter(&painter);
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Lokaler Kontrast")});
    const SOperatorPage &page = dock.Page(dock.GetOperatorIndexOfRow(0));
    ASSERT_TRUE(page.GeometryEditButtons.at(0)->isEnabled());
    page.GeometryEditButtons.at(0)->click();
    EXPECT_EQ(painter.titles, QStringList{QStringLiteral("Lokaler Kontrast")});
    // Index 2 is the x of the second corner in set 0, which shows that the set went into the
    // geometry row of the selected operator.
    EXPECT_FLOAT_EQ(m_chain.m_Operators[0].m_Rows.last().pfValues[2], 0.8f);
    EXPECT_EQ(m_chain.m_Operators[0].m_Rows.last().eType, SParameterRow::eGeometry);
    // The painter is a local object and the hook is global, so it is taken out before the object
    // dies.
    HDRPostProcessingDockWidget::SetGeometryPainter(nullptr);
}

} // namespace

namespace {

TEST_F(PostProcessingDock, SwitchingAndRemovingKeepTheRememberedStatesInStep)
{
    HDRPostProcessingDockWidget &dock = build();
    dock.SetPostProcessing(&m_chain);
    addAll({QStringLiteral("Aura"), QStringLiteral("Farbdynamik"), QStringLiteral("Belichtungswert")});
    GUI::SetModalRunner(answerYes);
    _QListWidget *stack = dock.m_pStackList;

    // Unchecking runs the chain and marks the entry inactive.
    int runs = m_host.runs;
    stack->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_chain.m_Operators.at(1).m_bActive);
    EXPECT_EQ(m_host.runs, runs + 1);
    // Removing the unchecked one does not run; removing a checked one does.
    runs = m_host.runs;
    // An inactive operator adds nothing to the result, so taking it out needs no new run. The
    // later removal of a checked one does.
    dock.removeOperator(stack->item(1));
    EXPECT_EQ(m_host.runs, runs);
    ASSERT_EQ(m_chain.m_Operators.size(), 2);
    EXPECT_EQ(dock.m_RememberedCheckStates, (QVector<bool>{true, true}));
    // If the removed row's state had stayed behind, {true, false, true}, row 1 would be compared
    // with the old false, the change would go unnoticed and no run would follow. With {true, true}
    // it counts as a change.
    stack->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(m_host.runs, runs + 1) << "compared with the remaining rows' states";
    dock.removeOperator(stack->item(0));
    EXPECT_EQ(m_host.runs, runs + 2);
    EXPECT_EQ(m_chain.m_Operators.at(0).m_strKernel, QStringLiteral("MP_calcPixelExposureValue"));

    // "Up to this" without a selection switches on row 0 only.
    addAll({QStringLiteral("Aura")});
    stack->clearSelection();
    for (int i = 0; i < stack->count(); ++i)
        stack->item(i)->setCheckState(Qt::Unchecked);
    dock.m_pStackUpToThisButton->click();
    EXPECT_EQ(dock.m_RememberedCheckStates, (QVector<bool>{true, false}));
    EXPECT_TRUE(m_chain.m_Operators.at(0).m_bActive);
    EXPECT_FALSE(m_chain.m_Operators.at(1).m_bActive);
    EXPECT_EQ(dock.m_pChoosenFilterGroup->title(), QStringLiteral("gewählte Filter (1/2)"));

    // A layer mode that the combo box does not hold leaves its last entry.
    m_chain.m_Operators[0].m_Rows[2].pfValues[0] = 48.0f; // no mode has the id 48
    // Selecting the row loads its values into the page's controls, which is when the unknown id
    // meets the combo box.
    dock.selectOperator(0);
    QComboBox *combo = dock.Page(dock.GetOperatorIndexOfRow(0)).LayerComboBoxes.at(0);
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
}

} // namespace

// Checks that filling the box in bulk gives the same result as the ordinary calls, in data, flags,
// selection and signals. The reference box is rebuilt from the filled one, so the test is about
// the way of inserting and not about which modes exist.
TEST(LayerModeBox, FilledInOneInsertionLikeAddingItemsOneByOne)
{
    QComboBox filled;
    QSignalSpy filledChanges(&filled, &QComboBox::currentIndexChanged);
    HDRPostProcessingDockWidget::FillLayerModeComboBox(&filled);
    ASSERT_GT(filled.count(), 10);

    // The same rows through the box's own one-by-one calls.
    QComboBox added;
    // Attached while the box is still empty, as the first insertion moves the current index from
    // -1 to 0 and that signal has to be counted for both boxes.
    QSignalSpy addedChanges(&added, &QComboBox::currentIndexChanged);
    int separators = 0;
    for (int row = 0; row < filled.count(); ++row) {
        // Qt marks a combo box separator with this text in the accessible description role, which
        // is how one can be told from an ordinary row.
        if (filled.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            added.insertSeparator(added.count());
            ++separators;
        } else {
            added.addItem(QIcon(), filled.itemText(row), filled.itemData(row));
        }
    }
    // Makes sure that the separator branch was taken at all; without it the flag comparison would
    // cover ordinary rows only.
    EXPECT_GT(separators, 0);
    ASSERT_EQ(added.count(), filled.count());
    const QAbstractItemModel *a = added.model();
    const QAbstractItemModel *f = filled.model();
    for (int row = 0; row < filled.count(); ++row) {
        const QModelIndex ai = a->index(row, 0), fi = f->index(row, 0);
        // Compares the data of all roles at once, so an extra or missing role counts as a
        // difference even if text and id agree.
        EXPECT_EQ(a->itemData(ai), f->itemData(fi)) << row;
        EXPECT_EQ(a->flags(ai), f->flags(fi)) << row;
    }
    EXPECT_EQ(filled.currentIndex(), added.currentIndex());
    EXPECT_EQ(filled.currentText(), added.currentText());
    // Listeners must not be called more often, or less, than with one-by-one insertion.
    EXPECT_EQ(filledChanges.count(), addedChanges.count());

    // A box that already holds items gets the rows after them.
    QComboBox holding;
    holding.addItem(QStringLiteral("first"));
    HDRPostProcessingDockWidget::FillLayerModeComboBox(&holding);
    ASSERT_EQ(holding.count(), filled.count() + 1);
    EXPECT_EQ(holding.itemText(0), QStringLiteral("first"));
    EXPECT_EQ(holding.itemText(1), filled.itemText(0));
    // The rows are shifted by one because of the item already there, so the last row of this box
    // has the index filled.count() and matches filled.count() - 1.
    EXPECT_EQ(holding.itemData(filled.count()), filled.itemData(filled.count() - 1));
}
