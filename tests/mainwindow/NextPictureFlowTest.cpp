// One picture's work stays with it: what was painted, stencilled or zoomed
// on one picture does not reach the next one opened in the same session,
// and the loads read the options of the window they belong to.
#include "tests/mainwindow/RecalcTestSupport.h"
#include "tests/mainwindow/ProjectTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUISlider.h"
#include "app/ProgressService.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "model/rawadjust/SRawModuleData.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/stencil/CStencilPainter.h"
#include "mainwindow/SelectivePainterLink.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QScrollArea>
#include <QThread>

namespace {
namespace next_picture_flow_test {

using ProjectTestSupport::writeTiff16;

std::vector<unsigned char> pixels(const QString &path)
{
    std::vector<unsigned char> out;
    FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                 QFile::encodeName(path).constData(), 0);
    if (!b)
        return out;
    const unsigned pitch = FreeImage_GetPitch(b), h = FreeImage_GetHeight(b);
    out.push_back(static_cast<unsigned char>(FreeImage_GetWidth(b) & 0xff));
    out.push_back(static_cast<unsigned char>(h & 0xff));
    const auto *bits = FreeImage_GetBits(b);
    out.insert(out.end(), bits, bits + std::size_t(pitch) * h);
    FreeImage_Unload(b);
    return out;
}

class NextPictureFlow : public RecalcTest
{
protected:
    void SetUp() override
    {
        RecalcTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &, const QString &, const QString &, QString *) { return m_saveAnswer; });
        // The save question of the reset is answered "Nein".
        m_answer = QStringLiteral("Nein");
        answerBoxes();
        m_a = picture(QStringLiteral("a.tif"), 320, 240, 1);
        m_b = picture(QStringLiteral("b.tif"), 240, 320, 7);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        SetExposureDevelopSettingsReader({});
        RecalcTest::TearDown();
    }

    QString picture(const QString &name, int w, int h, int seed)
    {
        const QString path = m_images.filePath(name);
        EXPECT_TRUE(writeTiff16(path, w, h, seed));
        return path;
    }
    HDRMainWindow &session()
    {
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // Every session starts with the settings of a program start (full
        // size, no preview mode), as the reset leaves them too: the fixture's
        // preview mode would make the reference a preview-quality save.
        getApplicationSettings()->init();
        HDRMainWindow &w = build();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
        w.show();
        return w;
    }
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    QString saveResult(HDRMainWindow &w, const QString &name)
    {
        m_saveAnswer = m_images.filePath(name);
        w.saveResultImage();
        EXPECT_TRUE(QFile::exists(m_saveAnswer)) << qPrintable(m_saveAnswer);
        return m_saveAnswer;
    }
    // A stroke across the brightening mask, a stencil and the painters on.
    void paintAndStencil(HDRMainWindow &w)
    {
        auto *painter = qobject_cast<CSelectivePainter *>(w.m_pSelectivePainter);
        ASSERT_NE(painter, nullptr);
        bool ran = false;
        whenShown(painter, [&] {
            ran = true;
            QComboBox *list = painter->MaskControls()->SubTypeSelector();
            for (int r = 0; r < list->count(); ++r)
                if (list->itemData(r).toInt() == 2)
                    list->setCurrentIndex(r);
            painter->PaintControls()->ModeButton(0)->click();
            painter->PaintControls()->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
            CSePa_Image *view = painter->View();
            const QRect r = view->DisplayRect();
            ASSERT_FALSE(r.isEmpty());
            const QPoint a(r.left() + r.width() / 4, r.center().y()), b(r.left() + 3 * r.width() / 4, r.center().y());
            sendMouse(view, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 20; ++i)
                sendMouse(view, QEvent::MouseMove, a + (b - a) * i / 20, Qt::NoButton, Qt::LeftButton);
            sendMouse(view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
            painter->reject(); // stops painting
            painter->reject(); // closes
        });
        dock()->m_pSelectivePainterOpenButton->click();
        ASSERT_TRUE(ran);
        ASSERT_TRUE(SelectivePainterLink::model()->Masks().IsCreated());
        auto *stencils = qobject_cast<CStencilPainter *>(w.m_pStencilPainter);
        ASSERT_NE(stencils, nullptr);
        SStencilData d;
        d.dDstX = 0.5;
        d.dDstY = 0.5;
        d.dSrcX = 0.2;
        d.dSrcY = 0.2;
        d.fRadius = 0.1f;
        d.bFindBestMatch = false;
        ASSERT_TRUE(stencils->SetStencil(0, d));
        ASSERT_EQ(stencils->GetStencilCount(), 1u);
    }

    // One EV more in the RAW adjust dialog, applied to the picture.
    void developBrighter(HDRMainWindow &w)
    {
        auto *module = qobject_cast<CRawModule *>(w.m_pRawModule);
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(w.rawModuleAct->isEnabled());
        const auto idle = [module] { return QTest::qWaitFor([module] { return !module->IsBusy(); }, 20000); };
        bool applied = false;
        whenShown(module, [&] {
            ASSERT_TRUE(idle());
            CRawModuleSlider *ev = module->Controls()->FindSliderByValue(SRawModuleData::eEXPOSE_EV);
            ASSERT_NE(ev, nullptr);
            ev->SetValue(1, true);
            module->Controls()->OnControlUpdated();
            ASSERT_TRUE(idle());
            ASSERT_TRUE(module->LowerControls()->ApplyButton()->isEnabled());
            QTest::mouseClick(module->LowerControls()->ApplyButton(), Qt::LeftButton);
            applied = true;
        });
        w.rawModuleAct->trigger();
        ASSERT_TRUE(applied);
        ASSERT_FALSE(module->isVisible());
    }

    QTemporaryDir m_images;
    QString m_saveAnswer, m_a, m_b;
};

// B saved after A was painted on is B saved in a fresh session, whether B
// is opened as a picture or as a project.
TEST_F(NextPictureFlow, APaintedPictureLeavesNothingOnTheNextOne)
{
    const QString project = m_images.filePath(QStringLiteral("b.verdaneProject"));
    std::vector<unsigned char> fresh;
    std::map<QString, QByteArray> freshData;
    {
        HDRMainWindow &w = session();
        w.loadImage(m_b, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        fresh = pixels(saveResult(w, QStringLiteral("fresh.tif")));
        ASSERT_FALSE(fresh.empty());
        w.m_strProjectPath = project;
        ASSERT_TRUE(w.writeProjectFile());
        freshData = ProjectTestSupport::snapshot(w.projectDataFolder());
        ASSERT_FALSE(freshData.empty());
    }
    for (const bool asProject : {false, true}) {
        SCOPED_TRACE(asProject ? "project" : "picture");
        HDRMainWindow &w = session();
        w.loadImage(m_a, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        developBrighter(w);
        paintAndStencil(w);
        // The user works on A in preview mode, without real-time updates.
        auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
        ASSERT_NE(preview, nullptr);
        preview->previewModeButton()->setChecked(true); // shown in other stages; its toggle is what counts
        preview->realTimeButton()->setChecked(false);
        ASSERT_TRUE(getApplicationSettings()->m_bPreviewMode);
        ASSERT_FALSE(getApplicationSettings()->m_bRealTimeMode);
        w.setProjectModified(true); // the question comes and is answered "Nein"
        if (asProject)
            w.openProject(project);
        else
            w.loadImage(m_b, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        EXPECT_FALSE(SelectivePainterLink::model()->Masks().IsCreated());
        EXPECT_EQ(qobject_cast<CStencilPainter *>(w.m_pStencilPainter)->GetStencilCount(), 0u);
        // B starts as a program start would, and the buttons say so.
        EXPECT_FALSE(getApplicationSettings()->m_bPreviewMode);
        EXPECT_TRUE(getApplicationSettings()->m_bRealTimeMode);
        EXPECT_FALSE(preview->previewModeButton()->isChecked());
        EXPECT_TRUE(preview->realTimeButton()->isChecked());
        EXPECT_TRUE(pixels(saveResult(w, asProject ? QStringLiteral("p.tif") : QStringLiteral("b-result.tif"))) == fresh);
        // A project saved now holds what the fresh one holds.
        w.m_strProjectPath = m_images.filePath(asProject ? QStringLiteral("again.verdaneProject")
                                                         : QStringLiteral("b-after-a.verdaneProject"));
        ASSERT_TRUE(w.writeProjectFile());
        EXPECT_TRUE(ProjectTestSupport::snapshot(w.projectDataFolder()) == freshData);
    }
}

// The view of a new picture shows all of it, whatever zoom the last had.
TEST_F(NextPictureFlow, ANewPictureOpensFittedAfterAZoomedOne)
{
    // A small picture, then one larger than the window.
    const QString small = picture(QStringLiteral("small.tif"), 40, 30, 0);
    const QString large = picture(QStringLiteral("large.tif"), 1600, 1200, 0);
    const QString project = m_images.filePath(QStringLiteral("large.verdaneProject"));
    {
        HDRMainWindow &w = session();
        w.loadImage(large, true);
        w.m_strProjectPath = project;
        ASSERT_TRUE(w.writeProjectFile());
    }
    for (const bool asProject : {false, true}) {
        SCOPED_TRACE(asProject ? "project" : "picture");
        HDRMainWindow &w = session();
        w.resize(1000, 800);
        QApplication::processEvents();
        w.loadImage(small, true);
        auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
        ASSERT_NE(preview, nullptr);
        for (int i = 0; i < 6; ++i)
            preview->zoomInClicked();
        ASSERT_FALSE(preview->isFitChecked());
        w.setProjectModified(true);
        if (asProject)
            w.openProject(project);
        else
            w.loadImage(large, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        // As the load ends, before any later relayout could fit it again.
        EXPECT_TRUE(preview->isFitChecked());
        const QSize shown = preview->findChild<QScrollArea *>()->viewport()->size();
        const QSize label = preview->findChild<QScrollArea *>()->widget()->size();
        EXPECT_LE(label.width(), shown.width() + 4) << label.width() << " in " << shown.width();
        EXPECT_LE(label.height(), shown.height() + 4) << label.height() << " in " << shown.height();
    }
}

// Loads read the plug-in mode and the gamma display option of the window,
// on the load threads as on the GUI thread.
TEST_F(NextPictureFlow, LoadsSeeThePluginModeAndTheGammaOption)
{
    HDRMainWindow &w = session();
    SetExposureDevelopSettingsReader([] {
        SExposureDevelopSettings s;
        s.iScalingPercent = 50;
        return s;
    });
    w.m_strPluginType = QStringLiteral("FILTER");
    w.loadExposureLatitude(QStringList{picture(QStringLiteral("host.tif"), 800, 600, 0)}, true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_GE(w.m_pExposureSeries->Count(), 1);
    EXPECT_EQ(w.m_pExposureSeries->Exposure(0)->m_iWidth, 800) << "a host's picture loads at full size";
    EXPECT_EQ(w.m_pExposureSeries->Exposure(0)->m_iHeight, 600);

    g_pOptionsWindow->m_pGammaViewCheckBox->setChecked(true);
    EXPECT_TRUE(ExposureViewOptions().bGammaView);
    w.refreshExposureViewOptions();
    SExposureViewOptions onWorker;
    std::unique_ptr<QThread> worker(QThread::create([&] { onWorker = ExposureViewOptions(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_TRUE(onWorker.bGammaView);
    EXPECT_TRUE(onWorker.bFilterPluginMode);
    g_pOptionsWindow->m_pGammaViewCheckBox->setChecked(false);
    EXPECT_FALSE(ExposureViewOptions().bGammaView);
}

} // namespace next_picture_flow_test
} // namespace
