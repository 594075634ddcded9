#include "MP_curvesstate.h"

MP_CurvesState MP_curvesState;
