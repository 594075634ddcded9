#pragma once
// User preferences and interface values the engine keeps for the program:
// project and data preferences of the options window, the chain switches
// of the post-processing dock, the screen, colours and progress display of
// the user interface, and values stored for the engine and read by nothing
// in it. Set in the GUI thread.

// Project, data and chain preferences
int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetProjectDataCompression();
void MP_UI_SetProjectDataCompression(int on);
int MP_UI_GetSaveUndoWithProject();
void MP_UI_SetSaveUndoWithProject(int on);
int MP_UI_GetParallelJobs();
void MP_UI_SetParallelJobs(int on);
int MP_UI_GetAskSaveProject();
void MP_UI_SetAskSaveProject(int on);
int MP_UI_GetRawDevelopmentOnImport();
void MP_UI_SetRawDevelopmentOnImport(int on);
int MP_UI_GetHistoryRecording();
void MP_UI_SetHistoryRecording(int on);
int MP_UI_GetFilmTypPrePost();
void MP_UI_SetFilmTypPrePost(int post);
int MP_UI_GetStencilActive();
void MP_UI_SetStencilActive(int on);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetSelectivePainterActive(int on);

// Screen
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
// Seam for tests and start-up: the screen size the user interface sizes itself by.
void MP_UI_SetScreenSize(int width, int height);

// User-interface values; colours are 0x00RRGGBB
int MP_UI_GetPickerPointSize();
void MP_UI_SetPickerPointSize(int size);
int MP_UI_GetBackgroundColor();
void MP_UI_SetBackgroundColor(int rgb);
int MP_UI_GetButtonColor();
void MP_UI_SetButtonColor(int rgb);
int MP_UI_GetButtonHighlightColor();
void MP_UI_SetButtonHighlightColor(int rgb);
int MP_UI_GetAccentColor();
int MP_UI_GetLineColor(int variant);
void MP_UI_SetLineColor(int rgb);
int MP_UI_GetBackgroundShade(int percent);
int MP_UI_GetShowLimits();
void MP_UI_SetShowLimits(int on);
int MP_UI_GetSmoothPreviewScaling();
int MP_UI_GetLuminanceMapMode();
int MP_UI_GetPreviewBusyMessage();
int MP_UI_GetBrowserMode();
void MP_UI_SetBrowserMode(int mode);
float MP_UI_GetBrowserProgress();
void MP_UI_SetBrowserProgress(float progress);
float MP_UI_GetBrowserElapsedTime();
void MP_UI_SetBrowserElapsedTime(float ms);
void MP_UI_ResetProgressMark();
void MP_UI_RaiseProgressMark(float x);
float MP_UI_GetProgressMark();
int MP_UI_GetProgressBarUpdateDelayTime();
void MP_UI_SetProgressBarUpdateDelayTime(int ms); // video edition; <= 0 becomes 250

// Values stored for the engine and read by nothing in it.
void MP_UI_SetRadiusDisplay(int on);
void MP_UI_SetFloatImageLoaded(int on);
void MP_UI_SetHDRCalcFlag(int on);
void MP_UI_SetHDRCopyFlag(int on);
void MP_UI_SetRealtimeFrameTime(float ms);
void MP_UI_SetRadiusSliderValue(float value);
void MP_UI_SetTextColor(int rgb);
void MP_UI_SetThemeFactor(float factor);
void MP_UI_SetThemeMidColor(int rgb);
void MP_UI_SetThemeDarkColor(int rgb);
void MP_UI_SetMainWindowFlag(int on);
void MP_UI_SetFullSizeProcessing(int on);
void MP_UI_SetStartupFlag(int on);
