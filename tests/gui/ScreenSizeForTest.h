#pragma once
#include "engine/settings/MP_preferences.h"
// Sets the engine's screen size for one test and puts the old one back.
class ScreenSizeForTest
{
public:
    ScreenSizeForTest(int width, int height = 1080)
        : m_iWidth(MP_UI_GetScreenWidth()), m_iHeight(MP_UI_GetScreenHeight())
    {
        MP_UI_SetScreenSize(width, height);
    }
    ~ScreenSizeForTest() { MP_UI_SetScreenSize(m_iWidth, m_iHeight); }

private:
    int m_iWidth;
    int m_iHeight;
};
