#include "game/lifts.h"

void HandleLifts() {}
