/*
 * Sets the world tables and the hero's globals to a fixed scene, writes objects straight into the
 * object arrays, and runs the part of the hero's update that meets objects. The reset installs
 * WatchRelease as TrapReleaseWatcher, so each trap release is appended to TrapReleases, which the
 * same reset empties.
 */
#include "tests/harness_objects.h"

#include "game/global_vars.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/loadg.h"

std::vector<STrapRelease> TrapReleases;

// Records the arguments of every release in call order.
static void WatchRelease(int x, int y, int vx, int vy, int noInteract, int type, int subtype) {
    TrapReleases.push_back({x, y, vx, vy, noInteract, type, subtype});
}

void ObjectsFixtureReset() {
    BlockClearAll();
    ObjectClearAll();
    ClearAllEnemies();
    ClearAllBackgrounds();
    TrapReleases.clear();
    TrapReleaseWatcher = WatchRelease;
    currentGame = 0;
    PlimboState = STATE_IN_GAME;
    PlimboWorld = 1;
    PlimboLevel = 1;
    PlimboSection = 0;
    PlimboRandomMode = 0;
    CurrentPlayerCheckpoint = 0;
    InGameInitialized = 1;
    ending = 0;
    fast = 0;
    fx = fy = fzx = 0;
    scrollx = 100000;
    LevelType = 1;
    PlayerX = 5600;
    PlayerY = 32000;
    PlayerVelX = PlayerVelY = 0;
    PlayerSizeX = 3000;
    PlayerSizeY = 3600;
    PlayerHealth = 1;
    PlayerState = 0;
    PlayerSubState = 0;
    PlayerAITimer = 0;
    PlayerGrounded = 0;
    PlayerInputTimer = 0;
    PlayerSwimMode = false;
    PlayerLookingDirection = 1;
    PlayerLives = 3;
    PlayerMessageTimer = PlayerMessageType = 0;
    prev_player_vel_y = prev_player_grounded = 0;
    for (int& a : PlayerAction) a = 0;
    blackx = 0;
    blacktm = 0;
}

// The slot must lie within the object arrays, and the vertical speed and AI counter are zeroed so
// the object starts at rest.
void PlaceObject(int slot, int x, int y, int w, int h, int type, int subtype) {
    ObjectX[slot] = x;
    ObjectY[slot] = y;
    ObjectSizeX[slot] = w;
    ObjectSizeY[slot] = h;
    ObjectType[slot] = type;
    ObjectSubType[slot] = subtype;
    ObjectVelY[slot] = 0;
    ObjectAI[slot] = 0;
}

void HeroFrame() {
    // Copied before anything moves, so during this frame they hold the previous frame's values.
    prev_player_vel_y = PlayerVelY;
    prev_player_grounded = PlayerGrounded;
    PlayerDeathStart();
    PlayerSequenceStep();
    if (PlayerInputTimer > 0) PlayerInputTimer -= 1;
    PlayerX += PlayerVelX;
    PlayerY += PlayerVelY;
    // Gravity adds 100 per frame in these states, and in state 0 the fall is capped: a speed of
    // 1550 becomes 1650 here and then 1600 on the next line.
    if (PlayerState < 10 || PlayerState == 200 || (PlayerState >= 300 && PlayerState <= 302)) PlayerVelY += 100;
    if (PlayerState == 0 && PlayerVelY > 1600) PlayerVelY = 1600;
    // Cleared before the collision pass, so a grounded value after the pass comes from this frame
    // alone.
    PlayerGrounded = 0;
    PlayerObjectCollisions();
}
