#include "helper/HelperBuffers.h"
#include "helper/HelperFunctions.h"

#include <QImage>

namespace Helper {

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\n");
    QImage image(m_Size, QImage::Format_ARGB32);
    if (!FillCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8)))
        return false;
    // The raw array: filling it counts as its first use, no clear needed.
    ConvertARGB32ToRGB48(m_Size, m_pData, image.constBits());
    return true;
}

} // namespace Helper
