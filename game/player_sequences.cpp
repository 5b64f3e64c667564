/*
 * Runs the hero's scripted sequences one frame at a time. PlayerSequenceStep picks a step by
 * PlayerState, and each step acts at fixed values of the frame counter PlayerAITimer. A sequence
 * ends in one of four ways: it goes back to PLAYER_STATE_NORMAL, it lowers the health so the
 * hero's update starts a death, it sets ending, or it moves section, level or world so the stage
 * is rebuilt. Goal and castle endings first record the finished level in the saved config.
 */
#include "game/player_sequences.h"

#include "game/global_vars.h"
#include "game/objects.h"
#include "game/world.h"
#include "platform/assets.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/loadg.h"
#include "platform/sound.h"

// Upward speed of the pipe in slot 28. It is 100 while the hero sinks in, then grows by 80 per
// frame from frame 110, and is held at 1600 from frame 128, when 100 + 19 × 80 = 1620 passes it.
int PlayerRocketPipeTrapVelY = 0;

void RecordFinishedLevel() {
    // Runs before the level or world counters move on, so the level just played is the one
    // recorded.
    PlimboGlobalConfig.FinishedLevels.insert({currentGame, PlimboWorld, PlimboLevel});
    SaveConfig();
}

void PlayerDeathStart() {
    if (!(PlayerHealth <= 0 && PlayerHealth >= -9)) return;
    // Twelve keyless frames: DyingStep holds the body still until frame 12.
    PlayerInputTimer = 12;
    // -20 lies outside 0 ... -9, so the death starts only once.
    PlayerHealth = -20;
    PlayerState = PLAYER_STATE_DYING;
    PlayerAITimer = 0;
    // Every effect falls silent but the one added sound that must play on;
    // stopping a channel's last sound stops the channel that plays it.
    for (int i = 0; i < 8; i++) {
        MIX_Audio* last = PlimboJXGetLastSoundInChannel(i);
        if (last != Sounds_JX[0] && last != nullptr) StopSoundMem(last);
    }
    StopMusic();
    PlaySound(Sounds[12]);
}

// A scene change at the end of a sequence: the stage is rebuilt behind the
// intermission (the attract stage of the title is rebuilt in place).
static void ToIntermission() {
    InGameInitialized = 0;
    if (PlimboState != STATE_TITLE) PlimboState = STATE_INTERMISSION;
}

static void DyingStep() {
    // Read before PlayerSequenceStep counts this frame, since 200 is above 100, so the first frame
    // of a death sees 0.
    int T = PlayerAITimer;
    if (T <= 11) {
        if (PlayerSwimMode) PlayerSwimDelay = -3;
        PlayerVelX = PlayerVelY = 0;
    }
    // The hop; in water the body floats up instead.
    if (T == 12 && !PlayerSwimMode) PlayerVelY = -1200;
    if (T > 11) PlayerVelX = 0;
    // After 100 frames, or at once when fast is 1, a life is lost and the scene changes.
    if (T > 99 || fast == 1) {
        ToIntermission();
        PlayerAITimer = 0;
        PlayerInputTimer = 0;
        PlayerLives -= 1;
        if (fast == 1) PlayerState = PLAYER_STATE_NORMAL;
    }
}

static void SpringWarpStep() {
    // State 2 is below 100, so PlayerSequenceStep does not count its frames; this step does.
    PlayerAITimer += 1;
    PlayerInputTimer = 2;
    PlayerVelY = -1500;
    // Above the top, the section rises by 5 to one the give-up key treats as a bonus room, and
    // blackx makes the fade's end rebuild the stage.
    if (PlayerY < -5999) {
        blackx = 1;
        blacktm = 20;
        PlimboSection += 5;
        StopMusic();
        PlayerAITimer = 0;
        PlayerState = PLAYER_STATE_NORMAL;
        PlayerInputTimer = -1;
    }
}

static void LaunchedStep() {
    PlayerVelY = -2400;
    if (PlayerY < -5999) {
        PlayerY = kPlayerHiddenY;
        // Health 0 lets the next update's death check start the dying sequence.
        PlayerHealth = 0;
    }
}

// The pipe of the rocket trap sits in object slot 28 and shakes, then flies.
static void RocketTrapStep(int T) {
    PlayerVelX = PlayerVelY = 0;
    if (T <= 16) {
        PlayerY += 240;
        PlayerRocketPipeTrapVelY = 100;
    }
    if (T == 17) PlayerY = kPlayerHiddenY;
    if (T == 23) ObjectMoveX(28, -100);
    static const int kShake[3][3] = {{44, 60, 200}, {61, 77, 400}, {78, 94, 600}};
    for (const auto& s : kShake) {
        // Even frames push right and odd frames push left. Frames 44 ... 60 hold nine even frames
        // against eight odd ones, so that band ends 200 to the right.
        if (T >= s[0] && T <= s[1]) ObjectMoveX(28, T % 2 == 0 ? s[2] : -s[2]);
    }
    if (T > 109) {
        ObjectMoveY(28, -PlayerRocketPipeTrapVelY);
        PlayerRocketPipeTrapVelY += 80;
        if (PlayerRocketPipeTrapVelY > 1600) PlayerRocketPipeTrapVelY = 1600;
    }
    if (T == 160) {
        PlayerState = PLAYER_STATE_NORMAL;
        PlayerHealth -= 1;
    }
}

static void ThrownBackStep(int T) {
    PlayerVelX = PlayerVelY = 0;
    if (T <= 16) PlayerX += 240;
    if (T == 16) PlayerY -= 1100;
    if (T == 20) PlaySound(Sounds[10]);
    if (T > 23) {
        // Frames 24 to 48 each move 2000 left, 50000 units in all; frame 48 also ends the
        // sequence.
        PlayerX -= 2000;
        PlayerLookingDirection = LOOKING_LEFT;
    }
    if (T > 47) {
        PlayerState = PLAYER_STATE_NORMAL;
        PlayerHealth -= 1;
    }
}

static void PipeRideStep(int T) {
    int kind = PlayerSubState;
    PlayerVelX = PlayerVelY = 0;
    if (T <= 16) {
        if (kind == PIPE_SIDE_ENTRY) PlayerX += 240;
        else PlayerY += 240;
    }
    // The deadly kinds leave the pipe state here, so the frame-20 branch skips them; no sequence
    // matches PLAYER_STATE_TRAPPED.
    if (T == 19 && (kind == PIPE_DEATH || kind == PIPE_DEATH_ALT)) {
        PlayerHealth = 0;
        PlayerState = PLAYER_STATE_TRAPPED;
        PlayerAITimer = 0;
        PlayerMessageTimer = 30;
        PlayerMessageType = kind == PIPE_DEATH ? PLAYER_MSG_FIREWORKS : PLAYER_MSG_DONE_FOR;
    }
    if (T == 20 && PlayerState == PLAYER_STATE_PIPE) {
        // Every other kind, side entry too, moves on a section (ten for PIPE_SKIP_TEN) and then
        // runs the rocket-trap steps from frame 21.
        PlimboSection += kind == PIPE_SKIP_TEN ? 10 : 1;
        PlayerY = kPlayerHiddenY;
        PlayerSubState = PIPE_ROCKET_TRAP;
        blackx = 1;
        blacktm = 20;
        StopMusic();
    }
}

static void PipeStep(int T) {
    if (PlayerSubState == PIPE_ROCKET_TRAP) RocketTrapStep(T);
    else if (PlayerSubState == PIPE_THROWN_BACK) ThrownBackStep(T);
    else PipeRideStep(T);
}

static bool IsLastLevelOfGame() {
    if (PlimboSection != 0) return false;
    return (currentGame == 0 && PlimboWorld == 3 && PlimboLevel == 1) ||
           (currentGame == 1500 && PlimboWorld == 1 && PlimboLevel == 4);
}

static void GoalPoleStep(int T) {
    // Set every frame, so the decrease each update never lets it reach 0.
    PlayerInputTimer = 3;
    if (T <= 1) PlayerVelX = PlayerVelY = 0;
    if (T >= 2 && T <= 42) {
        PlayerVelY = 600;
        PlayerLookingDirection = LOOKING_RIGHT;
    }
    // 65 frames at 300 carry the hero 19500 units right before he is hidden.
    if (T >= 44 && T <= 108) PlayerVelX = 300;
    if (T == 110) {
        PlayerY = kPlayerHiddenY;
        PlayerVelX = 0;
    }
    if (T != 250) return;
    RecordFinishedLevel();
    if (IsLastLevelOfGame()) {
        PlimboState = STATE_TITLE;
        PlayerLives = 2;
        PlimboStateTimer = 0;
        PlimboLevel = 0;
        PlimboSection = 0;
        CurrentPlayerCheckpoint = 0;
        InGameInitialized = 0;
    } else {
        PlimboLevel += 1;
        PlimboSection = 0;
        CurrentPlayerCheckpoint = 0;
        ToIntermission();
        PlimboStateTimer = 0;
    }
}

// The closing texts go into the decoration ring at its cursor.
static void AppendClosingPicture(int x, int y, int type) {
    // A builder may leave the cursor past the table: wrap before writing.
    if (BackgroundCount < 0 || BackgroundCount >= kBackgroundSlots) BackgroundCount = 0;
    BackgroundX[BackgroundCount] = x;
    BackgroundY[BackgroundCount] = y;
    BackgroundType[BackgroundCount] = type;
    BackgroundCount += 1;
    // A write into the last slot sends the cursor back to 0, so later texts overwrite the oldest.
    if (BackgroundCount > kBackgroundSlots - 1) BackgroundCount = 0;
}

constexpr int BACKGROUND_GAME_CLEAR = 101;
constexpr int BACKGROUND_THANKS = 102;

static void CastleStep(int T) {
    bool final = PlayerState == PLAYER_STATE_FINAL_CASTLE;
    PlayerInputTimer = 3;
    if (T <= 1) PlayerVelX = PlayerVelY = 0;
    // The view scrolls on while the hero keeps his place in the world.
    if (T > 1 && ((final && T <= 102) || (!final && T <= 60))) {
        PlayerX -= 500;
        fx += 500;
        fzx += 500;
    }
    // In the first game's own castle the hero walks on to the very end.
    bool firstCastle = final && currentGame == 0 && PlimboRandomMode == 0 && PlimboWorld == 1 && PlimboLevel == 4 &&
                       PlimboSection == 0;
    if ((T > 1 && T <= 100) || firstCastle) {
        PlayerVelX = 250;
        PlayerLookingDirection = LOOKING_RIGHT;
    }
    if (T == 200) {
        PlaySound(Sounds[17]);
        int x1 = final ? 338200 : 454200;
        int x2 = final ? 332400 : 448400;
        AppendClosingPicture(x1, 11600, BACKGROUND_GAME_CLEAR);
        AppendClosingPicture(x2, 17400, BACKGROUND_THANKS);
    }
    if (T != 440) return;
    RecordFinishedLevel();
    if (final) {
        ending = 1;
    } else {
        PlimboWorld += 1;
        PlimboLevel = 1;
        PlimboSection = 0;
        CurrentPlayerCheckpoint = 0;
        ToIntermission();
        PlimboStateTimer = 0;
    }
}

void PlayerSequenceStep() {
    if (PlayerState == PLAYER_STATE_DYING) DyingStep();
    if (PlayerState == PLAYER_STATE_SPRING_WARP) SpringWarpStep();
    if (PlayerState == PLAYER_STATE_LAUNCHED) LaunchedStep();
    // Only states from 100 up are counted here: pipe, dying, goal, castles and trapped.
    if (PlayerState < 100) return;
    PlayerAITimer += 1;
    int T = PlayerAITimer;
    if (PlayerState == PLAYER_STATE_PIPE) PipeStep(T);
    if (PlayerState == PLAYER_STATE_GOAL_POLE) GoalPoleStep(T);
    if (PlayerState == PLAYER_STATE_FINAL_CASTLE || PlayerState == PLAYER_STATE_CASTLE) CastleStep(T);
}

void RenderPlayer() {
    setcolor(0, 0, 255);
    // At most 2000 is taken per frame, so at speed 800 the walk frame toggles on frames 3, 5, 8
    // and 10.
    if (PlayerWalkAnimTimer >= 2000) {
        PlayerWalkAnimTimer -= 2000;
        PlayerWalkAnim = PlayerWalkAnim == 0 ? 1 : 0;
    }
    // ResetMirror, the next layer, clears it, so only the hero is drawn turned.
    if (PlayerLookingDirection == LOOKING_LEFT) mirror = 1;
    int pose;
    if (PlayerState == PLAYER_STATE_GIANT) pose = 41;
    else if (PlayerState == PLAYER_STATE_DYING) pose = 3;
    else if (PlayerGrounded == 1) pose = PlayerWalkAnim == 0 ? 0 : 1;
    else pose = 2;
    // Positions are in hundredths of a pixel.
    drawimage(SlicedPicture(pose, 0), PlayerX / 100, PlayerY / 100);
}
