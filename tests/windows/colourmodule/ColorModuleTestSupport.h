/*
 * Gives the colour module a picture of known colours and runs the module on it, so that tests can
 * compare result pixels with known input. The fixture starts the engine once per suite; for each
 * test it fills the host's picture, builds the module on that host, shows it and calls Start.
 * Tests then reach layers and result pixels through the fixture's accessors. The module is given a
 * raw pointer to the host, so it is destroyed first.
 */
#pragma once
// A host that hands the colour module a post-processed picture, and a module
// built on it offscreen: the module is reached only through this harness.
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "windows/colourmodule/CColorControls.h"
#include "windows/colourmodule/CColorLayer.h"
#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleImages.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace colourmodule_test {

class FakeHost : public ColorModule::IColorModuleHost
{
public:
    std::vector<unsigned short> image;
    int width = 0, height = 0;
    int savedMasks = 0;
    QString storedPath;
    QString folder;

    unsigned short *GetPostProcessedImage(int *w, int *h) override
    {
        *w = width;
        *h = height;
        // The pointer leads into the vector itself, so it holds only until the next picture is
        // assigned. Before the first picture the caller gets null and a size of 0 x 0.
        return image.empty() ? nullptr : image.data();
    }
    void SaveMaskImage(int, int, const unsigned short *) override { ++savedMasks; }
    QString FetchLastDialogPath(const QString &) override { return folder; }
    void StoreLastDialogPath(const QString &path, const QString &, bool) override { storedPath = path; }

    // Left half pure red, right half mid grey.
    void MakeRedAndGrey(int w, int h)
    {
        width = w;
        height = h;
        image.assign(std::size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short *p = &image[(std::size_t(y) * w + x) * 3];
                // Integer halves: at width 60, columns 0 to 29 are red and 30 to 59 grey. An odd
                // width gives the extra column to grey.
                if (x < w / 2) {
                    p[0] = 65535;
                } else {
                    p[0] = p[1] = p[2] = 30000;
                }
            }
    }
};

// Answers every box with its yes button and counts them.
struct YesAnswers {
    int boxes = 0;
    YesAnswers()
    {
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++boxes;
            if (auto *box = dynamic_cast<HDRMessageBox *>(&dialog); box && box->yesButton())
                box->yesButton()->click();
            return int(QDialog::Accepted);
        });
    }
    // The runner captures this object, so it must be taken out before the object is gone.
    ~YesAnswers() { GUI::SetModalRunner({}); }
};

class ColorModuleFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 2, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        host.MakeRedAndGrey(60, 40);
        module = std::make_unique<CColorModule>(nullptr, &host);
        module->resize(1100, 800);
        module->show();
        QApplication::processEvents();
        module->Start();
    }
    void TearDown() override
    {
        module.reset();
        ColorModule::SetFileNameQuery({});
        MP_UI_SetStopFlag(0);
    }
    ColorModule::CColorControls *list() const { return module->LayerList(); }
    ColorModule::CColorLayer *layer(int i) const { return list()->Layer(i); }
    const unsigned short *result() { return module->ResultBuffer().HandleClearPolicy(); }
    // Three values per pixel in rows of host.width: pixel(30, 1) starts at (1 * 60 + 30) * 3 =
    // 270. This holds only while the result is as wide as the host's picture.
    const unsigned short *pixel(int x, int y) { return result() + (std::size_t(y) * host.width + x) * 3; }

    FakeHost host;
    std::unique_ptr<CColorModule> module;
};

} // namespace colourmodule_test
