#pragma once
// Frame pacing shared by the animated browsing windows: their view size on a
// screen, and the frame interval measured at each opening and snapped to one
// of five steps so that motion runs at the same speed at every frame rate.
#include <QSize>

namespace ViewFrameTiming {

// 90 % of the screen width (then 85 %, 80 % ...) at 2:1 until it fits below
// the screen height. 1920 x 1080 gives 1728 x 864.
inline QSize viewSize(int screenWidth, int screenHeight)
{
    float f = 0.9f;
    int width = 0;
    int height = 0;
    do {
        width = int(float(screenWidth) * f);
        height = int(float(screenWidth) * f * 0.5f);
        f -= 0.05f;
    } while (height >= screenHeight && f > 0.05f);
    return QSize(width, height);
}

// Measured interval (ms) to 16.66, 33.33, 50, 66.66 or 100 ms.
inline float snapInterval(float ms)
{
    if (ms < 16.0f)
        return 16.66f;
    if (ms < 32.0f)
        return 33.33f;
    if (ms < 49.0f)
        return 50.0f;
    if (ms < 65.0f)
        return 66.66f;
    return 100.0f;
}

} // namespace ViewFrameTiming
