#pragma once
// The types and helpers the main window's interface carries besides the
// window itself.
class QPixmap;

// Replaces out with the picture of an RGB48 array when data is given and both
// sizes are positive; otherwise out stays as it is.
void setPixmapFromRGB48(QPixmap &out, const unsigned short *data, int w, int h);

// Which stage docks are shown: exposures with the operator (1, 2), presets
// with post-processing (3, 4). Other values act like eNONE.
enum EWorkflowStage : int {
    eNONE = 0,
    eEXPOSURES = 1,
    eHDR = 2,
    ePRESETS = 3,
    ePOSTPROCESSING = 4,
};
