#include "game/levels.h"

void stagecls() {}

void stage() {}

void StageClear() {}
