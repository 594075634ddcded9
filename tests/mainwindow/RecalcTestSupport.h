#pragma once
// Helpers of the recalculation tests: a main window with a small series made
// in memory, the real docks and preview reached by their types, and a
// user's step of an operator slider.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/HDRSlider.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "postprocessing/PostProcessedPreview.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "docks/info/_QLabel.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>

class RecalcTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        getApplicationSettings()->m_bPreviewMode = true;
        getApplicationSettings()->m_bRealTimeMode = true;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        getApplicationSettings()->m_bPreviewMode = true;
        getApplicationSettings()->m_bRealTimeMode = true;
        freePreviewBuffers();
    }

    // One exposure with a diagonal gradient (preview half the size).
    // A copy of the main window's post-processed picture (empty without one).
    std::vector<unsigned short> postProcessed(int *w, int *h) const
    {
        const unsigned short *image = m_pWindow->getPostProcessedImage(w, h);
        return image ? std::vector<unsigned short>(image, image + std::size_t(*w) * *h * 3)
                     : std::vector<unsigned short>();
    }
    static void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Runs `act` once `dialog` is shown (a dialog's Show runs its own event
    // loop, so the test acts from inside it).
    static void whenShown(QWidget *dialog, std::function<void()> act)
    {
        auto *timer = new QTimer(dialog);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, dialog, [timer, dialog, act] {
            if (!dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            act();
        });
        timer->start();
    }
    static CExposure *gradientExposure(int w, int h)
    {
        auto *e = new CExposure;
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iPreviewWidth = w / 2;
        e->m_iPreviewHeight = h / 2;
        EXPECT_TRUE(e->Allocate());
        auto fill = [](std::uint16_t *image, int iw, int ih) {
            for (int y = 0; y < ih; ++y)
                for (int x = 0; x < iw; ++x) {
                    std::uint16_t *p = image + (std::size_t(y) * iw + x) * 3;
                    p[0] = std::uint16_t(65535 * x / std::max(1, iw - 1));
                    p[1] = std::uint16_t(65535 * y / std::max(1, ih - 1));
                    p[2] = std::uint16_t(20000);
                }
        };
        fill(e->m_pImage, w, h);
        fill(e->m_pPreviewImage, w / 2, h / 2);
        e->AvgLuminance = 0.4f;
        return e;
    }

    // The window shown in the HDR stage with a merged one-exposure series.
    HDRMainWindow &buildWithSeries(int w = 320, int h = 240)
    {
        HDRMainWindow &window = build();
        window.setGeometry(0, 0, 1600, 1000);
        window.show();
        auto *series = new CExposureSeries;
        series->AppendExposure(gradientExposure(w, h));
        series->UpdateMaster();
        window.setExposureSeries(series);
        window.applyOperatorToSeries();
        EXPECT_TRUE(series->CalcHDR(true, true));
        window.m_pImagePreview->show();
        window.updateDockWidgets(eHDR);
        window.refreshPreview(false, true, false);
        QApplication::processEvents();
        return window;
    }

    HDRImagePreview *preview() const { return qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview); }
    HDROperatorDockWidget *operatorDock() const
    {
        return qobject_cast<HDROperatorDockWidget *>(m_pWindow->m_pHDROperatorDock);
    }
    HDRHistogramDockWidget *histogramDock() const
    {
        return qobject_cast<HDRHistogramDockWidget *>(m_pWindow->m_pHistogramDock);
    }
    QPixmap previewPixmap() const { return preview()->label()->pixmap(); }
    QPixmap histogramPixmap() const { return histogramDock()->histogramLabel()->pixmap(); }

    // Zeroes the series' result of the current mode, so that a merge shows.
    void clearResult() const
    {
        int w = 0, h = 0;
        unsigned short *result = m_pWindow->getResultImage(&w, &h);
        ASSERT_NE(result, nullptr);
        std::fill(result, result + std::size_t(w) * h * 3, 0);
    }
    bool resultIsCleared() const
    {
        int w = 0, h = 0;
        const unsigned short *result = m_pWindow->getResultImage(&w, &h);
        return std::all_of(result, result + std::size_t(w) * h * 3, [](unsigned short v) { return v == 0; });
    }

    // The first slider of the operator dock's current operator.
    HDRSlider *currentOperatorSlider() const
    {
        HDROperatorDockWidget *dock = operatorDock();
        const int row = dock->m_pOperatorList->currentRow();
        for (int k = 0; k < HDROperatorDockWidget::kParameterRows; ++k)
            if (HDRSlider *slider = dock->parameterSlider(row, k))
                return slider;
        return nullptr;
    }

    // A user's step of the slider's handle with the keyboard (right arrow).
    void stepSlider(HDRSlider *slider) const
    {
        operatorDock()->m_pParameterGroupBox->show();
        QTest::qWait(120); // the slider takes at most one key per 100 ms
        _QSlider *inner = slider->getSlider();
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_Right);
    }

    // A chain of one sigmoid tone mapper that visibly changes an image.
    static void addToneMapper(CPostProcessing &chain, float strength)
    {
        SPostProcessingOperator tm;
        tm.m_strKernel = QStringLiteral("MP_calcPixelTMsigmoid");
        tm.m_uiKernelHash = qHash(tm.m_strKernel);
        tm.m_strName = tm.m_strKernel.mid(12);
        for (float v : {0.2f, strength, 0.0f, 0.0f, 0.0f}) {
            SParameterRow row;
            row.pfValues[0] = v;
            tm.m_Rows.append(row);
        }
        SParameterRow curve, layer, geometry;
        curve.eType = SParameterRow::eSpline;
        for (int i = 0; i < 6; ++i) {
            curve.pfValues[2 * i] = 0.2f * float(i);
            curve.pfValues[2 * i + 1] = 1.0f;
        }
        layer.eType = SParameterRow::eLayerCombo;
        layer.pfValues[1] = 100.0f;
        geometry.eType = SParameterRow::eGeometry;
        tm.m_Rows << curve << layer << geometry;
        chain.m_Operators = {tm};
    }
};
