#include "MP_colourstate.h"

MP_ColourState MP_colourState;
