/*
 * Turns a source folder into a list of cards, renders their previews and runs the batch over them.
 * A scan creates one load thread per file and starts them in waves; a finished wave is placed on
 * cards in file order, and after the last wave the previews pass begins. A start requested too
 * early is remembered and served when that pass ends. The run gets a snapshot and reports by
 * queued signals with list positions, so positions must not shift meanwhile. Showing the window
 * changes engine-wide settings that leaving it restores. The mutex must allow nested locking, as
 * several methods call each other while holding it.
 */
#include "windows/batch/HDRBatchWindow.h"

#include "gui/GUIFit.h"
#include "app/CApplicationSettings.h"
#include "windows/batch/CBatchCore.h"
#include "model/CExifData.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "windows/batch/HDRBatchExposureWidget.h"
#include "model/CExposureDecode.h"
#include "windows/batch/HDRBatchThreads.h"
#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "postprocessing/PostProcessingLinks.h"
#include "app/ProgressService.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

HDRBatchWindow *g_pBatchWindow = nullptr;
const char *HDRBatchWindow::kSettingsFile = "batchsaveformat.ini";

namespace {
namespace batchwindow {

// The pictures a batch series holds at most.
constexpr int kBatchSeriesRoom = 3;

bool wideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
int controlHeight() { return wideScreen() ? 32 : 24; }

// An EXIF rational of the picture's EXIF directory, 0 when it gives none.
float exifRational(FIBITMAP *bitmap, const char *key)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, key, &tag) || !tag)
        return 0.0f;
    // Type, count, length and value are tested before two DWORDs are read, so a malformed entry
    // gives 0 instead of a read beyond its data.
    if (FreeImage_GetTagType(tag) != FIDT_RATIONAL || FreeImage_GetTagCount(tag) < 1
        || FreeImage_GetTagLength(tag) < 2 * sizeof(DWORD) || !FreeImage_GetTagValue(tag))
        return 0.0f;
    // Numerator first, then denominator: 1 and 250 give 0.004 seconds. A zero denominator gives 0,
    // the same as a missing entry.
    const auto *rational = static_cast<const DWORD *>(FreeImage_GetTagValue(tag));
    return rational[1] != 0 ? float(rational[0]) / float(rational[1]) : 0.0f;
}

// The EXIF ISO speed, -1 when the picture gives none.
int exifISO(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, "ISOSpeedRatings", &tag) || !tag)
        return -1;
    if (FreeImage_GetTagCount(tag) < 1 || !FreeImage_GetTagValue(tag))
        return -1;
    // The speed may be stored as a 16-bit or a 32-bit number, and each form needs its own length
    // check. If the entry holds several values, the first one counts.
    if (FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagLength(tag) >= sizeof(WORD))
        return *static_cast<const WORD *>(FreeImage_GetTagValue(tag));
    // The cap at 2 to the power of 30 keeps a huge 32-bit value from turning negative in the int.
    if (FreeImage_GetTagType(tag) == FIDT_LONG && FreeImage_GetTagLength(tag) >= sizeof(DWORD))
        return int(std::min<DWORD>(*static_cast<const DWORD *>(FreeImage_GetTagValue(tag)), 1u << 30));
    return -1;
}

// Puts a picture's settings into the form that SameExposureValue compares. The f-number is kept as
// text in the exposure, such as the "F2.8" that holdLoad builds, and is turned back into a number
// here.
BatchCore::SExposureSetting exposureSetting(const CExposure *e)
{
    return {e->m_fExposureTime, BatchCore::FNumberFromText(e->m_strFNumber), float(e->m_iISO)};
}

void separatorLine(const char *what)
{
    std::printf("%s\n%s\n", QByteArray(62, '-').constData(), what);
    std::fflush(stdout);
}

QHBoxLayout *row(QBoxLayout *parent)
{
    auto *r = new QHBoxLayout;
    r->setAlignment(Qt::AlignLeft);
    parent->addLayout(r);
    return r;
}

QLabel *fixedLabel(const QString &text, int width, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The fixed width is set first and widened afterwards; in the other order it would undo the
    // widening and cut off a long translation.
    label->setFixedWidth(width);
    GUI::WidenToText(label);
    return label;
}

} // namespace batchwindow
} // namespace

using namespace batchwindow;

HDRBatchWindow::HDRBatchWindow(QWidget *parent, SBatchWindowHost host)
    : HDRInfoDialog(parent)
    , m_Host(std::move(host))
    , m_bVideo(MP_UI_GetVideoEdition() != 0)
    , m_strImagesTitle(m_bVideo ? tr("Belichtungsreihen") : tr("Bilder"))
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    m_vecSeriesWidgets.reserve(4096);
    buildControls();
    // The hover picture is a top-level window without a parent, so Qt does not delete it with this
    // dialog; the destructor has to.
    g_pBatchHoverLabel = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    g_pBatchHoverLabel->setFixedSize(300, 300);
    g_pBatchHoverLabel->hide();
    createInfoArea();
    g_pBatchWindow = this;
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The threads hold pointers into this window: none may outlive it.
    if (m_pProcessThread) {
        // The cancel request comes before the wait, so the run can end early instead of working
        // through the whole list.
        m_pProcessThread->requestCancel();
        m_pProcessThread->wait();
        delete m_pProcessThread;
    }
    stopLoadThreads();
    stopPreviewsThread();
    // The cards go before the hover label, because a card's destructor may still clear and hide
    // that label.
    removeAllSeriesWidgets();
    delete m_pProgressThread;
    delete g_pBatchHoverLabel;
    g_pBatchHoverLabel = nullptr;
    g_pBatchHoveredLabel = nullptr;
    if (g_pBatchWindow == this)
        g_pBatchWindow = nullptr;
}

// The callers mark their keys with QT_TR_NOOP: the translation tool cannot collect a text that
// reaches tr as a variable.
QString HDRBatchWindow::tip(const char *key) const { return GUI::ToolTipHtml(tr(key)); }

void HDRBatchWindow::buildControls()
{
    const int h = controlHeight();
    auto *main = new QVBoxLayout;
    main->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(main);

    auto *top = new QHBoxLayout;
    main->addLayout(top);
    auto *sourceGroup = new QGroupBox(tr("Quelldaten"), this);
    auto *sourceLayout = new QVBoxLayout(sourceGroup);
    sourceLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QHBoxLayout *r = row(sourceLayout);
    r->addWidget(fixedLabel(tr("Quellordner:"), 100, this));
    m_pSourceLineEdit = new GUI::CLineEdit(1, QString(), this);
    m_pSourceLineEdit->setObjectName(QStringLiteral("batch_source"));
    m_pSourceLineEdit->setFixedSize(200, h);
    r->addWidget(m_pSourceLineEdit);
    m_pSourceButton = new QPushButton(QStringLiteral("..."), this);
    m_pSourceButton->setFixedSize(64, h);
    m_pSourceButton->setToolTip(tip(QT_TR_NOOP("Tooltip Quellpfad auswählen")));
    r->addWidget(m_pSourceButton);
    r = row(sourceLayout);
    auto *matchLabel = fixedLabel(tr("Zuordnung:"), 100, this);
    matchLabel->hide();
    r->addWidget(matchLabel);
    m_pMatchModeComboBox = new GUI::CComboBox(this, false);
    m_pMatchModeComboBox->setFixedWidth(200);
    m_pMatchModeComboBox->setToolTip(tip(QT_TR_NOOP("Zuordnungsverfahren wählen")));
    // The item data is the number of images per group, 0 standing for automatic grouping.
    // matchMode reads it, and startLoadThreads also takes it as the size of a load wave.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    const char *groups[] = {QT_TR_NOOP("2-Bilder Gruppierung"), QT_TR_NOOP("3-Bilder Gruppierung"),
                            QT_TR_NOOP("4-Bilder Gruppierung"), QT_TR_NOOP("5-Bilder Gruppierung"),
                            QT_TR_NOOP("6-Bilder Gruppierung"), QT_TR_NOOP("7-Bilder Gruppierung"),
                            QT_TR_NOOP("8-Bilder Gruppierung"), QT_TR_NOOP("9-Bilder Gruppierung")};
    // The texts start with the group of two, hence the offset: n = 4 takes groups[2], the text for
    // four images.
    for (int n = 2; n <= 9; ++n)
        m_pMatchModeComboBox->addItem(tr(groups[n - 2]), n);
    m_pMatchModeComboBox->hide();
    r->addWidget(m_pMatchModeComboBox);
    r = row(sourceLayout);
    r->addWidget(fixedLabel(QStringLiteral(" "), 100, this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(tip(QT_TR_NOOP("Checkbox rekursiv")));
    r->addWidget(m_pRecursiveCheckBox);
    top->addWidget(sourceGroup);

    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto *outputLayout = new QVBoxLayout(m_pOutputGroupBox);
    outputLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    r = row(outputLayout);
    r->addWidget(fixedLabel(tr("Zielordner:"), 100, this));
    m_pTargetLineEdit = new GUI::CLineEdit(1, QString(), this);
    m_pTargetLineEdit->setObjectName(QStringLiteral("batch_target"));
    m_pTargetLineEdit->setFixedSize(200, h);
    r->addWidget(m_pTargetLineEdit);
    m_pTargetButton = new QPushButton(QStringLiteral("..."), this);
    m_pTargetButton->setFixedSize(64, h);
    m_pTargetButton->setToolTip(tip(QT_TR_NOOP("Tooltip Ausgabepfad auswählen")));
    r->addWidget(m_pTargetButton);
    r = row(outputLayout);
    m_pFormatLabel = fixedLabel(tr("Zielformat:"), 100, this);
    r->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox(this, false);
    m_pFormatComboBox->setFixedWidth(200);
    if (wideScreen())
        m_pFormatComboBox->setFixedHeight(32);
    m_pFormatComboBox->setToolTip(tip(QT_TR_NOOP("Speicherformat wählen")));
    r->addWidget(m_pFormatComboBox);
    top->addWidget(m_pOutputGroupBox);

    // The video edition takes every picture file: it has no file filter.
    if (!m_bVideo) {
        // In the video edition the file type box and the text filter stay null, so code that uses
        // them tests the pointers first.
        m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
        auto *filterLayout = new QHBoxLayout(m_pFilterGroupBox);
        filterLayout->setAlignment(Qt::AlignLeft);
        filterLayout->addWidget(fixedLabel(tr("Dateityp:"), 100, this));
        m_pFileTypeComboBox = new GUI::CComboBox(this, false);
        m_pFileTypeComboBox->setFixedSize(200, h);
        m_pFileTypeComboBox->setToolTip(tip(QT_TR_NOOP("tooltip Dateiextension Filter wählen")));
        // The item data is a set of type bits for the scan. The single types have one bit each,
        // such as 8 for RAW and 16 for PNG, and 63 has the six lowest bits set together.
        m_pFileTypeComboBox->addItem(tr("alle Bilder"), 63);
        m_pFileTypeComboBox->addItem(tr("Kamera RAW"), 8);
        m_pFileTypeComboBox->addItem(tr("Jpeg"), 1);
        m_pFileTypeComboBox->addItem(tr("Tif"), 2);
        m_pFileTypeComboBox->addItem(tr("Png"), 16);
        m_pFileTypeComboBox->addItem(tr("HDR-Formate"), 4);
        filterLayout->addWidget(m_pFileTypeComboBox);
        filterLayout->addWidget(fixedLabel(QString(), 97, this));
        filterLayout->addWidget(fixedLabel(tr("Textfilter:"), 100, this));
        m_pTextFilterLineEdit = new GUI::CLineEdit(1, QString(), this);
        m_pTextFilterLineEdit->setFixedSize(200, h);
        m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pTextFilterLineEdit->setToolTip(tip(QT_TR_NOOP("tooltip Textfilter eingeben")));
        filterLayout->addWidget(m_pTextFilterLineEdit);
        // Remembered so that filterTextChanged can tell an edited filter from a field that was
        // merely left.
        m_strTextFilter = m_pTextFilterLineEdit->text();
        main->addWidget(m_pFilterGroupBox);
    }

    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto *processing = new QVBoxLayout(m_pProcessingGroupBox);
    // Both branches have to create the operator box, the preset box and label and the two check
    // boxes: the connections below and the reset use them without a test. The prepare button
    // exists in the image edition alone.
    if (m_bVideo)
        buildVideoProcessingRows(processing);
    else {
        auto *rowA = new QHBoxLayout;
        rowA->setSpacing(10);
        rowA->setAlignment(Qt::AlignLeft);
        processing->addLayout(rowA);
        rowA->addWidget(fixedLabel(tr("HDR Vorbereitung verdane:"), 100, this));
        m_pPrepareButton = new QPushButton(QIcon::fromTheme(QStringLiteral("rawdevelopmentSmall")), QString(), this);
        m_pPrepareButton->setFixedSize(64, h);
        m_pPrepareButton->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Vorbereiten verdane")));
        rowA->addWidget(m_pPrepareButton);
        m_pOperatorComboBox = new GUI::CComboBox(this, false);
        m_pOperatorComboBox->setFixedWidth(250);
        m_pOperatorComboBox->setMaxVisibleItems(15);
        m_pOperatorComboBox->setToolTip(tip(QT_TR_NOOP("Batch HDR Preset")));
        if (m_Host.operatorNames)
            m_pOperatorComboBox->addItems(m_Host.operatorNames());
        // Hidden, but still in use: the reset selects the current operator in it.
        m_pOperatorComboBox->hide();
        rowA->addWidget(m_pOperatorComboBox);
        m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
        m_pPanoramaCheckBox->setToolTip(tip(QT_TR_NOOP("tooltip 360 Grad Panorama mode")));
        m_pPanoramaCheckBox->hide();
        rowA->addWidget(m_pPanoramaCheckBox);
        m_pPresetLabel = new QLabel(tr("PP Voreinstellung Verdane:"), this);
        m_pPresetLabel->setFixedWidth(55);
        GUI::WidenToText(m_pPresetLabel);
        m_pPresetLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rowA->addWidget(m_pPresetLabel);
        m_pPresetComboBox = new GUI::CComboBox(this, false);
        m_pPresetComboBox->setFixedWidth(195);
        m_pPresetComboBox->setMaxVisibleItems(15);
        m_pPresetComboBox->setToolTip(tip(QT_TR_NOOP("Batch PostProcessing Preset")));
        rowA->addWidget(m_pPresetComboBox);
        m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
        m_pOptimizerCheckBox->setToolTip(tip(QT_TR_NOOP("tooltip automatische Bildoptimierung")));
        m_pOptimizerCheckBox->hide();
        processing->addWidget(m_pOptimizerCheckBox);
    }
    processing->addSpacing(6);
    main->addWidget(m_pProcessingGroupBox);

    m_pImagesGroupBox = new QGroupBox(m_strImagesTitle, this);
    m_pImagesGroupBox->setToolTip(m_bVideo ? tip(QT_TR_NOOP("Batch Belichtungsreihenbereich"))
                                           : tip(QT_TR_NOOP("Batch Einzelbildbereich")));
    auto *images = new QVBoxLayout(m_pImagesGroupBox);
    if (m_bVideo) {
        // Above the list: switch all series on or off, drop one-image series.
        auto *seriesRow = new QHBoxLayout;
        seriesRow->setSpacing(40);
        seriesRow->setAlignment(Qt::AlignHCenter);
        const QSize size = wideScreen() ? QSize(250, 26) : QSize(200, 18);
        // The buttons made here exist in the video edition alone, which is why setBrowserMode
        // tests each pointer.
        const auto seriesButton = [&](const QString &text, const char *tipKey) {
            auto *button = new QPushButton(text, m_pImagesGroupBox);
            button->setFixedSize(size);
            GUI::WidenToText(button);
            button->setToolTip(tip(tipKey));
            seriesRow->addWidget(button);
            return button;
        };
        m_pActivateAllButton =
            seriesButton(tr("Button alle Reihen aktivieren"), QT_TR_NOOP("alle Reihen aktivieren"));
        m_pDeactivateAllButton =
            seriesButton(tr("Button alle Reihen deaktivieren"), QT_TR_NOOP("alle Reihen deaktivieren"));
        m_pOnePictureButton =
            seriesButton(tr("Button 1-Bild Reihen entfernen"), QT_TR_NOOP("1-Bild Reihen entfernen"));
        images->addLayout(seriesRow);
        connect(m_pActivateAllButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
        connect(m_pDeactivateAllButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
        connect(m_pOnePictureButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    }
    m_pImagesScrollArea = new QScrollArea(m_pImagesGroupBox);
    m_pImagesScrollArea->setAlignment(Qt::AlignTop);
    m_pImagesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pImagesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pImagesScrollArea->setMinimumWidth(802);
    m_pImagesScrollArea->setFixedHeight(405);
    m_pImagesContainer = new QWidget;
    m_pImagesLayout = new QVBoxLayout(m_pImagesContainer);
    m_pImagesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The container follows the size of its cards, so the scroll area's range grows and shrinks
    // with the list.
    m_pImagesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // A card added later appears above the earlier ones. As the run works from the end of the
    // list, it goes through the cards from top to bottom.
    m_pImagesLayout->setDirection(QBoxLayout::BottomToTop);
    m_pImagesScrollArea->setWidget(m_pImagesContainer);
    images->addWidget(m_pImagesScrollArea);
    main->addWidget(m_pImagesGroupBox);

    main->addSpacing(4);
    m_pStatusLabel = new QLabel(this);
    // A long line (a run's closing line naming left-out pictures) wraps
    // instead of widening the window beyond the screen.
    m_pStatusLabel->setWordWrap(true);
    main->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(h);
    main->addWidget(m_pProgressBar);

    auto *buttons = new QHBoxLayout;
    main->addLayout(buttons);
    const QSize small = wideScreen() ? QSize(42, 42) : QSize(34, 34);
    const QSize large = wideScreen() ? QSize(116, 42) : QSize(76, 34);
    m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString(), this);
    m_pDefaultButton->setFixedSize(small);
    m_pDefaultButton->setToolTip(tip(QT_TR_NOOP("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch();
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(large);
    GUI::WidenToText(m_pCancelButton);
    m_pCancelButton->setToolTip(tip(QT_TR_NOOP("Stapelverarbeitung Abbrechen")));
    buttons->addWidget(m_pCancelButton);
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setObjectName(QStringLiteral("batch_start"));
    m_pStartButton->setFixedSize(large);
    m_pStartButton->setToolTip(tip(QT_TR_NOOP("Stapelverarbeitung starten")));
    buttons->addWidget(m_pStartButton);
    m_pCloseBrowserButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pCloseBrowserButton->setFixedSize(large);
    GUI::WidenToText(m_pCloseBrowserButton);
    m_pCloseBrowserButton->setToolTip(tip(QT_TR_NOOP("Browser beenden")));
    m_pCloseBrowserButton->hide();
    buttons->addWidget(m_pCloseBrowserButton, 0, Qt::AlignRight | Qt::AlignBottom);
    if (m_Host.styleButton) {
        m_Host.styleButton(m_pCancelButton, false);
        m_Host.styleButton(m_pStartButton, true);
    }

    // A folder is scanned once its path is committed (Return, focus out or
    // the folder dialog), not at every key on the way to it.
    connect(m_pSourceLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            [this] { pathChanged(m_pSourceLineEdit->text()); });
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    // The box was filled before it is connected; otherwise adding its first entry would already
    // start a scan during construction.
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    // Filled before the connection below, so that selecting the stored format does not write it
    // back at once.
    fillSaveFormats();
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);
    if (m_pFileTypeComboBox) {
        connect(m_pFileTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
        connect(m_pTextFilterLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
                &HDRBatchWindow::filterTextChanged);
    }
    if (m_pPrepareButton)
        connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
}

void HDRBatchWindow::buildVideoProcessingRows(QVBoxLayout *processing)
{
    auto *operatorRow = row(processing);
    auto *operatorLabel = fixedLabel(tr("HDR Voreinstellung:"), 100, this);
    operatorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    operatorRow->addWidget(operatorLabel);
    m_pOperatorComboBox = new GUI::CComboBox(this, false);
    m_pOperatorComboBox->setFixedWidth(250);
    m_pOperatorComboBox->setMaxVisibleItems(15);
    if (wideScreen())
        m_pOperatorComboBox->setFixedHeight(32);
    m_pOperatorComboBox->setToolTip(tip(QT_TR_NOOP("Batch HDR Preset")));
    if (m_Host.operatorNames)
        m_pOperatorComboBox->addItems(m_Host.operatorNames());
    operatorRow->addWidget(m_pOperatorComboBox);
    auto *presetRow = row(processing);
    m_pPresetLabel = fixedLabel(tr("PP Voreinstellung Cinavo:"), 55, this);
    m_pPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    presetRow->addWidget(m_pPresetLabel);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setFixedWidth(195);
    m_pPresetComboBox->setMaxVisibleItems(15);
    if (wideScreen())
        m_pPresetComboBox->setFixedHeight(32);
    m_pPresetComboBox->setToolTip(tip(QT_TR_NOOP("Batch PostProcessing Preset")));
    presetRow->addWidget(m_pPresetComboBox);
    // The two check boxes stay hidden, but the connections and the reset need them in this edition
    // too.
    auto *hiddenRow = row(processing);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(tip(QT_TR_NOOP("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->hide();
    hiddenRow->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(tip(QT_TR_NOOP("tooltip automatische Bildoptimierung")));
    m_pOptimizerCheckBox->hide();
    hiddenRow->addWidget(m_pOptimizerCheckBox);
}

// ---- modes and layout ---------------------------------------------------------------------------

void HDRBatchWindow::setBrowserMode(int on)
{
    // A card takes the mode when it is created, so the mode has to be set before the scan; cards
    // already listed keep theirs.
    m_iBrowserMode = on;
    setWindowTitle(on ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceLineEdit->setFixedWidth(on ? 627 : 200);
    m_pProcessingGroupBox->setVisible(!on);
    m_pOutputGroupBox->setVisible(!on);
    m_pStatusLabel->show();
    m_pDefaultButton->setVisible(!on);
    m_pCancelButton->setVisible(!on);
    m_pStartButton->setVisible(!on);
    m_pCloseBrowserButton->setVisible(on);
    for (QPushButton *button : {m_pActivateAllButton, m_pDeactivateAllButton, m_pOnePictureButton})
        if (button)
            button->setVisible(!on);
    updateLayoutSize();
}

void HDRBatchWindow::setHDR32Mode(int on)
{
    // The format list is not refilled here. That happens when the window is shown, so this mode
    // has to be set before.
    m_iHDR32Mode = on;
    // A float result is written without post-processing, so there is no preset to choose.
    m_pPresetLabel->setVisible(!on);
    m_pPresetComboBox->setVisible(!on);
    updateProcessingControls();
}

void HDRBatchWindow::updateLayoutSize()
{
    // With a main window 1080 high the image edition's batch list gets 1079 - 489 = 590 pixels.
    // Without the callback 599 - 489 = 110 is raised to the minimum of 120. On a wide screen
    // another 100 go off after that minimum was applied.
    const int H = m_Host.mainWindowHeight ? m_Host.mainWindowHeight() - 1 : 599;
    // The video edition's list group holds the series buttons above the list.
    const int browserMargin = m_bVideo ? 319 : 369;
    const int batchMargin = m_bVideo ? 439 : 489;
    int height = m_iBrowserMode ? std::max(265, H - browserMargin) : std::max(120, H - batchMargin);
    if (wideScreen())
        height -= 100;
    m_pImagesScrollArea->setFixedHeight(height);
}

void HDRBatchWindow::updateProcessingControls()
{
    m_pFormatLabel->show();
    m_pFormatComboBox->show();
    m_pProcessingGroupBox->setVisible(m_iBrowserMode == 0);
}

// ---- entry, exit, reset --------------------------------------------------------------------------

void HDRBatchWindow::showEvent(QShowEvent *event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetVerbose())
        separatorLine("HDRBatchWindow::DoShowBatchWindowActions()");
    m_bShown = true;
    // The settings changed from here on belong to the whole engine. Structure detection, verbosity
    // and multiple tone mapping are saved before they are overwritten, and
    // DoLeaveBatchWindowActions writes them back; preview mode is switched off in done.
    MP_UI_SetBatchMode(1);
    if (m_Host.loadSystemTextures)
        m_Host.loadSystemTextures();
    getApplicationSettings()->m_bPreviewMode = true;
    m_iSavedStructureDetectionTyp = m_Host.structureDetectionType ? m_Host.structureDetectionType() : 0;
    if (m_Host.setStructureDetectionType)
        m_Host.setStructureDetectionType(0);
    m_iSavedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    m_iSavedTonemappingMultiple = MP_UI_GetTonemappingMultiple();
    MP_UI_SetTonemappingMultiple(0);
    setStyleSheet(GUI::ResolveStyle(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->setStyleSheet(GUI::ResolveStyle(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    if (m_Host.infoText)
        m_strDockSavedText = m_Host.infoText();
    if (m_Host.setInfoText)
        m_Host.setInfoText(m_bVideo ? (m_iBrowserMode ? tr("HDRBatchWindowBrowser Infotext cinavo")
                                                      : tr("HDRBatchWindow Infotext cinavo"))
                                    : (m_iBrowserMode ? tr("HDRBatchWindowBrowser Infotext verdane")
                                                      : tr("HDRBatchWindow Infotext verdane")));

    {
        // Blocked, because the first entry added would otherwise start a previews pass.
        // defaultClicked below selects the preset and calls presetSelected itself.
        const QSignalBlocker blocker(m_pPresetComboBox);
        m_pPresetComboBox->clear();
        const QVector<SBatchPreset> presets = m_Host.presets ? m_Host.presets() : QVector<SBatchPreset>();
        // Presets that are not loaded are left out, so the item data keeps the position in the
        // host's list: if the first one is not loaded, the box's entry 0 carries index 1.
        for (int i = 0; i < presets.size(); ++i)
            if (presets[i].bLoaded)
                m_pPresetComboBox->addItem(presets[i].strTitle, i);
    }
    // The reset empties the source folder, so a start folder may be entered only after it.
    defaultClicked();

    QString path;
    // Only the image edition loads a start folder by itself.
    if (!m_bVideo && m_iBrowserMode && m_Host.autoLoadBrowser && m_Host.autoLoadBrowser()) {
        path = m_Host.fetchLastDialogPath ? m_Host.fetchLastDialogPath(QStringLiteral("lastDialogPath")) : QString();
        // With a series folder set in the options the start is the single images folder instead of
        // the folder of the last dialog.
        if (m_Host.seriesFolder && !m_Host.seriesFolder().isEmpty())
            path = m_Host.singleImagesFolder ? m_Host.singleImagesFolder() : QString();
    }
    // A dropped path goes before the start folder found above and is used for one showing.
    if (!m_strDroppedPath.isEmpty()) {
        path = m_strDroppedPath;
        m_strDroppedPath.clear();
    }
    if (!path.isEmpty()) {
        m_pSourceLineEdit->setText(path);
        // Called directly, so the scan does not depend on a signal of the edit. A further call
        // with the same path does nothing.
        pathChanged(path);
    }
    // Series picked for opening in an earlier showing must not be taken for the choice of this
    // one.
    m_vecSeriesToOpen.clear();
    // The reset above unchecked the box by setChecked, which emits no clicked signal. The engine
    // therefore still has its old panorama mode, and it can be saved here.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    // Filled again because the HDR mode may have changed since the constructor, and with it the
    // list of formats.
    fillSaveFormats();
    updateProcessingControls();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // Closing can come through closeEvent, reject and done one after the other. The flag lets the
    // first of them restore the settings; a later call would overwrite values set in between.
    if (!MP_UI_GetBatchMode() || !m_bShown)
        return;
    m_bShown = false;
    if (MP_UI_GetVerbose())
        separatorLine("HDRBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetVerbose(m_iSavedVerbose);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (m_Host.setStructureDetectionType)
        m_Host.setStructureDetectionType(m_iSavedStructureDetectionTyp);
    MP_UI_SetTonemappingMultiple(m_iSavedTonemappingMultiple);
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::defaultClicked()
{
    m_pSourceLineEdit->setText(QString());
    // The empty path stops loading and previews and deletes the cards, so the settings changed
    // below find no list to work on.
    pathChanged(QString());
    // The video edition's options hold no batch settings: no sub-folders,
    // and brackets are grouped automatically.
    m_pRecursiveCheckBox->setChecked(!m_bVideo && m_Host.recursiveByDefault && m_Host.recursiveByDefault());
    // Position 0 is automatic grouping, position 1 single pictures. If this starts a new scan, the
    // scan ends at once because the source path is empty by now.
    m_pMatchModeComboBox->setCurrentIndex(m_bVideo ? 0 : 1);
    g_iBatchGroupingMode = matchMode();
    m_pTargetLineEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(loadSaveFormats());
    // The operator is looked up by its exact name; an unknown name leaves the box without a
    // selection and the engine's operator as it is.
    const int op = m_Host.currentOperatorName ? m_pOperatorComboBox->findText(m_Host.currentOperatorName(),
                                                                               Qt::MatchExactly | Qt::MatchCaseSensitive)
                                              : -1;
    m_pOperatorComboBox->setCurrentIndex(op);
    // Called here as well, because the box sends no signal when its index has not changed.
    if (op >= 0 && m_Host.selectOperatorQuietly)
        m_Host.selectOperatorQuietly(m_pOperatorComboBox->currentText());
    int presetPosition = 0;
    {
        const QVector<SBatchPreset> presets = m_Host.presets ? m_Host.presets() : QVector<SBatchPreset>();
        int position = 0;
        // Counts loaded presets only, in the same way as the box was filled. If A is not loaded, B
        // is loaded and C is loaded and selected, C stands at position 1.
        for (const SBatchPreset &p : presets) {
            if (!p.bLoaded)
                continue;
            if (p.bSelected)
                presetPosition = position;
            ++position;
        }
    }
    m_pPresetComboBox->setCurrentIndex(m_pPresetComboBox->count() > 0 ? presetPosition : -1);
    // Called directly for the case that the index stayed the same; the preset index would
    // otherwise keep an old value.
    presetSelected(m_pPresetComboBox->currentIndex());
    m_pPanoramaCheckBox->setChecked(false);
    // Written after the calls above, since a previews pass over an empty list puts its own text
    // into the status line.
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pStartButton->setText(tr("Starten"));
    GUI::WidenToText(m_pStartButton);
    m_pStartButton->setEnabled(true);
    HideBatchHoverPicture();
    setSeriesButtonsEnabled(false);
    updateProcessingControls();
    m_bStartRequested = false;
}

void HDRBatchWindow::closeEvent(QCloseEvent *event)
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int result)
{
    // A run still working would write into cards that the reset deletes:
    // it is cancelled and waited for first.
    if (m_pProcessThread) {
        m_bCancelRequested = true;
        m_pProcessThread->requestCancel();
        m_pProcessThread->wait();
        // Called here instead of waiting for the thread's queued signal. Should that signal still
        // arrive, it finds no process thread and returns.
        batchProcessFinished();
    }
    DoLeaveBatchWindowActions();
    // Gives the info dock back the text it had when the window was shown.
    if (m_Host.setInfoText)
        m_Host.setInfoText(m_strDockSavedText);
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    getApplicationSettings()->m_bPreviewMode = false;
    HDRInfoDialog::done(result);
}

void HDRBatchWindow::cancelClicked() { close(); }

void HDRBatchWindow::prepare()
{
    // A second copy, from which rawDevelopmentClosed restores the saved dock text whatever became
    // of it while the dialog was open.
    m_strSavedInfoText = m_strDockSavedText;
    if (m_Host.showRawDevelopment)
        m_Host.showRawDevelopment();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // A dialog opened from elsewhere is none of the batch window's business.
    if (!isVisible())
        return;
    m_strDockSavedText = m_strSavedInfoText;
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (!host)
        return;
    host->SetInfoDockVisible(false);
    // The dialog may have switched the information panel: follow it.
    if (m_pInfoButton && m_pInfoButton->isChecked() != host->IsInfoToggleChecked()) {
        m_pInfoButton->setChecked(host->IsInfoToggleChecked());
        m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
        const QPoint position = pos();
        // The window takes the size its panel now needs, but stays where the user had put it.
        adjustSize();
        move(position);
    }
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

// ---- formats --------------------------------------------------------------------------------------

QString HDRBatchWindow::userFolder() const
{
    return m_Host.userDataFolder ? m_Host.userDataFolder() : QDir::home().filePath(QStringLiteral("Verdane 1"));
}

void HDRBatchWindow::fillSaveFormats()
{
    {
        // Clearing the box and adding the first entry both change its index. Unblocked, that would
        // store format 0 over the user's saved choice before it is read below.
        const QSignalBlocker blocker(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        for (const BatchCore::SSaveFormat &f : BatchCore::SaveFormats(m_iHDR32Mode != 0))
            m_pFormatComboBox->addItem(QIcon(), tr(f.text), QString::fromLatin1(f.extension));
    }
    // The format is stored by its index: a list wider than its fixed width
    // for its longest entry changes nothing that is kept.
    m_pFormatComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    GUI::WidenToText(m_pFormatComboBox);
    m_pFormatComboBox->setCurrentIndex(loadSaveFormats());
}

int HDRBatchWindow::loadSaveFormats() const { return BatchCore::LoadSaveFormat(userFolder(), m_iHDR32Mode != 0); }

void HDRBatchWindow::storeSaveFormat(int index) { BatchCore::StoreSaveFormat(userFolder(), m_iHDR32Mode != 0, index); }

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::printf("index: %d\n", index);
    // An index of -1 means that the box has no selection and is not stored.
    if (index >= 0)
        storeSaveFormat(index);
}

// ---- scan and load ----------------------------------------------------------------------------------

int HDRBatchWindow::matchMode() const { return m_pMatchModeComboBox->currentData().toInt(); }

void HDRBatchWindow::pathChanged(const QString &)
{
    // The text is read from the edit, not from the argument, so the folder scanned is the one the
    // user sees.
    const QString text = m_pSourceLineEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty() || info.isRelative() || !info.isDir()) {
        stopLoadThreads();
        stopPreviewsThread();
        m_strSourcePath.clear();
        removeAllSeriesWidgets();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // Leaving the field without a change must not scan again and throw away edited cards. Whoever
    // wants a new scan of the same folder clears m_strSourcePath first, as selectSource does.
    if (text == m_strSourcePath)
        return;
    // A new folder replaces the cards of the one before.
    stopLoadThreads();
    stopPreviewsThread();
    removeAllSeriesWidgets();
    m_strSourcePath = text;
    scanSourceFolder();
}

void HDRBatchWindow::newScan()
{
    stopLoadThreads();
    stopPreviewsThread();
    removeAllSeriesWidgets();
    scanSourceFolder();
}

void HDRBatchWindow::filterTextChanged()
{
    if (!m_pTextFilterLineEdit || m_pTextFilterLineEdit->text() == m_strTextFilter)
        return;
    m_strTextFilter = m_pTextFilterLineEdit->text();
    newScan();
}

void HDRBatchWindow::matchModeSelected(int)
{
    // Set before the scan, because a card reads this mode when it makes its title.
    g_iBatchGroupingMode = matchMode();
    newScan();
}
void HDRBatchWindow::recursiveClicked() { newScan(); }
void HDRBatchWindow::extensionSelected(int) { newScan(); }
void HDRBatchWindow::reloadClicked() { newScan(); }

void HDRBatchWindow::scanSourceFolder()
{
    stopLoadThreads();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    // Lets the status line appear before the scan blocks the thread. User input is held back, so
    // nobody can change the folder or start another scan in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_strSourcePath.isEmpty())
        return;
    if (MP_UI_GetVerbose())
        std::printf("LoadPath: %s\n", m_strSourcePath.toLatin1().constData());
    BatchCore::SScanRequest request;
    request.strFolder = m_strSourcePath;
    request.bRecursive = m_pRecursiveCheckBox->isChecked();
    // The video edition takes every picture type and has no text filter.
    request.iTypeBits = m_pFileTypeComboBox ? m_pFileTypeComboBox->currentData().toInt() : 63;
    request.strTextFilter = m_pTextFilterLineEdit ? m_pTextFilterLineEdit->text() : QString();
    const BatchCore::SScanResult scan = BatchCore::ScanSourceFolder(request);
    // The core refuses a recursive scan of a whole drive; without this message the user would see
    // an empty list and no reason.
    if (scan.eResult == BatchCore::EScan::eRootRefused) {
        m_pStatusLabel->setText(tr("Ein ganzes Laufwerk wird nicht mit Unterverzeichnissen durchsucht."));
        return;
    }
    if (MP_UI_GetVerbose()) {
        std::printf("Batchfiles before Extension Filter: %d\n", scan.iCandidates);
        std::printf("Batchfiles after Extension Filter: %d\n", int(scan.paths.size()));
    }
    if (scan.paths.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // From 250 pictures on the image edition uses a smaller list area while it loads;
    // calculatePreview draws no previews for lists of that length either. startPreviews sets the
    // usual height again.
    if (!m_bVideo && scan.paths.size() >= 250) {
        const int H = m_Host.mainWindowHeight ? m_Host.mainWindowHeight() : 600;
        int height = m_iBrowserMode ? std::max(265, H - 370) : 120;
        if (wideScreen())
            height -= 100;
        m_pImagesScrollArea->setFixedHeight(height);
        repaint();
    }
    // The threads are kept in the order of the paths. loadThreadFinished takes a thread's position
    // as the picture's index, and placeHeldLoads sorts by it.
    for (const QString &path : scan.paths) {
        auto *thread = new HDRBatchLoadThread(path);
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_vecLoadThreads.append(thread);
    }
    showStatus(m_bVideo ? tr("Order wird nach Belichtungsreihen durchsucht...")
                        : tr("Order wird nach Bildmaterial durchsucht..."));
    // A load that finishes before this flag is set is not lost: its signal is queued and handled
    // after this method has returned to the event loop.
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the next wave and returns false when no thread is left to start, which is how
// loadThreadFinished knows that the scan is complete.
bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker locker(&m_Mutex);
    const int n = matchMode();
    // With grouping by three a wave has three files, so seven files load as 3, 3 and 1. Automatic
    // grouping fills a wave by the engine's thread count, but with at least one thread, or the
    // scan would stop here.
    const int limit = n == 0 ? std::max(1, MP_UI_GetThreadCount()) : n;
    int started = 0;
    for (HDRBatchLoadThread *thread : std::as_const(m_vecLoadThreads)) {
        if (started >= limit)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::NormalPriority);
        ++started;
    }
    if (started > 0)
        m_vecLoadWaves << started;
    m_iLoadsRunning += started;
    return started > 0;
}

void HDRBatchWindow::stopLoadThreads()
{
    {
        QMutexLocker locker(&m_Mutex);
        for (HDRBatchLoadThread *thread : std::as_const(m_vecLoadThreads)) {
            // Blocked signals keep the thread from reporting its end. The wait lets a decode in
            // progress finish, so this method can take as long as the slowest running load.
            thread->blockSignals(true);
            thread->wait();
            delete thread; // frees a picture it still holds
        }
        m_vecLoadThreads.clear();
        // Held pictures belong to no card yet, so they are freed here.
        for (const SHeldLoad &held : std::as_const(m_vecHeldLoads))
            delete held.pExposure;
        m_vecHeldLoads.clear();
        m_vecLoadWaves.clear();
        m_iLoadsFinished = 0;
        m_iLoadsRunning = 0;
        // A finished signal that is already queued finds this flag down in loadThreadFinished and
        // is ignored.
        m_bLoading = false;
    }
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::stopPreviewsThread()
{
    // Cleared even if no thread exists. A caller that needs no new pass has to set it again, as
    // startBatch does; otherwise a later start would wait for a pass that nobody runs.
    m_bPreviewsComplete = false;
    if (m_pPreviewsThread) {
        // The flag ends the loop after the current signal. Requests already queued may still
        // arrive, which is why calculatePreview tests its index against the list.
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->blockSignals(true);
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewIndexA = -1;
    m_iPreviewIndexB = -1;
}

void HDRBatchWindow::removeAllSeriesWidgets()
{
    m_bCancelRequested = false;
    HideBatchHoverPicture();
    for (int i = int(m_vecSeriesWidgets.size()) - 1; i >= 0; --i) {
        // Entries of removed cards are null and are passed over.
        if (HDRBatchExposureWidget *card = m_vecSeriesWidgets[i]) {
            m_pImagesLayout->removeWidget(card);
            delete card;
        }
    }
    m_vecSeriesWidgets.clear();
    m_vecRefusedLines.clear();
    m_vecLeftOutNotes.clear();
    m_iLeftOutAtScan = 0;
    // -1 stands for no capture time seen yet; placeHeldLoads widens the range from there.
    m_iScanTimeLow = m_iScanTimeHigh = -1;
    m_pImagesGroupBox->setTitle(m_strImagesTitle);
    ForgetBatchCut();
    setSeriesButtonsEnabled(false);
}

void HDRBatchWindow::showStatus(const QString &text)
{
    // Kept without the lines about refused pictures, so that placeHeldLoads can show the same text
    // again under a longer list of them.
    m_strStatus = text;
    // Names the first refused pictures and counts the rest: if kLeftOutNamed were 5, eight of them
    // would give five lines and one that speaks of 3 more.
    QStringList lines = m_vecRefusedLines.mid(0, BatchCore::kLeftOutNamed);
    if (m_vecRefusedLines.size() > BatchCore::kLeftOutNamed)
        lines << tr("... und %n weitere beim Einlesen ausgelassen", nullptr,
                    int(m_vecRefusedLines.size()) - BatchCore::kLeftOutNamed);
    if (!text.isEmpty())
        lines << text;
    m_pStatusLabel->setText(lines.join(QLatin1Char('\n')));
}

// Makes an exposure from a loaded file, or notes why there is none. The bitmap stays the thread's:
// the caller frees it afterwards, so whatever is needed from it has to be read here.
HDRBatchWindow::SHeldLoad HDRBatchWindow::holdLoad(int index, HDRBatchLoadThread *thread) const
{
    SHeldLoad held;
    held.iIndex = index;
    // Named as it lies in the source folder: a scan with sub-folders may
    // meet one file name twice.
    const QString relative = QDir(m_strSourcePath).relativeFilePath(thread->m_strFilePath);
    held.strFileName = m_strSourcePath.isEmpty() || relative.startsWith(QStringLiteral("../"))
                           ? QFileInfo(thread->m_strFilePath).fileName()
                           : relative;
    FIBITMAP *bitmap = thread->m_pBitmap;
    if (!bitmap) {
        held.eWhy = BatchCore::ELeftOut::eUnreadable;
        return held;
    }
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    const int minimum = MinimumBatchSide();
    if (width < unsigned(minimum) || height < unsigned(minimum)) {
        // A side of 0 means that nothing usable was decoded, which is told apart from a real
        // picture that is merely too small.
        held.eWhy = width < 1 || height < 1 ? BatchCore::ELeftOut::eUnreadable : BatchCore::ELeftOut::eTooSmall;
        return held;
    }
    auto *exposure = new CExposureBatch;
    if (!exposure->SetFile(thread->m_strFilePath, bitmap)) {
        delete exposure;
        held.eWhy = BatchCore::ELeftOut::eTooLarge;
        return held;
    }
    if (!exposure->Prepare(bitmap, thread->m_fTargetLuminance)) {
        delete exposure;
        held.eWhy = BatchCore::ELeftOut::eNotPrepared;
        return held;
    }
    // What the grouping reads of the file's metadata, taken before the
    // picture is freed, in the form the EXIF reader gives it later.
    CExifData exif;
    exif.ReadCaptureTime(bitmap);
    exposure->m_iCaptureTime = exif.m_iCaptureTime;
    exposure->m_fExposureTime = exifRational(bitmap, "ExposureTime");
    const float fNumber = exifRational(bitmap, "FNumber");
    // 2.8 becomes "F2.8", which exposureSetting reads back. An empty text stands for a picture
    // without an f-number.
    exposure->m_strFNumber = fNumber > 0.0f ? QStringLiteral("F") + QString::number(fNumber) : QString();
    exposure->m_iISO = exifISO(bitmap);
    held.pExposure = exposure;
    return held;
}

// Keeps two texts for one picture: the line for the status area of this window and the note for
// the closing line of a run.
void HDRBatchWindow::leaveOut(const QString &fileName, BatchCore::ELeftOut why)
{
    ++m_iLeftOutAtScan;
    const QString line = BatchCore::LeftOutLine(fileName, why);
    m_vecRefusedLines << line;
    m_vecLeftOutNotes << BatchCore::LeftOutNote(fileName, why);
    std::printf("HDRBatchWindow -> %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void HDRBatchWindow::placeHeldLoads()
{
    // In the order of the file names, not in the order the threads
    // finished: every scan of a folder then groups it alike.
    std::sort(m_vecHeldLoads.begin(), m_vecHeldLoads.end(),
              [](const SHeldLoad &a, const SHeldLoad &b) { return a.iIndex < b.iIndex; });
    // The member is emptied before anything is placed. Placed pictures belong to their cards, and
    // stopLoadThreads would delete them a second time if they were still listed.
    const QVector<SHeldLoad> held = std::exchange(m_vecHeldLoads, {});
    bool leftOut = false;
    for (const SHeldLoad &load : held) {
        BatchCore::ELeftOut why = load.eWhy;
        if (load.pExposure) {
            // The range grows before the picture is placed, so groupAutomatically already counts
            // the picture's own time. With times 100, 100 and 160 the first two find no spread,
            // and the third does.
            const qint64 t = load.pExposure->m_iCaptureTime;
            if (t >= 0) {
                m_iScanTimeLow = m_iScanTimeLow < 0 ? t : std::min(m_iScanTimeLow, t);
                m_iScanTimeHigh = std::max(m_iScanTimeHigh, t);
            }
        }
        // placeExposure takes the picture over whatever it returns: after false it is already
        // deleted, and just its name and the reason are left to report.
        if (!load.pExposure || !placeExposure(load.pExposure, &why)) {
            leaveOut(load.strFileName, why);
            leftOut = true;
        }
        for (int i = int(m_vecSeriesWidgets.size()) - 1; i >= 0; --i)
            if (m_vecSeriesWidgets[i] && m_vecSeriesWidgets[i]->series())
                m_vecSeriesWidgets[i]->series()->FreeFullSizeInPreviewMode();
    }
    if (leftOut)
        showStatus(m_strStatus);
}

// Owns the exposure from here on. On false the exposure has been deleted and why says the reason;
// on true it lies in a card. The video edition also sends the single-image mode through
// groupBySize.
bool HDRBatchWindow::placeExposure(CExposure *exposure, BatchCore::ELeftOut *why)
{
    if (matchMode() == 0)
        return groupAutomatically(exposure, why);
    if (m_bVideo)
        return groupBySize(exposure, why);
    addSeriesWidget(exposure);
    return true;
}

bool HDRBatchWindow::holdsExposureValue(const HDRBatchExposureWidget *card, const CExposure *exposure)
{
    if (!card || !card->series())
        return false;
    const BatchCore::SExposureSetting setting = exposureSetting(exposure);
    for (const CExposure *e : card->series()->m_vecExposures)
        if (BatchCore::SameExposureValue(exposureSetting(e), setting))
            return true;
    return false;
}

void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker locker(&m_Mutex);
    // A signal from a scan that was stopped in the meantime arrives here late and must not count
    // towards the new one.
    if (!m_bLoading)
        return;
    auto *thread = qobject_cast<HDRBatchLoadThread *>(sender());
    // A sender that is not in the list gives -1 and leaves the counters alone.
    const int index = thread ? int(m_vecLoadThreads.indexOf(thread)) : -1;
    if (index >= 0) {
        // The metadata and pixels are read before the bitmap is freed, and the pointer is set to
        // null so that the thread's destructor does not free it again.
        m_vecHeldLoads << holdLoad(index, thread);
        if (thread->m_pBitmap)
            FreeImage_Unload(thread->m_pBitmap);
        thread->m_pBitmap = nullptr;
        ++m_iLoadsFinished;
        // Loading takes the first 80 percent of the bar: 25 of 100 files show 20. The previews
        // pass fills the rest.
        m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8 * m_iLoadsFinished / m_vecLoadThreads.size()));
        --m_iLoadsRunning;
    }
    // Nothing is placed until the whole wave is in. Placing single pictures as they arrive would
    // make the grouping depend on which thread was fastest.
    if (m_iLoadsRunning != 0)
        return;
    placeHeldLoads();
    if (!startLoadThreads()) {
        if (matchMode() == 0)
            for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
                if (card)
                    card->refreshThumbnails();
        m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8));
        m_bLoading = false;
        // The cards accept menus and hover pictures from here on; before, the list could still
        // change under them.
        for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
            if (card)
                enableCard(card);
        startPreviews(-1, -1, true);
    }
}

bool HDRBatchWindow::groupBySize(CExposure *exposure, BatchCore::ELeftOut *why)
{
    // One entry per card, in list order, because the chosen index is used on the card list
    // directly. A removed or released card keeps its place with an entry that was not filled in.
    QVector<BatchCore::SCardShape> shapes(m_vecSeriesWidgets.size());
    for (int i = 0; i < m_vecSeriesWidgets.size(); ++i) {
        const HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
        if (card && card->series())
            shapes[i] = {card->series()->Count(), card->series()->m_iWidth, card->series()->m_iHeight,
                         holdsExposureValue(card, exposure)};
    }
    const int chosen = BatchCore::ChooseSeriesBySize(shapes, exposure->m_iWidth, exposure->m_iHeight, matchMode());
    if (chosen < 0) {
        addSeriesWidget(exposure);
        return true;
    }
    // The card's series has the last word. If it refuses the picture although it was chosen, the
    // picture is deleted and reported as finding no room.
    if (m_vecSeriesWidgets[chosen]->addExposure(exposure))
        return true;
    delete exposure;
    *why = BatchCore::ELeftOut::eNoRoom;
    return false;
}

bool HDRBatchWindow::groupAutomatically(CExposure *exposure, BatchCore::ELeftOut *why)
{
    const float L = exposure->AvgLuminance;
    // Too dark or too bright for grouping: 0.5 is merely the line that decides which of the two
    // reasons is named.
    if (!BatchCore::AcceptedForGrouping(L)) {
        delete exposure;
        *why = L < 0.5f ? BatchCore::ELeftOut::eTooDark : BatchCore::ELeftOut::eTooBright;
        return false;
    }
    // A full card takes no more pictures, and a card never takes a second
    // frame of one exposure value: the picture goes to another card or to
    // a card of its own, and is never lost. Where the capture times tell
    // the brackets apart, they decide before the pictures' likeness.
    const qint64 t = exposure->m_iCaptureTime;
    // The times are of use only if they differ within the scan. Copied files may all carry one
    // time, and then closeness in time would say nothing.
    const bool timesDistinct = m_iScanTimeLow >= 0 && m_iScanTimeHigh > m_iScanTimeLow;
    QVector<BatchCore::SCardFit> fits(m_vecSeriesWidgets.size());
    for (int i = int(m_vecSeriesWidgets.size()) - 1; i >= 0; --i) {
        HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
        if (!card || !card->series() || card->series()->Count() == 0)
            continue;
        const CExposureSeries *series = card->series();
        fits[i].bRoom = series->Count() < kBatchSeriesRoom;
        // Full cards and cards that already hold this exposure value are left before the score is
        // computed.
        if (!fits[i].bRoom)
            continue;
        fits[i].bSameExposure = holdsExposureValue(card, exposure);
        if (fits[i].bSameExposure)
            continue;
        fits[i].fScore = card->membershipScore(exposure);
        // Finds the smallest gap to a picture of the card and the longest exposure time among them
        // all. For a frame at second 1000 and a card with seconds 996 and 998 the gap is 2; with
        // 0.01 and 2 seconds of exposure the longest is 2. The gap stays -1 while no pair of times
        // is known.
        float longest = exposure->m_fExposureTime;
        for (const CExposure *e : series->m_vecExposures) {
            longest = std::max(longest, e->m_fExposureTime);
            if (t >= 0 && e->m_iCaptureTime >= 0) {
                const qint64 apart = std::abs(t - qint64(e->m_iCaptureTime));
                if (fits[i].iSecondsApart < 0 || apart < fits[i].iSecondsApart)
                    fits[i].iSecondsApart = apart;
            }
        }
        fits[i].bTakenTogether = BatchCore::TakenTogether(fits[i].iSecondsApart, longest);
    }
    // The times decide only when this frame has one itself; without it the scores are compared
    // with the threshold for its luminance.
    const int chosen = BatchCore::ChooseSeriesForFrame(
        fits, BatchCore::GroupingThreshold(L, MP_UI_GetAlignMTBSize()), timesDistinct && t >= 0);
    // If the chosen card refuses the picture, it still gets a card of its own below. From here on
    // the method cannot fail.
    if (chosen >= 0 && m_vecSeriesWidgets[chosen]->addExposure(exposure))
        return true;
    addSeriesWidget(exposure);
    return true;
}

void HDRBatchWindow::enableCard(HDRBatchExposureWidget *card)
{
    if (m_bVideo) {
        connectSeriesWidget(card);
        return;
    }
    // Unique connections, because stopClicked may come here for a card that is already enabled; a
    // doubled connection would handle one click twice.
    connect(card, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject,
            Qt::UniqueConnection);
    connect(card, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries,
            Qt::UniqueConnection);
    card->m_bActionsEnabled = true;
}

HDRBatchExposureWidget *HDRBatchWindow::addSeriesWidget(CExposure *exposure)
{
    auto *card = new HDRBatchExposureWidget(m_iBrowserMode);
    // Set before the picture is added: addExposure refreshes the thumbnails, and in the video
    // edition that already merges the series with this operator.
    if (m_bVideo)
        card->m_fnCopyOperator = [this](CExposureSeries &series) { copyOperatorInto(series); };
    // The video edition counts the series shown (the new card is not shown
    // yet), the image edition every entry.
    const int count = m_bVideo ? shownCards() + 1 : int(m_vecSeriesWidgets.size()) + 1;
    m_pImagesLayout->addWidget(card);
    // Shown at once, not by the layout's queued show: whether a card is
    // shown decides the counts and the run's snapshot.
    card->show();
    m_vecSeriesWidgets.append(card);
    // This method owns the picture, so it has to delete it when the new card does not take it.
    if (!card->addExposure(exposure))
        delete exposure;
    setImagesTitle(count);
    if (m_vecSeriesWidgets.size() <= 10)
        m_pImagesContainer->adjustSize();
    HideBatchHoverPicture();
    return card;
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
        if (card && card->isEnabled())
            card->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
        if (card && card->isEnabled())
            card->setChecked(false);
}

QString HDRBatchWindow::askFolder(const QString &title, const QString &start)
{
    if (m_Host.chooseFolder)
        return m_Host.chooseFolder(this, title, start);
    return QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
}

void HDRBatchWindow::selectSource()
{
    QString start = m_pSourceLineEdit->text();
    const QString optionFolder = m_Host.seriesFolder ? m_Host.seriesFolder() : QString();
    // An entered folder is the first choice for the dialog's start, then the folder from the
    // options, then the one of the last dialog.
    if (start.isEmpty()) {
        start = m_Host.fetchLastDialogPath ? m_Host.fetchLastDialogPath(QStringLiteral("lastDialogPath")) : QString();
        if (!optionFolder.isEmpty())
            start = optionFolder;
    }
    const QString answer = askFolder(tr("Quellpfad auswählen"), start);
    if (answer.isEmpty())
        return;
    // With a fixed folder in the options the last dialog path would not be used, so it is left
    // unchanged.
    if (optionFolder.isEmpty() && m_Host.storeLastDialogPath)
        m_Host.storeLastDialogPath(answer, QStringLiteral("lastDialogPath"));
    // The same folder chosen again is scanned again.
    m_strSourcePath.clear();
    m_pSourceLineEdit->setText(answer);
    pathChanged(answer);
}

void HDRBatchWindow::selectTarget()
{
    QString start = m_pTargetLineEdit->text();
    const QString optionFolder = m_Host.resultsFolder ? m_Host.resultsFolder() : QString();
    if (start.isEmpty()) {
        start = m_Host.fetchLastDialogPath ? m_Host.fetchLastDialogPath(QStringLiteral("lastDialogPath")) : QString();
        if (!optionFolder.isEmpty())
            start = optionFolder;
    }
    const QString answer = askFolder(tr("Zielpfad auswählen"), start);
    if (answer.isEmpty())
        return;
    if (optionFolder.isEmpty() && m_Host.storeLastDialogPath)
        m_Host.storeLastDialogPath(answer, QStringLiteral("lastDialogPath"));
    m_pTargetLineEdit->setText(answer);
}

// ---- previews ---------------------------------------------------------------------------------------

void HDRBatchWindow::startPreviews(int indexA, int indexB, bool recalculateHDR)
{
    // operatorSelected, presetSelected and loadThreadFinished already hold this mutex when they
    // come here, so it has to allow a second lock by the same thread.
    QMutexLocker locker(&m_Mutex);
    // A change of operator or preset during loading is not lost: loadThreadFinished starts a full
    // pass at the end, which uses the choice of that moment.
    if (m_bLoading)
        return;
    if (!m_bVideo)
        updateLayoutSize();
    m_bPreviewRecalculateHDR = recalculateHDR;
    if (!m_vecSeriesWidgets.isEmpty())
        setSeriesButtonsEnabled(true);
    if (m_vecSeriesWidgets.isEmpty()) {
        // Pictures named as refused were there: the folder is not empty.
        showStatus(m_vecRefusedLines.isEmpty() ? tr("Der Quellordner enthält keine Bilddateien.") : QString());
        m_pProgressBar->setValue(0);
        // There is nothing to render, so the pass counts as done; a start would otherwise wait for
        // a thread that is not created.
        m_bPreviewsComplete = true;
        m_pStartButton->setText(tr("Starten"));
        GUI::WidenToText(m_pStartButton);
        m_pStartButton->setEnabled(true);
        if (m_bStartRequested && !m_pProcessThread)
            startBatch(); // says why nothing runs
        return;
    }
    // Comes before the two indexes are stored, because stopping the old pass resets them to -1.
    stopPreviewsThread();
    m_iPreviewIndexA = indexA;
    m_iPreviewIndexB = indexB;
    showStatus(m_bVideo ? tr("Previews der gefundenen Belichtungsreihen werden erzeugt...")
                        : tr("Previews der gefundenen Bilder werden erzeugt..."));
    // Counts list entries, removed cards included, so that the signalled index fits the list.
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_vecSeriesWidgets.size()));
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview,
            Qt::QueuedConnection);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished,
            Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::NormalPriority);
}

CPostProcessing *HDRBatchWindow::presetChain()
{
    const QVector<SBatchPreset> presets = m_Host.presets ? m_Host.presets() : QVector<SBatchPreset>();
    if (m_iPresetIndex < 0 || m_iPresetIndex >= presets.size())
        return nullptr;
    const QString file = presets[m_iPresetIndex].strFile;
    // One chain is kept and read again when another preset file is chosen, not for each card of a
    // pass.
    if (!m_pPresetChain || m_strPresetChainFile != file) {
        m_pPresetChain = std::make_unique<CPostProcessing>();
        m_pPresetChain->SetFilePath(file);
        m_strPresetChainFile = file;
        // A preset that fails with an error text gives no chain, and the previews then show the
        // merged picture alone. As the pointer is null, the next call tries the file again.
        if (!m_pPresetChain->Read() && !m_pPresetChain->GetLastError().isEmpty())
            m_pPresetChain.reset();
    }
    return m_pPresetChain.get();
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    const int count = int(m_vecSeriesWidgets.size());
    const int i = int(index);
    // The video edition renders previews however long the list is.
    if ((m_bVideo || count < 250) && i < count && m_vecSeriesWidgets[i]
        && ((m_iPreviewIndexA == -1 && m_iPreviewIndexB == -1) || i == m_iPreviewIndexA || i == m_iPreviewIndexB)) {
        const auto copyOperator = [this](CExposureSeries &series) { copyOperatorInto(series); };
        m_vecSeriesWidgets[i]->updatePreview(m_bPreviewRecalculateHDR, copyOperator, presetChain());
    }
    if (count > 0) {
        const float max = float(m_pProgressBar->maximum());
        // The pass fills the last fifth of the bar: index 1 of 4 cards gives 80 + 20 * 2 / 4,
        // about 90 of 100.
        m_pProgressBar->setValue(int(max * 0.8f + max * 0.19999999f * float(i + 1) / float(count)));
    }
}

void HDRBatchWindow::previewsThreadFinished()
{
    // The finish signal is queued after the preview requests of the same thread, so those have
    // been handled by now and the bar may go to its end.
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewIndexA = -1;
    m_iPreviewIndexB = -1;
    if (m_iBrowserMode)
        showStatus(tr("Bildersuche abgeschlossen"));
    else
        showStatus(m_bVideo ? tr("Belichtungsreihen anpassen oder Berechnung starten")
                            : tr("Bilder anpassen oder Berechnung starten"));
    QMutexLocker locker(&m_Mutex);
    m_bPreviewsComplete = true;
    // Serves a start that was clicked while pictures were still loading or previews were missing.
    if (m_bStartRequested && !m_pProcessThread)
        startBatch();
}

// ---- card list editing ---------------------------------------------------------------------------

int HDRBatchWindow::shownCards() const
{
    // Asks isHidden, not isVisible: a card counts as shown even while the window itself is not on
    // the screen.
    int n = 0;
    for (HDRBatchExposureWidget *card : m_vecSeriesWidgets)
        if (card && !card->isHidden())
            ++n;
    return n;
}

void HDRBatchWindow::setImagesTitle(int count)
{
    const QSignalBlocker blocker(m_pImagesGroupBox);
    m_pImagesGroupBox->setTitle(m_strImagesTitle + QStringLiteral(": ") + QString::number(count));
}

// Retires a card without taking it out of the list, both for the user's remove entry and for the
// run. The worker names cards by their position, so hiding one must not move the others.
void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    const int i = int(index);
    if (i < 0 || i >= m_vecSeriesWidgets.size() || !m_vecSeriesWidgets[i])
        return;
    HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
    // The mark is dropped with the series, since the cut image belonged to it.
    if (g_pBatchCutWidget == card)
        ForgetBatchCut();
    HideBatchHoverPicture();
    card->setChecked(false);
    card->hide();
    card->releaseSeries();
    setImagesTitle(shownCards());
}

void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    const int i = int(index);
    if (i < 0 || i >= m_vecSeriesWidgets.size() || !m_vecSeriesWidgets[i])
        return;
    if (g_pBatchCutWidget == m_vecSeriesWidgets[i])
        ForgetBatchCut();
    m_pImagesLayout->removeWidget(m_vecSeriesWidgets[i]);
    delete m_vecSeriesWidgets[i];
    // The entry stays as null. With cards 0 to 3 and card 1 removed, card 3 is still number 3;
    // code that walks the list has to test for null.
    m_vecSeriesWidgets[i] = nullptr;
    setImagesTitle(shownCards());
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = senderCardIndex();
    if (i >= 0)
        disableBatchExposure(quint32(i));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = int(m_vecSeriesWidgets.indexOf(qobject_cast<HDRBatchExposureWidget *>(sender())));
    if (i >= 0) {
        HDRBatchExposureWidget *card = m_vecSeriesWidgets[i];
        // Filled now, because the user may have moved images between the cards since the scan.
        card->updateFileList();
        m_vecSeriesToOpen.clear();
        for (const QString &path : card->fileList()) {
            SExp entry;
            entry.path = path;
            m_vecSeriesToOpen.append(entry);
        }
    }
    // The signal comes from a card whose menu or mouse event is still being handled, and closing
    // deletes the cards. The short delay lets that event finish first.
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

// ---- the run -------------------------------------------------------------------------------------------

void HDRBatchWindow::operatorSelected(int)
{
    QMutexLocker locker(&m_Mutex);
    if (m_Host.selectOperatorQuietly && m_pOperatorComboBox->currentIndex() >= 0)
        m_Host.selectOperatorQuietly(m_pOperatorComboBox->currentText());
    // The operator changes the merge itself, so the series are merged again; a new preset just
    // repeats the post-processing.
    startPreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker locker(&m_Mutex);
    m_iPresetIndex = m_pPresetComboBox->currentIndex() >= 0 ? m_pPresetComboBox->currentData().toInt() : -1;
    startPreviews(-1, -1, false);
}

void HDRBatchWindow::startClicked()
{
    if (m_pProcessThread)
        return;
    if (m_strSourcePath.isEmpty()) {
        // The folder chosen here starts its scan at once, so the request below usually waits for
        // the loads.
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    } else if (!m_bLoading && !hasWork()) {
        // A folder was scanned and left nothing to run: asking for a folder
        // again would not tell the user why.
        showNothingToRun();
        return;
    }
    // Tested twice, before and after the folder dialog, since the user may cancel it. A relative
    // path is refused because it would depend on the program's working folder.
    const auto targetMissing = [this] {
        const QFileInfo info(m_pTargetLineEdit->text());
        return m_pTargetLineEdit->text().isEmpty() || info.isRelative() || !info.isDir();
    };
    if (targetMissing()) {
        selectTarget();
        if (targetMissing())
            return;
    }
    QMutexLocker locker(&m_Mutex);
    m_bStartRequested = true;
    // The button shows that the request is waiting. previewsThreadFinished serves it, or
    // startPreviews if the scan leaves no card.
    if (m_bLoading || !m_bPreviewsComplete) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
    } else {
        startBatch();
    }
}

bool HDRBatchWindow::hasWork() const
{
    for (HDRBatchExposureWidget *card : m_vecSeriesWidgets)
        if (card && !card->isHidden() && (!card->isCheckable() || card->isChecked()))
            return true;
    return false;
}

void HDRBatchWindow::showNothingToRun()
{
    // Names the nearest cause: cards are there but none is chosen, or the scan left pictures out,
    // or the folder had none.
    if (shownCards() > 0)
        showStatus(m_bVideo ? tr("Nichts zu berechnen: keine Belichtungsreihe ist ausgewählt.")
                            : tr("Nichts zu berechnen: kein Bild ist ausgewählt."));
    else if (m_iLeftOutAtScan > 0)
        showStatus(tr("Nichts zu berechnen: %n Bilder wurden beim Einlesen ausgelassen.", nullptr, m_iLeftOutAtScan));
    else
        showStatus(tr("Nichts zu berechnen: Der Quellordner enthält keine Bilddateien."));
}

SBatchRunSnapshot HDRBatchWindow::takeSnapshot() const
{
    SBatchRunSnapshot snapshot;
    // One job per list entry, even for a removed card, so that the worker's index i is the card i
    // that disableBatchExposure retires.
    for (HDRBatchExposureWidget *card : m_vecSeriesWidgets) {
        SBatchCardJob job;
        if (card) {
            job.strTitle = card->cardTitle();
            job.files = card->fileList();
            // A retired card is hidden and goes in unchecked, so a second run does not repeat it.
            // A card without a check box counts as chosen.
            job.bChecked = card->isHidden() ? false : (card->isCheckable() ? card->isChecked() : true);
        } else {
            job.bChecked = false;
        }
        snapshot.cards << job;
    }
    snapshot.bHDR32 = m_iHDR32Mode != 0;
    snapshot.strExtension = m_pFormatComboBox->currentData().toString();
    snapshot.iLeftOutAtScan = m_iLeftOutAtScan;
    snapshot.leftOutNotes = m_vecLeftOutNotes;
    snapshot.strTargetFolder = QFileInfo(m_pTargetLineEdit->text()).absoluteFilePath();
    snapshot.strOperatorKernel = m_Host.currentOperatorKernel ? m_Host.currentOperatorKernel() : QString();
    if (m_Host.currentOperatorParameters)
        snapshot.operatorParameters = m_Host.currentOperatorParameters();
    // The host's list is fetched again and the index tested against it. Without a valid preset the
    // file name stays empty, which the run takes as the empty chain.
    const QVector<SBatchPreset> presets = m_Host.presets ? m_Host.presets() : QVector<SBatchPreset>();
    if (m_iPresetIndex >= 0 && m_iPresetIndex < presets.size())
        snapshot.strPresetFile = presets[m_iPresetIndex].strFile;
    // Taken once, here in the GUI thread; the run keeps its own LUT tables.
    snapshot.runSettings = PostProcessingLinks::runSettings();
    snapshot.runSettings.DetachLUT();
    return snapshot;
}

void HDRBatchWindow::startBatch()
{
    QMutexLocker locker(&m_Mutex);
    if (!hasWork()) {
        // A start that waited for the scan, which left nothing to run.
        m_bStartRequested = false;
        m_pStartButton->setText(tr("Starten"));
        GUI::WidenToText(m_pStartButton);
        m_pStartButton->setEnabled(true);
        showNothingToRun();
        return;
    }
    // The request is served: nothing that happens during the run (the
    // reset at its end among it) may start it again.
    m_bStartRequested = false;
    stopPreviewsThread();
    // Stopping the pass has cleared this flag. Set again, it allows another run after this one
    // without a new previews pass.
    m_bPreviewsComplete = true;
    // The progress display is created before the first step is reported to it.
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    ProgressAddStep(11, 1);
    ProgressSendText(11, tr("Progress Stapelverarbeitung starten"), 1);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
        if (card) {
            // The order matters: without a series updateFileList does nothing, so releasing first
            // would leave the run with an outdated list. The run loads the files itself, and the
            // memory of the series is free for it.
            card->updateFileList();
            card->releaseSeries();
        }
    if (HDRProgressWindow *window = m_pProgressThread->window()) {
        QPushButton *stop = window->enableCancelButton(true);
        if (stop)
            connect(stop, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    }
    m_pStartButton->setEnabled(false);
    // The options' luminance weights reach the engine here, in this thread:
    // the worker reads no widget. Nothing can change them while the modal
    // window runs.
    if (m_Host.applyLuminanceWeights)
        m_Host.applyLuminanceWeights();
    // The snapshot is taken last, when the file lists are filled and the series are released. From
    // here on the worker uses this copy alone.
    m_pProcessThread = new HDRBatchProcessThread(takeSnapshot());
    // Queued, so that a card is hidden and its series released in the GUI thread, not in the
    // worker that sends the signal.
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    // The message is sent for the first click; further clicks just repeat the request.
    if (!m_bCancelRequested)
        ProgressSendText(11, tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
    // This does not wait. The run ends when the worker next asks CancelRequested, and
    // batchProcessFinished cleans up then.
    if (m_pProcessThread)
        m_pProcessThread->requestCancel();
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pProcessThread)
        return;
    // Taken first: the queued signals handled below may lead here again.
    HDRBatchProcessThread *thread = m_pProcessThread;
    m_pProcessThread = nullptr;
    // The finish signal is sent while the thread is still ending; deleting it without this wait
    // would destroy a running thread.
    thread->wait();
    // Card retirements still queued from the worker are handled first.
    QCoreApplication::sendPostedEvents(this);
    m_LastRunResult = thread->result();
    delete thread;
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    // If the worker reported no failed series, the window starts afresh with empty folders.
    if (m_LastRunResult.failed.isEmpty()) {
        defaultClicked();
    } else {
        // The cards that wrote nothing are still listed and checked: the
        // window keeps its folders, so they can be run again (into another
        // target).
        HideBatchHoverPicture();
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        m_bStartRequested = false;
    }
    // What the run did stays readable above whatever the window asks next
    // (the reset's prompt included), until the next scan or run.
    m_pStatusLabel->setText(m_LastRunResult.strSummary + QLatin1Char('\n') + m_pStatusLabel->text());
}

void HDRBatchWindow::stopClicked()
{
    // The pictures of the wave that are already loaded still get their
    // cards; the loads still running are dropped.
    {
        QMutexLocker locker(&m_Mutex);
        // Comes before stopLoadThreads, which deletes the pictures that are still held.
        placeHeldLoads();
    }
    // enableCard connects all six card signals in the video edition.
    stopLoadThreads();
    for (HDRBatchExposureWidget *card : std::as_const(m_vecSeriesWidgets))
        if (card)
            enableCard(card);
    // Works because stopLoadThreads has ended the loading state; during loading startPreviews
    // would return at once.
    startPreviews(-1, -1, true);
}
