#include "content/builders.h"

void HandlePlimboJXTrueActionLevels() {}
