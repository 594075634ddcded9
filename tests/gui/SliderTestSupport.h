#pragma once
// Geometry of a slider's handle, for driving sliders with the mouse in tests.
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

inline QRect SliderHandleRect(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

inline QPoint SliderHandleCentre(const QSlider *slider) { return SliderHandleRect(slider).center(); }

// Presses the handle, moves it by dx pixels in the given number of moves and
// releases it.
inline void DragSliderHandle(QSlider *slider, int dx, int moves = 4)
{
    const QPoint pos = SliderHandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pos);
    for (int i = 1; i <= moves; ++i)
        QTest::mouseMove(slider, pos + QPoint(dx * i / moves, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos + QPoint(dx, 0));
}
