#include "game/hintbox.h"

void ttmsg() {}
void HintBoxStep() {}
