/*
 * Connects the selective painter's model with the main window and the post-processing chain.
 * create() builds the model once as the window's child; the model gets pictures and mask files
 * through the host, and the chain reaches the model through the registered step. Mirroring,
 * turning and cropping are repeated on the painter's masks and images, after which its data is
 * prepared again. The shared model pointer clears itself when the model dies, so calls without a
 * model do nothing.
 */
#include "mainwindow/SelectivePainterLink.h"

#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIQueries.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"
#include "postprocessing/PostProcessingLinks.h"

#include <QPointer>
#include <QRect>

#include <cmath>
#include <cstdio>

namespace {
namespace sepa_link {

// Holds the window weakly and tests it in each call: once it is gone, callers get null with size 0
// x 0, an empty path or -2.
class CHost : public ISePa_Host
{
public:
    explicit CHost(HDRMainWindow *w) : m_pWindow(w) {}
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = *height = 0;
        return m_pWindow ? m_pWindow->getPostProcessedImage(width, height) : nullptr;
    }
    std::uint16_t *GetResultImage(int *width, int *height) override
    {
        *width = *height = 0;
        return m_pWindow ? m_pWindow->getResultImage(width, height) : nullptr;
    }
    QString SelectImageFile() override { return m_pWindow ? m_pWindow->selectImageFile() : QString(); }
    int LoadImageAsMask(const QString &path, int width, int height, std::uint16_t *mask) override
    {
        return m_pWindow ? m_pWindow->loadImageToGrey16Buffer(path, width, height, mask) : -2;
    }
    void SaveMaskImage(int width, int height, const std::uint16_t *mask) override
    {
        if (m_pWindow)
            m_pWindow->saveMaskImage(width, height, mask);
    }

private:
    QPointer<HDRMainWindow> m_pWindow;
};

// The chain's step: every layer of the painter on the processed image.
class CChainStep : public PostProcessingLinks::ISelectivePainter
{
public:
    int CalcEffects(std::uint16_t *image, int width, int height, const std::uint16_t *unprocessed) override
    {
        CSelectivePainterModel *m = SelectivePainterLink::model();
        // Without a model the image stays as it is and 0 is returned.
        return m ? m->CalcEffects(image, width, height, unprocessed) : 0;
    }
};

QPointer<CSelectivePainterModel> g_model;
CHost *g_host = nullptr;
CChainStep g_step;

// Common frame for geometry changes. If one throws, masks and images may no longer match, so the
// painter is cleared and the error shown instead of passed on.
void geometry(const std::function<void(CSelectivePainterModel &)> &run)
{
    CSelectivePainterModel *m = g_model;
    if (!m)
        return;
    try {
        run(*m);
        m->Painter().PrepareData(false);
    } catch (const std::exception &e) {
        m->Clear();
        GUI::ShowSystemError(e);
    }
}

} // namespace sepa_link
} // namespace

using namespace sepa_link;

void SelectivePainterLink::create(HDRMainWindow *window)
{
    if (g_model)
        return;
    g_host = new CHost(window);
    auto *model = new CSelectivePainterModel(g_host, window);
    model->setObjectName(QStringLiteral("selective_painter_model"));
    g_model = model;
    PostProcessingLinks::setSelectivePainter(&g_step);
    // destroyed is emitted from QObject's destructor, after the model's own has run, so the host
    // stays usable until then.
    QObject::connect(model, &QObject::destroyed, [] {
        PostProcessingLinks::setSelectivePainter(nullptr);
        delete g_host;
        g_host = nullptr;
    });
}

CSelectivePainterModel *SelectivePainterLink::model() { return g_model; }

void SelectivePainterLink::transform(int task)
{
    geometry([task](CSelectivePainterModel &m) {
        switch (task) {
        case 1:
            m.Masks().Mirror(nullptr);
            m.Images().Mirror(nullptr);
            break;
        case 2:
            m.Masks().Flip(nullptr);
            m.Images().Flip(nullptr);
            break;
        case 3:
            m.Masks().RotateLeft(nullptr);
            m.Images().RotateLeft(nullptr);
            break;
        case 4:
            m.Masks().RotateRight(nullptr);
            m.Images().RotateRight(nullptr);
            break;
        // An unknown task changes nothing, though geometry() still prepares the data.
        default:
            break;
        }
    });
}

void SelectivePainterLink::crop(int left, int top, int right, int bottom, int imageWidth, int imageHeight)
{
    geometry([=](CSelectivePainterModel &m) {
        if (!m.Masks().IsCreated() && !m.Images().IsCreated())
            return;
        const QSize s = m.Masks().IsCreated() ? m.Masks().GetSize() : m.Images().GetSize();
        // The masks may be smaller than the picture, so the corners are scaled: 1500 against 6000
        // wide gives 0.25, and left 401 becomes 100, right 3000 becomes 750.
        const double fx = imageWidth > 0 ? double(s.width()) / imageWidth : 1.0;
        const double fy = imageHeight > 0 ? double(s.height()) / imageHeight : 1.0;
        // Built from two points, a QRect includes both corners: 100 to 750 is 651 wide.
        const QRect r(QPoint(int(std::lround(left * fx)), int(std::lround(top * fy))),
                      QPoint(int(std::lround(right * fx)), int(std::lround(bottom * fy))));
        int all = -1;
        m.Masks().Crop(&all, r);
        m.Images().Crop(&all, r);
    });
}

void SelectivePainterLink::clear()
{
    if (CSelectivePainterModel *m = g_model)
        m->Clear();
}
