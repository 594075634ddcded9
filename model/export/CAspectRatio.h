#pragma once
// The aspect ratio chosen for a crop: a preset and the two ratio values A:B
// it stands for (or values the user typed), plus the image's own aspect. The
// preset names and their ratio table belong to the crop window; the saver
// only needs the record to travel inside SCropData.

class CAspectRatio
{
public:
    enum ERatios : int
    {
        eRATIO_FREE = 0,   // no constraint
        eRATIO_IMAGE = 1,  // the image's own aspect
        eRATIO_CUSTOM = 2, // free values A:B
    };

    ERatios m_eRatio = eRATIO_FREE;
    float m_fImageX = 1.0f; // (w / h, 1) for landscape or square images ...
    float m_fImageY = 1.0f; // ... (1, h / w) for portrait ones
    float m_fCustomA = 1.0f;
    float m_fCustomB = 1.0f;
};
