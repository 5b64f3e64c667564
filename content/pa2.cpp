#include "content/builders.h"

void HandlePlimboActionTwoLevels() {}
