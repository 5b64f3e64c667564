// The hero's captions and the enemies' speech bubbles.
#pragma once

void HandlePlayerMessage();
void HandleEnemiesMessages();
