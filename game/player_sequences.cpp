#include "game/player_sequences.h"

void PlayerDeathStart() {}
void PlayerSequenceStep() {}
void RenderPlayer() {}
