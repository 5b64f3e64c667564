// The hero: input, movement, collisions and its sequences.
#pragma once

void HandlePlayer();
