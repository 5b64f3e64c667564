#include "content/stagep.h"

void stagep() {}
