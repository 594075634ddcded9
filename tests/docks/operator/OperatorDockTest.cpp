#include "model/CExposureSeries.h"
#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "gui/HDRSlider.h"
#include "tests/common/TestHome.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
#include "engine/settings/MP_preferences.h"
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test its own dock. slider() takes the operator's row first and the parameter's
// position second, and returns null where that parameter has no slider.
class OperatorDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen size is set before the dock is constructed, so that construction already runs
        // with it.
        MP_UI_SetScreenSize(1920, 1080);
        m_pDock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"));
    }
    void TearDown() override
    {
        m_pDock.reset();
        // The menu runner is static and would otherwise stay in place for the following tests.
        _QListWidgetWithContextMenu::setMenuRunner(nullptr);
    }

    HDRSlider *slider(int row, int position) const { return m_pDock->parameterSlider(row, position); }

    // A user step of the slider's handle with the keyboard (right arrow).
    void stepSlider(HDRSlider *s)
    {
        // The parameter group starts hidden and the dock starts only 90 high, so both are opened
        // up before the slider gets the focus and the key.
        m_pDock->m_pParameterGroupBox->show();
        m_pDock->setFixedHeight(900);
        m_pDock->show();
        QTest::qWait(120); // the slider takes at most one key per 100 ms
        _QSlider *inner = s->getSlider();
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_Right);
    }

    std::unique_ptr<HDROperatorDockWidget> m_pDock;
};

} // namespace

TEST_F(OperatorDock, StartsOnEntropySoftWithOnlyThePresetGroupShown)
{
    // The test never assigns this pointer, so constructing the dock must have registered it.
    EXPECT_EQ(g_pHDROperatorDock, m_pDock.get());
    QComboBox *presets = m_pDock->m_pPresetComboBox;
    ASSERT_EQ(presets->count(), 5);
    EXPECT_EQ(presets->itemText(0), QStringLiteral("HDR Preset Durchschintt"));
    EXPECT_EQ(presets->itemText(4), QStringLiteral("HDR Preset Entropie sehr weich"));
    // Index 3 in the box is row 4 of the preset table, whose rows count from 1.
    EXPECT_EQ(presets->currentIndex(), 3);
    EXPECT_EQ(presets->currentText(), QStringLiteral("HDR Preset Entropie weich"));

    ASSERT_EQ(m_pDock->m_pOperatorList->count(), 2);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(m_pDock->currentOperatorKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(slider(1, 2)->getValueRel(), 0.0f);
    EXPECT_FLOAT_EQ(slider(1, 3)->getValueRel(), 0.5f);
    EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.2f);
    // The smoothing box mirrors the Glättung slider. Its value of 0.2 matches none of the named
    // strengths, so the box reads "individuell".
    EXPECT_EQ(m_pDock->m_pSmoothingComboBox->currentText(), QStringLiteral("individuell"));

    // Page 0 holds one slider, page 1 three, in their display order.
    EXPECT_EQ(slider(0, 2)->getTitle(), QStringLiteral("Entrauschung"));
    for (int k : {0, 1, 3, 4})
        EXPECT_EQ(slider(0, k), nullptr) << k;
    // Display order differs from position: Glättung is at position 4 but is shown before Nacht-Tag
    // at position 3. Code that needs a certain parameter must go by position and not by its place
    // in the layout.
    QLayout *page1 = m_pDock->m_pParameterStack->widget(1)->layout();
    ASSERT_EQ(page1->count(), 3);
    const char *const order[] = {"Entrauschung", "Glättung", "Nacht-Tag"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<HDRSlider *>(page1->itemAt(i)->widget())->getTitle(), QString::fromUtf8(order[i]));
    // The relative value 0.5 lies in the middle of the range: -360 + 0.5 * 720 = 0.
    EXPECT_EQ(slider(1, 3)->getValue(), 0) << "default 0.50 on -360..360";

    // isHidden() is used because the dock itself has not been shown yet. isVisible() would be
    // false for every child here, whatever its own state.
    EXPECT_FALSE(m_pDock->m_pPresetGroupBox->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pDock->m_pOperatorList, m_pDock->m_pSmoothingGroupBox, m_pDock->m_pParameterGroupBox,
             m_pDock->m_pFusionGroupBox, m_pDock->m_pFusionSumGroupBox, m_pDock->m_pDeGhostGroupBox,
             m_pDock->m_pDepthMapGroupBox, m_pDock->m_pSigmoidGroupBox, m_pDock->m_pExportLRButton})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(m_pDock->height(), 90);
    // The list is three rows high although it holds two operators, and a row counts as at least 8
    // pixels.
    EXPECT_EQ(m_pDock->m_pOperatorList->height(), 3 * std::max(8, m_pDock->m_pOperatorList->sizeHintForRow(0)));
}

TEST_F(OperatorDock, ChoosingAPresetAppliesItAndSignalsTheSeriesValues)
{
    // The spy is created after the dock, so signals sent during construction are not counted.
    QSignalSpy updated(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    m_pDock->m_pPresetComboBox->setCurrentIndex(0);
    // One choice sets several widgets and may signal more than once, so only a lower bound is
    // checked.
    EXPECT_GE(updated.count(), 1);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 0);
    EXPECT_FLOAT_EQ(slider(0, 2)->getValueRel(), 0.2f);
    // The average operator has no Glättung slider, so there is nothing for the smoothing box to
    // set.
    EXPECT_FALSE(m_pDock->m_pSmoothingComboBox->isEnabled());

    CExposureSeries series;
    m_pDock->copyOperatorToSeries(series);
    // In the parameter block the first index is the parameter's position and the slider's value
    // goes to element 0 of that row. Positions without a slider stay 0, as does the element after
    // the value.
    EXPECT_EQ(series.m_strOperatorKernel, QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_FLOAT_EQ(series.m_afOperatorParams[2][0], 0.2f);
    EXPECT_EQ(series.m_afOperatorParams[0][0], 0.0f) << "no slider at position 0";
    EXPECT_EQ(series.m_afOperatorParams[2][1], 0.0f);

    updated.clear();
    // Going from the average to the entropy operator with the same series shows that a second copy
    // replaces the kernel and the values of the first.
    m_pDock->m_pPresetComboBox->setCurrentIndex(4);
    EXPECT_GE(updated.count(), 1);
    m_pDock->copyOperatorToSeries(series);
    EXPECT_EQ(series.m_strOperatorKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(series.m_afOperatorParams[2][0], 0.1f);
    EXPECT_FLOAT_EQ(series.m_afOperatorParams[3][0], 0.5f);
    EXPECT_FLOAT_EQ(series.m_afOperatorParams[4][0], 0.5f);
    // This preset sets Glättung to 0.5, which is the strength the smoothing box calls "weich",
    // although the preset's own name says "sehr weich".
    EXPECT_EQ(m_pDock->m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
}

TEST_F(OperatorDock, MovingASliderAwayFromThePresetShowsIndividuellAndKeepsTheChange)
{
    QSignalSpy updated(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    HDRSlider *smoothing = slider(1, 4);
    const int before = smoothing->getValue();
    stepSlider(smoothing);
    const int after = smoothing->getValue();
    // Stops here if the key was not accepted, as the checks below only mean something after a real
    // change.
    ASSERT_GT(after, before);
    // Exactly one signal: dropping the preset as a consequence of the step must not report a
    // second change.
    EXPECT_EQ(updated.count(), 1);
    // "individuell" is the placeholder text shown at index -1 and not a sixth entry, so the count
    // stays 5 and the indices of the presets do not move.
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), -1);
    EXPECT_EQ(m_pDock->m_pPresetComboBox->placeholderText(), QStringLiteral("individuell"));
    EXPECT_EQ(m_pDock->m_pPresetComboBox->count(), 5);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1) << "the operator stays";
    EXPECT_EQ(smoothing->getValue(), after) << "the user's value stays";

    // The block has 11 rows, the largest number of parameters the definitions accept for one
    // operator, with 256 values each.
    float block[11][256];
    m_pDock->currentParameters(block);
    EXPECT_FLOAT_EQ(block[4][0], smoothing->getValueRel());

    // Choosing a preset again brings its values back.
    m_pDock->m_pPresetComboBox->setCurrentIndex(3);
    EXPECT_FLOAT_EQ(smoothing->getValueRel(), 0.2f);
}

// Choosing a strength acts like moving the Glättung slider by hand: the value changes, the preset
// is dropped, the operator stays, and one signal goes out.
TEST_F(OperatorDock, SmoothingChoiceSetsGlaettungAndLeavesThePreset)
{
    QSignalSpy updated(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    GUI::CComboBox *smoothing = m_pDock->m_pSmoothingComboBox;
    ASSERT_EQ(smoothing->count(), 5);
    smoothing->setCurrentIndex(3); // "weich"
    EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.5f);
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), -1);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(OperatorDock, ContextResetRestoresTheRowDefaults)
{
    _QListWidgetWithContextMenu *list = m_pDock->m_pOperatorList;
    // Opening a real menu would block the test until somebody closed it. The runner triggers the
    // menu's first action instead, which is the reset.
    _QListWidgetWithContextMenu::setMenuRunner([](QMenu &menu, const QPoint &) { menu.actions().at(0)->trigger(); });
    // The list starts hidden, so it is shown before the position of its row is used.
    m_pDock->m_pOperatorList->show();
    const QRect rect = list->visualItemRect(list->item(1));
    // The event goes to the viewport because visualItemRect() is given in viewport coordinates.
    // The item under that point becomes contextItem().
    QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(), list->viewport()->mapToGlobal(rect.center()));
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(list->contextItem(), list->item(1));
    // The defaults come from the operator definition and not from the preset: Glättung goes from
    // the preset's 0.2 to 0.5. The values then match no longer what was chosen, so the preset is
    // dropped.
    EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.5f) << "Glättung back to its default";
    EXPECT_FLOAT_EQ(slider(1, 3)->getValueRel(), 0.5f);
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), -1);
}

TEST_F(OperatorDock, DynamicRangeText)
{
    // The EV figure is the base 2 logarithm of the ratio: log2(1000) = 9.966, shown as 9.97 and
    // padded with a space in front.
    EXPECT_EQ(HDROperatorDockWidget::dynamicRangeText(1000.0f), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
    EXPECT_EQ(HDROperatorDockWidget::dynamicRangeText(1.0f), QStringLiteral("Dynamik: 1:1 ( 1.00 EV)"));

    // The series is not handed to the dock. Constructing it makes it the global current series,
    // from which the label takes the dynamic range, so it must live until the label is updated.
    auto series = std::make_unique<CExposureSeries>();
    series->m_fDynamicRange = 1000.0f;
    getApplicationSettings()->m_bPreviewMode = false;
    m_pDock->updateDynamicRangeLabel();
    EXPECT_EQ(m_pDock->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
    // The settings are global and outlive this test, so preview mode is switched back on.
    getApplicationSettings()->m_bPreviewMode = true;
}

TEST_F(OperatorDock, FusionSumButtonsActAsAGroupAndTheSharpButtonAlone)
{
    QSignalSpy forced(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    // Squared and cubed exclude each other, while the sharp button is left alone by both.
    m_pDock->m_pFusionSumSquaredButton->click();
    m_pDock->m_pFusionSharpButton->click();
    m_pDock->m_pFusionSumCubedButton->click();
    EXPECT_FALSE(m_pDock->m_pFusionSumSquaredButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFusionSumCubedButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFusionSharpButton->isChecked());
    // Clicking the checked button again releases it, so the group may end with none selected,
    // which a plain exclusive button group would not allow.
    m_pDock->m_pFusionSumCubedButton->click();
    EXPECT_FALSE(m_pDock->m_pFusionSumCubedButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pFusionSharpButton->isChecked());
    // Four clicks give four signals. Squared being released by the click on cubed does not add a
    // fifth.
    EXPECT_EQ(forced.count(), 4);

    forced.clear();
    // The button only selects an index in the fusion box. Index 0 is already current, so nothing
    // changes and nothing is signalled.
    m_pDock->m_pFusion32BitButton->click();
    EXPECT_EQ(m_pDock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(forced.count(), 0) << "already at index 0";
    // Moving to index 1 is a real change: it signals once, reveals the metric box and releases the
    // 32-bit button.
    m_pDock->m_pFusion64BitButton->click();
    EXPECT_EQ(m_pDock->m_pFusionComboBox->currentIndex(), 1);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_FALSE(m_pDock->m_pFusionMetricComboBox->isHidden());
    EXPECT_FALSE(m_pDock->m_pFusion32BitButton->isChecked());
}

TEST_F(OperatorDock, ExportButtonsFollowTheImportApplication)
{
    // The last four columns say which buttons are expected to show. The lower-case row expects
    // none of them.
    const struct {
        const char *application;
        const char *type;
        bool lr, ps, pse, cancel;
    } table[] = {{"Photoshop Elements", "FILTER", false, false, true, true},
                 {"Lightroom", "", true, false, false, false},
                 {"photoshop", "filter", false, false, false, false}};
    // All rows use the same dock, so each call must also hide what the row before had shown. The
    // second row, for instance, has to remove the Elements and cancel buttons of the first.
    for (const auto &c : table) {
        m_pDock->showExportButtons(QString::fromLatin1(c.application), QString::fromLatin1(c.type));
        EXPECT_EQ(!m_pDock->m_pExportLRButton->isHidden(), c.lr) << c.application;
        EXPECT_EQ(!m_pDock->m_pExportPSButton->isHidden(), c.ps) << c.application;
        EXPECT_EQ(!m_pDock->m_pExportPSEButton->isHidden(), c.pse) << c.application;
        EXPECT_EQ(!m_pDock->m_pExportCancelButton->isHidden(), c.cancel) << c.application;
    }
}

// --- project data -------------------------------------------------------------------------------

namespace {

// Adds a temporary directory for project files, which is deleted together with the fixture.
class OperatorDockProject : public OperatorDock
{
protected:
    QString projectPath() const { return m_dir.filePath(QStringLiteral("test.verdaneProject")); }
    QTemporaryDir m_dir{TestSupport::testHome() + QStringLiteral("/project-XXXXXX")};
};

} // namespace

TEST_F(OperatorDockProject, SaveWritesOneKeyPerSliderAndLoadRestoresWithoutSignals)
{
    m_pDock->m_pDeGhostGroupBox->setChecked(false);
    m_pDock->m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDock->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    m_pDock->m_pDeGhostBlendSlider->setValueRel(0.25f);
    m_pDock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    m_pDock->m_pSigmoidSlider->setValueRel(0.75f);
    m_pDock->m_pDepthInvertButton->setChecked(true);
    {
        // The inner block destroys the writer, which flushes its values to the file before a
        // second object opens it.
        QSettings project(projectPath(), QSettings::IniFormat);
        m_pDock->SaveProject(&project, QString());
    }
    QSettings project(projectPath(), QSettings::IniFormat);
    QStringList parameterKeys;
    for (const QString &key : project.allKeys()) {
        if (key.contains(QStringLiteral("/Parameter")))
            parameterKeys << key;
    }
    parameterKeys.sort();
    // Keys carry the operator's row and the parameter's position, four digits each. The average
    // operator has one slider and the entropy operator three, which gives these four keys and no
    // entries for positions without a slider.
    EXPECT_EQ(parameterKeys, QStringList({"OperatorDock/Operator0000/Parameter0002",
                                          "OperatorDock/Operator0001/Parameter0002",
                                          "OperatorDock/Operator0001/Parameter0003",
                                          "OperatorDock/Operator0001/Parameter0004"}));
    // Twelve keys hold the rest of the dock's state. A newly stored widget changes this number.
    EXPECT_EQ(project.allKeys().size(), 12 + 4);

    // Change everything, then load.
    m_pDock->m_pPresetComboBox->setCurrentIndex(0);
    m_pDock->m_pDeGhostGroupBox->setChecked(true);
    m_pDock->m_pDeGhostPanoramaCheckBox->setChecked(false);
    m_pDock->m_pSigmoidSlider->setValueRel(0.1f);
    m_pDock->m_pFusion64BitButton->click();
    // The spies are created after the changes above, so they count only what loading emits.
    // Loading must stay silent.
    QSignalSpy updated(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    m_pDock->LoadProject(&project, QString());
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
    EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.2f);
    EXPECT_FLOAT_EQ(m_pDock->m_pSigmoidSlider->getValueRel(), 0.75f);
    EXPECT_TRUE(m_pDock->m_pDepthInvertButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 1);
    // The local box is checked and has its index restored, but the unchecked group around it keeps
    // it disabled.
    EXPECT_FALSE(m_pDock->m_pDeGhostLocalComboBox->isEnabled()) << "group unchecked";
    EXPECT_FLOAT_EQ(m_pDock->m_pDeGhostBlendSlider->getValueRel(), 0.25f);
    EXPECT_TRUE(m_pDock->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(m_pDock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(m_pDock->m_pFusion32BitButton->isChecked());
}

TEST_F(OperatorDockProject, IndividualValuesSurviveARoundTrip)
{
    m_pDock->m_pSmoothingComboBox->setCurrentIndex(4); // "sehr weich": no preset any more
    // The round trip is only of interest without a preset: with one, its values could hide a
    // slider value that was not restored.
    ASSERT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), -1);
    {
        QSettings project(projectPath(), QSettings::IniFormat);
        m_pDock->SaveProject(&project, QString());
    }
    // Switches to the other operator first, so that row 1 and the value 0.75 can only come from
    // the file.
    m_pDock->m_pPresetComboBox->setCurrentIndex(0);
    QSettings project(projectPath(), QSettings::IniFormat);
    m_pDock->LoadProject(&project, QString());
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), -1);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
    EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.75f);
    EXPECT_EQ(m_pDock->currentOperatorKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));
}

// Each row damages one key of an otherwise valid project. Loading has to name that key on standard
// output and go on with a fallback value.
TEST_F(OperatorDockProject, BadStoredValuesFallBackWithADiagnosticLine)
{
    const struct {
        const char *key;
        const char *value;
        int row;
        int preset;
    } table[] = {
        {"OperatorDock/Operator", "7", 0, 0},        {"OperatorDock/Operator", "-3", 0, 0},
        {"OperatorDock/Operator", "abc", 0, 0},      {"OperatorDock/Preset", "5", 0, 0},
        {"OperatorDock/Preset", "-2", 0, 0},         {"OperatorDock/Preset", "99999999999", 0, 0},
        {"OperatorDock/m_pDeGhostLocalComboBox", "9", 0, 0},
        {"OperatorDock/Operator0001/Parameter0004", "nan", 0, 0},
    };
    for (const auto &c : table) {
        const QString path = m_dir.filePath(QStringLiteral("bad.ini"));
        QFile::remove(path);
        {
            QSettings project(path, QSettings::IniFormat);
            m_pDock->SaveProject(&project, QString());
            // Preset -1 with operator 1 is a valid individual state, so a fallback to 0 is
            // visible, and no preset covers up a bad operator row. The damaged value is written
            // last because it may replace one of these two.
            project.setValue(QStringLiteral("OperatorDock/Preset"), -1);
            project.setValue(QStringLiteral("OperatorDock/Operator"), 1);
            project.setValue(QLatin1String(c.key), QLatin1String(c.value));
        }
        QSettings project(path, QSettings::IniFormat);
        // The message goes to standard output, so the capture has to surround the load and ends
        // when the text is fetched.
        testing::internal::CaptureStdout();
        m_pDock->LoadProject(&project, QString());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("invalid value of ") + c.key), std::string::npos) << c.key << "=" << c.value;
        if (QLatin1String(c.key) == QLatin1String("OperatorDock/Operator")) {
            EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 0) << c.value;
        }
        if (QLatin1String(c.key) == QLatin1String("OperatorDock/Preset")) {
            EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), 0) << c.value;
        }
        if (QLatin1String(c.key) == QLatin1String("OperatorDock/m_pDeGhostLocalComboBox")) {
            // The fallback is not always 0: this box returns to index 2, as it does for a project
            // without the key.
            EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 2);
        }
        // "nan" can be read as a floating-point number, so a conversion check alone would let it
        // through. The slider falls back to 0 and not to its default of 0.5.
        if (QLatin1String(c.key).endsWith(QLatin1String("Parameter0004"))) {
            EXPECT_FLOAT_EQ(slider(1, 4)->getValueRel(), 0.0f);
        }
    }
}

TEST_F(OperatorDockProject, AProjectWithoutDockKeysLoadsTheDefaults)
{
    // Nothing has been saved to this path, so every key is missing.
    QSettings project(projectPath(), QSettings::IniFormat);
    // Both buttons are set beforehand to tell a reset from an untouched state: the depth button
    // returns to its default, while the panorama box keeps what it had.
    m_pDock->m_pDepthInvertButton->setChecked(true);
    m_pDock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    m_pDock->LoadProject(&project, QString());
    // A missing preset key means preset 0, unlike a stored -1, which stands for individual values.
    EXPECT_EQ(m_pDock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 0);
    EXPECT_FLOAT_EQ(slider(0, 2)->getValueRel(), 0.2f) << "preset 0 applied";
    EXPECT_FLOAT_EQ(m_pDock->m_pSigmoidSlider->getValueRel(), 0.5f);
    EXPECT_FALSE(m_pDock->m_pDepthInvertButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_TRUE(m_pDock->m_pDeGhostPanoramaCheckBox->isChecked()) << "panorama keeps its state";
}

// --- host actions ---------------------------------------------------------------------------------

namespace {

// Records what the dock asks of its host: the logged actions in order, how often each de-ghosting
// call came, and the last settings passed on for RAW development.
struct SFakeHost : IHDROperatorDockHost {
    QStringList actions;
    int deGhostRuns = 0;
    int clears = 0;
    SDeGhostSettings raw;
    int rawCopies = 0;
    void logUsageAction(const QString &id) override { actions << id; }
    void applyDeGhosting(bool) override { ++deGhostRuns; }
    void clearDeGhosting(bool) override { ++clears; }
    void setRawDevelopmentDeGhost(const SDeGhostSettings &s) override
    {
        raw = s;
        ++rawCopies;
    }
};

} // namespace

TEST_F(OperatorDock, DynamicsOptimisationWithoutAResultImageEndsAtFullCompression)
{
    SFakeHost host;
    m_pDock->setHost(&host);
    getApplicationSettings()->m_bPreviewMode = true;
    QSignalSpy forced(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    // Two rounds each send a forced update, but the click is logged as one action.
    m_pDock->m_pSigmoidOptimalButton->click();
    EXPECT_FLOAT_EQ(m_pDock->sigmoidStrength(), 1.0f);
    EXPECT_EQ(forced.count(), 2) << "two rounds measure the same luminance";
    EXPECT_EQ(host.actions, QStringList({"0305_DynamicNormal"}));
}

TEST_F(OperatorDock, DecliningTheDeGhostQuestionRestoresTheGroup)
{
    SFakeHost host;
    m_pDock->setHost(&host);
    m_pDock->m_pDeGhostGroupBox->show();
    m_pDock->setFixedHeight(900);
    m_pDock->show();
    int asked = 0;
    // Answers the question at once with "no" and counts it. A real modal dialog would wait for
    // input.
    GUI::SetModalRunner([&asked](QDialog &box) {
        ++asked;
        box.reject();
        return int(QDialog::Rejected);
    });
    // The group must start checked, or clearing it below would be no change.
    ASSERT_TRUE(m_pDock->m_pDeGhostGroupBox->isChecked());
    // setChecked() does not emit clicked(), which Qt reserves for user actions, so the signal is
    // sent by hand after the state has changed, in the same order as a real click.
    m_pDock->m_pDeGhostGroupBox->setChecked(false);
    emit m_pDock->m_pDeGhostGroupBox->clicked(false); // what a click on the title box reports
    // The runner is global and refers to the local counter, so it is removed before the counter
    // goes out of scope.
    GUI::SetModalRunner(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_pDock->m_pDeGhostGroupBox->isChecked()) << "answer no: the group returns";
    EXPECT_EQ(host.clears, 0);
    EXPECT_EQ(host.rawCopies, 1) << "the RAW window got the values before the question";
    // The copy was taken while the group was unchecked, and the "no" does not trigger a second
    // one: bEnabled stays false although the group is checked again.
    EXPECT_FALSE(host.raw.bEnabled);
}
