#include "game/lifts.h"

void HandleLifts() {}
void RenderLifts() {}
