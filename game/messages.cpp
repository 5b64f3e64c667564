#include "game/messages.h"

void HandlePlayerMessage() {}
void HandleEnemiesMessages() {}
