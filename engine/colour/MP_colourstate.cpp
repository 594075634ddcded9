/*
 * Defines the single state record that the colour operators share.
 */
#include "engine/colour/MP_colourstate.h"

MP_ColourState MP_colourState;
