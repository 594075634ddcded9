/*
 * Renders the configured key sequences as one HTML page, which is kept in a string, shown in a
 * text browser and written to a file on request. A static table fixes the order, headings, titles
 * and editions of the entries, while the registry supplies the sequences. The constructor builds
 * only the widgets, so createShortcutList has to run before there is a page to show or export. The
 * export writes the string as it was last built and does not ask the registry again.
 */
#include "windows/info/HDRShortcutWindow.h"
#include "gui/GUIFit.h"

#include "app/CApplicationSettings.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIStyle.h"
#include "windows/info/InfoPageText.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>


namespace {
namespace shortcut_window {

// One line of the page: a category heading (no action) or one action of a
// registry group, with its title key and the editions that list it.
struct SPageEntry
{
    // Group and action together form the registry key: "zoomIn" appears under several groups, so
    // the action name alone would be ambiguous. In a heading row the group only documents where
    // the row belongs, since the page loop does not read it there.
    const char *group;
    const char *action;
    // Holds the untranslated key. QT_TRANSLATE_NOOP only marks the literal for the translation
    // tools, so the lookup happens in translated() when the page is built, not when this table is
    // initialised.
    const char *titleKey;
    // Every row is tested on its own, headings included. A heading therefore needs an edition that
    // covers all its entries: if the heading were skipped and an entry were not, that entry would
    // appear under the heading before it.
    enum EEdition { Both, ImageOnly, VideoOnly } edition;
};

// Headings (no action) and entries of the page in order; the title keys go
// through the window's translation context.
const SPageEntry kPage[] = {
    {"Menu", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"), SPageEntry::Both},
    {"Menu", "helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct"), SPageEntry::Both},
    {"Menu", "htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct"), SPageEntry::Both},
    {"Menu", "newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact"), SPageEntry::Both},
    {"Menu", "openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct"), SPageEntry::Both},
    {"Menu", "saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct"), SPageEntry::Both},
    {"Menu", "saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct"), SPageEntry::Both},
    {"Menu", "loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct"), SPageEntry::ImageOnly},
    {"Menu", "loadVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoAct"), SPageEntry::VideoOnly},
    {"Menu", "loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct"), SPageEntry::ImageOnly},
    {"Menu", "saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct"), SPageEntry::ImageOnly},
    {"Menu", "saveResultVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultVideoAct"), SPageEntry::VideoOnly},
    {"Menu", "printResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct"), SPageEntry::ImageOnly},
    {"Menu", "clipboardResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct"), SPageEntry::ImageOnly},
    {"Menu", "sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct"), SPageEntry::Both},
    {"Menu", "exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct"), SPageEntry::Both},
    {"Menu", "setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct"), SPageEntry::Both},
    {"Menu", "getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct"), SPageEntry::Both},
    {"Menu", "timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct"), SPageEntry::Both},
    {"Menu", "exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct"), SPageEntry::Both},
    {"Menu", "postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct"), SPageEntry::Both},
    {"Menu", "rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct"), SPageEntry::Both},
    {"Menu", "restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct"), SPageEntry::Both},
    {"Menu", "propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct"), SPageEntry::Both},
    {"Menu", "homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct"), SPageEntry::Both},
    {"Menu", "aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct"), SPageEntry::Both},
    {"Menu", "showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct"), SPageEntry::ImageOnly},
    {"Menu", "showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct"), SPageEntry::Both},
    {"Menu", "showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct"), SPageEntry::Both},
    {"Other", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"), SPageEntry::Both},
    {"Other", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn"), SPageEntry::Both},
    {"Other", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut"), SPageEntry::Both},
    {"Other", "zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen"), SPageEntry::Both},
    {"Other", "zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize"), SPageEntry::Both},
    {"Other", "realtimeMode", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]realtimeMode"), SPageEntry::ImageOnly},
    {"Other", "magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock"), SPageEntry::Both},
    {"HistoryViewer", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"), SPageEntry::ImageOnly},
    {"HistoryViewer", "previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage"), SPageEntry::ImageOnly},
    {"HistoryViewer", "nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage"), SPageEntry::ImageOnly},
    {"HistoryViewer", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart"), SPageEntry::ImageOnly},
    {"HistoryViewer", "toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd"), SPageEntry::ImageOnly},
    {"HistoryViewer", "toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev"), SPageEntry::ImageOnly},
    {"HistoryViewer", "toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext"), SPageEntry::ImageOnly},
    {"HDRAlgorithmBrowser", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress"), SPageEntry::Both},
    {"HDRAlgorithmBrowser", "reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset"), SPageEntry::Both},
    {"SelectivePainter", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"), SPageEntry::ImageOnly},
    {"SelectivePainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn"), SPageEntry::ImageOnly},
    {"SelectivePainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut"), SPageEntry::ImageOnly},
    {"SelectivePainter", "zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeSubtractClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick"), SPageEntry::ImageOnly},
    {"SelectivePainter", "paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushEdgeDetectMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushEdgeDetectPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus"), SPageEntry::ImageOnly},
    {"SelectivePainter", "undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo"), SPageEntry::ImageOnly},
    {"SelectivePainter", "toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity"), SPageEntry::ImageOnly},
    {"StencilPainter", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"), SPageEntry::ImageOnly},
    {"StencilPainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn"), SPageEntry::ImageOnly},
    {"StencilPainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut"), SPageEntry::ImageOnly},
    {"StencilPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft"), SPageEntry::ImageOnly},
    {"StencilPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight"), SPageEntry::ImageOnly},
    {"StencilPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp"), SPageEntry::ImageOnly},
    {"StencilPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown"), SPageEntry::ImageOnly},
    {"StencilPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious"), SPageEntry::ImageOnly},
    {"StencilPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext"), SPageEntry::ImageOnly},
    {"StencilPainter", "enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils"), SPageEntry::ImageOnly},
    {"StencilPainter", "newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil"), SPageEntry::ImageOnly},
    {"StencilPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected"), SPageEntry::ImageOnly},
    {"StencilPainter", "sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus"), SPageEntry::ImageOnly},
    {"StencilPainter", "sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus"), SPageEntry::ImageOnly},
    {"CropWindow", nullptr, QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"), SPageEntry::ImageOnly},
    {"CropWindow", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft"), SPageEntry::ImageOnly},
    {"CropWindow", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight"), SPageEntry::ImageOnly},
    {"CropWindow", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp"), SPageEntry::ImageOnly},
    {"CropWindow", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown"), SPageEntry::ImageOnly},
};

// The context must be the same string that the QT_TRANSLATE_NOOP marks use, otherwise the lookup
// finds nothing. A key without a translation comes back unchanged, so the page would then show
// "[Menu]helpAct" itself.
QString translated(const char *key) { return QCoreApplication::translate("HDRShortcutWindow", key); }

} // namespace shortcut_window
} // namespace

using namespace shortcut_window;

HDRShortcutWindow::HDRShortcutWindow(QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // The largest of 70 %, 65 %, ... 10 % of the screen width whose half still
    // fits the screen height.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() returns null when Qt knows no screen; the fixed 1920 x 1080 then still gives
    // the size calculation usable input.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const QSize browser = InfoPageText::browserSize(geometry.width(), geometry.height());
    m_iBrowserWidth = browser.width();
    m_iBrowserHeight = browser.height();

    auto *content = new QVBoxLayout;
    mainLayout()->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pTextBrowser = new QTextBrowser(this);
    content->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bars are widgets with context menus of their own, so the policy set on the
    // browser does not cover them and each one needs it too.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // The button size follows the engine's screen width, while the browser size above follows the
    // primary screen's geometry. Changing one source does not affect the other.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto *row = new QHBoxLayout;
    content->addLayout(row);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // Both buttons start from the same size, 206 x 40 from a screen width of 3840 up and 126 x 34
    // below it, before each is adjusted to its own translated label.
    for (QPushButton *button : {m_pBrowserButton, m_pCloseButton}) {
        button->setFixedSize(large ? 206 : 126, large ? 40 : 34);
        GUI::WidenToText(button);
    }
    m_pBrowserButton->setToolTip(GUI::ToolTipHtml(tr("Tooltip im Browser öffnen")));
    m_pCloseButton->setToolTip(GUI::ToolTipHtml(tr("Shortcut Window verlassen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

// Works in three levels: the sequence is split into chords, each chord into key names, and each
// name is translated. Names are joined with a space and chords with a comma, so Ctrl+K followed by
// Ctrl+C reads "KEY_Ctrl K, KEY_Ctrl C" as long as no translation is loaded. An empty sequence
// gives an empty string.
QString HDRShortcutWindow::keyText(const QKeySequence &sequence)
{
    // Each key name of a chord is translated once, as a whole word. Replacing
    // names inside the whole text one after the other would find a name inside
    // a translation made before it (the "alt" of "Umschalt").
    static const char *const kNames[][2] = {
        {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl")},
        {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift")},
        {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt")},
        {"PgUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU")},
        {"PgDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD")},
        {"Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up")},
        {"Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down")},
        {"Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left")},
        {"Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right")},
        {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del")},
        {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space")},
        {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter")},
        {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home")},
        {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End")},
    };
    // Compares the complete name and ignores case, so "Up" cannot match within "PgUp" and the
    // order of the table rows does not matter. A key that is not in the table, such as "F5" or
    // "Z", is returned as it is.
    const auto name = [](const QString &key) {
        for (const auto &entry : kNames)
            if (key.compare(QLatin1String(entry[0]), Qt::CaseInsensitive) == 0)
                return translated(entry[1]);
        return key;
    };
    QStringList chords;
    for (int i = 0; i < sequence.count(); ++i) {
        // Each chord is converted by itself, so a comma in the text can only be the comma key and
        // never a separator between chords. PortableText is required because the table holds its
        // English names; NativeText may deliver names in the system's language, which would not be
        // found.
        QString chord = QKeySequence(sequence[i]).toString(QKeySequence::PortableText);
        // The plus key itself ends the chord as "++" (or stands alone).
        QString last;
        // Plus is both the separator and a possible key, so it is taken off before the split,
        // which would otherwise lose it. "Ctrl++" loses two characters, the separator and the key,
        // and leaves "Ctrl"; a lone "+" has no separator, loses one character and leaves an empty
        // chord.
        if (chord == QLatin1String("+") || chord.endsWith(QLatin1String("++"))) {
            last = QStringLiteral("+");
            chord.chop(chord.size() > 1 ? 2 : 1);
        }
        QStringList keys;
        // Skipping empty parts matters for the lone plus key: splitting the emptied chord would
        // otherwise yield one empty name, and the joined text would begin with a space.
        for (const QString &key : chord.split(QLatin1Char('+'), Qt::SkipEmptyParts))
            keys << name(key);
        // The plus returns to the end, where the portable text had it, so "Ctrl++" becomes the
        // translated Ctrl, a space and "+". It bypasses the table, which has no row for it.
        if (!last.isEmpty())
            keys << last;
        chords << keys.join(QLatin1Char(' '));
    }
    return chords.join(QStringLiteral(", "));
}

// Appends to the page string only; the text browser does not change until createShortcutList hands
// it the finished page. There is no return value: the caller recognises an added entry by the
// grown length of the string.
void HDRShortcutWindow::appendShortcutEntry(QString group, QString action, QString title,
                                            CShortcutRegistry *registry)
{
    // A null registry counts as zero sequences and so takes the same early exit as an action
    // without any.
    const int count = registry ? registry->GetSequenceCount(group, action) : 0;
    // This exit must leave the page string untouched. A title or even a space written here would
    // make the heading above look used, and it would stay on the page with no shortcut under it.
    if (count <= 0)
        return;
    // Several sequences of one action share a single line: Ctrl+O and F3 give "KEY_Ctrl O, F3"
    // without translations.
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << keyText(registry->GetCachedSequence(group, action, i));
    m_strHtml += QStringLiteral("<center><p><font size=5>") + title + QStringLiteral("</font><br><font size=4><b>")
                 + keys.join(QStringLiteral(", ")) + QStringLiteral("</b></font></p></center>");
}

// Builds the page from scratch on each call, so a repeated call replaces the earlier page instead
// of adding to it. The parts are the title, the version line and then the table rows that fit the
// edition.
void HDRShortcutWindow::createShortcutList(CShortcutRegistry *registry)
{
    // Cleared ahead of the null check, so after a call with a null registry an export no longer
    // writes the earlier page either.
    m_strHtml.clear();
    if (!registry)
        return;
    const bool video = MP_UI_GetVideoEdition() != 0;
    m_strHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title")
                 + QStringLiteral("</b></font></p></center>");
    m_strHtml += QStringLiteral("<center><p><font size=5>") + InfoPageText::versionLine(video)
                 + QStringLiteral("</font></p></center>");
    // A heading stands only above at least one shortcut: a window whose keys
    // no one has configured would otherwise show a title with nothing under it.
    qsizetype headingStart = -1, headingEnd = -1;
    // headingEnd is the page length just after the latest heading, so an unchanged length means
    // that no entry followed and the page is cut back to headingStart. If a heading runs from 900
    // to 980 and the size is still 980, the page returns to 900; with one entry it might be 1100
    // and the heading stays. The start value -1 stands for no heading yet and prevents a cut into
    // the title part.
    const auto dropEmptyHeading = [&] {
        if (headingStart >= 0 && m_strHtml.size() == headingEnd)
            m_strHtml.truncate(headingStart);
    };
    // Table order is page order, and an entry belongs to whichever heading was written last. A new
    // action therefore has to be placed below its own category row.
    for (const SPageEntry &entry : kPage) {
        // In the video edition "loadImageAct" is passed over and "loadVideoAct" is kept; without
        // it the reverse holds. A skipped row leaves the heading positions alone, so in the video
        // edition, where all HistoryViewer rows are skipped, the "Other" heading is judged only
        // when the HDRAlgorithmBrowser heading arrives.
        if ((entry.edition == SPageEntry::ImageOnly && video) || (entry.edition == SPageEntry::VideoOnly && !video))
            continue;
        if (!entry.action) {
            // Has to run before the two positions are overwritten, because it judges the previous
            // heading. The new start is then taken from the string as it is after a possible cut,
            // so several empty categories in a row all disappear.
            dropEmptyHeading();
            headingStart = m_strHtml.size();
            m_strHtml += QStringLiteral("<br><center><p><font size=6><u>") + translated(entry.titleKey)
                         + QStringLiteral("</u></font></p></center>");
            // Taken after the heading's markup is complete. Anything appended to the heading later
            // than this would be counted as an entry.
            headingEnd = m_strHtml.size();
        } else {
            appendShortcutEntry(QLatin1String(entry.group), QLatin1String(entry.action), translated(entry.titleKey),
                                registry);
        }
    }
    // Inside the loop a heading is judged only when the next one comes, so the last one needs this
    // extra call: CropWindow in the image edition, HDRAlgorithmBrowser in the video edition. It
    // has to stay ahead of the closing line break, which changes the length and would keep an
    // empty heading.
    dropEmptyHeading();
    m_strHtml += QStringLiteral("<br>");
    // The browser receives the page in one piece, so until this call it keeps showing its earlier
    // content.
    m_pTextBrowser->setHtml(m_strHtml);
}

// The file name is appended without a separator, so the folder string has to end with one;
// otherwise the name would merge with the last folder's name.
QString HDRShortcutWindow::exportPath() { return CApplicationSettings::UserDataFolder() + QStringLiteral("shortcuts.html"); }

// Exports the page to one fixed file, which each click replaces, and asks the desktop to open it
// with the program registered for it. If the file cannot be opened for writing, nothing is
// launched and the window stays as it is.
void HDRShortcutWindow::browserClicked()
{
    const QString path = exportPath();
    // ReadWrite does not truncate an existing file, so the old export is deleted first; a shorter
    // new page would otherwise be followed by the tail of the old one. On the first export there
    // is no file and the call simply returns false.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    {
        // The stream buffers its output and flushes it in its destructor. The inner block ends its
        // life while the file is still open; closing the file first would leave the buffered text
        // without a destination.
        QTextStream out(&file);
        // The font tag goes only into the exported file. It is not part of the page string, so the
        // text browser in the window keeps its own font.
        out << "<font face=Arial,Verdana>" << m_strHtml << '\n';
    }
    // Closed before the path is passed on, so that the other program finds the whole page in the
    // file.
    file.close();
    // fromLocalFile() builds a proper file URL. A URL made from the bare path would have no
    // scheme, and on Windows the drive letter would be taken for one.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked() { close(); }

// No information panel: the plain dialog's handling.
void HDRShortcutWindow::done(int result) { QDialog::done(result); }

// Passes the event directly to QDialog, skipping any handling in HDRInfoDialog, just as done()
// does.
void HDRShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
