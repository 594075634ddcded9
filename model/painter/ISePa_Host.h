#pragma once
// What the selective painter's model needs of the main window: its images,
// its file dialogs and its mask picture writer. The main window serves it;
// tests serve their own.
#include <QSize>
#include <QString>

#include <cstdint>

class ISePa_Host
{
public:
    virtual ~ISePa_Host() = default;
    // The post-processed preview image (RGB48) and its size; null and 0 x 0
    // while there is none.
    virtual std::uint16_t *GetPostProcessedImage(int *width, int *height) = 0;
    // The merged result image (RGB48) and its size; null and 0 x 0 without one.
    virtual std::uint16_t *GetResultImage(int *width, int *height) = 0;
    // Asks for a picture file; empty when cancelled.
    virtual QString SelectImageFile() = 0;
    // Loads a picture scaled to width x height as mean of red, green and blue
    // into the mask: 0, -8 empty path, -7 bad size, -2 null mask, -1 failure.
    virtual int LoadImageAsMask(const QString &path, int width, int height, std::uint16_t *mask) = 0;
    // Asks for a file name and writes the mask as a picture.
    virtual void SaveMaskImage(int width, int height, const std::uint16_t *mask) = 0;
};
