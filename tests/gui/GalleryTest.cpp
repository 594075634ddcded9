// Writes a picture of each main widget of the slider and section kit, so that
// a person can look at them: into $VERDANE_GALLERY_DIR when set, otherwise
// into the test's private home folder. Checks sizes, not pixels.
#include "gui/GUISlider.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "tests/gui/ScreenSizeForTest.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace GalleryTestNs {

// An unset and an empty variable both choose the fallback under the test home.
QString galleryFolder()
{
    QString dir = qEnvironmentVariable("VERDANE_GALLERY_DIR");
    if (dir.isEmpty())
        dir = QDir(TestSupport::testHome()).filePath(QStringLiteral("gallery"));
    // Saving a picture creates no folders, so the whole path is made first; one that already
    // exists is left as it is.
    QDir().mkpath(dir);
    return dir;
}

// Shows the widget, grabs it and saves the picture; returns the saved size.
QSize saveGrab(QWidget *widget, const QString &name)
{
    // The function returns a value, so it uses EXPECT: gtest's ASSERT macros need a void function.
    // After a failure it therefore carries on and still returns a size.
    widget->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    const QPixmap pixmap = widget->grab();
    const QString path = QDir(galleryFolder()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(pixmap.save(path, "PNG")) << path.toStdString();
    std::printf("gallery: %s\n", qPrintable(path));
    // The size comes from the file on disk, not from the pixmap, and counts device pixels. An
    // unreadable file gives an invalid size of -1 by -1, which fails the callers' comparisons.
    return QImageReader(path).size();
}

TEST(SliderGallery, PicturesOfTheSliders)
{
    ScreenSizeForTest screen(1920);

    GUI::CSlider slider(nullptr, QStringLiteral("Sättigung"), QStringLiteral("-"), QStringLiteral("+"),
                        QStringLiteral("%"), -100, 100, 30);
    slider.SetGradient(QStringLiteral("stop:0 #3060c0, stop:1 #e0a040"));
    slider.SetValue(35, true);
    // The width is fixed for the picture, while the height is what the slider asks for with its
    // present contents.
    slider.resize(280, slider.sizeHint().height());
    const QSize sliderSize = saveGrab(&slider, QStringLiteral("CSlider"));
    EXPECT_EQ(sliderSize, slider.size() * slider.devicePixelRatio());
    // Slider and spin box must both fit into the height, one above the other.
    EXPECT_GE(sliderSize.height(), slider.GetSlider()->height() + slider.GetSpinBox()->height());

    HDRSlider composite(nullptr, QStringLiteral("Strength"), QStringLiteral("0"), QStringLiteral("100"),
                        QStringLiteral("%"), 0, 100, 5, 1, false, QStringLiteral("stop:0 #000000, stop:1 #ffffff"),
                        false);
    composite.setValueSilently(70);
    composite.resize(280, composite.sizeHint().height());
    const QSize compositeSize = saveGrab(&composite, QStringLiteral("HDRSlider"));
    EXPECT_EQ(compositeSize.width(), 280);
    EXPECT_GE(compositeSize.height(), 14 + composite.getSpinBox()->height());
}

TEST(SliderGallery, PictureOfACollapsibleSection)
{
    ScreenSizeForTest screen(1920);
    HDRCollapsible section;
    section.SetTitle(QStringLiteral("Details"));
    section.AddWidget(new QLabel(QStringLiteral("First line of content")));
    section.AddSpacer(6);
    auto *slider = new HDRSlider(nullptr, QStringLiteral("Radius"), QString(), QString(), false);
    section.AddWidget(slider);
    // Lays out the added rows now instead of at a later layout event, so that the height read next
    // counts them.
    section.layout()->activate();
    section.resize(320, section.sizeHint().height());
    const QSize open = saveGrab(&section, QStringLiteral("HDRCollapsible_open"));
    EXPECT_EQ(open.width(), 320);

    // The same section is pictured again at the same width, so the two heights differ only by what
    // closing folds away. A closed section must be lower than the open one but keep at least 22
    // pixels.
    section.SetOpened(false);
    section.layout()->activate();
    section.resize(320, section.sizeHint().height());
    const QSize closed = saveGrab(&section, QStringLiteral("HDRCollapsible_closed"));
    EXPECT_LT(closed.height(), open.height());
    EXPECT_GE(closed.height(), 22);
}

} // namespace GalleryTestNs
