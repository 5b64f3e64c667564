// Drawing of one whole frame in its fixed layer order, and the capture keys.
#pragma once

void rpaint();
// Sets the sky colour of the current look and the hero's ground flags.
void SetSkyColour();
