/*
 * Gives one global MP_NeighbourhoodState object static storage for the program's lifetime.
 */
#include "engine/neighbourhood/MP_nbhstate.h"

MP_NeighbourhoodState MP_neighbourhoodState;
