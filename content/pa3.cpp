#include "content/builders.h"

void HandlePlimboActionThreeLevels() {}
