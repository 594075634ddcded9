/*
 * Counts open scopes in state that all instances share, and stops or starts whichever timer is
 * registered at that moment.
 */
#include "mainwindow/CPresetsPreviewLock.h"

#include <QPointer>
#include <QTimer>

namespace {
namespace presets_preview_lock {
// QPointer becomes null when the timer is deleted, so a scope that outlives the dock skips the
// restart.
QPointer<QTimer> g_pTimer;
int g_iNesting = 0;
constexpr int kPreviewIntervalMs = 20;
} // namespace presets_preview_lock
} // namespace

using namespace presets_preview_lock;

CPresetsPreviewLock::CPresetsPreviewLock()
{
    if (g_iNesting == 0 && g_pTimer)
        g_pTimer->stop();
    ++g_iNesting;
}

CPresetsPreviewLock::~CPresetsPreviewLock()
{
    if (g_iNesting != 0)
        --g_iNesting;
    if (g_iNesting == 0 && g_pTimer)
        g_pTimer->start(kPreviewIntervalMs);
}

void CPresetsPreviewLock::SetPreviewTimer(QTimer *timer) { g_pTimer = timer; }

QTimer *CPresetsPreviewLock::PreviewTimer() { return g_pTimer; }

int CPresetsPreviewLock::NestingCount() { return g_iNesting; }
