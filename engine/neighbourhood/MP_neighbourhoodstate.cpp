/*
 * Defines the one state record that the family's operators and workers share.
 */
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

MP_NeighbourhoodState MP_neighbourhoodState;
