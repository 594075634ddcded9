/*
 * Checks the arguments of a detail mask request and passes it on to mp_nbh::detailMask with at
 * least one band.
 */
#include "MP_detailmask.h"

#include "MP_nbhservices.h"

void MP_calcDetailMask(float strength, float lumAdd, float sign, int rebuild, int bands, int width, int height,
                       const unsigned short *in, unsigned short *out, const MP_Params *)
{
    if (!in || !out || width < 1 || height < 1)
        return;
    mp_nbh::detailMask(strength, lumAdd, sign, rebuild, bands < 1 ? 1 : bands, width, height, in, out);
}
