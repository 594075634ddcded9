#pragma once
// Every engine setting: the limits and run state, the user preferences and
// the engine services. A file includes the part it reads.
#include "MP_limits.h"
#include "MP_preferences.h"
#include "MP_system.h"
