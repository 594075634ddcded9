/*
 * Defines the one state record that the curves family's operators share.
 */
#include "engine/curves/MP_curvesstate.h"

MP_CurvesState MP_curvesState;
