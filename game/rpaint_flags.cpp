// The flags the frame drawing sets for the hero and the fade counters that
// the hero's sequences start. They live here until the hero's own units hold
// them; one definition of each must remain.
#include "game/rpaint.h"

int PlayerGroundType = 0;
bool PlayerSwimMode = false;
// The first frame that draws the world is covered by one frame of fill.
int blacktm = 1;
int blackx = 0;
