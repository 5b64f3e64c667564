#include "game/player.h"

void HandlePlayer() {}
