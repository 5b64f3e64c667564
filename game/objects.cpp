#include "game/objects.h"

void PlayerObjectCollisions() {}
void RenderObjectsBehind() {}
void RenderWalls() {}
void RenderOverwritePipe() {}
