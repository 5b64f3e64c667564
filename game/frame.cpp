/*
 * Drives one frame: Mainprogram updates the state PlimboState names, paints, waits out the frame
 * time and watches for pause. A stage is built lazily, by StartStage on the first in-game frame
 * while InGameInitialized is 0, and IntermissionStep clears that flag. In play the camera moves
 * last, after the hero, platforms and enemies.
 */
#include "game/frame.h"

#include <cstdlib>

#include "game/effects.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/lifts.h"
#include "game/pause.h"
#include "game/player.h"
#include "game/rpaint.h"
#include "game/title.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/main.h"
#include "platform/sound.h"

// InGameInitialized 1 stops Mainprogram from rebuilding the stage next frame.
void ResetForStageStart() {
    InGameInitialized = 1;
    WarpZoneMessageState = 0;
    LevelType = 1;
    PlayerX = 5600;
    PlayerY = 32000;
    PlayerLookingDirection = 1;
    PlayerHealth = 1;
    PlayerVelX = 0;
    PlayerVelY = 0;
    PlayerSizeX = 3000;
    PlayerSizeY = 3600;
    PlayerState = 0;
    fx = 0;
    fy = 0;
    fzx = 0;
    stageonoff = 0;
}

void StartStage() {
    ResetForStageStart();
    stagecls();
    stage();
    // Runs after stage(), so the scramble overwrites the built stage.
    if (PlimboRandomMode == 1) RandomModeScramble();
}

void RandomModeScramble() {
    for (int i = 0; i < kBlockSlots; i++) {
        // Where PlimboRand(3) gives 2, the built block stays.
        if (PlimboRand(3) == 2) continue;
        BlockX[i] = (PlimboRand(500) - 1) * 2900;
        BlockY[i] = PlimboRand(14) * 2900 - 1200;
        BlockType[i] = PlimboRand(142);
        if (BlockType[i] >= 9 && BlockType[i] <= 99) BlockType[i] = PlimboRand(8);
        BlockSubType[i] = PlimboRand(4);
    }
    for (int i = 0; i < kEnemyAppearSlots; i++) {
        EnemyAppearX[i] = (PlimboRand(500) - 1) * 2900;
        EnemyAppearY[i] = PlimboRand(15) * 2900 - 4200;
        if (PlimboRand(6) == 0) EnemyAppearType[i] = PlimboRand(9);
    }
    LiftCount = 0;
    LiftX[0] = PlayerX + fx;
    LiftY[0] = 36500;
    LiftSizeX[0] = 3000;
    LiftInteractType[0] = 0;
    LiftMovementType[0] = 0;
    LiftVelY[0] = 0;
    LiftType[0] = 0;
    LiftCount = 1;
    if (PlimboRand(4) == 0) LevelType = PlimboRand(5);
}

void MoveCamera() {
    const int c = PlayerScrollCenterX;
    // E.g. PlayerX 21500 gives d 500: the camera moves 500 and the hero goes back to 21000.
    const int d = PlayerX - c;
    switch (currentGame) {
        case 0:
        case 1350:
        case 1500:
            // Forward only; the limit is tested before the move.
            if (PlayerX > c && fzx < scrollx) {
                PlayerX = c;
                fx += d;
                fzx += d;
            }
            break;
        case 300:
        case 3000:
            if ((d > 0 && fzx < scrollx) || (d <= 0 && fzx > 0)) {
                fx += d;
                fzx += d;
                PlayerX = c;
            }
            // Keeps a backward move from leaving the stage start.
            if (fx < 0) fx = 0;
            if (fzx < 0) fzx = 0;
            if (PlayerX < 0) PlayerX = 0;
            break;
        default:
            break;
    }
}

void IntermissionStep() {
    PlimboStateTimer += 1;
    if (fast == 1) PlimboStateTimer += 2;
    // This takes 30 frames, or 10 when fast is 1; the cleared flag makes the next in-game frame
    // build the stage.
    if (PlimboStateTimer >= 30) {
        PlimboStateTimer = 0;
        PlimboState = STATE_IN_GAME;
        InGameInitialized = 0;
    }
}

static const int kStaffRollStartPx[kStaffRollRows] = {460,  540,  590,  650,  700,  760,  810,  870,  920, 1000,
                                                      1050, 1100, 1180, 1230, 1360, 1410, 1540, 1590, 1800};

void StaffRollStep() {
    int* rows = &xx[kStaffRollFirstSlot];
    PlimboStateTimer += 1;
    if (CheckHitKey(49) == 1) PlimboExit(0);
    if (CheckHitKey(32) == 1) {
        for (int k = 0; k < kStaffRollRows; k++) rows[k] -= 300;
    }
    // Setup comes after the key shift, so a shift on the first frame is lost.
    if (PlimboStateTimer <= 1) {
        PlimboStateTimer = 2;
        bgmchange(Music[5]);
        for (int k = 0; k < kStaffRollRows; k++) rows[k] = kStaffRollStartPx[k] * 100;
    }
    for (int k = 0; k < kStaffRollRows; k++) rows[k] -= 100;
    int last = rows[kStaffRollRows - 1];
    if (last == -200) bgmchange(Music[5]);
    // Without key 32, the last row falls from 180000 by 100 a frame and ends the roll 1804 frames
    // in; clearing ending stops Mainprogram from forcing the roll again.
    if (last < -399) {
        GoToTitleScreen();
        PlayerLives = 2;
        PlimboStateTimer = 0;
        ending = 0;
    }
}

void Mainprogram() {
    stimeZ = GetNowCount();
    // While ending is 1, every frame starts in the staff roll whatever the state.
    if (ending == 1) PlimboState = STATE_ENDING;

    if (PlimboState == STATE_IN_GAME && TextBoxState == 0) {
        if (InGameInitialized == 0) StartStage();
        HandlePlayer();
        PlayerAction[0] = 0;
        PlayerAction[4] = 0;
        HandleLifts();
        HandleEffects();
        PlaceEnemies();
        HandleEnemies();
        MoveCamera();
    }
    if (PlimboState == STATE_ENDING) StaffRollStep();
    if (PlimboState == STATE_INTERMISSION) IntermissionStep();
    if (PlimboState == STATE_TITLE) {
        HandleTitleKeys();
        UpdateTitleScreen();
    }
    if (PlimboState == STATE_MENU) HandlePauseState();

    rpaint();

    int rate = CheckHitKey(32) == 1 ? 60 : 30;
    xx[0] = rate;
    // Holding key 32 sets a frame time of 1000/60 = 16 ms instead of 1000/30 = 33 ms.
    wait2(stimeZ, GetNowCount(), 1000 / (xx[0] > 0 ? xx[0] : 30));

    if (CheckHitKey(27) == 1) {
        // Toggles once per press, on the frame key 27 goes down.
        if (!pauseKeyPressed) TogglePauseState(0);
        pauseKeyPressed = true;
    } else {
        pauseKeyPressed = false;
    }
}
