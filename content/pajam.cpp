#include "content/builders.h"

void HandlePlimboActionJAMLevels() {}
