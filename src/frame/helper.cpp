// Emits the exported copy of each inline helper.
#define ZUPRA_HELPER [[gnu::visibility("default"), gnu::used]] inline
#include "zupra/helper.h"
