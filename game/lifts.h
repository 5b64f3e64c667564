// Moving platforms.
#pragma once

void HandleLifts();
void RenderLifts();
