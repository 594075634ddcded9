/*
 * Runs a timed graphics benchmark in a dialog: on each timer tick one image operator works on a
 * square section of a picture, and its run time feeds a gauge, per-phase averages and an HTML
 * result page. showEvent resets the run and starts the timer, calcView is the tick, and done
 * deletes the timer. Within a tick, fillWorkImage loads the section, runPhase picks operator and
 * parameters from the elapsed time, and the measured milliseconds go into m_fPhase, from which
 * updateResultPage derives rates, points and stars. The engine settings changed by a tick are
 * process-wide, so calcView has to run through to its restoring calls.
 */
#include "windows/benchmark/HDRBenchmarkWindow.h"

#include "gui/GUIComboBox.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"
#include "engine/top/OpenCLManager.h"
#include "windows/info/InfoPageText.h"

#include <QLocale>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Five phases of this length fill the measurement exactly (5 x 5000 = 25000), so a change here
// needs kMeasureEndMs changed with it.
constexpr double kPhaseMs = 5000.0;
constexpr double kMeasureEndMs = 25000.0;
// For 250 ms after the measurement the page is still rebuilt on each tick; after that calcView
// leaves it alone once the result has been logged.
constexpr double kPageEndMs = 25250.0;

// Phase names of the page, context "Benchmark".
const char *const kPhaseNames[5] = {
    QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// Sine and cosine of t x k: the product in double precision, rounded to
// single precision, so every frame's parameters drift with time.
float sinOf(double t, float k) { return std::sin(float(t * double(k))); }
float cosOf(double t, float k) { return std::cos(float(t * double(k))); }

void setPair(MP_Params *p, int row, float a, float b)
{
    p->p[row][0] = a;
    p->p[row][1] = b;
}

// A spline row of six points at x = 0, 0.2 ... 1.
void setSpline(MP_Params *p, int row, const float y[6])
{
    // Points are stored as x, y pairs: columns 0 and 1 hold (0, y[0]), columns 2 and 3 hold (0.2,
    // y[1]), and columns 10 and 11 hold (1, y[5]).
    for (int i = 0; i < 6; ++i) {
        p->p[row][2 * i] = float(i) * 0.2f;
        p->p[row][2 * i + 1] = y[i];
    }
}

void clearRow(MP_Params *p, int row) { std::memset(p->p[row], 0, sizeof(p->p[row])); }

// Runs one operator on the work image in place; an operator this build does
// not carry is skipped (the tick then only measures the set-up).
void runKernel(const char *name, unsigned short *image, MP_Params *p)
{
    if (!MP_isKernelBuilt(name))
        return;
    // The same buffer is passed as input and output, so a second call in one tick works on the
    // result of the first.
    executeKernel(getOpenCLManager(), name, HDRBenchmarkWindow::kSide, unsigned(HDRBenchmarkWindow::kSide), image, image, 6, 6, p, -1, 0.0f, 0.0f, true, true);
}

QString fontOpen(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

} // namespace

// ---- gauge ------------------------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(false);
    m_imgTacho.load(QStringLiteral(":/images/Tacho.png"));
}

benchmarkQLabel::~benchmarkQLabel() = default;

// Moves the needle one step towards the angle for the last frame time. paintEvent calls this, so
// the needle advances per repaint, not per timer tick.
void benchmarkQLabel::stepNeedle()
{
    // A tick without a measured time (0, negative, not a number) lets the
    // needle fall back to rest instead of aiming at infinity.
    float target = -120.0f;
    if (m_fFrameMs > 0.0f && std::isfinite(m_fFrameMs)) {
        // The logarithm compresses the frame rate into degrees, and adding 1 keeps its argument
        // above 1, so the aim never drops below the rest angle of -120. At 10 ms the argument is
        // 101, its logarithm to base 1.35 is about 15.4, and the needle aims at about 34 degrees.
        const float aim = MP_logBase(1000.0f / m_fFrameMs + 1.0f, 1.35f) * 10.0f - 120.0f;
        if (std::isfinite(aim))
            target = aim;
    }
    m_fTargetAngle = target;
    // Each step covers 7.5 percent of the remaining gap, which smooths out single slow or fast
    // frames: from -120 towards 30 the first step is 11.25 degrees, to -108.75.
    m_fAngle += (m_fTargetAngle - m_fAngle) * 0.075f;
    // The angle feeds its own next value, so one non-finite result would stay there for good
    // without this reset.
    if (!std::isfinite(m_fAngle))
        m_fAngle = -120.0f;
}

// Maps -120 to 120 degrees onto a blend from red over yellow to green. An angle of 60 gives f =
// 1.5, so i = 1 and w = 0.5, halfway from yellow to green: (127, 255, 0).
QColor benchmarkQLabel::needleColour(float angle)
{
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    float f = (angle + 120.0f) / 240.0f * 2.0f;
    // The upper limit stays just below 2 so that i is at most 1 and stops[i + 1] stays inside the
    // table.
    f = std::min(std::max(f, 0.0f), 1.9999f);
    const int i = int(f);
    const float w = f - float(i);
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = int(float(stops[i + 1][k]) * w + float(stops[i][k]) * (1.0f - w));
    return QColor(c[0], c[1], c[2], 255);
}

// Paints the frame, the dial and the needle itself without calling QLabel's painting, so the
// pixmap is stretched over the whole label here.
void benchmarkQLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap current = pixmap();
    if (!current.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(rect(), current, current.rect());
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_imgTacho);

    stepNeedle();
    painter.setPen(QPen(QColor(16, 16, 16, 255), 1.0, Qt::SolidLine));
    painter.setBrush(QBrush(needleColour(m_fAngle), Qt::SolidPattern));
    // Moves the origin to the centre of the dial, with the same 4 pixel offset used to draw it.
    // The translation has to come before the rotation so that the needle turns about that centre.
    painter.translate(m_imgTacho.width() / 2 + 4, m_imgTacho.height() / 2 + 4);
    painter.rotate(m_fAngle);
    // The tip lies at negative y, which is up on screen, so angle 0 points straight up and
    // positive angles turn clockwise.
    const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
    painter.drawPolygon(needle, Qt::OddEvenFill);
}

// ---- window -----------------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(SHost host, QWidget *parent)
    : HDRInfoDialog(parent)
    , m_Host(std::move(host))
{
    // The clock has to be set before the first now(), which calls m_Clock without checking it.
    setClock({});
    m_dStartTime = now();
    setWindowTitle(tr("Benchmark Window Title"));

    const int screenWidth = MP_UI_GetScreenWidth();
    const bool large = screenWidth >= 3840;
    // The page width follows the screen in steps: 450 pixels below a screen width of 2560, 490
    // from there, and 530 from 3840.
    const int pageWidth = 450 + (screenWidth >= 2560 ? 40 : 0) + (large ? 40 : 0);

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *topRow = new QHBoxLayout;
    content->addLayout(topRow);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    topRow->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pTextSizeComboBox->setToolTip(GUI::ToolTipHtml(tr("tooltip BenchnarkWindow TextSize Combobox")));
    m_pTextSizeComboBox->setFixedWidth(pageWidth);
    m_pTextSizeComboBox->setFixedHeight(large ? 32 : 24);
    m_pTextSizeComboBox->addItem(tr("textgröße: klein"));
    m_pTextSizeComboBox->addItem(tr("textgröße: normal"));
    m_pTextSizeComboBox->addItem(tr("textgröße: groß"));
    m_pTextSizeComboBox->addItem(tr("textgröße: sehr groß"));
    // The default is chosen before the signal is connected. Otherwise it would call
    // updateResultPage while the result browser does not exist yet.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRBenchmarkWindow::textSizeComboBoxChanged);

    auto *middleRow = new QHBoxLayout;
    content->addLayout(middleRow);
    m_pTachoLabel = new benchmarkQLabel(this);
    middleRow->addWidget(m_pTachoLabel);
    m_pTachoLabel->setScaledContents(true);
    m_pTachoLabel->setFixedSize(kSide, kSide);
    m_pResultBrowser = new QTextBrowser(this);
    middleRow->addWidget(m_pResultBrowser);
    m_pResultBrowser->setReadOnly(true);
    m_pResultBrowser->setFixedSize(pageWidth, kSide);
    m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pResultBrowser->setOpenExternalLinks(true);

    auto *bottomRow = new QHBoxLayout;
    content->addLayout(bottomRow);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    bottomRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(large ? 120 : 90, large ? 42 : 34);
    m_pExitButton->setToolTip(GUI::ToolTipHtml(tr("tooltip BenchnarkWindow verlassen")));
    if (GUI::IMainWindowHost *mainHost = GUI::MainWindowHost())
        mainHost->SetAcceptButtonStyle(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // Both buffers live as long as the window; a failed allocation leaves the
    // window working without frames.
    m_pSourceBuffer = static_cast<unsigned short *>(MP_malloc(std::int64_t(sizeof(unsigned short)) * kSide * kSide * 3));
    // Four bytes per pixel, matching the row length of kSide * 4 that calcView gives the QImage
    // wrapped around this buffer. The 64-bit cast keeps the product from being computed in int.
    m_pDisplayBuffer = static_cast<unsigned char *>(MP_malloc(std::int64_t(kSide) * kSide * 4));
    m_strPage.clear();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    // std::free accepts null, so a failed allocation needs no special case. The gauge's pixmap
    // does not point into the display buffer, because calcView hands it a deep copy.
    std::free(m_pSourceBuffer);
    std::free(m_pDisplayBuffer);
}

// Installs a time source in milliseconds. An empty one selects the engine's timer, counted from
// this call; a caller can pass its own clock to control the elapsed time and with it the phases.
void HDRBenchmarkWindow::setClock(Clock clock)
{
    if (clock) {
        m_Clock = std::move(clock);
        return;
    }
    const double origin = MP_getTimeStamp();
    m_Clock = [origin] { return MP_getElapsedMs(origin); };
}

double HDRBenchmarkWindow::now() const { return m_Clock(); }

// Stores the picture as RGB888 because fillWorkImage reads three bytes per pixel in red, green,
// blue order. A null picture clears the stored one, and the next showEvent then loads the built-in
// image.
void HDRBenchmarkWindow::setPicture(const QImage &picture)
{
    m_imgPicture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB888);
}

void HDRBenchmarkWindow::logAction(const QString &key)
{
    if (m_Host.logUsageAction)
        m_Host.logUsageAction(key);
}

// Starts a fresh run each time the window is shown: the logged flag, start time, phase sums and
// column are all reset, so nothing from an earlier run enters the new averages.
void HDRBenchmarkWindow::showEvent(QShowEvent *event)
{
    if (m_imgPicture.isNull()) {
        QImage picture(QStringLiteral(":/images/Benchmark1.png"));
        if (!picture.isNull() && picture.height() != kSide)
            picture = picture.scaledToHeight(kSide, Qt::SmoothTransformation);
        setPicture(picture);
    }
    m_bResultLogged = false;
    m_dStartTime = now();
    m_dElapsedMs = 0.0;
    std::memset(m_fPhase, 0, sizeof(m_fPhase));
    m_fColumn = 0.0f;
    m_fTargetColumn = 0.0f;

    // One tick runs before the timer exists, so the gauge and the page already have content when
    // the dialog appears.
    calcView();
    updateResultPage();

    m_fTimerInterval = 1.0f;
    // A timer left from an earlier show is removed first; two timers would both drive calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // With an interval of 1 ms the ticks follow each other about as fast as the event loop and the
    // operators allow.
    m_pTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(event);
}

// The section starts at the truncated column; it is kept inside a narrower
// picture, and rows or columns the picture lacks read its last row or column
// (black without a picture).
void HDRBenchmarkWindow::fillWorkImage()
{
    if (!m_pSourceBuffer)
        return;
    const int width = m_imgPicture.width();
    const int height = m_imgPicture.height();
    if (m_imgPicture.isNull() || width <= 0 || height <= 0) {
        std::memset(m_pSourceBuffer, 0, sizeof(unsigned short) * kSide * kSide * 3);
        return;
    }
    int column = int(m_fColumn);
    // The inner minimum stops the section at the right edge. For a picture narrower than kSide it
    // turns negative, and the outer maximum brings it back to 0.
    column = std::max(0, std::min(column, width - kSide));
    for (int y = 0; y < kSide; ++y) {
        const uchar *line = m_imgPicture.constScanLine(std::min(y, height - 1));
        unsigned short *out = m_pSourceBuffer + std::size_t(y) * kSide * 3;
        for (int x = 0; x < kSide; ++x) {
            const uchar *px = line + std::size_t(std::min(column + x, width - 1)) * 3;
            // Moves the 8-bit value into the high byte of the 16-bit channel, so 255 becomes
            // 65280.
            out[3 * x + 0] = (unsigned short)(px[0] << 8);
            out[3 * x + 1] = (unsigned short)(px[1] << 8);
            out[3 * x + 2] = (unsigned short)(px[2] << 8);
        }
    }
}

// Chooses operator and parameters from the elapsed time t and runs them on the work image. In
// every branch the operator's own rows are followed by a row with the pair 0, 100 and then a
// cleared row, so adding a parameter row shifts both.
void HDRBenchmarkWindow::runPhase(double t, MP_Params *p)
{
    if (t >= kMeasureEndMs) {
        // Closing animation: the section pans across the whole picture.
        const float tc = float((t - kMeasureEndMs) * 0.000057);
        // Column and target are set together, so the glide in calcView sees no gap and adds no
        // movement. The pan starts at column 3071, and a full swing there and back takes about 110
        // seconds.
        m_fColumn = m_fTargetColumn = (0.5f + 0.5f * std::cos(tc)) * 3071.0f;
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f + 0.05f * sinOf(t, 0.00031f);
        p->p[2][0] = 0.3f + 0.1f * sinOf(t, 0.00043f);
        setPair(p, 3, 0.5f, 0.5f);
        setPair(p, 4, 0.0f, 100.0f);
        clearRow(p, 5);
        runKernel("MP_calcPixelRotate", m_pSourceBuffer, p);
        const float flat[6] = {1, 1, 1, 1, 1, 1};
        // The second operator reuses the same parameter block, so the rows it needs are
        // overwritten only after the first has run. It then warps the already rotated image.
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.9f;
        setPair(p, 2, 0.5f + 0.35f * sinOf(t, 0.00051f), 0.5f + 0.35f * cosOf(t, 0.00063f));
        setSpline(p, 3, flat);
        setPair(p, 4, 0.0f, 100.0f);
        clearRow(p, 5);
        runKernel("MP_calcPixelWarp", m_pSourceBuffer, p);
        return;
    }
    // The phase's lower end belongs to it, so a tick that starts exactly on
    // a boundary still runs an operator.
    const int phase = t < kPhaseMs ? 1 : int(t / kPhaseMs) + 1;
    // Each phase shows its own section of the picture: phase 3 aims at column 2 * kSide. Only the
    // target jumps; calcView moves m_fColumn there gradually.
    m_fTargetColumn = float((phase - 1) * kSide);
    switch (phase) {
    case 1:
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.85f + 0.15f * sinOf(t, 0.0017f);
        setPair(p, 2, 0.5f + 0.5f * sinOf(t, 0.0009f), 0.5f + 0.5f * cosOf(t, 0.0009f));
        setPair(p, 3, 0.0f, 100.0f);
        clearRow(p, 4);
        runKernel("MP_calcPixelPlastics", m_pSourceBuffer, p);
        break;
    case 2:
        p->p[0][0] = 0.5f + 0.05f * sinOf(t, 0.0017f);
        p->p[1][0] = 0.5f + 0.15f * sinOf(t, 0.0025f);
        p->p[2][0] = 0.2f + 0.1f * sinOf(t, 0.0011f);
        setPair(p, 3, 0.5f, 0.5f);
        setPair(p, 4, 0.0f, 100.0f);
        clearRow(p, 5);
        runKernel("MP_calcPixelRotate", m_pSourceBuffer, p);
        break;
    case 3: {
        const float flat[6] = {1, 1, 1, 1, 1, 1};
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.63f + 0.37f * sinOf(t, 0.0037f);
        setSpline(p, 2, flat);
        setPair(p, 3, 0.0f, 100.0f);
        clearRow(p, 4);
        runKernel("MP_calcPixelLocalContrast", m_pSourceBuffer, p);
        break;
    }
    case 4: {
        const float k[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
        for (int row = 0; row < 6; ++row)
            p->p[row][0] = 0.5f + 0.35f * sinOf(t, k[row]);
        setPair(p, 6, 0.0f, 100.0f);
        clearRow(p, 7);
        runKernel("MP_calcPixelHueShift", m_pSourceBuffer, p);
        break;
    }
    // Reached by the fifth phase, from 20000 ms up to the end of the measurement. Its spline moves
    // too: six sines of different speed keep each y between 0 and 1.
    default: {
        const float k[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
        float y[6];
        for (int i = 0; i < 6; ++i)
            y[i] = 0.5f + 0.5f * sinOf(t, k[i]);
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.5f + 0.25f * sinOf(t, 0.0027f);
        setSpline(p, 2, y);
        setPair(p, 3, 0.0f, 100.0f);
        clearRow(p, 4);
        runKernel("MP_calcPixelPencilPaint", m_pSourceBuffer, p);
        break;
    }
    }
}

// Performs one tick: prepare the section, time the operator, show the frame, move the column, add
// to the phase sums and refresh the page and gauge. The frame uses the column set by the previous
// tick, since the column moves only after the operator has run.
void HDRBenchmarkWindow::calcView()
{
    // Five process-wide engine settings change for the tick and come back
    // before it returns, the verbose flag as it was found.
    const float unitSaved = MP_UI_GetUnitKernelMultiplier();
    const float loopstepSaved = MP_UI_GetLoopstepMultiplier();
    const float exponentSaved = MP_UI_GetKernelExponent();
    const int prePassSaved = MP_UI_GetPrePassFlags();
    const int verboseSaved = MP_UI_GetVerbose();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetVerbose(0);
    MP_UI_SetPrePassFlags(0);

    fillWorkImage();
    // The elapsed time is taken after the work image is filled, and this one value selects the
    // phase, its parameters and the sum it counts towards.
    m_dElapsedMs = now() - m_dStartTime;
    const double t = m_dElapsedMs;

    float e = 0.0f;
    if (m_pSourceBuffer && m_pDisplayBuffer) {
        const double t0 = now();
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        // Read back after the setter above, so the block carries the benchmark's exponent and not
        // the user's. The loop step is likewise read while the changed multiplier is in force.
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetLoopstep();
        runPhase(t, params.get());
        // The measured time covers the parameter set-up and the operator, but not filling the work
        // image or converting it for display. Without buffers e stays 0.
        e = float(now() - t0);

        MP_convertRGB48ToARGB32(kSide, kSide, m_pSourceBuffer, reinterpret_cast<unsigned int *>(m_pDisplayBuffer));
        const QImage frame(m_pDisplayBuffer, kSide, kSide, kSide * 4, QImage::Format_RGB32);
        // The raster pixmap would share the wrapped buffer, which the next
        // tick overwrites: the frame gets its own copy.
        m_pTachoLabel->setPixmap(QPixmap::fromImage(frame.copy()));
    }

    // The glide is scaled by frame time, so its speed hardly depends on the machine: a gap of 768
    // columns at 10 ms per frame moves 38.4 columns. The step is at least one column, so the
    // target is reached, and it is capped there, so it is not overshot.
    float d = (m_fTargetColumn - m_fColumn) * 0.005f * e;
    if (d > 0.0f) {
        d = std::max(d, 1.0f);
        m_fColumn = std::min(m_fColumn + d, m_fTargetColumn);
    } else if (d < 0.0f) {
        d = std::min(d, -1.0f);
        m_fColumn = std::max(m_fColumn + d, m_fTargetColumn);
    }

    // Both bounds are exclusive, so a tick exactly on a boundary counts for no phase. Ticks after
    // 25000 ms add nothing either, which keeps the result fixed during the closing animation.
    for (int k = 1; k <= 5; ++k)
        if (kPhaseMs * (k - 1) < t && t < kPhaseMs * k) {
            m_fPhase[k - 1][0] += 1.0f;
            m_fPhase[k - 1][1] += e;
        }

    // The first tick at or after the end of the measurement shows the result
    // even when it comes late (a slow machine may skip the short window).
    if (t < kPageEndMs || !m_bResultLogged)
        updateResultPage();
    m_pTachoLabel->setFrameMs(e);
    m_pTachoLabel->update();

    // The restoring calls come after all the work of the tick. An early return added above them
    // would leave the benchmark's settings active for the whole process.
    MP_UI_SetVerbose(verboseSaved);
    MP_UI_SetLoopstepMultiplier(loopstepSaved);
    MP_UI_SetKernelExponent(exponentSaved);
    MP_UI_SetUnitKernelMultiplier(unitSaved);
    MP_UI_SetPrePassFlags(prePassSaved);
}

// Turns the mean frame time into megapixels per second. A phase without ticks yields 0, and the
// added 0.001 ms prevents a division by zero. A mean of 10 ms gives 2560 / 10.001 * 589824 /
// 1000000, about 150.98.
float HDRBenchmarkWindow::phaseRate(float count, float sumMs)
{
    if (count <= 0.0f)
        return 0.0f;
    return 2560.0f / (sumMs / count + 0.001f) * 768.0f * 768.0f / 1000000.0f;
}

// Sums the five rates and scales them by about 13.87, so five rates of 150 give about 10400
// points. A phase that got no ticks adds 0 and lowers the score.
float HDRBenchmarkWindow::pointsOf(const float rates[5])
{
    float sum = 0.0f;
    for (int k = 0; k < 5; ++k)
        sum += rates[k];
    return sum * 9.80665f * 1.414f;
}

QString HDRBenchmarkWindow::starRating(float points)
{
    // Lower bounds of the quarter steps 1.25/5 ... 5/5.
    static const float bounds[16] = {1000, 1300, 1700, 2200, 2800, 3500, 4300, 5200,
                                     6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    // Counting starts at four quarters, so even the lowest score shows one full star; all 16
    // bounds together lead to 20 quarters, or 5/5.
    int quarters = 4; // 1/5
    for (float bound : bounds)
        if (points >= bound)
            ++quarters;
    static const char *const pictures[5] = {"<img src=\":images/Star000.png\">", "<img src=\":images/Star025.png\">",
                                            "<img src=\":images/Star050.png\">", "<img src=\":images/Star075.png\">",
                                            "<img src=\":images/Star100.png\">"};
    QString html;
    for (int star = 0; star < 5; ++star) {
        // Each star takes up to four of the quarters. With 4000 points six bounds are met, so
        // quarters is 10: two full stars, one half star, two empty ones, and the text (2.5/5).
        const int filled = std::min(std::max(quarters - 4 * star, 0), 4);
        html += QLatin1String(pictures[filled]);
    }
    const int whole = quarters / 4;
    const int rest = quarters % 4;
    static const char *const fractions[4] = {"", ".25", ".5", ".75"};
    return html + QStringLiteral(" (%1%2/5)").arg(whole).arg(QLatin1String(fractions[rest]));
}

QString HDRBenchmarkWindow::pointsKey(float points)
{
    static const struct {
        float upTo;
        const char *key;
    } keys[] = {{500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
                {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
                {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
                {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
                {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
                {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
                {25000, "0595_Benchmark_to25000pts"}};
    // The first upper bound that is not exceeded wins, so the table must stay in ascending order.
    // Bounds are inclusive: 500 points still gets the first key, and anything above 25000 falls
    // through to the last.
    for (const auto &entry : keys)
        if (points <= entry.upTo)
            return QLatin1String(entry.key);
    return QStringLiteral("0596_Benchmark_MOREpts");
}

// Rebuilds the whole page from m_fPhase and m_dElapsedMs, so it can be called at any time, for
// example after a change of text size, without disturbing the measurement.
void HDRBenchmarkWindow::updateResultPage()
{
    // The combo box index is added to every font size on the page. No selection gives -1, which is
    // raised to 0.
    const int s = m_pTextSizeComboBox ? std::max(m_pTextSizeComboBox->currentIndex(), 0) : 0;
    const double t = m_dElapsedMs;
    // The video edition names itself in the version line and the points line.
    const bool video = MP_UI_GetVideoEdition() != 0;
    const QString nameKey = video ? QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL CINAVO")
                                  : QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VERDANE");

    QString page = QStringLiteral("<center>");
    page += fontOpen(s + 3) + QStringLiteral("<u>") + InfoPageText::versionLine(video) +
            QStringLiteral("</u><br/><br/></font>");
    page += fontOpen(s + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");

    page += fontOpen(s + 3);
    if (m_Host.systemDescription)
        page += m_Host.systemDescription();
    const QString openCL = m_Host.openCLVersionText ? m_Host.openCLVersionText() : QString();
    if (!openCL.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        page += QStringLiteral(" - ") + openCL;
    else
        page += QStringLiteral(" - %1 logical cores").arg(MP_UI_GetThreadCount());
    page += QStringLiteral("<br/>") + QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) +
            QStringLiteral(" - ") + QTime::currentTime().toString(Qt::TextDate) + QStringLiteral("<br/><br/></font>");

    float rates[5];
    for (int k = 1; k <= 5; ++k) {
        // The rate is stored before the check below skips an empty phase, because pointsOf reads
        // all five entries.
        rates[k - 1] = phaseRate(m_fPhase[k - 1][0], m_fPhase[k - 1][1]);
        if (m_fPhase[k - 1][0] <= 0.0f)
            continue;
        const bool current = kPhaseMs * (k - 1) <= t && t < kPhaseMs * k;
        page += fontOpen(s + 3) + QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", kPhaseNames[k - 1]) +
                QStringLiteral("</b><br/>");
        if (current)
            page += QStringLiteral("<font color=\"#4f0f0f\">");
        page += QStringLiteral("%1 ").arg(QLocale().toString(double(rates[k - 1]), 'f', 2), 6) +
                QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
        if (current)
            page += QStringLiteral("</font>");
        page += QStringLiteral("</font>") + fontOpen(s + 2) + QStringLiteral("<br/></font>");
    }

    if (t >= kMeasureEndMs) {
        const float points = pointsOf(rates);
        page += QStringLiteral("<br/>") + fontOpen(s + 4);
        page += QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") +
                QStringLiteral("</b><br/>");
        page += QString::asprintf("%6.0f ", double(points)) + QStringLiteral(" ") + nameKey + QStringLiteral("-") +
                QCoreApplication::translate("Benchmark", "Marks") + QStringLiteral("<br/>");
        page += starRating(points) + QStringLiteral("<br/>");
        // The page is rebuilt several times after the end, so this flag limits the usage log to
        // one entry pair per run. It also lets calcView stop refreshing and keeps exitClicked from
        // logging a cancelled run.
        if (!m_bResultLogged) {
            m_bResultLogged = true;
            logAction(QStringLiteral("0581_BenchmarkFinished"));
            logAction(pointsKey(points));
        }
    }
    page += QStringLiteral("</font></center>");
    m_strPage = page;
    m_pResultBrowser->setHtml(m_strPage);
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { updateResultPage(); }

void HDRBenchmarkWindow::exitClicked()
{
    if (!m_bResultLogged)
        logAction(QStringLiteral("0582_BenchmarkCancelled"));
    m_pTachoLabel->resetNeedle();
    close();
}

// No information panel: the plain dialog's handling; the run stops here.
void HDRBenchmarkWindow::done(int r)
{
    // Deleting the timer ends the ticks while the dialog is closed. The pointer is cleared because
    // showEvent and a second done delete it again.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

// Writes eight values to the start of one parameter row and leaves the rest of the row as it was.
// A null block or a row outside 0 to MP_MAX_PARAMETER - 1 is ignored.
void HDRBenchmarkWindow::SetGeometryToParams(MP_Params *params, qint32 row, float a, float b, float c, float d,
                                             float e, float f, float g, float h)
{
    if (!params || row < 0 || row >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        params->p[row][i] = values[i];
}
