// The title screen over its demonstration stage.
#pragma once

void HandleTitleKeys();
void UpdateTitleScreen();
// Back to the title: state 100, rebuild requested, music stopped.
void GoToTitleScreen();
void RenderTitleScreen();
