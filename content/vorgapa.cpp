#include "content/builders.h"

void HandleVorgaPlimboLevels() {}
