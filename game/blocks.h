// Blocks: landing, bumping, breaking, items and switches.
#pragma once

void RenderBlocks();
