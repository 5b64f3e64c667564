#include "content/builders.h"

void HandlePlimboJXCredits() {}
