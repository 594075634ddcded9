/*
 * Shows one exposure series as a card with thumbnails, a larger preview picture and a context
 * menu. Adding or taking an image changes the series first and then rebuilds thumbnails, preview
 * and title from it. A menu entry other than deactivation leaves the card as a signal, carrying
 * the thumbnail the menu was opened over where an image is meant, and the window does the work.
 * Hover picture, cut mark and grouping mode are globals shared with the window. After
 * releaseSeries the card lives on without a series, so the file list has to be filled before.
 */
#include "windows/batch/HDRBatchExposureWidget.h"

#include "app/CApplicationSettings.h"
#include "windows/batch/CBatchCore.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "postprocessing/PostProcessedPreview.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

QLabel *g_pBatchHoverLabel = nullptr;
QLabel *g_pBatchHoveredLabel = nullptr;
bool g_bBatchMenuOpen = false;
HDRBatchExposureWidget *g_pBatchCutWidget = nullptr;
HDRExposureLabel *g_pBatchCutLabel = nullptr;
int g_iBatchGroupingMode = 1;

// Both halves go together, because the label is a child of the card: a mark with one half left
// would point into a card that may be gone.
void ForgetBatchCut()
{
    g_pBatchCutWidget = nullptr;
    g_pBatchCutLabel = nullptr;
}

// The label is null before the window has made it and after the window has deleted it. The hovered
// mark is reset even then, since labelEntered skips a label that is still marked as the one shown.
void HideBatchHoverPicture()
{
    if (g_pBatchHoverLabel) {
        g_pBatchHoverLabel->clear();
        g_pBatchHoverLabel->hide();
    }
    g_pBatchHoveredLabel = nullptr;
}

namespace {
namespace batchcard {

bool videoEdition() { return MP_UI_GetVideoEdition() != 0; }

// The STYLE_ words are placeholders: the text becomes a usable style sheet once GUI::ResolveStyle
// has replaced them.
const char *kPreviewStyle = "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                            "background: #STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; "
                            "background: #STYLE_MAINCOLOR-2; }";
const char *kThumbnailStyle =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(46, 46, 46); } "
    "QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

} // namespace batchcard
} // namespace

using namespace batchcard;

// ---- labels -------------------------------------------------------------------------------------

_HDRExposureLabel::~_HDRExposureLabel() = default;

// Leaves one pixel free on either side, scales the picture into the rest and centres it. A 300 x
// 200 picture in the 84 x 68 label has 82 x 66 of room, becomes 82 x 54 and is drawn at (1, 7). A
// picture smaller than the room is enlarged the same way.
QRect _HDRExposureLabel::fittedRect(const QSize &label, const QSize &picture)
{
    const QSize room(label.width() - 2, label.height() - 2);
    const QSize size = picture.scaled(room, Qt::KeepAspectRatio);
    return QRect((label.width() - size.width()) / 2, (label.height() - size.height()) / 2, size.width(),
                 size.height());
}

void _HDRExposureLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(fittedRect(size(), picture.size()), picture);
}

HDRPreviewLabel::~HDRPreviewLabel() = default;

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---- card ------------------------------------------------------------------------------------------

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode) : m_iBrowserMode(browserMode)
{
    // A browser card has no check box. The window's hasWork and takeSnapshot take a card that is
    // not checkable as chosen as long as it is shown.
    setCheckable(browserMode == 0);
    setChecked(true);
    const bool video = videoEdition();
    if (video)
        setToolTip(GUI::ToolTipHtml(browserMode ? tr("gefundene Belichtungsreihe cinavo Browser")
                                                : tr("gefundene Belichtungsreihe cinavo")));
    else
        setToolTip(GUI::ToolTipHtml(browserMode ? tr("gefundene Belichtungsreihe verdane Browser")
                                                : tr("gefundene Belichtungsreihe verdane")));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A slot's position is the index of the image it shows; takeExposure and the menu rely on
    // that. The first two slots are visible from the start, the others appear when
    // refreshThumbnails fills them.
    for (int k = 0; k < kThumbnails; ++k) {
        auto *thumb = new HDRExposureLabel(this);
        thumb->m_bHighlightEnabled = false;
        thumb->setScaledContents(true);
        thumb->setFixedSize(44, 34);
        thumb->setLineWidth(0);
        connect(thumb, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(thumb, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
        row->addWidget(thumb);
        m_vecThumbnails << thumb;
        if (k >= 2)
            thumb->hide();
    }
    column->addLayout(row);
    layout->addLayout(column);
    layout->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->m_bHighlightEnabled = false;
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->setStyleSheet(GUI::ResolveStyle(QLatin1String(kPreviewStyle)));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    layout->addWidget(m_pPreviewLabel);

    // The actions share one slot, contextMenuClicked, which tells them apart by sender(). A new
    // entry therefore needs its own branch there and a place in menuActions.
    const auto action = [this](const char *icon, const QString &text) {
        auto *a = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pLoadAction = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction =
        action("BatchSeriesDeactivate", video ? tr("Belichtungsreihe deaktivieren") : tr("Bild deaktivieren"));
    m_pSeriesDeleteAction =
        action("BatchSeriesDelete", video ? tr("Belichtungsreihe entfernen") : tr("Bild entfernen"));
    m_pNewSeriesAction = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAction = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAction = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAction = action("BatchImageDelete", tr("Bild entfernen"));
    // The card starts with an empty series, so addExposure works at once. A null pointer later
    // means that releaseSeries has given the series up.
    m_pSeries = new CExposureSeries;
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The globals may point to this card or to labels inside it. They are cleared while the labels
    // still exist, or the next mouse event or paste would follow a dangling pointer.
    if (g_pBatchCutWidget == this)
        ForgetBatchCut();
    if (g_pBatchHoveredLabel && isAncestorOf(g_pBatchHoveredLabel))
        HideBatchHoverPicture();
    delete m_pSeries;
}

bool HDRBatchExposureWidget::addExposure(CExposure *exposure)
{
    if (!m_pSeries || !exposure)
        return false;
    // The count tells whether the series took the image: 3 before and 3 after means it was refused
    // and still belongs to the caller.
    const int before = m_pSeries->Count();
    m_pSeries->AppendExposure(exposure);
    if (m_pSeries->Count() == before)
        return false;
    refreshThumbnails();
    return true;
}

CExposure *HDRBatchExposureWidget::takeExposure(HDRExposureLabel *thumbnail, bool destroy)
{
    if (!m_pSeries)
        return nullptr;
    // A foreign label gives -1 and an empty slot an index beyond the series; in both cases nothing
    // is changed and null is returned.
    const int k = int(m_vecThumbnails.indexOf(thumbnail));
    if (k < 0 || k >= m_pSeries->Count())
        return nullptr;
    CExposure *exposure = m_pSeries->Exposure(k);
    m_pSeries->RemoveExposure(exposure, destroy, true);
    refreshThumbnails();
    // With destroy set the result is null after a success too, because the image no longer exists.
    // Without it the caller owns the image from here on.
    return destroy ? nullptr : exposure;
}

// Resets the first three slots and fills them again from the series; the image edition leaves slot
// 0 as it stands. Slot 1 stays visible even without an image, slot 2 is hidden until there is a
// third one.
void HDRBatchExposureWidget::refreshThumbnails()
{
    const bool video = videoEdition();
    for (int k = video ? 0 : 1; k < 3; ++k) {
        m_vecThumbnails[k]->setStyleSheet(QString());
        m_vecThumbnails[k]->clear();
        m_vecThumbnails[k]->setLineWidth(0);
    }
    if (video)
        m_vecThumbnails[0]->show();
    m_vecThumbnails[1]->show();
    m_vecThumbnails[2]->hide();
    if (!m_pSeries)
        return;
    const QString style = GUI::ResolveStyle(QLatin1String(kThumbnailStyle));
    const int n = std::min<int>(m_pSeries->Count(), kThumbnails);
    for (int k = 0; k < n; ++k) {
        CExposure *e = m_pSeries->Exposure(k);
        m_vecThumbnails[k]->setPixmap(e->GetPixmap(e->m_iPreviewWidth, e->m_iPreviewHeight));
        m_vecThumbnails[k]->setStyleSheet(style);
        m_vecThumbnails[k]->setLineWidth(2);
        m_vecThumbnails[k]->show();
    }
    if (n > 0) {
        QPixmap picture;
        if (video && m_fnCopyOperator) {
            // The video edition previews the merged series; the merge returns
            // at once while its inputs are unchanged.
            m_fnCopyOperator(*m_pSeries);
            m_pSeries->CalcHDR(false, false);
            // Preview mode decides which buffer the merge should have filled. Without that buffer
            // the picture stays null, and the label below keeps the one it had.
            const bool preview = getApplicationSettings()->m_bPreviewMode;
            if (preview ? m_pSeries->m_pPreviewImage : m_pSeries->m_pImage)
                picture = m_pSeries->GetPixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
        } else {
            // The image edition shows the last image unprocessed for now; updatePreview replaces
            // it during the previews pass.
            CExposure *last = m_pSeries->Exposure(n - 1);
            picture = last->GetPixmap(last->m_iPreviewWidth, last->m_iPreviewHeight);
        }
        if (!picture.isNull())
            m_pPreviewLabel->setPixmap(picture);
        updateTitle();
    }
}

// Null for a slot that holds no image, where thumbnail(k) would still return the empty label.
HDRExposureLabel *HDRBatchExposureWidget::imageThumbnail(int k) const
{
    const int n = m_pSeries ? std::min<int>(m_pSeries->Count(), kThumbnails) : 0;
    return k >= 0 && k < n ? m_vecThumbnails[k] : nullptr;
}

void HDRBatchExposureWidget::updateTitle()
{
    // A card whose series has become empty or was released keeps its last title, which the run
    // still needs for the result file.
    if (!m_pSeries || m_pSeries->Count() == 0)
        return;
    // Letters of every script stay: the title names the result file too.
    if (!videoEdition()) {
        setCardTitle(BatchCore::CardTitleForFile(m_pSeries->Exposure(0)->GetFileName()));
        return;
    }
    QString name = m_pSeries->GetDefaultSaveName(30);
    // With the save name "scene" and a first image "IMG_1.CR2" the title becomes "scene_CR2". A
    // file name without a dot is appended whole.
    if (g_iBatchGroupingMode == 0) {
        const QString file = m_pSeries->Exposure(0)->GetFileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        name += QStringLiteral("_") + (dot >= 0 ? file.mid(dot + 1) : file);
    }
    setCardTitle(name);
}

void HDRBatchExposureWidget::setCardTitle(const QString &title)
{
    m_strCardTitle = title;
    setTitle(Helper::CaptionText(title));
}

// The thumbnails keep their pictures and the file list stays, but nothing gives the card a new
// series afterwards.
void HDRBatchExposureWidget::releaseSeries()
{
    delete m_pSeries;
    m_pSeries = nullptr;
}

float HDRBatchExposureWidget::membershipScore(const CExposure *exposure) const
{
    return m_pSeries ? m_pSeries->CalcMembershipScore(exposure) : 0.0f;
}

void HDRBatchExposureWidget::updatePreview(bool recalculateHDR,
                                           const std::function<void(CExposureSeries &)> &copyOperator,
                                           CPostProcessing *chain)
{
    // Hidden and empty cards are skipped here, so the previews pass can call this for whatever
    // entry it comes to.
    if (!m_pSeries || m_pSeries->Count() == 0 || isHidden())
        return;
    // Without recalculation the result of the last merge is used again, which is enough when just
    // the post-processing preset has changed.
    if (recalculateHDR) {
        if (copyOperator)
            copyOperator(*m_pSeries);
        m_pSeries->CalcHDR(false, false);
    }
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    const int w = preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth;
    const int h = preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight;
    const std::uint16_t *source = preview ? m_pSeries->m_pPreviewImage : m_pSeries->m_pImage;
    // The source picture is handed over in this call alone; neither the chain nor
    // createPreviewBufferPixmap is given it. The order scale, process, create pixmap must
    // therefore stay.
    if (!source || w <= 0 || h <= 0 || !scalePreviewBuffer(source, QSize(w, h), QSize(w, h)))
        return;
    if (chain) {
        // The window uses one chain for its cards. The series is set for this one call and taken
        // out again, or the chain would keep a pointer to a series that dies with its card.
        chain->SetExposureSeries(m_pSeries);
        chain->Process(m_pSeries->m_iWidth, m_pSeries->m_iHeight, false);
        chain->SetExposureSeries(nullptr);
    }
    m_pPreviewLabel->setPixmap(createPreviewBufferPixmap(false));
}

void HDRBatchExposureWidget::updateFileList()
{
    // A card kept after a failed run has given up its series: its files
    // stay those of the run.
    if (!m_pSeries)
        return;
    m_vecFiles.clear();
    for (int k = 0; k < m_pSeries->Count(); ++k)
        m_vecFiles << m_pSeries->Exposure(k)->GetFilePath();
}

QList<QAction *> HDRBatchExposureWidget::menuActions() const
{
    // While images are loading a batch card offers just its deactivation and a browser card
    // nothing, in which case contextMenuEvent opens no menu.
    QList<QAction *> actions;
    if (m_bActionsEnabled) {
        actions << m_pLoadAction;
        if (!m_iBrowserMode)
            actions << m_pDeactivateAction << m_pSeriesDeleteAction;
        // Only the video edition edits the images of its series.
        if (videoEdition())
            actions << m_pNewSeriesAction << m_pCutAction << m_pPasteAction << m_pRemoveImageAction;
    } else if (!m_iBrowserMode) {
        actions << m_pDeactivateAction;
    }
    return actions;
}

QList<QAction *> HDRBatchExposureWidget::prepareMenu(HDRExposureLabel *underMouse)
{
    const int count = m_pSeries ? m_pSeries->Count() : 0;
    // Remembered because contextMenuClicked learns from sender() which action was chosen, but not
    // over which image. An empty slot counts as no thumbnail.
    m_pMenuThumbnail = underMouse && m_vecThumbnails.indexOf(underMouse) >= 0 &&
                               m_vecThumbnails.indexOf(underMouse) < std::min(count, int(kThumbnails))
                           ? underMouse
                           : nullptr;
    // Moving the single image of a series into a new one would leave this card empty, so at least
    // two are required.
    m_pNewSeriesAction->setEnabled(m_pMenuThumbnail && count > 1);
    m_pCutAction->setEnabled(m_pMenuThumbnail != nullptr);
    m_pRemoveImageAction->setEnabled(m_pMenuThumbnail != nullptr);
    bool paste = false;
    // Pasting needs a mark set on another card whose series still exists and has the same width
    // and height as this one.
    if (g_pBatchCutWidget && g_pBatchCutWidget != this && m_pSeries && count != 1) {
        const CExposureSeries *cut = g_pBatchCutWidget->series();
        paste = cut && cut->m_iWidth == m_pSeries->m_iWidth && cut->m_iHeight == m_pSeries->m_iHeight;
    }
    m_pPasteAction->setEnabled(paste);
    return menuActions();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The flag keeps labelEntered from putting the hover picture over the open menu; it falls
    // again once exec has returned.
    HideBatchHoverPicture();
    g_bBatchMenuOpen = true;
    // Opening the menu puts a checkable card back into the run; the deactivate entry then takes it
    // out.
    if (isCheckable())
        setChecked(true);
    HDRExposureLabel *under = nullptr;
    const int n = m_pSeries ? std::min<int>(m_pSeries->Count(), kThumbnails) : 0;
    // geometry() is relative to the thumbnail's parent, so the mouse position is mapped there
    // first. Slots without an image are not tested.
    for (int k = 0; k < n && !under; ++k)
        if (m_vecThumbnails[k]->isVisible() && m_vecThumbnails[k]->geometry().contains(
                                                   m_vecThumbnails[k]->parentWidget()->mapFrom(this, event->pos())))
            under = m_vecThumbnails[k];
    QMenu menu(this);
    const QList<QAction *> actions = prepareMenu(under);
    // Separators after "Als Projekt öffnen", after the series entries and
    // after "Bild in neue Reihe verschieben"; the menu collapses doubles.
    for (QAction *a : actions) {
        if (a == m_pNewSeriesAction || a == m_pCutAction)
            menu.addSeparator();
        menu.addAction(a);
        if (a == m_pLoadAction)
            menu.addSeparator();
    }
    // The chosen entry's signal is handled before exec returns, and the menu and this card are
    // still used afterwards. A receiver must not delete the card in its slot; disableBatchExposure
    // hides it instead.
    if (!actions.isEmpty())
        menu.exec(event->globalPos());
    g_bBatchMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject *from = sender();
    if (from == m_pLoadAction)
        emit openSeriesAsProject();
    else if (from == m_pDeactivateAction)
        setChecked(false);
    else if (from == m_pSeriesDeleteAction)
        emit removeSeries();
    else if (from == m_pNewSeriesAction && m_pMenuThumbnail)
        emit createNewSeries(m_pMenuThumbnail);
    else if (from == m_pCutAction && m_pMenuThumbnail)
        emit cutExposure(m_pMenuThumbnail);
    else if (from == m_pPasteAction)
        emit pasteExposure();
    else if (from == m_pRemoveImageAction && m_pMenuThumbnail)
        emit removeExposure(m_pMenuThumbnail);
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bActionsEnabled)
        emit openSeriesAsProject();
}

void HDRBatchExposureWidget::labelEntered()
{
    auto *label = qobject_cast<QLabel *>(sender());
    if (!m_bActionsEnabled || g_bBatchMenuOpen || !label || !g_pBatchHoverLabel)
        return;
    // The preview label and slots that hold an image may show the hover picture; an empty slot may
    // not.
    const int n = m_pSeries ? std::min<int>(m_pSeries->Count(), kThumbnails) : 0;
    const int k = int(m_vecThumbnails.indexOf(static_cast<HDRExposureLabel *>(label)));
    if (label != m_pPreviewLabel && (k < 0 || k >= n))
        return;
    const QPixmap picture = label->pixmap();
    if (label == g_pBatchHoveredLabel || picture.isNull())
        return;
    g_pBatchHoverLabel->setPixmap(picture);
    g_pBatchHoverLabel->setFixedSize(picture.size());
    const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
    // Centred above the label with a gap of 10 pixels: for a 44 wide thumbnail at (400, 500) and a
    // 300 x 200 picture the corner is 400 + 22 - 150 = 272 and 500 - 200 - 10 = 290.
    g_pBatchHoverLabel->move(topLeft.x() + label->width() / 2 - picture.width() / 2,
                             topLeft.y() - picture.height() - 10);
    g_pBatchHoverLabel->show();
    g_pBatchHoveredLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bActionsEnabled || g_bBatchMenuOpen)
        return;
    // A leave event from a label other than the one shown changes nothing.
    if (sender() == g_pBatchHoveredLabel)
        HideBatchHoverPicture();
}
