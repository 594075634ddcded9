/*
 * Holds one global pointer to the main window's host, borrowed and possibly null.
 */
#include "gui/GUIMainWindowHost.h"

namespace {
GUI::IMainWindowHost *g_pMainWindowHost = nullptr;
}

GUI::IMainWindowHost *GUI::MainWindowHost() { return g_pMainWindowHost; }

void GUI::SetMainWindowHost(IMainWindowHost *host) { g_pMainWindowHost = host; }
