// The moc of the test helpers with signals and slots.
#include "tests/docks/presets/PresetsTestSupport.h"
