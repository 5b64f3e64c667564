// Short-lived effects: coins, debris, crumbled halves.
#pragma once

void HandleEffects();
void RenderEffects();
