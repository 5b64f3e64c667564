#include "game/hero_links.h"

// Weak, so the hero's unit defines them for real without a clash.
__attribute__((weak)) int PlayerGrounded = 0;
__attribute__((weak)) int PlayerJumpTimer = 0;
__attribute__((weak)) int PlayerNoDamageTimer = 0;
__attribute__((weak)) int PlayerInvincibleON = 0;
