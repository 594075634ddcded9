#pragma once
// Makes the position picker the view of the post-processing dock's picker
// controls: each view is an HDRPositionPicker on the parameter page that
// shows the control's current points and hands the user's changes back.
#include "docks/postprocessing/IPostProcessingDockHost.h"

class CPositionPickerViews : public IPPPickerViewFactory
{
public:
    IPPPickerView *CreateView(CPPPickerControl *control, QWidget *parent) override;
};
