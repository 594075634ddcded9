#pragma once
// The process-wide progress service. An owner keeps one HDRProgressThread
// alive for the duration of a long operation; code at any depth, on any
// thread (engine band tasks included), reports through the free functions
// below. Every report returns at once when no progress object is active.
#include <functional>

#include <QString>

class HDRProgressThread;

// --- reporting side ---------------------------------------------------------------

// Registers a step of the active progress while its step list is open (lock
// 0), then sets the step lock to `lock` (non-zero closes the list).
void ProgressAddStep(int identifier, int lock = 0);
// Window title: the progress title, one blank and `text`.
void ProgressSetTitle(const QString &text);
// Sends one report. Reports of unregistered steps are dropped entirely; in
// the engine's video-export mode only the export steps 39..43 pass.
void ProgressSendMessage(quint32 type, const QString &text, int level, float fraction);
void ProgressSendText(quint32 type, const QString &text, int level = 0);
void ProgressSetValue(quint32 type, float fraction);
// The engine's hook: always raises the engine's progress mark, then reports
// the fraction when the type is not negative.
void ProgressSetCalculationValue(int type, float fraction);

// Makes the engine's operator progress (MP_setProgressCallback) reach
// ProgressSetCalculationValue. Start-up calls it once; idempotent.
void ProgressConnectEngine();

// --- owner side -----------------------------------------------------------------------

// Finishes the active progress early (the main window calls it when it closes).
void ProgressFinishRunning();
// The active progress object, null when none. Meant for the GUI thread.
HDRProgressThread *ProgressActive();

// Weight of a step in the overall fraction (identifiers outside 0..46: 1.0).
float ProgressStepWeight(int identifier);

// --- the options window's progress combo box ------------------------------------------

// Index of the progress combo box: 0 no progress display, 1 after 1/2 s,
// 2 after 1 s, 3 the owner's delay.
enum ProgressOption : int {
    ProgressOptionNoOptionsWindow = -2, // the options window does not exist (yet)
    ProgressOptionNoComboBox = -1,      // it exists without its combo box
    ProgressOptionNever = 0,
    ProgressOptionHalfSecond = 1,
    ProgressOptionOneSecond = 2,
    ProgressOptionAlways = 3,
};
// The main window installs a reader once the options window exists (and an
// empty one when it goes). Read in the GUI thread when a progress starts.
void SetProgressOptionReader(std::function<int()> reader);
int ProgressOptionIndex();
// True when the options window exists, has its combo box and it says "never".
bool ProgressDisplayOff();
