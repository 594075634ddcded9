/*
 * Builds the three stacked pages in the middle of the painter window and handles what the user
 * does on them. Opening the selector stores the current slot, rebuilds the thumbnails from the
 * slot files that exist, then switches page. A pick leaves the selector as SigTextureSelect
 * followed by SigClose, and SigClose brings the stack back to the painting view. File work goes
 * through the services pointer, and the handlers that change slot files call UpdateThumbnails on
 * success. That call also refreshes m_bAnySlotOccupied, which decides whether saving and resetting
 * the set are enabled and whether loading asks first.
 */
#include "windows/painter/CSePa_CentralControls.h"

#include "windows/painter/CSePa_ColorWheel.h"
#include "windows/painter/CSePa_Thumbnails.h"
#include "gui/GUIHideCapsule.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "windows/painter/ISePa_WindowServices.h"
#include "engine/settings/MP_preferences.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {
namespace sepa_central {

// The heading tags make Qt render the tooltip as rich text. The text goes in unescaped, so markup
// in a translation takes effect too.
QString CentralToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Each call makes a new item, because the layout that receives it takes ownership and deletes it.
QSpacerItem *CentralBottomSpacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

} // namespace sepa_central
} // namespace

using namespace sepa_central;

// ---- texture database controls -----------------------------------------------------------------

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector *selector)
    : QWidget(selector), m_pSelector(selector), m_pHideTimer(new QTimer(this))
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    const int s34 = GUI::ScaleForScreen(34, 1.0f);

    auto *first = new GUI::CPushButtonHideCapsule(this);
    m_pDatabase = new QPushButton(tr("Texturdatenbank"));
    m_pDatabase->setObjectName(QStringLiteral("SP_tdb"));
    m_pDatabase->setFixedSize(2 * GUI::ScaleForScreen(76, 1.0f), s34);
    m_pDatabase->setIcon(QIcon::fromTheme(QStringLiteral("SP_tdb")));
    m_pDatabase->setToolTip(CentralToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    first->AddObject(m_pDatabase);
    // Shown once here and not kept in m_Capsules, so UpdateSetControls only disables the button
    // inside and this capsule stays as it is.
    first->ShowObject(0);
    h->addWidget(first, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    h->addSpacing(s34 / 2);

    struct SDef {
        const char *icon;
        const char *disabled;
        QString tip;
    };
    // The order is fixed: index 0 is load, 1 is save, 2 is reset. The connections below,
    // SetButton() and UpdateSetControls all rely on it.
    const SDef defs[3] = {
        {"SP_tdb_load", "SP_tdb_load_disabled", tr("tooltip Selective Painter Window Texture Load Database")},
        {"SP_tdb_save", "SP_tdb_save_disabled", tr("tooltip Selective Painter Window Texture Save Database")},
        {"SP_tdb_default", "SP_tdb_default_disabled", tr("tooltip Selective Painter Window Texture Reset Database")},
    };
    for (size_t i = 0; i < 3; ++i) {
        auto *capsule = new GUI::CPushButtonHideCapsule(this);
        auto *b = new GUI::CPushButton;
        b->setObjectName(QString::fromLatin1(defs[i].icon));
        b->setFixedSize(2 * s34, s34);
        b->SetIcons(QIcon::fromTheme(QString::fromLatin1(defs[i].icon)),
                    QIcon::fromTheme(QString::fromLatin1(defs[i].disabled)));
        b->setToolTip(CentralToolTip(defs[i].tip));
        capsule->AddObject(b);
        h->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
        m_Capsules[i] = capsule;
        m_SetButtons[i] = b;
    }
    connect(m_SetButtons[0], &QPushButton::clicked, selector, &CSePa_Selector::OnLoadSet);
    connect(m_SetButtons[1], &QPushButton::clicked, selector, &CSePa_Selector::OnSaveSet);
    connect(m_SetButtons[2], &QPushButton::clicked, selector, &CSePa_Selector::OnResetSet);

    // One shot per departure of the mouse: the set controls stay for another 500 ms after the
    // pointer leaves, so a brief slip off the row does not collapse it.
    m_pHideTimer->setSingleShot(true);
    m_pHideTimer->setInterval(500);
    connect(m_pHideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    // Has to follow the loop, since it dereferences the capsules and buttons. The selector is
    // still inside its own constructor, but its m_bAnySlotOccupied already holds the initial
    // false, so save and reset start disabled.
    UpdateSetControls();
}

// Derives the whole button state from m_bSetControlsShown and the selector's occupied flag, so it
// can be called at any time and repeatedly. Whoever changes either value must call it afterwards.
void CSePa_TextureDatabaseControls::UpdateSetControls()
{
    // While the three set buttons are out, the database button is disabled; it becomes clickable
    // again once they collapse.
    m_pDatabase->setEnabled(!m_bSetControlsShown);
    for (GUI::CPushButtonHideCapsule *c : m_Capsules)
        c->ShowObject(m_bSetControlsShown ? 0 : -1);
    // Save and reset need at least one occupied slot. Load is left enabled, because a set can also
    // be loaded into an empty database.
    const bool any = m_pSelector && m_pSelector->IsAnySlotOccupied();
    m_SetButtons[1]->setEnabled(m_bSetControlsShown && any);
    m_SetButtons[2]->setEnabled(m_bSetControlsShown && any);
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bSetControlsShown = true;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bSetControlsShown = false;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent *event)
{
    // Coming back before the 500 ms are over cancels the pending collapse.
    m_pHideTimer->stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent *event)
{
    // Calling start() on a running timer would begin the interval again, so a countdown already
    // under way is left alone.
    if (!m_pHideTimer->isActive())
        m_pHideTimer->start();
    QWidget::leaveEvent(event);
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent *event)
{
    // Each time the row appears it starts collapsed, whatever state it was in when it was last
    // hidden.
    m_bSetControlsShown = false;
    UpdateSetControls();
    QWidget::showEvent(event);
}

// ---- close controls ----------------------------------------------------------------------------

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector *selector) : QWidget(selector)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *capsule = new GUI::CPushButtonHideCapsule(this);
    m_pClose = new QPushButton(tr("Schließen"));
    m_pClose->setFixedSize(2 * GUI::ScaleForScreen(76, 1.0f), GUI::ScaleForScreen(34, 1.0f));
    m_pClose->setToolTip(CentralToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    capsule->AddObject(m_pClose);
    capsule->ShowObject(0);
    v->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// ---- selector ----------------------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    v->addWidget(m_pGrid, 0, Qt::AlignCenter);
    auto *grid = new QGridLayout(m_pGrid);
    grid->setSpacing(5);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row by row numbering: row 2, column 3 gives 2 * 8 + 3 = 19, which is slot 819.
            const int i = row * kColumns + column;
            auto *t = new CSePa_TextureThumbnail(false, m_pGrid);
            t->setObjectName(QStringLiteral("SP_TextureSlot_%1").arg(i));
            grid->addWidget(t, row, column);
            m_Thumbnails[size_t(i)] = t;
            // The lambdas capture i by value because they run long after the loop has ended. The
            // handlers receive the thumbnail index, not the slot number.
            connect(t, &QPushButton::released, this, [this, i] { OnTextureSelect(i); });
            connect(t, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
            connect(t, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
            connect(t, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
        }
    }
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    v->addLayout(bottom);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    // Four equally stretching spacers, one on each side of both control groups, keep the groups
    // apart and spread them over the width.
    bottom->addItem(CentralBottomSpacer());
    bottom->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    bottom->addItem(CentralBottomSpacer());
    bottom->addItem(CentralBottomSpacer());
    bottom->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    bottom->addItem(CentralBottomSpacer());
}

// Sizes the thumbnails as squares that follow the selector's current size; called on show and on
// every resize.
void CSePa_Selector::LayoutThumbnails()
{
    // Height kept free for the row of controls under the grid.
    const int bottom = 2 * GUI::ScaleForScreen(34, 1.0f);
    const QRect r = contentsRect();
    const int w = r.width(), h = r.height() - bottom;
    // With no usable area, here or after the cell size is worked out, the thumbnails keep their
    // previous size.
    if (w <= 0 || h <= 0)
        return;
    // The tighter direction decides, and 5 pixels go to the grid spacing. With w = 900 and h =
    // 700: min(112, 87) - 5 = 82.
    const int cell = std::min(w / kColumns, h / kRows) - 5;
    if (cell <= 0)
        return;
    for (CSePa_TextureThumbnail *t : m_Thumbnails)
        t->SetSize(QSize(cell, cell));
}

// Brings all thumbnails in line with the slot files and the selected slot. Must run after either
// has changed, as nothing here watches the files.
void CSePa_Selector::UpdateThumbnails()
{
    const QColor c = QColor::fromRgb(QRgb(MP_UI_GetLineColor(1)));
    const QString border =
        QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }").arg(c.red()).arg(c.green()).arg(c.blue());
    // Cleared first because the loop only ever adds to it; otherwise the flag would stay true
    // after the last texture was deleted.
    m_bAnySlotOccupied = false;
    for (int i = 0; i < kThumbnails; ++i) {
        CSePa_TextureThumbnail *t = m_Thumbnails[size_t(i)];
        const int slot = kFirstSlot + i;
        if (t->GetOpacity() != 1.0f)
            t->SetOpacity(1.0f);
        // Without services every slot counts as empty.
        const bool exists = m_pServices && m_pServices->TextureSlotFileExists(slot);
        m_bAnySlotOccupied = m_bAnySlotOccupied || exists;
        const QString sheet = exists ? border : QString();
        // Setting a style sheet makes Qt restyle the widget even if the text is the same, so it is
        // only done on a real change.
        if (t->styleSheet() != sheet)
            t->setStyleSheet(sheet);
        SSePa_ThumbnailData d;
        // The initial selection of -1 matches no slot, so no thumbnail is marked then.
        d.bSelected = slot == m_iSelectedSlot;
        d.bExists = exists;
        d.iTextureSlot = slot;
        t->SetTexture(d);
        t->setEnabled(true);
    }
    // Must come after the loop, because it reads the m_bAnySlotOccupied value just computed.
    m_pDatabaseControls->UpdateSetControls();
}

void CSePa_Selector::HideThumbnailButtons()
{
    for (CSePa_TextureThumbnail *t : m_Thumbnails)
        t->HideButtons();
}

// Index 5 is reported as slot 805. An invalid index picks nothing but still closes the selector.
// m_iSelectedSlot is not changed here; it is set anew on the next opening.
void CSePa_Selector::OnTextureSelect(int i)
{
    std::printf("CSePa_Selector::OnTextureSelect() -> %d\n", i);
    if (Helper::IsValidIndex(i, kThumbnails))
        emit SigTextureSelect(kFirstSlot + i);
    emit SigClose();
}

// Reports the slot that was selected on opening once more before closing, unless there was none.
// The Escape shortcut bypasses this and closes without SigTextureSelect.
void CSePa_Selector::OnClose()
{
    std::printf("CSePa_Selector::OnClose()\n");
    if (m_iSelectedSlot >= 0)
        emit SigTextureSelect(m_iSelectedSlot);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int i)
{
    std::printf("CSePa_Selector::OnTextureLoad() -> %d\n", i);
    if (!Helper::IsValidIndex(i, kThumbnails) || !m_pServices)
        return;
    const int slot = kFirstSlot + i;
    const QString path = m_pServices->SelectImageFile();
    // An empty path means no file was chosen, and the slot stays untouched.
    if (path.isEmpty())
        return;
    std::printf("CSePa_Selector::OnTextureLoad() -> Index: %d / %s\n", slot, qPrintable(path));
    // Zero means success; on any other result the thumbnails are not refreshed.
    if (m_pServices->ImportUserTexture(path, slot) == 0)
        UpdateThumbnails();
}

void CSePa_Selector::OnTextureSave(int i)
{
    std::printf("CSePa_Selector::OnTextureSave() -> %d\n", i);
    // Both conditions are checked before the slot is computed, so valid indices 0 to 63 map to
    // slots 800 to 863.
    if (!Helper::IsValidIndex(i, kThumbnails) || !m_pServices)
        return;
    std::printf("CSePa_Selector::OnTextureSave() -> Index: %d\n", kFirstSlot + i);
    m_pServices->SaveUserTextureAsImage(QString(), kFirstSlot + i);
}

void CSePa_Selector::OnTextureDelete(int i)
{
    std::printf("CSePa_Selector::OnTextureDelete() -> %d\n", i);
    if (!Helper::IsValidIndex(i, kThumbnails) || !m_pServices)
        return;
    std::printf("CSePa_Selector::OnTextureDelete() -> Index: %d\n", kFirstSlot + i);
    // Only a successful delete, reported as 0, goes on. The textures are reloaded before the
    // thumbnails are updated, so that the refresh follows the new state.
    if (m_pServices->DeleteUserTextureSlotFile(kFirstSlot + i) == 0) {
        m_pServices->ReloadUserTextures();
        UpdateThumbnails();
    }
}

void CSePa_Selector::OnLoadSet()
{
    std::printf("CSePa_Selector::OnLoadSet()\n");
    if (!m_pServices)
        return;
    // Asks only when there is something to lose. The flag dates from the last UpdateThumbnails,
    // which is why each change to the slots has to be followed by that call.
    if (m_bAnySlotOccupied
        && !GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                               tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                               true, true))
        return;
    const QString path = m_pServices->SelectTextureDatabaseOpenFile();
    if (path.isEmpty())
        return;
    // The store checks the file before it touches any user texture; a
    // refused file leaves the thumbnails as they are.
    if (m_pServices->LoadTextureDatabase(path) != 0)
        return;
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::OnSaveSet()
{
    std::printf("CSePa_Selector::OnSaveSet()\n");
    if (!m_pServices)
        return;
    const QString path = m_pServices->SelectTextureDatabaseSaveFile();
    if (!path.isEmpty())
        m_pServices->SaveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    std::printf("CSePa_Selector::OnResetSet()\n");
    if (!m_pServices)
        return;
    // Unlike loading, this asks every time; declining leaves all slots as they are.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Order matters: files go first, then the textures are reloaded from what is left, then the
    // thumbnails and the save and reset buttons follow.
    m_pServices->DeleteAllUserTextureSlotFiles();
    m_pServices->ReloadUserTextures();
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::showEvent(QShowEvent *event)
{
    std::printf("CSePa_Selector::showEvent()\n");
    // The selector may have had no usable size before, so the cells are computed again when it is
    // shown.
    LayoutThumbnails();
    for (CSePa_TextureThumbnail *t : m_Thumbnails)
        t->SetOpacity(1.0f);
    QWidget::showEvent(event);
}

void CSePa_Selector::resizeEvent(QResizeEvent *event)
{
    std::printf("CSePa_Selector::resizeEvent()\n");
    LayoutThumbnails();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent *event)
{
    std::printf("CSePa_Selector::hideEvent()\n");
    QWidget::hideEvent(event);
}

// ---- central controls --------------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(QWidget *view, QWidget *dialog)
    : GUI::CLocalSectionFrame(dialog), m_pDialog(dialog), m_pStack(new QStackedWidget(this)),
      m_pViewPage(new QWidget), m_pSelector(new CSePa_Selector(this)), m_pColorWheel(new CSePa_ColorWheel(this)),
      m_pEscape(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_pStack);
    auto *viewLayout = new QVBoxLayout(m_pViewPage);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    // The view is optional; without one, page 0 is just an empty widget.
    if (view)
        viewLayout->addWidget(view);
    // The order of these calls gives the page indices and must match EPage, whose values go
    // straight into setCurrentIndex. The stack also becomes the parent of each page.
    m_pStack->addWidget(m_pViewPage);
    m_pStack->addWidget(m_pSelector);
    m_pStack->addWidget(m_pColorWheel);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    // Enabled only while the selector or the colour wheel is open, so that on the painting view
    // this shortcut does not take the Escape key.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

// Only the selector uses the services. It keeps the plain pointer, which must stay valid as long
// as it is set; a new one shows in the thumbnails at the next UpdateThumbnails.
void CSePa_CentralControls::SetServices(ISePa_WindowServices *services) { m_pSelector->SetServices(services); }

int CSePa_CentralControls::CurrentPage() const { return m_pStack->currentIndex(); }

// Goes back to the painting view without emitting SigUpdate, unlike OnCloseCentralControls.
void CSePa_CentralControls::Init()
{
    m_pEscape->setEnabled(false);
    m_pStack->setCurrentIndex(ePaintingView);
}

void CSePa_CentralControls::OnOpenSelector(int selectedSlot)
{
    // The slot is set before the update, which compares against it to mark the selected thumbnail;
    // both happen before the page becomes visible.
    m_pSelector->SetSelectedSlot(selectedSlot);
    m_pSelector->UpdateThumbnails();
    m_pEscape->setEnabled(true);
    m_pStack->setCurrentIndex(eSelector);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor color)
{
    // The wheel gets its colour before it is shown, then the same steps follow as for the
    // selector.
    m_pColorWheel->SetColor(colorId, color);
    m_pEscape->setEnabled(true);
    m_pStack->setCurrentIndex(eColorWheel);
    emit SigStopPainting();
    emit SigUpdate(0);
}

// Common way out for the selector, the colour wheel and Escape. It passes on no choice; a picked
// texture has already been reported by SigTextureSelect.
void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pEscape->setEnabled(false);
    m_pStack->setCurrentIndex(ePaintingView);
    emit SigUpdate(0);
}

// Only hides the thumbnails' small buttons; the page, the selected slot and the textures stay as
// they are.
void CSePa_CentralControls::OnResetSelector()
{
    std::printf("CSePa_CentralControls::OnResetSelector()\n");
    m_pSelector->HideThumbnailButtons();
}
