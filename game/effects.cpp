#include "game/effects.h"

void HandleEffects() {}
