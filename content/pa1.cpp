#include "content/builders.h"

void HandlePlimboActionOneLevels() {}
