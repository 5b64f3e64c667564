/*
 * Turns tables of creator calls into world objects. RunCreatorCalls walks the table in order and
 * hands each plain row to MakeCall, which converts tile places and world-unit offsets and passes
 * them to the creator for that kind. A repeat row is expanded by replaying the rows after it.
 */
#include "content/pajam_calls.h"

#include "game/world.h"

static void MakeCall(const SCreatorCall& c, double dx, double dy) {
    // Only x and w take a world-unit part; the repeat shift dx, dy is added to the place alone, so
    // sizes never change.
    const double x = c.x + GAME_X_POS_TO_DOUBLE(c.xWorld) + dx;
    const double y = c.y + dy;
    const double w = c.w + GAME_X_POS_TO_DOUBLE(c.wWorld);
    switch (c.kind) {
        case CALL_BLOCK: BlockCreate(x, y, c.type, c.subtype, -1); break;
        case CALL_OBJECT: ObjectCreate(x, y, w, c.h, c.type, c.subtype, -1); break;
        case CALL_ENEMY: CreateEnemy(x, y, c.vx, c.vy, c.type, c.subtype, 0, 0, -1); break;
        case CALL_SPAWN: QueueEnemyAppear(x, y, c.type, c.subtype, c.timer, -1); break;
        case CALL_LIFT: CreateLift(x, y, w, c.vy, c.type, c.timer, -1); break;
        case CALL_DECORATION: CreateBackground(x, y, c.type, -1); break;
        default: break;
    }
}

void RunCreatorCalls(const SCreatorCall* calls, int count) {
    for (int i = 0; i < count; i++) {
        const SCreatorCall& c = calls[i];
        if (c.kind != CALL_REPEAT) {
            MakeCall(c, 0, 0);
            continue;
        }
        // A run that would reach past the table's end repeats what is there.
        int span = c.span;
        // For example, CallRepeat(20, 1, 0, 2) with two rows after it makes both rows at shifts 0
        // to 19 tiles right, 40 calls in all. A span of 2 with one row left is cut to 1.
        if (span > count - i - 1) span = count - i - 1;
        if (span < 0) span = 0;
        // A count of zero or less makes nothing but still skips the span rows. A repeat row inside
        // a span reaches MakeCall's default and makes nothing.
        for (int n = 0; n < c.count; n++) {
            for (int k = 1; k <= span; k++) MakeCall(calls[i + k], n * c.x, n * c.y);
        }
        // Skipping the span rows stops the loop from making them once more, unshifted.
        i += span;
    }
}
