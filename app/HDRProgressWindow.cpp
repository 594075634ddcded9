/*
 * Shows a job's progress as a bar, a coloured log and, in the video edition, elapsed and remaining
 * time. The widgets are built late, by ensureContent(); until then receiveMessage() keeps log
 * lines and the bar value in members, and building replays them. The methods that change which
 * widgets are visible end in placeWindow(), which fits the size anew and pins it. The position is
 * shared by successive windows through two file-level rectangles that moveEvent() writes and
 * placeWindow() reads. Reports raise the highest level seen, from which the owning
 * HDRProgressThread decides whether the job ends in the error state.
 */
#include "app/HDRProgressWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
namespace {

HDRProgressWindow::ElapsedClock g_ProgressElapsedClock;

// Without an installed clock the time comes from MP_getElapsedMs(); both take the start stamp and
// the result is used as milliseconds.
double progressElapsedMs(double stamp)
{
    return g_ProgressElapsedClock ? g_ProgressElapsedClock(stamp) : MP_getElapsedMs(stamp);
}

// "1 Stunde", "0 Minuten": the singular only for exactly one.
QString progressTimePart(long long n, const char *singular, const char *plural)
{
    return QString::asprintf("%d", int(n)) + QLatin1Char(' ')
           + QCoreApplication::translate("HDRProgressWindow", n == 1 ? singular : plural);
}

struct SProgressTimeParts {
    long long days, hours, minutes, seconds;
};

// Each unit is cut from the whole time on its own and fractions are dropped. 93784000 ms gives 1
// day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 93784 % 60 = 4 seconds. Days have no upper
// wrap.
SProgressTimeParts progressSplitMs(float ms)
{
    SProgressTimeParts p;
    p.days = static_cast<long long>(ms / 86400000.0f);
    p.hours = static_cast<long long>(ms / 3600000.0f) % 24;
    p.minutes = static_cast<long long>(ms / 60000.0f) % 60;
    p.seconds = static_cast<long long>(ms / 1000.0f) % 60;
    return p;
}

// Where progress windows open: the first window's frame, and the place the
// user dragged one to. Both live until the program ends and are never saved.
const QRect kProgressUnsetRect(-1, -1, -1, -1);
// A negative width marks a rectangle as unset, which no real window frame has.
QRect g_ProgressRememberedRect = kProgressUnsetRect;
QRect g_ProgressFirstRect = kProgressUnsetRect;

// The #STYLE_ names are placeholders, so this text and the two below are no valid style sheets
// until GUI::ResolveStyle() has replaced them.
const char *const kProgressLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1.0 #STYLE_BACKGROUND+2); "
    "color: #STYLE_TEXTCOLOR; }"
    " QScrollBar:vertical { width: 11px; margin: 22px 0 22px 0; border: 1px solid #STYLE_BORDERCOLOR; "
    "background: #STYLE_BACKGROUND; }"
    " QScrollBar::handle:vertical { min-height: 22px; background: #STYLE_MAINCOLOR; }"
    " QScrollBar::add-line:vertical { height: 22px; subcontrol-position: bottom; subcontrol-origin: margin; "
    "background: #STYLE_MAINCOLOR; }"
    " QScrollBar::sub-line:vertical { height: 22px; subcontrol-position: top; subcontrol-origin: margin; "
    "background: #STYLE_MAINCOLOR; }"
    " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char *const kProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: "
    "#STYLE_PROBARTEXTCOL; }";

// The order of the rules matters: the mouse is over a button while it is pressed, and of two
// equally specific rules the later one wins, so :pressed has to follow :hover.
const char *const kProgressButtonStyle =
    "QPushButton { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+2, stop: 1.0 #STYLE_BACKGROUND); }"
    " QPushButton:disabled { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+1, "
    "stop: 1.0 #STYLE_BACKGROUND); }"
    " QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, "
    "stop: 1.0 #STYLE_MAINCOLOR-1); }"
    " QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1.0 #STYLE_MAINCOLOR-2); }"
    " QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1.0 #STYLE_MAINCOLOR); }";

// The source text arrives in a variable, which the translation tools cannot collect; callers
// therefore mark the literal with QT_TRANSLATE_NOOP under the same context.
QString progressToolTip(const char *source)
{
    return GUI::ToolTipHtml(QCoreApplication::translate("HDRProgressWindow", source));
}

// Level 1 is yellow, level 2 red and other values green, 0 included. Level 2 is also where
// HDRProgressThread::finishProgress() begins to see an error.
QColor progressLevelColor(int level)
{
    switch (level) {
    case 1:
        return QColor(255, 255, 128);
    case 2:
        return QColor(255, 128, 128);
    default:
        return QColor(128, 255, 128);
    }
}

} // namespace

// Creates no child widgets, so a job that ends before its window is due never pays for them. The
// window flags leave out a close button, in line with closeEvent().
HDRProgressWindow::HDRProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    RegisterProgressMetaTypes();
    // Has to be set before the window is shown; on a visible window a new modality takes effect
    // only after hiding and showing it again.
    setWindowModality(Qt::ApplicationModal);
    // The time rows count from the start of the job, not from the first
    // showing of the window.
    if (MP_UI_GetVideoEdition() != 0)
        m_dStartStamp = MP_getTimeStamp();
}

// Safe to call repeatedly: only the first call builds. Methods that touch child widgets directly
// call it first, because the widget pointers are set in buildContent().
void HDRProgressWindow::ensureContent()
{
    if (m_bContent)
        return;
    // Set before the building starts, so a nested call returns at once instead of creating a
    // second set of widgets.
    m_bContent = true;
    buildContent();
    placeWindow();
    if (!m_sWindowStyleSheet.isEmpty())
        setStyleSheet(m_sWindowStyleSheet);
    m_pProgressBar->setValue(m_iBarValue);
    // The list is emptied before the replay and the lines keep their order of arrival, ahead of
    // later ones that go straight to the log.
    const QList<SLogLine> pending = std::exchange(m_PendingLog, {});
    for (const SLogLine &line : pending)
        appendLogLine(line.text, line.level);
}

// Before the content exists the sheet is only stored; ensureContent() applies it later.
void HDRProgressWindow::setWindowStyleSheet(const QString &styleSheet)
{
    m_sWindowStyleSheet = styleSheet;
    if (m_bContent)
        setStyleSheet(styleSheet);
}

// QWidget::show() ends up in this virtual method, so the queued show from the progress thread
// builds the content too, before the window becomes visible.
void HDRProgressWindow::setVisible(bool visible)
{
    if (visible)
        ensureContent();
    QWidget::setVisible(visible);
}

void HDRProgressWindow::buildContent()
{
    // From a screen width of 3840 on the fixed sizes grow, for example the bar from 400x24 to
    // 600x32 and the log from 200 to 300 high.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    const int side = large ? 42 : 34;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto *logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    auto *barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    // The log row is added now although it is filled further down: the order of these calls puts
    // the log on top, then the time rows, then the bar.
    layout->addLayout(logRow);
    // The video edition's long jobs (whole clips) show how long they ran and
    // how long they will still take.
    if (MP_UI_GetVideoEdition() != 0) {
        const QString labelStyle =
            GUI::ResolveStyle(QStringLiteral("QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }"));
        // Hands the new labels back through the pointer arguments. Outside the video edition it
        // never runs, and updateTimeTexts() recognises that by the missing label.
        const auto timeRow = [&](const char *caption, QLabel **captionLabel, QLabel **valueLabel) {
            auto *row = new QHBoxLayout();
            layout->addLayout(row);
            *captionLabel = new QLabel(QCoreApplication::translate("HDRProgressWindow", caption), this);
            (*captionLabel)->setFixedSize(large ? 200 : 140, 18);
            *valueLabel = new QLabel(QString(), this);
            (*valueLabel)->setFixedHeight(large ? 24 : 18);
            for (QLabel *label : {*captionLabel, *valueLabel}) {
                label->setStyleSheet(labelStyle);
                row->addWidget(label);
            }
        };
        timeRow(QT_TRANSLATE_NOOP("HDRProgressWindow", "Time elapsed: "), &m_pElapsedCaption, &m_pElapsedValue);
        timeRow(QT_TRANSLATE_NOOP("HDRProgressWindow", "Estimated time left: "), &m_pRemainingCaption,
                &m_pRemainingValue);
    }
    layout->addLayout(barRow);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(large ? 300 : 200);
    m_pLog->setStyleSheet(GUI::ResolveStyle(QString::fromLatin1(kProgressLogStyle)));
    // Lines are also written while the log is hidden, so it has its full history when
    // enableCancelButton() or enterErrorState() shows it.
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedSize(large ? 600 : 400, large ? 32 : 24);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(GUI::ResolveStyle(QString::fromLatin1(kProgressBarStyle)));
    barRow->addWidget(m_pProgressBar);

    m_pWaitSymbol = new QLabel(this);
    m_pWaitSymbol->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32));
    m_pWaitSymbol->setAlignment(Qt::AlignCenter);
    m_pWaitSymbol->setScaledContents(false);
    m_pWaitSymbol->setFixedSize(side, side);
    barRow->addWidget(m_pWaitSymbol);

    const QString buttonStyle = GUI::ResolveStyle(QString::fromLatin1(kProgressButtonStyle));
    // The one way on after a warning, often before the main window shows:
    // picture and word, never a bare square to guess.
    m_pContinueButton = new QPushButton(QStringLiteral(" ") + tr("Fortfahren"), this);
    m_pContinueButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressContinue")));
    m_pContinueButton->setFixedHeight(side);
    m_pContinueButton->setMinimumWidth(side);
    m_pContinueButton->setToolTip(progressToolTip(QT_TRANSLATE_NOOP("HDRProgressWindow", "Fortfahren")));
    m_pContinueButton->setStyleSheet(buttonStyle);
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);
    // The click is passed on as a signal; HDRProgressThread::continueClicked() receives it and
    // ends the wait for the user.
    connect(m_pContinueButton, &QPushButton::clicked, this, &HDRProgressWindow::SigContinueClicked);

    m_pStopButton = new QPushButton(this);
    m_pStopButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressStop")));
    m_pStopButton->setFixedSize(side, side);
    m_pStopButton->setToolTip(progressToolTip(QT_TRANSLATE_NOOP("HDRProgressWindow", "Abbrechen")));
    m_pStopButton->setStyleSheet(buttonStyle);
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();
    barRow->addWidget(m_pStopButton);
}

HDRProgressWindow::~HDRProgressWindow() = default;

void HDRProgressWindow::setTitle(const QString &title)
{
    m_sTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::appendLogLine(const QString &text, int level)
{
    // Log lines are plain text: they often carry file names.
    QTextDocument *document = m_pLog->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(progressLevelColor(level));
    // An empty document already has one block; inserting another would leave a blank first line.
    if (!document->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text, format);
    // The view scrolls to its own cursor, not to the local one, so that cursor is moved to the end
    // first.
    m_pLog->setTextCursor(cursor);
    m_pLog->ensureCursorVisible();
}

void HDRProgressWindow::receiveMessage(SMessage message, f32 overall)
{
    if (!message.text.isEmpty()) {
        if (m_bContent)
            appendLogLine(message.text, message.level);
        else
            m_PendingLog.append({message.text, message.level});
    }
    // Kept even when it is 0, since updateTimeTexts() bases its estimate on it, whereas the bar
    // ignores 0 and stays where it was.
    m_fOverall = overall;
    if (overall > 0.f) {
        // Cut, not rounded: 0.426 shows as 42, and the bar reaches 100 only when the overall
        // fraction does.
        const int value = int(overall * 100.f);
        if (m_bContent)
            m_pProgressBar->setValue(value);
        else if (value <= 100) // the bar would refuse a value beyond its range
            m_iBarValue = value;
    }
    // The sign is tested before the cast, because a negative level would turn into a huge unsigned
    // number and count as an error. The value only rises, so a later harmless report cannot hide
    // an earlier error.
    if (message.level > 0 && unsigned(message.level) > m_uiHighestLevel)
        m_uiHighestLevel = unsigned(message.level);
}

// Built from the stored base title each time, so a new text replaces the previous one instead of
// being added to it.
void HDRProgressWindow::updateWindowTitle(QString text) { setWindowTitle(m_sTitle + QLatin1Char(' ') + text); }

// Swaps the wait symbol for the stop button and returns that button, which stays owned by the
// window. Its click is connected to nothing here; the caller has to do that.
QPushButton *HDRProgressWindow::enableCancelButton(bool showLog)
{
    ensureContent();
    m_pWaitSymbol->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pLog->show();
    placeWindow();
    return m_pStopButton;
}

// Called by HDRProgressThread::finishProgress() once the work is over. The continue button is made
// ready before the note is sent, because sending processes events.
void HDRProgressWindow::enterErrorState()
{
    ensureContent();
    m_pWaitSymbol->hide();
    m_pContinueButton->show();
    // The note takes the normal route through the service, which drops it when step 0 is not
    // registered. The fraction -1 leaves that step's progress unchanged.
    ProgressSendMessage(0,
                        QCoreApplication::translate("HDRProgressWindow",
                                                    "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"),
                        2, -1.f);
    m_pLog->show();
    placeWindow();
}

void HDRProgressWindow::placeWindow()
{
    // The size fixed last time must not keep a newly shown button or the
    // log from getting their room.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // While the window is hidden, a button shown in it does not reach the
    // layout's size hint until the layout is asked again: a window that
    // comes up in its error state would keep the continue button at its
    // minimum width.
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    // Runs after the widgets were shown or hidden, so the frame used for centring below already
    // has its new size.
    adjustSize();
    QRect frame = frameGeometry();
    // With no remembered place the window is centred on the main window: a 480x60 frame over one
    // of 1920x1080 at 0,0 starts at 720,510. Without a main window the position stays as it is.
    if (g_ProgressRememberedRect.width() < 0) {
        GUI::IMainWindowHost *host = GUI::MainWindowHost();
        if (QWidget *mainWindow = host ? host->MainWidget() : nullptr)
            frame.moveCenter(mainWindow->geometry().center());
    } else {
        frame = g_ProgressRememberedRect;
    }
    // Only the corner of a remembered frame is used, so its old size does not matter. move()
    // counts the window frame in, which matches frameGeometry().
    move(frame.topLeft());
    setFixedSize(size());
}

// Both are reset together: with the old first frame left in place, the next window to open
// elsewhere would at once be taken for a moved one.
void HDRProgressWindow::ForgetPlacement()
{
    g_ProgressRememberedRect = kProgressUnsetRect;
    g_ProgressFirstRect = kProgressUnsetRect;
}

// Applies to all progress windows; an empty clock brings back MP_getElapsedMs().
void HDRProgressWindow::SetElapsedClock(ElapsedClock clock) { g_ProgressElapsedClock = std::move(clock); }

// Writes both texts and returns true, or returns false and leaves both strings untouched when
// there is no progress to estimate from.
bool HDRProgressWindow::TimeTexts(float fraction, float elapsedMs, QString *elapsed, QString *remaining)
{
    const float percent = 100.0f * fraction;
    // Written as a negation so that NaN is refused along with zero and negative values; it also
    // keeps the division below from dividing by zero.
    if (!(percent > 0.0f))
        return false;
    // Assumes the rest runs at the pace so far: a quarter done after 60000 ms gives 0.75 / 0.25 *
    // 60000 = 180000 ms, shown as "3 Minuten 0 Sekunden".
    const float left = (1.0f - percent / 100.0f) / (percent / 100.0f) * elapsedMs;
    const SProgressTimeParts e = progressSplitMs(elapsedMs);
    const SProgressTimeParts r = progressSplitMs(left);
    const auto days = [](long long n) { return progressTimePart(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Tag"),
                                                                QT_TRANSLATE_NOOP("HDRProgressWindow", "Tage")); };
    const auto hours = [](long long n) {
        return progressTimePart(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunde"),
                                QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunden"));
    };
    const auto minutes = [](long long n) {
        return progressTimePart(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Minute"),
                                QT_TRANSLATE_NOOP("HDRProgressWindow", "Minuten"));
    };
    const auto seconds = [](long long n) {
        return progressTimePart(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunde"),
                                QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunden"));
    };

    // Both lines use the larger units whenever the estimate needs them.
    QStringList parts;
    if (e.days > 0 || r.days > 0)
        parts << days(e.days);
    // With 5 minutes gone and 2 hours left, the elapsed line reads "0 Stunden 5 Minuten 0
    // Sekunden", in step with the line below it.
    if (e.hours > 0 || r.hours > 0 || r.days > 0)
        parts << hours(e.hours);
    parts << minutes(e.minutes) << seconds(e.seconds);
    *elapsed = parts.join(QLatin1Char(' '));

    // Below a fraction of 0.0001 the estimate is replaced by a placeholder text; the elapsed time
    // is still given.
    if (percent < 0.01f) {
        *remaining = QCoreApplication::translate("HDRProgressWindow", "wird ermittelt") + QStringLiteral("...");
        return true;
    }
    parts.clear();
    if (r.days > 0)
        parts << days(r.days);
    // Days force the hours in, so the line never jumps from days to minutes: "1 Tag 0 Stunden 5
    // Minuten 0 Sekunden".
    if (r.hours > 0 || r.days > 0)
        parts << hours(r.hours);
    parts << minutes(r.minutes) << seconds(r.seconds);
    *remaining = parts.join(QLatin1Char(' '));
    return true;
}

void HDRProgressWindow::updateTimeTexts()
{
    if (!m_pElapsedValue)
        return;
    QString elapsed, remaining;
    // Before the first progress the labels are left as they are.
    if (!TimeTexts(m_fOverall, float(progressElapsedMs(m_dStartStamp)), &elapsed, &remaining))
        return;
    m_pElapsedValue->setText(elapsed);
    m_pRemainingValue->setText(remaining);
}

// The texts change only here: the progress service asks for a repaint at
// its update interval, and the window paints when shown or uncovered.
void HDRProgressWindow::paintEvent(QPaintEvent *) { updateTimeTexts(); }

void HDRProgressWindow::showEvent(QShowEvent *) {}

void HDRProgressWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    // The first frame seen serves as the baseline. Only a frame that differs from it is
    // remembered, and placeWindow() uses that one for later windows as well.
    if (g_ProgressFirstRect.width() < 0 || g_ProgressFirstRect.height() < 0)
        g_ProgressFirstRect = frame;
    if (frame == g_ProgressFirstRect)
        return;
    g_ProgressRememberedRect = frame;
}

// Refuses closing by keyboard or window manager as well; the window goes when its owner hides or
// deletes it.
void HDRProgressWindow::closeEvent(QCloseEvent *event) { event->ignore(); }
