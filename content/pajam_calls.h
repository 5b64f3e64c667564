// Stages made wholly of creator calls in tile units: one row per call, in the
// order the calls are made (that order fixes every slot), read by one loop.
#pragma once

enum ECreatorCallKind {
    CALL_BLOCK,       // BlockCreate
    CALL_OBJECT,      // ObjectCreate
    CALL_ENEMY,       // CreateEnemy, facing left, no time without interaction
    CALL_SPAWN,       // QueueEnemyAppear
    CALL_LIFT,        // CreateLift
    CALL_DECORATION,  // CreateBackground
    CALL_REPEAT,      // the next `span` rows made `count` times, moved by (x, y) tiles each time
};

// Places and sizes are tiles as passed; xWorld and wWorld are world units
// added to x and w through GAME_X_POS_TO_DOUBLE (a pipe drawn 5 px right).
struct SCreatorCall {
    int kind;
    double x, y;
    int xWorld;
    double w, h;
    int wWorld;
    double vx, vy;  // enemies; vy also platforms
    int type, subtype;
    int timer;  // spawn points; platforms: the movement type
    int count, span;
};

constexpr SCreatorCall CallBlock(double x, double y, int type, int subtype) {
    return {CALL_BLOCK, x, y, 0, 0, 0, 0, 0, 0, type, subtype, 0, 0, 0};
}
constexpr SCreatorCall CallObject(double x, double y, double w, double h, int type, int subtype, int xWorld = 0,
                                  int wWorld = 0) {
    return {CALL_OBJECT, x, y, xWorld, w, h, wWorld, 0, 0, type, subtype, 0, 0, 0};
}
constexpr SCreatorCall CallEnemy(double x, double y, int type, int subtype, double vx = 0, double vy = 0) {
    return {CALL_ENEMY, x, y, 0, 0, 0, 0, vx, vy, type, subtype, 0, 0, 0};
}
constexpr SCreatorCall CallSpawn(double x, double y, int type, int subtype, int timer = 0) {
    return {CALL_SPAWN, x, y, 0, 0, 0, 0, 0, 0, type, subtype, timer, 0, 0};
}
constexpr SCreatorCall CallLift(double x, double y, double w, int type, int movement, double vy) {
    return {CALL_LIFT, x, y, 0, w, 0, 0, 0, vy, type, 0, movement, 0, 0};
}
constexpr SCreatorCall CallDecoration(double x, double y, int type, int xWorld = 0) {
    return {CALL_DECORATION, x, y, xWorld, 0, 0, 0, 0, 0, type, 0, 0, 0, 0};
}
constexpr SCreatorCall CallRepeat(int count, double dx, double dy, int span) {
    return {CALL_REPEAT, dx, dy, 0, 0, 0, 0, 0, 0, 0, 0, 0, count, span};
}

// Makes the calls in order, every one at the cursor of its table.
void RunCreatorCalls(const SCreatorCall* calls, int count);
