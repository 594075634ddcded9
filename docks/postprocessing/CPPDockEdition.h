#pragma once
// What the post-processing dock and its LUT workshop offer in each edition.
// The image edition lets the user build the operator chain; the video edition
// shows the chain of the chosen preset, whose operators can be switched,
// reset and tuned but never added, copied, removed or moved, and it has no
// local adjustments and no scratch correction. The dock asks this policy
// instead of the edition flag, so that every difference lives in one place
// that can be checked without a widget.
#include <QString>
#include <QStringList>
#include <QVector>

class CPPDockEdition
{
public:
    // The groups of the dock that the working mode shows or hides.
    enum ESection {
        eToneMappingCatalogue,
        ePostProcessCatalogue,
        eChosenFilters,
        eParameterPages,
        eStencil,
        eLocalAdjustments,
        eLUTArea,
        eWebAnimation,
        eAssistants, // grey conversion, film type, light, structure, optimiser (and the colour tones)
    };
    // Entries of the operator stack's context menu.
    enum EStackAction {
        eActivate,
        eDeactivate,
        eAllActivate,
        eAllToggle,
        eAllSingle,
        eAllDeactivate,
        eCopy,
        eReset,
        eToTop,
        eToBottom,
        eRemove,
        eRemoveAll,
        eSeparator,
    };

    static const CPPDockEdition &Image();
    static const CPPDockEdition &Video();
    // The edition the program runs as (the engine's edition flag).
    static const CPPDockEdition &Current();

    bool IsVideo() const { return m_bVideo; }

    // Adding from the catalogues, copying, removing and moving (drag and drop
    // or the menu) stack entries.
    bool CanEditChain() const { return !m_bVideo; }
    // The local-adjustments group with its toggle and the engine's flag.
    bool HasLocalAdjustments() const { return !m_bVideo; }
    // The "copy result to source" button below the stack.
    bool HasCopyToOriginalButton() const { return !m_bVideo; }
    // The scratch correction and the local adjustments: their painters are
    // reset by the dock and their stencils, counts and toggles stored in
    // project files.
    bool HasPainters() const { return !m_bVideo; }
    bool StoresPainterKeys() const { return HasPainters(); }

    // The catalogue sections' open states kept between runs (the magnifier's
    // always is); the video edition never shows the catalogues.
    bool KeepsCatalogueStates() const { return !m_bVideo; }

    // Whether a section shows in the expert or the finish mode; the parameter
    // pages show only while the stack has entries. When both mode buttons
    // are checked the finish mode, applied second, wins.
    bool IsSectionVisible(ESection section, bool expertMode, int stackEntries) const;
    // The stack's context menu for a click on row `row` of `count` entries
    // (row -1: on free space), the entry's check state given.
    QVector<EStackAction> StackMenu(int row, int count, bool entryChecked) const;

    // The names (after "PostProcessingDock/") of every key SaveProject writes,
    // in order, with this many stencils.
    QStringList ProjectKeys(int stencilCount) const;
    // The film-type file in the program's "settings" folder.
    QString FilmTypeFileName() const;
    // Translation keys (context "Program") of the version and edition names.
    const char *VersionNameKey() const;
    const char *EditionNameKey() const;

private:
    explicit CPPDockEdition(bool video) : m_bVideo(video) {}
    bool m_bVideo;
};
