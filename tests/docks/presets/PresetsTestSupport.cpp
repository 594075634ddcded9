// The moc of the test helpers with signals and slots.
#include "PresetsTestSupport.h"
