// The LUT workshop of the post-processing dock: its controls, the `.cube`
// files, the LUT database with its browser, the LUT built from a reference
// picture and the LUT's layer-mode browser.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/CPPDockEdition.h"

#include "app/CApplicationSettings.h"
#include "postprocessing/CCubeLUTFile.h"
#include "postprocessing/CLUTDatabase.h"
#include "postprocessing/CLUTFromImage.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "engine/shared/MP_lut.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"
#include "docks/presets/IVariantBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>

namespace {
namespace pplut {

// 50, 100 or 150 by screen width. The group box is 254 plus this value wide, so 304, 354 or 404,
// and the height of the thumbnail is derived from it as well.
int lutWidthStep() { return GUI::ByScreenWidth(50, 100, 150); }
bool lutWideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
// The wide value applies from a screen width of 3840 on: lutByWide(24, 32) is 24 at 3839 and 32 at
// 3840.
int lutByWide(int normal, int wide) { return lutWideScreen() ? wide : normal; }

// The LUT preview picture: a label that reports every press.
class _QClickLabel : public QLabel
{
public:
    // The press is reported through a callback, not a Qt signal, so the class needs no Q_OBJECT
    // and can stay local to this source.
    _QClickLabel(QWidget *parent, std::function<void()> clicked) : QLabel(parent), m_fnClicked(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLabel::mousePressEvent(event);
        // Calling an empty std::function throws, so a label built without a callback has to be
        // caught here.
        if (m_fnClicked)
            m_fnClicked();
    }

private:
    std::function<void()> m_fnClicked;
};

// The patterns of pictures a reference folder is stepped through.
const char *const kPicturePatterns[] = {
    "*.jpg", "*.jpeg", "*.jif", "*.jxr", "*.hdp", "*.wdp", "*.tif", "*.tiff", "*.tif32", "*.png",
    "*.jp2", "*.bmp",  "*.psd", "*.pcx", "*.tga", "*.pcd", "*.ppm", "*.koa",  "*.iff",   "*.lbm",
    "*.pict", "*.pct", "*.pic", "*.sgi", "*.exr", "*.hdr", "*.pfm", "*.dng",  "*.cr2",   "*.crw",
    "*.raf", "*.fff",  "*.3fr", "*.iiq", "*.kdc", "*.dcr", "*.mrw", "*.nef",  "*.nrw",   "*.nrf",
    "*.orf", "*.rw2",  "*.raw", "*.rwl", "*.pef", "*.x3f", "*.srw", "*.sr2",  "*.srf",   "*.arw"};

// What the database browser restores when it is closed without a choice.
struct SLUTSnapshot {
    // Grid points per axis of the table; 0 means that no LUT was loaded and that Data is empty.
    int iSize = 0;
    QString strTitle;
    QString strSource;
    // Just the used part of the table, 3 * iSize^3 floats: 98304 for a size of 32.
    std::vector<float> Data;
    // Relative values in the order of lutSliders(). Saving and restoring both walk that list, so
    // its order may change but must be the same for both.
    QList<float> Sliders;
    // Positions in the layer-mode and database combo boxes, not the data or names behind them.
    int iLayer = 0;
    int iCombo = 0;
    QPixmap Thumbnail;
    QString strThumbnailTip;
};

// The displayed result as the browsers show it: 8 bits per channel, the
// high byte of every value. Empty when there is no picture or no memory.
std::vector<std::uint8_t> variantPicture(IPostProcessingDockHost *host, int *width, int *height)
{
    *width = *height = 0;
    // Callers test the returned vector and not the sizes: width and height can already be set when
    // the memory for the copy is refused and an empty vector comes back.
    std::vector<std::uint8_t> picture;
    const std::uint16_t *image = host ? host->displayedResultImage(width, height) : nullptr;
    if (!image || *width < 1 || *height < 1)
        return picture;
    // A large result needs three bytes per pixel here, 6000 x 4000 already 72 million. A refused
    // allocation costs one variant its picture and does not end the browser.
    try {
        picture.resize(std::size_t(*width) * std::size_t(*height) * 3);
    } catch (const std::bad_alloc &) {
        return picture;
    }
    // The shift drops the low byte without rounding: 65535 becomes 255, 256 becomes 1 and 255
    // becomes 0.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = std::uint8_t(image[i] >> 8);
    return picture;
}

} // namespace pplut
} // namespace

using namespace pplut;

// ---- construction --------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeLUTArea()
{
    // Both tables get their full size once and keep it. Smaller LUTs use the front part, so
    // changing the LUT size moves no memory and ReadCubeFile can copy a complete buffer into them.
    m_fLUTData.assign(std::size_t(CubeLUT::kTableFloats), 0.0f);
    m_fLUTCalcData.assign(std::size_t(CubeLUT::kTableFloats), 0.0f);
    // The dock is handed over as the LUT state after the tables have their size, so whoever reads
    // them through the link does not meet empty vectors.
    PostProcessingLinks::setLUTState(this);

    const int s = lutWidthStep();
    m_pLUTGroupBox = new QGroupBox(tr("LUT Title"), this);
    m_pLUTGroupBox->setToolTip(toolTip(QT_TR_NOOP("tooltip LUT Area")));
    m_pLUTGroupBox->setFixedWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pLUTGroupBox);
    mainLayout()->addWidget(m_pLUTGroupBox);

    // Builds a button of the area and connects it. A null text gives an icon alone, and a width of
    // 0 fixes just the height so that the layout can stretch the button. The texts come in marked
    // with QT_TR_NOOP and are translated here.
    auto button = [this](const char *icon, const char *text, const char *tip, int w, int h, bool checkable,
                         bool checked, void (HDRPostProcessingDockWidget::*slot)()) {
        auto *b = new QPushButton(GUI::ThemeIcon(QLatin1String(icon)),
                                  text ? QStringLiteral("  ") + tr(text) : QString(), m_pLUTGroupBox);
        b->setFlat(true);
        b->setToolTip(toolTip(tip));
        if (w > 0)
            b->setFixedSize(w, h);
        else
            b->setFixedHeight(h);
        b->setCheckable(checkable);
        b->setChecked(checked);
        // The slots hang on clicked, which setChecked does not emit. ResetLUT and loadLUTProject
        // rely on this: they set buttons without starting a rebuild or a run of the chain.
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    using D = HDRPostProcessingDockWidget;
    const int small = lutByWide(24, 32);
    const int tall = lutByWide(26, 36);

    auto *row1 = new QHBoxLayout;
    m_pLUTResetButton = button("LUTReset", nullptr, QT_TR_NOOP("tooltip LUT Reset Button"), small, tall, false, false,
                               &D::lutResetButtonClicked);
    m_pLUTLoadFromImageButton = button("LUTCreateFromImage", QT_TR_NOOP("LUT from Image"),
                                       QT_TR_NOOP("tooltip LUT from Image"), 0, tall, false, false,
                                       &D::lutLoadFromImageButtonClicked);
    m_pLUTActiveButton = button("LUTView", nullptr, QT_TR_NOOP("tooltip LUT Active Button"), small, tall, true, true,
                                &D::lutActiveButtonClicked);
    row1->addWidget(m_pLUTResetButton);
    row1->addWidget(m_pLUTLoadFromImageButton, 1);
    row1->addWidget(m_pLUTActiveButton);
    layout->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    m_pLUTCreateNewButton = button("LUTCreateNew", nullptr, QT_TR_NOOP("tooltip Creaste new Verdane"), small, tall,
                                   false, false, &D::lutCreateNewButtonClicked);
    m_pLUTLoadFromFileButton = button("LUTLoadFromFile", nullptr, QT_TR_NOOP("tooltip LUT from file"), 0, tall, false,
                                      false, &D::lutLoadFromFileButtonClicked);
    row2->addWidget(m_pLUTCreateNewButton);
    row2->addWidget(m_pLUTLoadFromFileButton, 1);
    layout->addLayout(row2);

    auto *row3 = new QHBoxLayout;
    m_pLUTPrevImageButton = button("LUTPrevImage", nullptr, QT_TR_NOOP("tooltip LUT Prev Image Button"), small,
                                   lutByWide(60, 90), false, false, &D::lutPrevImageButtonClicked);
    // A press on the thumbnail does the same as the button for a LUT from an image: it asks for a
    // new picture.
    m_pLUTImageLabel = new _QClickLabel(m_pLUTGroupBox, [this]() { lutLoadFromImageButtonClicked(); });
    m_pLUTImageLabel->setAlignment(Qt::AlignCenter);
    m_pLUTImageLabel->setToolTip(toolTip(QT_TR_NOOP("tooltip LUT Image Label")));
    m_pLUTNextImageButton = button("LUTNextImage", nullptr, QT_TR_NOOP("tooltip LUT Next Image Button"), small,
                                   lutByWide(60, 90), false, false, &D::lutNextImageButtonClicked);
    row3->addWidget(m_pLUTPrevImageButton);
    row3->addWidget(m_pLUTImageLabel, 1, Qt::AlignCenter);
    row3->addWidget(m_pLUTNextImageButton);
    layout->addLayout(row3);

    auto *row4 = new QHBoxLayout;
    // The four size buttons form a choice of one, but no QButtonGroup enforces it;
    // lutSizeButtonClicked unchecks the others. 17 is the starting choice.
    m_pLUTSize17Button = button("LUTSize17", nullptr, QT_TR_NOOP("tooltip LUT Size17 Button"), small, small, true,
                                true, &D::lutSizeButtonClicked);
    m_pLUTSize25Button = button("LUTSize25", nullptr, QT_TR_NOOP("tooltip LUT Size25 Button"), small, small, true,
                                false, &D::lutSizeButtonClicked);
    m_pLUTSize32Button = button("LUTSize32", nullptr, QT_TR_NOOP("tooltip LUT Size32 Button"), small, small, true,
                                false, &D::lutSizeButtonClicked);
    m_pLUTSize64Button = button("LUTSize64", nullptr, QT_TR_NOOP("tooltip LUT Size64 Button"), small, small, true,
                                false, &D::lutSizeButtonClicked);
    for (QPushButton *b : {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button})
        row4->addWidget(b);
    layout->addLayout(row4);

    auto *row5 = new QHBoxLayout;
    auto *typeSpacer = new QLabel(m_pLUTGroupBox);
    // The spacers and the layer label have no member variable. UpdateLUTControls finds them again
    // by object name, so a name changed here has to change there too.
    typeSpacer->setObjectName(QStringLiteral("lutTypeSpacer"));
    // The two type buttons exclude each other through lutTypeButtonClicked. Type 2 is the starting
    // choice.
    m_pLUTType1Button = button("LUTType1", nullptr, QT_TR_NOOP("tooltip LUT Type1 Button"), small, small, true, false,
                               &D::lutTypeButtonClicked);
    m_pLUTType2Button = button("LUTType2", nullptr, QT_TR_NOOP("tooltip LUT Type2 Button"), small, small, true, true,
                               &D::lutTypeButtonClicked);
    row5->addWidget(typeSpacer, 1);
    row5->addWidget(m_pLUTType1Button);
    row5->addWidget(m_pLUTType2Button);
    layout->addLayout(row5);

    auto *spacer6 = new QLabel(m_pLUTGroupBox);
    spacer6->setFixedHeight(10);
    layout->addWidget(spacer6);
    layout->addWidget(new QLabel(tr("LUT Database"), m_pLUTGroupBox));
    auto *row6 = new QHBoxLayout;
    m_pLUTBrowserButton = button("HDRBrowser", nullptr, QT_TR_NOOP("tooltip LUT Browser Button"), 32, lutByWide(26, 32),
                                 false, false, &D::lutBrowserButtonClicked);
    // Stays empty until FillLUTDatabaseComboBox runs at the end of this method, and its signal is
    // connected after that.
    m_pLUTComboBox = new GUI::CComboBox(m_pLUTGroupBox, 0);
    m_pLUTComboBox->setToolTip(toolTip(QT_TR_NOOP("Tooltip LUT Styles Combobox")));
    m_pLUTComboBox->setMaxVisibleItems(30);
    m_pLUTAddDatabaseButton = button("LUTAddToDatabase", nullptr, QT_TR_NOOP("tooltip LUT AddDatabase Button"), small,
                                     lutByWide(26, 32), false, false, &D::lutAddDatabaseButtonClicked);
    m_pLUTDelDatabaseButton = button("LUTDelFromDatabase", nullptr, QT_TR_NOOP("tooltip LUT DelDatabase Button"),
                                     small, lutByWide(26, 32), false, false, &D::lutDelDatabaseButtonClicked);
    row6->addWidget(m_pLUTBrowserButton);
    row6->addWidget(m_pLUTComboBox, 1);
    row6->addWidget(m_pLUTAddDatabaseButton);
    row6->addWidget(m_pLUTDelDatabaseButton);
    layout->addLayout(row6);

    m_pLUTSaveButton = button("LUTExport", QT_TR_NOOP("LUT Export"), QT_TR_NOOP("tooltip LUT Save Button"), 0, tall,
                              false, false, &D::lutSaveButtonClicked);
    layout->addWidget(m_pLUTSaveButton);

    auto *spacer8 = new QLabel(m_pLUTGroupBox);
    spacer8->setFixedHeight(10);
    spacer8->setObjectName(QStringLiteral("lutLayerSpacer"));
    auto *layerLabel = new QLabel(tr("LUT Layermethod"), m_pLUTGroupBox);
    layerLabel->setObjectName(QStringLiteral("lutLayerLabel"));
    layout->addWidget(spacer8);
    layout->addWidget(layerLabel);
    auto *row8 = new QHBoxLayout;
    m_pLUTLayerBrowserButton = button("HDRBrowser", nullptr, QT_TR_NOOP("tooltip LUT Layer Browser Button"), 32,
                                      lutByWide(26, 32), false, false, &D::lutLayerBrowserButtonClicked);
    m_pLUTLayerComboBox = new GUI::CComboBox(m_pLUTGroupBox, 0);
    m_pLUTLayerComboBox->setToolTip(toolTip(QT_TR_NOOP("Tooltip LUT Layermethod Combobox")));
    FillLayerModeComboBox(m_pLUTLayerComboBox);
    // The popup is allowed to show the complete list of modes without scrolling.
    m_pLUTLayerComboBox->setMaxVisibleItems(m_pLUTLayerComboBox->count());
    m_pLUTLayerComboBox->setCurrentIndex(0);
    // Connected after the first index is set. The slot leads to UpdateLUTControls, which reaches
    // into sliders and buttons that are built further down and do not exist yet at this point.
    connect(m_pLUTLayerComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::lutLayerComboBoxChanged);
    row8->addWidget(m_pLUTLayerBrowserButton);
    row8->addWidget(m_pLUTLayerComboBox, 1);
    layout->addLayout(row8);

    // Builds a slider of the area, gives it its default and connects it. The layout takes the
    // sliders in the order of these calls, so moving a call moves the slider on screen.
    auto slider = [this, layout](const char *title, const char *tip, int minimum, float start, const char *gradient,
                                 void (HDRPostProcessingDockWidget::*slot)()) {
        auto *sl = new HDRSlider(m_pLUTGroupBox, tr(title), QStringLiteral("-"), QStringLiteral("+"),
                                 QStringLiteral("%"), minimum, 100, 10, 1, false, QLatin1String(gradient), true, 1);
        sl->setToolTip(toolTip(tip));
        // The default is a relative value: 0.5 for the sliders that begin at -100, 1.0 for the
        // intensity and 0.0 for the protect sliders. UpdateLUTControls compares against it to
        // enable the reset buttons.
        sl->setDefaultValueRel(start);
        sl->resetToDefault();
        layout->addWidget(sl);
        connect(sl, &HDRSlider::valueUpdated, this, slot);
        return sl;
    };
    // Puts a reset button beside the toggle of its slider group; the toggle takes the remaining
    // width.
    auto groupRow = [&](QPushButton *reset, QPushButton *toggle) {
        auto *row = new QHBoxLayout;
        row->addWidget(reset);
        row->addWidget(toggle, 1);
        layout->addLayout(row);
    };
    auto *spacer9 = new QLabel(m_pLUTGroupBox);
    spacer9->setFixedHeight(10);
    spacer9->setObjectName(QStringLiteral("lutParameterSpacer"));
    layout->addWidget(spacer9);
    m_pLUTResetParameterButton = button("LUTResetParameter", nullptr,
                                        QT_TR_NOOP("tooltip LUT Reset Parameter Button"), small, small, false, false,
                                        &D::lutResetParameterButtonClicked);
    // The parameter group starts open, the balance and protect groups start closed. The icon
    // passed here is provisional: UpdateLUTControls sets the one that fits the checked state.
    m_pLUTParameterButton = button("LUTShowValuesOff", QT_TR_NOOP("LUT parameter Areas"),
                                   QT_TR_NOOP("tooltip LUT parameter button"), 0, small, true, true,
                                   &D::lutParameterButtonClicked);
    groupRow(m_pLUTResetParameterButton, m_pLUTParameterButton);
    m_pLUTIntensitySlider = slider(QT_TR_NOOP("LUT Intensity"), QT_TR_NOOP("tooltip LUT Intensity Slider"), 0, 1.0f,
                                   "stop:0 #3f3f3f, stop:1.0 #bfbfbf", &D::lutIntensitySliderChanged);
    m_pLUTBrightnessSlider = slider(QT_TR_NOOP("LUT Brightness"), QT_TR_NOOP("tooltip LUT Contrast Slider"), -100,
                                    0.5f, "stop:0 #0f0f0f, stop:1.0 #efefef", &D::lutBrightnessSliderChanged);
    m_pLUTContrastSlider = slider(QT_TR_NOOP("LUT Contrast"), QT_TR_NOOP("tooltip LUT Contrast Slider"), -100, 0.5f,
                                  "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 "
                                  "#8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 "
                                  "#afafaf, stop:1.0 #afafaf",
                                  &D::lutContrastSliderChanged);
    m_pLUTSaturationSlider =
        slider(QT_TR_NOOP("LUT Saturation"), QT_TR_NOOP("tooltip LUT Saturation Slider"), -100, 0.5f,
               "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
               "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
               "stop:0.875 #7fef7f, stop:1 #7f7fef",
               &D::lutSaturationSliderChanged);

    m_pLUTResetBalanceButton = button("LUTResetBalance", nullptr, QT_TR_NOOP("tooltip LUT Reset Balance Button"),
                                      small, small, false, false, &D::lutResetBalanceButtonClicked);
    m_pLUTBalanceButton = button("LUTShowValuesOff", QT_TR_NOOP("LUT balance Areas"),
                                 QT_TR_NOOP("tooltip LUT balance button"), 0, small, true, false,
                                 &D::lutBalanceButtonClicked);
    groupRow(m_pLUTResetBalanceButton, m_pLUTBalanceButton);
    m_pLUTBalanceLightsSlider = slider(QT_TR_NOOP("LUT balance white"), QT_TR_NOOP("tooltip LUT balance white Slider"),
                                       -100, 0.5f, "stop:0 #9f9f9f, stop:1 #efefef", &D::lutBalanceSliderChanged);
    m_pLUTBalanceShadowsSlider = slider(QT_TR_NOOP("LUT balance black"),
                                        QT_TR_NOOP("tooltip LUT balance black Slider"), -100, 0.5f,
                                        "stop:0 #0f0f0f, stop:1 #5f5f5f", &D::lutBalanceSliderChanged);
    m_pLUTBalanceRedSlider = slider(QT_TR_NOOP("LUT balance red"), QT_TR_NOOP("tooltip LUT balance red Slider"), -100,
                                    0.5f, "stop:0 #7fffff, stop:1 #ff7f7f", &D::lutBalanceSliderChanged);
    m_pLUTBalanceGreenSlider = slider(QT_TR_NOOP("LUT balance green"), QT_TR_NOOP("tooltip LUT balance green Slider"),
                                      -100, 0.5f, "stop:0 #ff7fff, stop:1 #7fff7f", &D::lutBalanceSliderChanged);
    m_pLUTBalanceBlueSlider = slider(QT_TR_NOOP("LUT balance blue"), QT_TR_NOOP("tooltip LUT balance blue Slider"),
                                     -100, 0.5f, "stop:0 #ffff7f, stop:1 #7f7fff", &D::lutBalanceSliderChanged);

    m_pLUTResetProtectButton = button("LUTResetProtect", nullptr, QT_TR_NOOP("tooltip LUT Reset Protect Button"),
                                      small, small, false, false, &D::lutResetProtectButtonClicked);
    m_pLUTProtectButton = button("LUTShowValuesOff", QT_TR_NOOP("LUT protect Areas"),
                                 QT_TR_NOOP("tooltip LUT protect button"), 0, small, true, false,
                                 &D::lutProtectButtonClicked);
    groupRow(m_pLUTResetProtectButton, m_pLUTProtectButton);
    m_pLUTProtectLightsSlider =
        slider(QT_TR_NOOP("LUT protect lights"), QT_TR_NOOP("tooltip LUT protect lights Slider"), 0, 0.0f,
               "stop:0 #ffffff, stop:1.0 #9f9f9f", &D::lutProtectLightsSliderChanged);
    m_pLUTProtectShadowsSlider =
        slider(QT_TR_NOOP("LUT protect shadows"), QT_TR_NOOP("tooltip LUT protect shadows Slider"), 0, 0.0f,
               "stop:0 #000000, stop:1.0 #6f6f6f", &D::lutProtectShadowsSliderChanged);
    m_pLUTProtectSaturationSlider =
        slider(QT_TR_NOOP("LUT protect saturation"), QT_TR_NOOP("tooltip LUT protect saturation Slider"), 0, 0.0f,
               "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
               &D::lutProtectSaturationSliderChanged);
    m_pLUTProtectSkinSlider =
        slider(QT_TR_NOOP("LUT protect skin"), QT_TR_NOOP("tooltip LUT protect skin Slider"), 0, 0.0f,
               "stop:0 #7f7f7f, stop:0.5 #8f877f, stop:0.75 #9f8f7f, stop:1 #af972f", &D::lutProtectSkinSliderChanged);
    m_pLUTProtectSkySlider = slider(QT_TR_NOOP("LUT protect sky"), QT_TR_NOOP("tooltip LUT protect sky Slider"), 0,
                                    0.0f, "stop:0 #7f7f7f, stop:0.5 #7f8f9f, stop:1 #7fbfff",
                                    &D::lutProtectSkySliderChanged);

    // Filled and set to its first item before the signal is connected, so building the list does
    // not count as a choice of an entry.
    FillLUTDatabaseComboBox();
    m_pLUTComboBox->setCurrentIndex(0);
    connect(m_pLUTComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::lutComboBoxChanged);
    // Has to come last, since it touches the buttons, the layer combo box and all fourteen
    // sliders. It also brings the controls into the state for no LUT.
    ResetLUT();
}

// The fourteen sliders in the order they are built. Balance lights come before balance shadows
// here, the other way round than in kSliderKeys, so this list must not be paired with those keys
// by index.
QList<HDRSlider *> HDRPostProcessingDockWidget::lutSliders() const
{
    return {m_pLUTIntensitySlider,       m_pLUTBrightnessSlider,     m_pLUTContrastSlider,
            m_pLUTSaturationSlider,      m_pLUTBalanceLightsSlider,  m_pLUTBalanceShadowsSlider,
            m_pLUTBalanceRedSlider,      m_pLUTBalanceGreenSlider,   m_pLUTBalanceBlueSlider,
            m_pLUTProtectLightsSlider,   m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider,
            m_pLUTProtectSkinSlider,     m_pLUTProtectSkySlider};
}

// ---- state ---------------------------------------------------------------------------------------------

bool HDRPostProcessingDockWidget::IsLUTActive() const { return m_pLUTActiveButton && m_pLUTActiveButton->isChecked(); }
// The getters return the relative slider value, the same scale that the project stores and the
// browser snapshot keeps.
float HDRPostProcessingDockWidget::GetLUTIntensity() const { return m_pLUTIntensitySlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBrightness() const { return m_pLUTBrightnessSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTContrast() const { return m_pLUTContrastSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTSaturation() const { return m_pLUTSaturationSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBalanceShadows() const { return m_pLUTBalanceShadowsSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBalanceLights() const { return m_pLUTBalanceLightsSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBalanceRed() const { return m_pLUTBalanceRedSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBalanceGreen() const { return m_pLUTBalanceGreenSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTBalanceBlue() const { return m_pLUTBalanceBlueSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTProtectLights() const { return m_pLUTProtectLightsSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTProtectShadows() const { return m_pLUTProtectShadowsSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTProtectSaturation() const
{
    return m_pLUTProtectSaturationSlider->getValueRel();
}
float HDRPostProcessingDockWidget::GetLUTProtectSkin() const { return m_pLUTProtectSkinSlider->getValueRel(); }
float HDRPostProcessingDockWidget::GetLUTProtectSky() const { return m_pLUTProtectSkySlider->getValueRel(); }
int HDRPostProcessingDockWidget::GetLUTLayerMethod() const
{
    // The mode is the data stored with the item, not its position. With no current item the data
    // is invalid and toInt gives 0.
    return m_pLUTLayerComboBox ? m_pLUTLayerComboBox->currentData(Qt::UserRole).toInt() : 0;
}

int HDRPostProcessingDockWidget::GetSelectedLUTSize() const
{
    // Tested from the largest down, so if a project has checked several buttons the largest size
    // wins. With none checked the result is 17.
    if (m_pLUTSize64Button->isChecked())
        return 64;
    if (m_pLUTSize32Button->isChecked())
        return 32;
    if (m_pLUTSize25Button->isChecked())
        return 25;
    return 17;
}

// Anything but a checked type 2 counts as type 1, also when neither button is checked.
int HDRPostProcessingDockWidget::GetSelectedLUTType() const { return m_pLUTType2Button->isChecked() ? 2 : 1; }

// Goes back to the state without a LUT: size 0, no title, no source picture, zeroed tables and
// default sliders. The database combo box, the size and type buttons and the group toggles keep
// their state, so callers that need the combo box on its first item set it themselves. The chain
// is not rerun here; that too is left to the caller.
void HDRPostProcessingDockWidget::ResetLUT()
{
    // A size of 0 is the mark for no LUT that the other methods test.
    m_iLUTSize = 0;
    m_sLUTTitle.clear();
    m_sLUTSourcePath.clear();
    std::fill(m_fLUTData.begin(), m_fLUTData.end(), 0.0f);
    std::fill(m_fLUTCalcData.begin(), m_fLUTCalcData.end(), 0.0f);
    m_pLUTActiveButton->setChecked(true);
    m_pLUTImageLabel->setPixmap(QPixmap());
    {
        // Without the block a changed index would call lutLayerComboBoxChanged and run the chain
        // in the middle of the reset.
        const QSignalBlocker block(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(0);
    }
    for (HDRSlider *sl : lutSliders())
        sl->resetToDefault();
    UpdateLUTControls();
}

// Derives what is visible and enabled from the LUT size, the source path, the toggles and the
// sliders, and changes none of them. It can therefore be called as often as needed, and has to be
// called after any of them was set directly.
void HDRPostProcessingDockWidget::UpdateLUTControls()
{
    const bool loaded = m_iLUTSize != 0;
    // A LUT from a .cube file or the database has no source path, so it gets no thumbnail, no
    // stepping buttons and no type choice.
    const bool picture = loaded && !m_sLUTSourcePath.isEmpty();
    // True when a slider of the group is away from its default. The margin of 0.001 absorbs float
    // rounding: 0.5004 against a default of 0.5 still counts as default, 0.51 does not.
    auto offReset = [](std::initializer_list<HDRSlider *> sliders) {
        return std::any_of(sliders.begin(), sliders.end(), [](HDRSlider *sl) {
            return std::fabs(sl->getValueRel() - sl->getDefaultValueRel()) >= 0.001f;
        });
    };
    auto toggleIcon = [](QPushButton *b) {
        b->setIcon(GUI::ThemeIcon(b->isChecked() ? QStringLiteral("LUTShowValuesOn")
                                                   : QStringLiteral("LUTShowValuesOff")));
    };
    m_pLUTResetButton->setEnabled(loaded);
    m_pLUTActiveButton->setEnabled(loaded);
    m_pLUTSaveButton->setVisible(loaded);
    m_pLUTAddDatabaseButton->setVisible(loaded);
    m_pLUTAddDatabaseButton->setEnabled(loaded);
    m_pLUTDelDatabaseButton->setVisible(loaded);
    // Index 0 is the free LUT and index 1 the separator; files of the database begin at 2.
    m_pLUTDelDatabaseButton->setEnabled(m_pLUTComboBox->currentIndex() >= 2);
    // The type steers how a table is built from a picture, so its buttons come and go with the
    // thumbnail.
    for (QWidget *w : {static_cast<QWidget *>(m_pLUTPrevImageButton), static_cast<QWidget *>(m_pLUTImageLabel),
                       static_cast<QWidget *>(m_pLUTNextImageButton), static_cast<QWidget *>(m_pLUTType1Button),
                       static_cast<QWidget *>(m_pLUTType2Button)})
        w->setVisible(picture);
    // The size buttons and the layer method take part in the calculation
    // and the project, but the area does not show them.
    for (QWidget *w : {static_cast<QWidget *>(m_pLUTSize17Button), static_cast<QWidget *>(m_pLUTSize25Button),
                       static_cast<QWidget *>(m_pLUTSize32Button), static_cast<QWidget *>(m_pLUTSize64Button),
                       static_cast<QWidget *>(m_pLUTLayerBrowserButton), static_cast<QWidget *>(m_pLUTLayerComboBox)})
        w->hide();
    // Found by the object names given in InitializeLUTArea. A name that is not found is passed
    // over without a message.
    for (const char *name : {"lutTypeSpacer", "lutLayerSpacer", "lutLayerLabel"})
        if (auto *w = m_pLUTGroupBox->findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    if (auto *w = m_pLUTGroupBox->findChild<QWidget *>(QStringLiteral("lutParameterSpacer")))
        w->setVisible(loaded);
    m_pLUTResetParameterButton->setVisible(loaded);
    m_pLUTResetParameterButton->setEnabled(
        offReset({m_pLUTIntensitySlider, m_pLUTBrightnessSlider, m_pLUTContrastSlider, m_pLUTSaturationSlider}));
    m_pLUTParameterButton->setVisible(loaded);
    toggleIcon(m_pLUTParameterButton);
    // These four need both a loaded LUT and the open toggle.
    for (HDRSlider *sl : {m_pLUTIntensitySlider, m_pLUTBrightnessSlider, m_pLUTContrastSlider, m_pLUTSaturationSlider})
        sl->setVisible(loaded && m_pLUTParameterButton->isChecked());
    // The balance and protect rows stay hidden as well, yet their sliders still count:
    // RecalcLUTCalcData passes their values on and the project saves and loads them. Their enabled
    // state and icons are kept current for that reason too.
    m_pLUTResetBalanceButton->hide();
    m_pLUTBalanceButton->hide();
    m_pLUTResetBalanceButton->setEnabled(offReset({m_pLUTBalanceShadowsSlider, m_pLUTBalanceLightsSlider,
                                                   m_pLUTBalanceRedSlider, m_pLUTBalanceGreenSlider,
                                                   m_pLUTBalanceBlueSlider}));
    toggleIcon(m_pLUTBalanceButton);
    m_pLUTResetProtectButton->hide();
    m_pLUTProtectButton->hide();
    m_pLUTResetProtectButton->setEnabled(offReset({m_pLUTProtectLightsSlider, m_pLUTProtectShadowsSlider,
                                                   m_pLUTProtectSaturationSlider, m_pLUTProtectSkinSlider,
                                                   m_pLUTProtectSkySlider}));
    toggleIcon(m_pLUTProtectButton);
    // Hidden whatever the toggles of their groups say, unlike the four parameter sliders above.
    for (HDRSlider *sl : {m_pLUTBalanceLightsSlider, m_pLUTBalanceShadowsSlider, m_pLUTBalanceRedSlider,
                          m_pLUTBalanceGreenSlider, m_pLUTBalanceBlueSlider, m_pLUTProtectLightsSlider,
                          m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider, m_pLUTProtectSkinSlider,
                          m_pLUTProtectSkySlider})
        sl->hide();
    // The browsers need the variant browser.
    const bool browser = m_pHost && m_pHost->variantBrowser();
    // Both buttons depend on the host offering a variant browser. Their slots test for it again
    // before they start.
    offerComponentButton(m_pLUTBrowserButton, browser);
    offerComponentButton(m_pLUTLayerBrowserButton, browser);
}

// Applies the fourteen slider values to the loaded table and puts the result into m_fLUTCalcData.
// The loaded table is the input and the result has its own place, so moving a slider back and
// forth does not add up.
void HDRPostProcessingDockWidget::RecalcLUTCalcData()
{
    // A grid needs at least two points per axis. Without a LUT the calculated table stays as it
    // was.
    if (m_iLUTSize < 2)
        return;
    // All the settings are floats, so the compiler does not notice two swapped ones. Mind the
    // order: balance takes shadows before lights, protect takes lights before shadows.
    MP_calcLUTtoLUTCalc(m_iLUTSize, m_fLUTData.data(), m_fLUTCalcData.data(), GetLUTIntensity(), GetLUTBrightness(),
                        GetLUTContrast(), GetLUTSaturation(), GetLUTBalanceShadows(), GetLUTBalanceLights(),
                        GetLUTBalanceRed(), GetLUTBalanceGreen(), GetLUTBalanceBlue(), GetLUTProtectLights(),
                        GetLUTProtectShadows(), GetLUTProtectSaturation(), GetLUTProtectSkin(), GetLUTProtectSky());
}

// ---- the controls' slots -------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::lutCommonUpdate(bool updateControls)
{
    // The common path for a changed setting: stop the preset previews, refresh the controls, rerun
    // the chain, then start the previews again. Stopping first keeps them from working while the
    // settings change.
    if (m_pHost)
        m_pHost->stopPresetPreviews();
    // The controls are refreshed before the chain runs, so the reset buttons show the new state
    // without waiting for the calculation.
    if (updateControls)
        UpdateLUTControls();
    rerunChain(true);
    if (m_pHost)
        m_pHost->updatePresetPreviews(1);
}

// The slots do not read the slider that moved. The values are fetched through the getters when the
// table is calculated.
void HDRPostProcessingDockWidget::lutIntensitySliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutBrightnessSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutContrastSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutSaturationSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutBalanceSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutProtectLightsSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutProtectShadowsSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutProtectSaturationSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutProtectSkinSliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutProtectSkySliderChanged() { lutCommonUpdate(); }
void HDRPostProcessingDockWidget::lutLayerComboBoxChanged(int) { lutCommonUpdate(); }
// Switching the LUT on or off changes neither visibility nor enabled states of the area, so the
// refresh of the controls is left out.
void HDRPostProcessingDockWidget::lutActiveButtonClicked() { lutCommonUpdate(false); }
// Opening or closing a group changes just the display; the chain has nothing to recalculate.
void HDRPostProcessingDockWidget::lutParameterButtonClicked() { UpdateLUTControls(); }
void HDRPostProcessingDockWidget::lutBalanceButtonClicked() { UpdateLUTControls(); }
void HDRPostProcessingDockWidget::lutProtectButtonClicked() { UpdateLUTControls(); }

// The three group resets put back their own sliders and leave the table, the title and the other
// groups alone.
void HDRPostProcessingDockWidget::lutResetParameterButtonClicked()
{
    for (HDRSlider *sl : {m_pLUTIntensitySlider, m_pLUTBrightnessSlider, m_pLUTContrastSlider, m_pLUTSaturationSlider})
        sl->resetToDefault();
    lutCommonUpdate();
}

void HDRPostProcessingDockWidget::lutResetBalanceButtonClicked()
{
    for (HDRSlider *sl : {m_pLUTBalanceShadowsSlider, m_pLUTBalanceLightsSlider, m_pLUTBalanceRedSlider,
                          m_pLUTBalanceGreenSlider, m_pLUTBalanceBlueSlider})
        sl->resetToDefault();
    lutCommonUpdate();
}

void HDRPostProcessingDockWidget::lutResetProtectButtonClicked()
{
    for (HDRSlider *sl : {m_pLUTProtectLightsSlider, m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider,
                          m_pLUTProtectSkinSlider, m_pLUTProtectSkySlider})
        sl->resetToDefault();
    lutCommonUpdate();
}

void HDRPostProcessingDockWidget::lutResetButtonClicked()
{
    // ResetLUT does not touch the database combo box, so that follows separately.
    ResetLUT();
    {
        // Blocked because the update at the end covers this change as well.
        const QSignalBlocker block(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    }
    lutCommonUpdate();
}

void HDRPostProcessingDockWidget::lutCreateNewButtonClicked()
{
    // The question comes up just when there is a LUT to lose; declining leaves everything as it
    // is.
    if (m_iLUTSize > 0
        && !askQuestion(tr("LUT neu erstellen"),
                        tr("Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen "
                           "verwerfen?")))
        return;
    ResetLUT();
    // The new table is the identity: each grid point holds its own position as colour, so the LUT
    // changes nothing until the sliders do. The size is fixed at 32 and does not follow the size
    // buttons.
    const int n = 32;
    m_iLUTSize = n;
    m_sLUTTitle = tr("LUT Name create new");
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Red runs fastest, then green, then blue. For r = 1, g = 2, b = 0 the index is 3
                // * (1 + 32 * 2) = 195.
                float *t = m_fLUTData.data() + 3 * (r + n * (g + n * b));
                // Divided by n - 1 so that the last point reaches exactly 1: 0 gives 0.0 and 31
                // gives 31 / 31 = 1.0.
                t[0] = float(r) / float(n - 1);
                t[1] = float(g) / float(n - 1);
                t[2] = float(b) / float(n - 1);
            }
    UpdateLUTControls();
    rerunChain(true);
    if (m_pHost)
        m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::lutSizeButtonClicked()
{
    // The click has already toggled the button. Still checked means a new choice; unchecked means
    // that the active button was pressed again.
    auto *source = qobject_cast<QPushButton *>(sender());
    const bool changed = source && source->isChecked();
    // Checks the pressed button again in both cases, so one size stays selected as with radio
    // buttons.
    for (QPushButton *b : {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button})
        b->setChecked(b == source);
    // A step of 0 rebuilds the table from the same picture at the new size. A LUT that did not
    // come from a picture has no source path, and the call then returns without doing anything.
    if (changed)
        lutLoadIndexAddImage(0);
}

// Works like the size buttons: one type stays checked, and a real change rebuilds the LUT from its
// picture.
void HDRPostProcessingDockWidget::lutTypeButtonClicked()
{
    auto *source = qobject_cast<QPushButton *>(sender());
    const bool changed = source && source->isChecked();
    for (QPushButton *b : {m_pLUTType1Button, m_pLUTType2Button})
        b->setChecked(b == source);
    if (changed)
        lutLoadIndexAddImage(0);
}

// ---- .cube files ---------------------------------------------------------------------------------------

bool HDRPostProcessingDockWidget::ReadCubeFile(const QString &path, float *table, bool showMessage, bool plainFileOnly)
{
    // The file is read into a buffer of its own. A refused file thus leaves the table of the
    // caller, the size and the title untouched.
    std::vector<float> read;
    CubeLUT::SReadResult result;
    try {
        read.assign(std::size_t(CubeLUT::kTableFloats), 0.0f);
        result = CubeLUT::Read(path, read.data(), plainFileOnly);
    } catch (const std::bad_alloc &) {
        // Too little memory is treated like a file that cannot be opened, so callers have one way
        // of failing to deal with.
        result.eError = CubeLUT::eREAD_OPEN;
    }
    // With showMessage off the refusal is silent and just the return value tells. The database,
    // the browser and the project loading use it that way.
    if (result.eError != CubeLUT::eREAD_OK) {
        if (showMessage) {
            QString text = tr("LUT message not loadable text") + QStringLiteral("<br/><br/>")
                           + tr("LUT message verdane file loaded: %1").arg(path.toHtmlEscaped())
                           + QStringLiteral("<br/><br/>") + tr("LUT message size found: %1").arg(result.iSizeFound)
                           + QStringLiteral("<br/><br/>") + tr("LUT message allowed from 2 to %1").arg(64);
            // The number of rows a cube of this size needs: 17 gives 4913 and 33 gives 35937.
            const int n = result.iSizeFound;
            if (result.eError == CubeLUT::eREAD_ROWS)
                text += QStringLiteral("<br/><br/>")
                        + tr("Die Datei enthält %1 von %2 Tabellenzeilen.").arg(result.iRows).arg(n * n * n);
            else if (result.eError == CubeLUT::eREAD_VALUE)
                text += QStringLiteral("<br/><br/>") + tr("Ungültiger Zahlenwert in Zeile %1.").arg(result.iLine);
            GUI::Information(this, tr("LUT not loadable headline"), text, tr("Ok"));
        }
        return false;
    }
    if (m_pHost)
        m_pHost->stopPresetPreviews();
    // The complete buffer is copied, so the table must have room for CubeLUT::kTableFloats floats.
    // The zeros behind the last row also overwrite what a larger LUT left there. A null table
    // takes over just the title and size.
    if (table)
        std::copy(read.begin(), read.end(), table);
    // A file without a title leaves m_sLUTTitle as it is. Callers clear it first, mostly through
    // ResetLUT, or the LUT would carry the name of the one before.
    if (result.bHasTitle) {
        m_sLUTTitle = result.strTitle;
        std::printf("m_sLUTTitle = %s\n", m_sLUTTitle.toLocal8Bit().constData());
    }
    // The member is set even when the table belongs to the caller. The source path is not touched
    // here, so a picture's path has to be cleared by a ResetLUT before or after the read.
    m_iLUTSize = result.iSizeFound;
    std::printf("m_iLUTSize = %d\n", m_iLUTSize);
    std::fflush(stdout);
    return true;
}

// Size and title come from the members and not from parameters, so the table passed in must have
// m_iLUTSize points per axis. Exports pass the calculated table, the project passes the loaded
// one.
bool HDRPostProcessingDockWidget::WriteCubeFile(const QString &path, const float *table)
{
    // The creator text is made of the translated version and edition names, joined by a blank.
    const CPPDockEdition &edition = CPPDockEdition::Current();
    const QString creator = QCoreApplication::translate("Program", edition.VersionNameKey()) + QLatin1Char(' ')
                            + QCoreApplication::translate("Program", edition.EditionNameKey());
    return CubeLUT::Write(path, m_iLUTSize, m_sLUTTitle, table, creator);
}

void HDRPostProcessingDockWidget::lutSaveButtonClicked()
{
    if (!m_pHost)
        return;
    // The last dialog folder is the fallback; the presets folder replaces it as soon as the host
    // has a results folder.
    QString folder = m_pHost->fetchLastDialogPath(QStringLiteral("lastDialogPath"));
    if (!m_pHost->resultsFolderPath().isEmpty())
        folder = m_pHost->presetsFolderPath();
    const QString name = m_sLUTTitle.isEmpty() ? tr("My LUT style") : m_sLUTTitle;
    const QString path = m_pHost->saveFileDialog(tr("LUT speichern"), folder + QLatin1Char('/') + name,
                                                 QStringLiteral(".cube (*.cube)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The exported file holds the table with the slider settings worked in. It is calculated anew
    // here, so the file matches the sliders as they stand.
    RecalcLUTCalcData();
    // The path is escaped for the message because the text is HTML, as the line break in it shows.
    if (!WriteCubeFile(path, m_fLUTCalcData.data()))
        GUI::ShowMessageBox(this, tr("LUT speichern"),
                            tr("Die LUT-Datei konnte nicht geschrieben werden:") + QStringLiteral("<br/>")
                                + path.toHtmlEscaped(),
                            tr("Ok"));
}

void HDRPostProcessingDockWidget::lutLoadFromFileButtonClicked()
{
    if (!m_pHost)
        return;
    // The start folder is the presets folder if there is one, else the folder of the last dialog,
    // else the user data folder.
    QString folder = m_pHost->fetchLastDialogPath(QStringLiteral("lastDialogPath"));
    const QString presets = m_pHost->presetsFolderPath();
    if (!presets.isEmpty())
        folder = presets;
    if (folder.isEmpty())
        folder = m_pHost->userDataFolder();
    const QString file =
        m_pHost->openFileDialog(tr("LUT-Datei einladen"), folder, tr("LUT-Datei") + QStringLiteral(" (*.cube)"));
    if (file.isEmpty())
        return;
    // The path is remembered just when no presets folder exists; otherwise the dialog opens in the
    // presets folder again anyway.
    if (presets.isEmpty())
        m_pHost->storeLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
    m_pHost->stopPresetPreviews();
    // A refused file leaves the LUT that was loaded: it is cleared only when
    // the new one is read whole.
    std::vector<float> read(std::size_t(CubeLUT::kTableFloats), 0.0f);
    // The title is cleared for the read so that a file without one does not inherit the old name,
    // and is kept here in case the file is refused.
    const QString titleBefore = m_sLUTTitle;
    m_sLUTTitle.clear();
    if (ReadCubeFile(file, read.data(), true)) {
        // ReadCubeFile has put size and title into the members, and ResetLUT is about to clear
        // them. Both are carried across it together with the table.
        const int size = m_iLUTSize;
        const QString title = m_sLUTTitle;
        ResetLUT();
        std::copy(read.begin(), read.end(), m_fLUTData.begin());
        m_iLUTSize = size;
        m_sLUTTitle = title;
        // The loaded file is no entry of the database, so the combo box goes back to its first
        // item, without a signal.
        const QSignalBlocker block(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    } else {
        // Size and table were not changed by the refused read; the title is the one thing to put
        // back.
        m_sLUTTitle = titleBefore;
    }
    UpdateLUTControls();
    rerunChain(true);
    m_pHost->updatePresetPreviews(1);
}

// ---- database ------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::FillLUTDatabaseComboBox()
{
    // Builds the fixed layout that the other methods count on: item 0 is the free LUT, item 1 a
    // separator, the files of the database follow from 2. Once the signal is connected, callers
    // block it around this call.
    m_pLUTComboBox->clear();
    m_pLUTComboBox->addItem(tr("LUT einstellbar"));
    m_pLUTComboBox->insertSeparator(1);
    for (const QString &name : LUTDatabase::Entries(LUTDatabase::Folder()))
        m_pLUTComboBox->addItem(QIcon(), name);
}

// The path is formed from the text of the item, which is the name the database listed. It may be
// empty if the database does not accept the name; deleting and adding test for that.
QString HDRPostProcessingDockWidget::GetLUTDatabaseFilePath(int index) const
{
    return LUTDatabase::EntryPath(LUTDatabase::Folder(), m_pLUTComboBox->itemText(index));
}

void HDRPostProcessingDockWidget::SelectLUTDatabaseEntry(const QString &name)
{
    // Selecting must not load. The signal would lead to lutComboBoxChanged, which resets the
    // sliders and reads the file in place of the table at hand. A name that is not found leaves
    // the selection as it is.
    const QSignalBlocker block(m_pLUTComboBox);
    for (int i = 0; i < m_pLUTComboBox->count(); ++i)
        if (m_pLUTComboBox->itemText(i) == name)
            m_pLUTComboBox->setCurrentIndex(i);
}

void HDRPostProcessingDockWidget::lutComboBoxChanged(int index)
{
    // The free LUT and the separator load nothing, so going back to item 0 keeps the current
    // table.
    if (index <= 1)
        return;
    const QString path = GetLUTDatabaseFilePath(index);
    if (m_pHost)
        m_pHost->stopPresetPreviews();
    // Has to come before the read, since it clears the size and title that the read sets. If the
    // file is refused, the dock is left without a LUT and not with the previous one.
    ResetLUT();
    ReadCubeFile(path, m_fLUTData.data(), false);
    UpdateLUTControls();
    rerunChain(true);
    if (m_pHost)
        m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked()
{
    const QString folder = LUTDatabase::Folder();
    // The entry stores the table with the slider settings worked in, like an export, and not the
    // table as loaded.
    RecalcLUTCalcData();
    const QString name = GUI::InputQuery(this, tr("LUT Add Database Dialog"), tr("LUT Enter Name:"), m_sLUTTitle,
                                         tr("OK"), tr("Abbrechen"));
    // A null string ends the dialog without a word. An empty but non-null name goes on and gets
    // the message about names that are not possible.
    if (name.isNull())
        return;
    const QString path = LUTDatabase::EntryPath(folder, name);
    // EntryPath decides which names are allowed and answers an unusable one with an empty path.
    // Nothing has been written at this point.
    if (path.isEmpty()) {
        GUI::Information(this, tr("LUT Add Database Dialog"),
                         tr("Dieser Name ist nicht möglich: Er darf nicht leer sein und weder \"/\", \"\\\", \"..\" "
                            "noch Steuerzeichen enthalten oder mit einem Punkt beginnen."),
                         tr("Ok"));
        return;
    }
    // An entry of the same name is replaced after a confirmation.
    if (QFileInfo::exists(path)
        && !GUI::SecurityQuery(this, tr("LUT Add Database Dialog"),
                               tr("Einen LUT Stil mit diesem Namen gibt es schon. Soll er ersetzt werden?"), tr("Ja"),
                               tr("Nein")))
        return;
    // Creates missing parent folders too and does no harm if the folder is there.
    QDir().mkpath(folder);
    if (!WriteCubeFile(path, m_fLUTCalcData.data()))
        GUI::ShowMessageBox(this, tr("LUT Add Database Dialog"),
                            tr("Die LUT-Datei konnte nicht geschrieben werden:") + QStringLiteral("<br/>")
                                + path.toHtmlEscaped(),
                            tr("Ok"));
    {
        // The list is read anew from the folder, so the new entry appears at the place the
        // database gives it. The block keeps the refill from being taken for a choice.
        const QSignalBlocker block(m_pLUTComboBox);
        FillLUTDatabaseComboBox();
        m_pLUTComboBox->setCurrentIndex(0);
    }
    // Selects the new name without loading the file. The table and the sliders stay as they are,
    // so the work can go on from the adjustable state.
    SelectLUTDatabaseEntry(name);
    UpdateLUTControls();
}

void HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked()
{
    const int index = m_pLUTComboBox->currentIndex();
    // The free LUT and the separator have no file behind them.
    if (index <= 1)
        return;
    if (!askQuestion(tr("LUT Preset löschen"), tr("LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?")))
        return;
    const QString path = GetLUTDatabaseFilePath(index);
    // Just the file and its item go. The loaded table stays in use, which is why the chain is not
    // rerun at the end.
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
    {
        const QSignalBlocker block(m_pLUTComboBox);
        FillLUTDatabaseComboBox();
        m_pLUTComboBox->setCurrentIndex(0);
    }
    UpdateLUTControls();
}

void HDRPostProcessingDockWidget::lutBrowserButtonClicked()
{
    IVariantBrowser *browser = m_pHost ? m_pHost->variantBrowser() : nullptr;
    if (!browser)
        return;
    // Two items are taken off for the free LUT and the separator: a list of 7 gives 5 variants.
    // Entries beyond kMaxVariants are not shown.
    const int n = std::min(m_pLUTComboBox->count() - 2, IVariantBrowser::kMaxVariants);
    if (n <= 0) {
        GUI::Information(this, tr("kein LUT vorhanden"), tr("Es sind keine LUT Stile gespeichert."), tr("Ok"));
        return;
    }
    // The loop below loads one entry after the other into the dock, so the question comes before
    // anything is changed.
    if (m_iLUTSize > 0
        && !askQuestion(tr("LUT Browser"), tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?")))
        return;

    // What a browser closed without a choice brings back.
    SLUTSnapshot before;
    before.iSize = m_iLUTSize;
    before.strTitle = m_sLUTTitle;
    before.strSource = m_sLUTSourcePath;
    // Copies the used part alone, 3 * size^3 floats. For a size of 0 the range is empty.
    before.Data.assign(m_fLUTData.begin(), m_fLUTData.begin() + std::ptrdiff_t(3) * m_iLUTSize * m_iLUTSize * m_iLUTSize);
    // Taken in the order of lutSliders(), which the restore at the end walks again.
    for (HDRSlider *sl : lutSliders())
        before.Sliders.append(sl->getValueRel());
    before.iLayer = m_pLUTLayerComboBox->currentIndex();
    before.iCombo = m_pLUTComboBox->currentIndex();
    before.Thumbnail = m_pLUTImageLabel->pixmap();
    before.strThumbnailTip = m_pLUTImageLabel->toolTip();

    // Remembered before the mode may be switched on for the calculation, so that the end can tell
    // whether it has to be switched back.
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    // The entries are rendered with default sliders, so the pictures compare the LUTs and not the
    // settings made before.
    ResetLUT();
    m_pLUTComboBox->setCurrentIndex(0);
    UpdateLUTControls();
    // Saved before the preview mode is toggled; the counterpart is restorePreviewViewState at the
    // end.
    m_pHost->savePreviewViewState();
    m_pHost->stopPresetPreviews();
    if (!previewMode)
        m_pHost->togglePreviewModeButton();

    // The browser mode is on just while the pictures are calculated, and is switched off again
    // before the browser opens.
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserElapsedTime(0.0f);
    const double start = MP_getTimeStamp();
    QStringList names;
    QList<int> entries;
    // The buffers live until Run has returned, so the pointers handed to SetVariant stay valid
    // while the browser is open.
    std::vector<std::vector<std::uint8_t>> pictures(static_cast<std::size_t>(n));
    browser->SetCurrentVariant(0);
    for (int v = 0; v < n; ++v) {
        // Variant 0 belongs to combo box item 2, the first one behind the separator.
        const int i = v + 2;
        // Counted from 1 so that the last entry reaches 1.0: with 4 entries the steps are 0.25,
        // 0.5, 0.75 and 1.0.
        MP_UI_SetBrowserProgress(float(v + 1) / float(n));
        {
            // Blocked because the signal would load the entry through lutComboBoxChanged and run
            // the chain a second time.
            const QSignalBlocker block(m_pLUTComboBox);
            m_pLUTComboBox->setCurrentIndex(i);
        }
        // Clears size, title and table of the previous entry before the next one is read.
        ResetLUT();
        // An entry that cannot be read shows no picture rather than the
        // previous entry's.
        const bool read = ReadCubeFile(GetLUTDatabaseFilePath(i), m_fLUTData.data(), false);
        UpdateLUTControls();
        int w = 0, h = 0;
        if (read) {
            rerunChain(true);
            MP_UI_SetBrowserElapsedTime(float(MP_getElapsedMs(start)));
            // The picture is taken after the chain has run with this entry, since it copies the
            // result that is displayed.
            pictures[std::size_t(v)] = variantPicture(m_pHost, &w, &h);
        }
        if (!pictures[std::size_t(v)].empty())
            browser->SetVariant(v, pictures[std::size_t(v)].data(), w, h);
        // Name and index are added also for an entry without a picture, so the positions in both
        // lists stay equal to the variant number.
        names.append(m_pLUTComboBox->itemText(i));
        entries.append(i);
        // The entry selected before becomes the current variant. If there was none, variant 0 set
        // above remains.
        if (i == before.iCombo)
            browser->SetCurrentVariant(v);
    }
    MP_UI_SetBrowserMode(0);
    std::printf("Create Images: %.0f ms\n", MP_getElapsedMs(start));
    std::fflush(stdout);
    m_pHost->stopPresetPreviews();
    browser->SetVariantCount(n);
    browser->SetVariantNames(names);
    browser->Run();
    pictures.clear();

    const int chosen = browser->ResultIndex();
    if (chosen == -2)
        return;
    ResetLUT();
    // A valid result is the position in entries, which gives the combo box item: variant 3 is item
    // 5.
    if (chosen >= 0 && chosen < entries.size()) {
        const int target = entries.at(chosen);
        {
            const QSignalBlocker block(m_pLUTComboBox);
            m_pLUTComboBox->setCurrentIndex(target);
        }
        // The table now holds the last entry of the loop, so the chosen one is read again.
        // ResetLUT above has cleared the size and title for it.
        ReadCubeFile(GetLUTDatabaseFilePath(target), m_fLUTData.data(), false);
    } else {
        {
            const QSignalBlocker block(m_pLUTComboBox);
            m_pLUTComboBox->setCurrentIndex(before.iCombo);
        }
        // Size, title, source path and table belong together: the size says how much of the table
        // counts, and the path decides whether the thumbnail row is shown.
        m_iLUTSize = before.iSize;
        m_sLUTTitle = before.strTitle;
        m_sLUTSourcePath = before.strSource;
        // Shorter than the full table. The rest is zero already, as ResetLUT has just filled it.
        std::copy(before.Data.begin(), before.Data.end(), m_fLUTData.begin());
        const QList<HDRSlider *> sliders = lutSliders();
        for (int k = 0; k < sliders.size(); ++k)
            sliders.at(k)->setValueRel(before.Sliders.at(k));
        // Holds until the end of this branch, so the restored layer mode does not start a run of
        // its own; one follows below.
        const QSignalBlocker block(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(before.iLayer);
        m_pLUTImageLabel->setPixmap(before.Thumbnail);
        m_pLUTImageLabel->setToolTip(before.strThumbnailTip);
    }
    UpdateLUTControls();
    // If the preview mode is as it was at the start, the chain is rerun with the chosen or
    // restored LUT. Otherwise the mode is toggled back.
    if (getApplicationSettings()->m_bPreviewMode == previewMode)
        rerunChain(true);
    else
        m_pHost->togglePreviewModeButton();
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
    m_pLUTGroupBox->adjustSize();
}

// ---- layer mode browser --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked()
{
    IVariantBrowser *browser = m_pHost ? m_pHost->variantBrowser() : nullptr;
    if (!browser)
        return;
    // Unlike the database browser this one changes nothing but the layer mode, so the current
    // index is all that has to be remembered and no question is asked.
    QComboBox *box = m_pLUTLayerComboBox;
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    m_pHost->stopPresetPreviews();
    if (!previewMode)
        m_pHost->togglePreviewModeButton();
    const int count = box->count();
    const int current = box->currentIndex();
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserElapsedTime(0.0f);
    const double start = MP_getTimeStamp();
    QStringList names;
    QList<int> entries;
    // A picture is added per shown mode, also an empty one. The outer vector may move its
    // elements, but the pixel buffers handed to the browser stay where they are.
    std::vector<std::vector<std::uint8_t>> pictures;
    pictures.reserve(std::size_t(count));
    for (int c = 0; c < count && entries.size() < IVariantBrowser::kMaxVariants; ++c) {
        MP_UI_SetBrowserProgress(float(c + 1) / float(count));
        // Items without text, such as separators, get no variant. From here on variant number and
        // item index can differ: with a separator at item 1, item 2 becomes variant 1.
        if (box->itemText(c).isEmpty())
            continue;
        {
            // The chain is run once by hand below, so the slot must not run it as well.
            const QSignalBlocker block(box);
            box->setCurrentIndex(c);
        }
        rerunChain(true);
        MP_UI_SetBrowserElapsedTime(float(MP_getElapsedMs(start)));
        int w = 0, h = 0;
        pictures.push_back(variantPicture(m_pHost, &w, &h));
        // Taken before the item is appended, so it is the variant number this item is about to
        // get.
        const int slot = int(entries.size());
        if (!pictures.back().empty())
            browser->SetVariant(slot, pictures.back().data(), w, h);
        names.append(box->itemText(c));
        entries.append(c);
        if (c == current)
            browser->SetCurrentVariant(slot);
    }
    MP_UI_SetBrowserMode(0);
    std::printf("Create Images: %.0f ms\n", MP_getElapsedMs(start));
    std::fflush(stdout);
    m_pHost->stopPresetPreviews();
    browser->SetVariantCount(int(entries.size()));
    browser->SetVariantNames(names);
    browser->Run();
    pictures.clear();
    const int chosen = browser->ResultIndex();
    if (chosen == -2)
        return;
    // Translates the variant back into the item index. Any other result brings back the mode that
    // was set before.
    const int target = chosen >= 0 && chosen < entries.size() ? entries.at(chosen) : current;
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(target);
    }
    // Same ending as in the database browser: rerun if the preview mode is unchanged, toggle it
    // back if not.
    if (getApplicationSettings()->m_bPreviewMode == previewMode)
        rerunChain(true);
    else
        m_pHost->togglePreviewModeButton();
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

// ---- LUT from a picture --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked() { CreateLUTFromImage(QString(), true); }
// Minus one and plus one step through the pictures of the source folder, and the step wraps around
// at both ends.
void HDRPostProcessingDockWidget::lutPrevImageButtonClicked() { lutLoadIndexAddImage(-1); }
void HDRPostProcessingDockWidget::lutNextImageButtonClicked() { lutLoadIndexAddImage(1); }

// Builds the table from a picture scaled into a square work buffer. An empty path asks the user
// for a file. With clearFirst the previous LUT and the sliders are reset; stepping through a
// folder passes false, so the slider settings carry over from picture to picture.
void HDRPostProcessingDockWidget::CreateLUTFromImage(QString path, bool clearFirst)
{
    const int n = GetSelectedLUTSize();
    const int type = GetSelectedLUTType();
    const int side = LUTFromImage::kWorkSide;
    std::vector<std::uint16_t> work;
    try {
        // Three 16-bit channels per pixel of the square.
        work.resize(std::size_t(side) * side * 3);
    } catch (const std::bad_alloc &) {
        // An empty buffer skips the build below, while the controls, the chain and the previews
        // are still brought up to date.
        work.clear();
    }
    if (m_pHost)
        m_pHost->stopPresetPreviews();
    if (clearFirst)
        ResetLUT();
    {
        // A LUT from a picture is no entry of the database, so the combo box shows the free LUT.
        const QSignalBlocker block(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    }
    int fullWidth = 0, fullHeight = 0;
    if (!work.empty() && m_pHost) {
        if (path.isEmpty())
            path = m_pHost->selectImageFile();
        // Both calls report success with 0, and the chain of conditions keeps Build from running
        // on a buffer that was not filled. Size, title and path below are set just when both
        // succeed.
        if (!path.isEmpty()
            && m_pHost->loadImageToBuffer(path, side, side, work.data(), &fullWidth, &fullHeight, true) == 0
            && LUTFromImage::Build(work.data(), side * side, n, type, m_fLUTData.data()) == 0) {
            // lutLoadIndexAddImage splits the path at the last slash and compares complete paths,
            // so backslashes must not remain.
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            // Cuts at the last dot: sunset.v2.jpg becomes sunset.v2. A name such as .jpg becomes
            // empty and gets the default title.
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0)
                name.truncate(dot);
            if (name.isEmpty())
                name = tr("My LUT Savename");
            m_iLUTSize = n;
            m_sLUTTitle = name;
            // The path marks the LUT as made from a picture. UpdateLUTControls then shows the
            // thumbnail row, and stepping knows its folder.
            m_sLUTSourcePath = path;

            // The thumbnail: H pixels high, the picture's aspect ratio.
            const int target = lutWidthStep() * 2 / 4 + 120;
            // At least 1, because a height of 0 would never grow in the loop below.
            float tw = float(std::max(1, fullWidth));
            float th = float(std::max(1, fullHeight));
            // Width and height are multiplied by the same factor until the height meets the
            // target, which is 145, 170 or 195 by screen width. A 6000 x 4000 picture ends near
            // 217 x 145. Small pictures are enlarged, and an overshoot is taken back by the second
            // loop.
            while (th < float(target)) {
                tw *= 1.0001f;
                th *= 1.0001f;
            }
            while (th > float(target)) {
                tw *= 0.9999f;
                th *= 0.9999f;
            }
            // Rounded, so that the picture is H pixels high whatever the
            // last factor left behind the point.
            const int iw = std::clamp(int(std::lround(tw)), 1, 32767);
            const int ih = std::max(1, int(std::lround(th)));
            try {
                // Both buffers may be refused. The table, title and path are set by now, so the
                // exception costs nothing but the thumbnail.
                std::vector<std::uint16_t> thumb(std::size_t(iw) * ih * 3);
                std::vector<unsigned int> argb(std::size_t(iw) * ih);
                // The source is the square work buffer, stretched to iw x ih. That gives the
                // thumbnail the proportions of the full picture without loading the file again.
                MP_scaleRGB48(float(iw), float(ih), float(iw), float(side), float(side), 0.0f, 0.0f, float(side),
                              float(side), work.data(), thumb.data());
                MP_convertRGB48ToARGB32(iw, ih, thumb.data(), argb.data());
                const QImage image(reinterpret_cast<const uchar *>(argb.data()), iw, ih, iw * 4,
                                   QImage::Format_ARGB32);
                // The QImage merely wraps the argb vector, which is gone after this block, so a
                // deep copy goes into the pixmap.
                m_pLUTImageLabel->setPixmap(QPixmap::fromImage(image.copy()));
                m_pLUTImageLabel->setFixedSize(iw, ih);
                m_pLUTImageLabel->setToolTip(GUI::ToolTipHtml(path.toHtmlEscaped()));
            } catch (const std::bad_alloc &) {
                // The LUT stands; only its picture stays as it was.
            }
        }
    }
    UpdateLUTControls();
    rerunChain(true);
    if (m_pHost)
        m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::lutLoadIndexAddImage(qint32 step)
{
    // Only a LUT built from a picture has a folder to step through.
    if (m_sLUTSourcePath.isEmpty())
        return;
    // Everything before the last slash plus the slash: /a/b/c.jpg gives /a/b/.
    const QString folder = m_sLUTSourcePath.left(m_sLUTSourcePath.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
    QStringList patterns;
    for (const char *p : kPicturePatterns)
        patterns.append(QLatin1String(p));
    // Name filters of QDir ignore case by default, so IMG.JPG is found as well.
    QStringList files = QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
    // Sorted again by plain character codes, which puts capitals first: B.jpg comes before a.jpg.
    // The order of stepping thus does not depend on how QDir sorts names.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    if (files.isEmpty())
        return;
    // Finds the current picture by its complete path. If it is no longer in the folder, counting
    // starts at the first file.
    int current = 0;
    for (int i = 0; i < files.size(); ++i)
        if (folder + files.at(i) == m_sLUTSourcePath)
            current = i;
    // Wraps around at both ends. With 5 files, a step of 1 from index 4 goes to 0 and a step of -1
    // from index 0 goes to 4. A step of 0 stays on the same picture.
    int next = current + step;
    if (next < 0)
        next = int(files.size()) - 1;
    else if (next >= files.size())
        next = 0;
    // No reset before the build, so the slider settings stay while stepping.
    CreateLUTFromImage(folder + files.at(next), false);
}

// ---- project data --------------------------------------------------------------------------------------

namespace {
namespace pplut {
// Part of the project format: a renamed key is not found in projects already saved. The order must
// match the slider arrays in saveLUTProject and loadLUTProject, which are paired with it by index.
const char *const kSliderKeys[14] = {
    "m_pLUTIntensitySlider",       "m_pLUTBrightnessSlider",      "m_pLUTContrastSlider",
    "m_pLUTSaturationSlider",      "m_pLUTBalanceShadowsSlider",  "m_pLUTBalanceLightsSlider",
    "m_pLUTBalanceRedSlider",      "m_pLUTBalanceGreenSlider",    "m_pLUTBalanceBlueSlider",
    "m_pLUTProtectLightsSlider",   "m_pLUTProtectShadowsSlider",  "m_pLUTProtectSaturationSlider",
    "m_pLUTProtectSkinSlider",     "m_pLUTProtectSkySlider"};
// The slash makes PostProcessingDock a group in QSettings, shared by all keys of this section.
QString key(const char *name) { return QStringLiteral("PostProcessingDock/") + QLatin1String(name); }
} // namespace pplut
} // namespace

void HDRPostProcessingDockWidget::saveLUTProject(QSettings *settings, const QString &dataFolder)
{
    // Written out and not taken from lutSliders(), whose order differs in the balance lights and
    // shadows; using that list would store each of the two under the key of the other.
    HDRSlider *sliders[14] = {m_pLUTIntensitySlider,      m_pLUTBrightnessSlider,     m_pLUTContrastSlider,
                              m_pLUTSaturationSlider,     m_pLUTBalanceShadowsSlider, m_pLUTBalanceLightsSlider,
                              m_pLUTBalanceRedSlider,     m_pLUTBalanceGreenSlider,   m_pLUTBalanceBlueSlider,
                              m_pLUTProtectLightsSlider,  m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider,
                              m_pLUTProtectSkinSlider,    m_pLUTProtectSkySlider};
    settings->setValue(key("m_pLUTActiveButton"), m_pLUTActiveButton->isChecked());
    // The position is stored, not the mode itself, so a changed order of the layer modes would
    // give a saved project another mode.
    settings->setValue(key("m_pLUTLayerComboBox"), m_pLUTLayerComboBox->currentIndex());
    settings->setValue(key("m_pLUTSize17Button"), m_pLUTSize17Button->isChecked());
    settings->setValue(key("m_pLUTSize25Button"), m_pLUTSize25Button->isChecked());
    settings->setValue(key("m_pLUTSize32Button"), m_pLUTSize32Button->isChecked());
    settings->setValue(key("m_pLUTSize64Button"), m_pLUTSize64Button->isChecked());
    settings->setValue(key("m_pLUTType1Button"), m_pLUTType1Button->isChecked());
    settings->setValue(key("m_pLUTType2Button"), m_pLUTType2Button->isChecked());
    settings->setValue(key("m_pLUTParameterButton"), m_pLUTParameterButton->isChecked());
    // The sliders are written in groups beside their toggles, 0 to 3 parameters, 4 to 8 balance
    // and 9 to 13 protect. Loading goes by key, so the grouping has no effect on it.
    for (int k = 0; k < 4; ++k)
        settings->setValue(key(kSliderKeys[k]), sliders[k]->getValueRel());
    settings->setValue(key("m_pLUTBalanceButton"), m_pLUTBalanceButton->isChecked());
    for (int k = 4; k < 9; ++k)
        settings->setValue(key(kSliderKeys[k]), sliders[k]->getValueRel());
    settings->setValue(key("m_pLUTProtectButton"), m_pLUTProtectButton->isChecked());
    for (int k = 9; k < 14; ++k)
        settings->setValue(key(kSliderKeys[k]), sliders[k]->getValueRel());
    // The loaded table; written also without a LUT (size 0, no rows).
    if (!dataFolder.isEmpty())
        WriteCubeFile(dataFolder + QStringLiteral("/verdane.cube"), m_fLUTData.data());
}

void HDRPostProcessingDockWidget::loadLUTProject(QSettings *settings, const QString &dataFolder)
{
    // Same order as kSliderKeys and as the array in saveLUTProject; a change in one place has to
    // be made in all three.
    HDRSlider *sliders[14] = {m_pLUTIntensitySlider,      m_pLUTBrightnessSlider,     m_pLUTContrastSlider,
                              m_pLUTSaturationSlider,     m_pLUTBalanceShadowsSlider, m_pLUTBalanceLightsSlider,
                              m_pLUTBalanceRedSlider,     m_pLUTBalanceGreenSlider,   m_pLUTBalanceBlueSlider,
                              m_pLUTProtectLightsSlider,  m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider,
                              m_pLUTProtectSkinSlider,    m_pLUTProtectSkySlider};
    // A project brings its own LUT or none: nothing of the one before stays.
    ResetLUT();
    // A missing key leaves the button as it is. For the active button that is the checked state
    // from ResetLUT; the size, type and group buttons keep what they had before the project was
    // loaded.
    auto setChecked = [settings](QPushButton *b, const char *name) {
        if (settings->contains(key(name)))
            b->setChecked(settings->value(key(name)).toBool());
    };
    setChecked(m_pLUTActiveButton, "m_pLUTActiveButton");
    {
        // The project brings the table itself and not the name of a database entry, so the combo
        // box stands on the free LUT.
        const QSignalBlocker block(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    }
    if (settings->contains(key("m_pLUTLayerComboBox"))) {
        bool ok = false;
        const int index = settings->value(key("m_pLUTLayerComboBox")).toInt(&ok);
        // The index comes from a file and may fit no mode. It has to be a number, lie within the
        // list and point at an item with text, which leaves out separators; otherwise the first
        // mode from ResetLUT stays.
        if (ok && index >= 0 && index < m_pLUTLayerComboBox->count()
            && !m_pLUTLayerComboBox->itemText(index).isEmpty()) {
            const QSignalBlocker block(m_pLUTLayerComboBox);
            m_pLUTLayerComboBox->setCurrentIndex(index);
        }
    }
    // setChecked does not emit clicked, so restoring size and type does not start a rebuild from a
    // picture.
    setChecked(m_pLUTSize17Button, "m_pLUTSize17Button");
    setChecked(m_pLUTSize25Button, "m_pLUTSize25Button");
    setChecked(m_pLUTSize32Button, "m_pLUTSize32Button");
    setChecked(m_pLUTSize64Button, "m_pLUTSize64Button");
    setChecked(m_pLUTType1Button, "m_pLUTType1Button");
    setChecked(m_pLUTType2Button, "m_pLUTType2Button");
    setChecked(m_pLUTParameterButton, "m_pLUTParameterButton");
    setChecked(m_pLUTBalanceButton, "m_pLUTBalanceButton");
    setChecked(m_pLUTProtectButton, "m_pLUTProtectButton");
    for (int k = 0; k < 14; ++k) {
        if (!settings->contains(key(kSliderKeys[k])))
            continue;
        bool ok = false;
        const float value = settings->value(key(kSliderKeys[k])).toFloat(&ok);
        // The number is checked because text such as nan or inf converts without an error and
        // would then spread through the calculated table. A rejected value leaves the slider at
        // its default.
        if (ok && std::isfinite(value))
            sliders[k]->setValueRel(value);
    }
    // The file holds the table without the slider settings, since those are stored on their own
    // and would otherwise be applied twice. A file that cannot be read gives no message and leaves
    // the dock without a LUT. The source picture is not part of the project, so its thumbnail row
    // stays hidden.
    if (!dataFolder.isEmpty())
        // The project's own file: a link or a FIFO put in its place is not read.
        ReadCubeFile(dataFolder + QStringLiteral("/verdane.cube"), m_fLUTData.data(), false, true);
    // Needed after the read, because the controls were last set by ResetLUT for an empty dock. The
    // chain is not rerun here.
    UpdateLUTControls();
}
