// Hero variables that the platforms, items and captions read and write.
// They belong to the hero's unit; the definitions beside this header are
// weak stand-ins, so this unit links alone and the hero's own ones win.
#pragma once

extern int PlayerGrounded;
extern int PlayerJumpTimer;
extern int PlayerNoDamageTimer;
extern int PlayerInvincibleON;
