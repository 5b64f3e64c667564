#include "game/effects.h"

void HandleEffects() {}
void RenderEffects() {}
