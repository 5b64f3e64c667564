#include "game/backgrounds.h"

void RenderBackground() {}
