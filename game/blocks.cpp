#include "game/blocks.h"

void RenderBlocks() {}
