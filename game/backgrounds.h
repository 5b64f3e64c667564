// Decoration pictures behind everything.
#pragma once

void RenderBackground();
