#pragma once
// What the central image preview asks of the main window. The main window
// implements it and hands itself to HDRImagePreview::setHost; without a host
// the preview has no source picture to swap in and no status row.
#include <QPixmap>
#include <QString>

// The current exposure series as the status row and the magnifier need it.
struct SPreviewSeriesInfo
{
    int iFullWidth = 0;
    int iFullHeight = 0;
    int iPreviewWidth = 0;
    int iPreviewHeight = 0;
    QString strMasterFilePath;  // full path of the master exposure
    QString strProjectFilePath; // empty while no project file is open
    int iIso = -1;              // negative when the file gives none
    QString strCameraModel;     // empty when the file gives none
};

class IImagePreviewHost
{
public:
    virtual ~IImagePreviewHost() = default;

    // The unprocessed picture: the merged image before post-processing in the
    // post-processing stage, else the master exposure. Null without one.
    virtual QPixmap GetSourcePixmap() = 0;
    // What the preview shows in the current stage. Null without one.
    virtual QPixmap GetCurrentPixmap() = 0;
    // False while no exposure series exists.
    virtual bool GetSeriesInfo(SPreviewSeriesInfo &info) const = 0;
};
