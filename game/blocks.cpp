/*
 * Runs the hero against every block slot once per frame and draws the blocks. HandlePlayerBlocks
 * calls BlockTurn for each slot in order. BlockTurn skips slots far from the view, lets the giant
 * hero (PlayerState 1) smash what it overlaps, and otherwise runs Collide for solid kinds and then
 * KindRules for every kind. Collide writes the hero's position, velocity and grounded flag, which
 * are shared globals, so each later slot sees the hero as the earlier slots left him. KindRules
 * turns bumps and touches into coins, items, switches and text boxes; removed blocks are parked at
 * far-off X values rather than deleted.
 */
#include "game/blocks.h"

#include "game/hintbox.h"

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/player.h"
#include "game/world.h"
#include "platform/assets.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/sound.h"


namespace {
using i64 = long long;

constexpr int kEffectCoin = 0;
constexpr int kEffectDebris = 1;
constexpr int kEffectRisingItem = 5;
constexpr int kEnemyJien = 0;
constexpr int kEnemySuperJien = 4;
constexpr int kEnemyDefrag = 6;
constexpr int kEnemyFireBar = 87;
constexpr int kEnemyFireBarMirrored = 88;
constexpr int kEnemyItemPower = 100;
constexpr int kEnemyItemBad = 101;
constexpr int kEnemyItemBadWalker = 102;
constexpr int kEnemyItemBouncer = 110;
constexpr int kObjectTriggerOneEnemy = 506;

// True for every game other than 0; several kinds gain rules or pictures only then.
bool Extra() { return currentGame != 0; }
bool Better() { return PlimboGlobalConfig.BetterGraphics != 0; }

void PlayBlockSound(int n) { PlaySound(Sounds[n]); }

void BreakBlock(int i) {
    PlayBlockSound(3);
    // Four pieces, a left and right pair at each of two launch speeds, start 12 pixels into the
    // block (units are hundredths of a pixel, as DrawBlock's division by 100 shows).
    static const int kDebrisSpeed[4][2] = {{300, -1000}, {-300, -1000}, {240, -1400}, {-240, -1400}};
    for (const auto& v : kDebrisSpeed) {
        CreateEffectLegacy(BlockX[i] + 1200, BlockY[i] + 1200, v[0], v[1], 0, 160, 1000, 1000, kEffectDebris, 120);
    }
    BlockBreak(i);
}

void PopCoin(int i) {
    PlayBlockSound(4);
    // The coin starts 0.1 pixel right of the block's corner, rises at 800 units a frame and is
    // slowed by 40 each frame, living for 16 frames.
    CreateEffectLegacy(BlockX[i] + 10, BlockY[i], 0, -800, 0, 40, 3000, 3000, kEffectCoin, 16);
}

// The thing created next emerges from the block; a cursor outside the enemy
// table would write past it, so nothing is set then.
void SetAppearTimer(int frames) {
    if (EnemyCount >= 0 && EnemyCount < kEnemySlots) EnemyBlockAppearTimer[EnemyCount] = frames;
}

// The enemy starts at the block's corner with no speed; kind and subtype choose what comes out.
void Release(int i, int kind, int subtype) { CreateEnemyLegacy(BlockX[i], BlockY[i], 0, 0, 0, kind, subtype); }

// Item block: sound, used look, emerging timer.
void GiveItem(int i) {
    PlayBlockSound(8);
    BlockType[i] = BLOCK_USED;
    SetAppearTimer(16);
}

// Every enemy slot is scanned; only fire bars of either orientation whose subtype equals from are
// changed, so e.g. RetargetFireBars(105, 110) moves every bar of group 105 to 110.
void RetargetFireBars(int from, int to) {
    for (int e = 0; e < kEnemySlots; e++) {
        if ((EnemyType[e] == kEnemyFireBar || EnemyType[e] == kEnemyFireBarMirrored) && EnemySubType[e] == from) {
            EnemySubType[e] = to;
        }
    }
}

// Costs one health point and shows the stabbed message for 30 frames; a frame whose rules stab
// twice costs two.
void Stabbed() {
    PlayerMessageTimer = 30;
    PlayerMessageType = PLAYER_MSG_STABBED;
    PlayerHealth -= 1;
}

bool ValidEnemySlot(int e) { return e >= 0 && e < kEnemySlots; }

// Within the touch box of coins and the axe.
bool InTouchBox(i64 bx, i64 by) {
    i64 px = PlayerX, py = PlayerY, pw = PlayerSizeX;
    // Example with the block at (0, 0): the hero counts as touching while his top lies from -2399
    // to 4599, his right edge reaches -399 or more and his left edge is below 3000.
    return by - 2399 <= py && py <= by + 4599 && bx - 399 <= px + pw && px < bx + 3000;
}

// Coins, the axe, decor A and kinds above 999 never enter Collide; they only meet KindRules, with
// bumped false.
bool Solid(int kind) { return kind <= 999 && kind != BLOCK_COIN && kind != BLOCK_AXE && kind != BLOCK_DECOR_A; }

// Step 4: landing, bump and sides. Returns the bumped flag; touched is set.
bool Collide(int i, i64 bx, i64 by, bool& touched) {
    // Three tests run in turn against the shared hero state: landing on top, bumping from below,
    // then the two side faces; each test reads the hero's position again so it sees the moves made
    // before it.
    const i64 pw = PlayerSizeX, ph = PlayerSizeY;
    int kind = BlockType[i];
    bool bumped = false;

    // Hidden and invisible kinds can be bumped from below but not stood on; the hidden killer
    // joins them only when Extra is true.
    bool landable = kind != BLOCK_HIDDEN_COIN && kind != BLOCK_SPAWNER_HIDDEN && kind != BLOCK_INVISIBLE_ITEM &&
                    !(kind == BLOCK_HIDDEN_KILLER && Extra());
    if (landable) {
        i64 px = PlayerX, py = PlayerY;
        // Landing needs the hero's feet inside the block's 30 pixel height, overlap of its middle
        // from 5 to 25 pixels, and a fall or an upward speed of at most 100.
        if (bx + 500 < px + pw && px < bx + 2500 && by < py + ph && py + ph < by + 3000 && PlayerVelY >= -100) {
            switch (kind) {
                case BLOCK_BRITTLE:
                    BreakBlock(i);  // the hero falls on through
                    break;
                // The switch is parked off the level and every slot that is not a hidden coin
                // block turns into a coin, this switch's own slot included.
                case BLOCK_P_SWITCH:
                    PlayerVelY = 0;
                    BlockX[i] = kBlockUsedSwitchX;
                    PlayBlockSound(13);
                    for (int k = 0; k < kBlockSlots; k++) {
                        if (BlockType[k] != BLOCK_HIDDEN_COIN) BlockType[k] = BLOCK_COIN;
                    }
                    StopMusic();
                    break;
                // PlayerState 2 makes BlockTurn skip all collisions and kind rules while it lasts.
                // Subtype 0 becomes 1 on first use; a subtype above 1 gives the stronger bounce of
                // -1600 with state 0 and is set to 3, e.g. 2 becomes 3, which DrawBlock shows with
                // another picture.
                case BLOCK_JUMP:
                    PlayBlockSound(14);
                    PlayerVelY = -1500;
                    PlayerState = 2;
                    PlayerAITimer = 0;
                    if (BlockSubType[i] > 1) {
                        PlayerState = 0;
                        PlayerVelY = -1600;
                        BlockSubType[i] = 3;
                    }
                    if (BlockSubType[i] == 0) BlockSubType[i] = 1;
                    break;
                case BLOCK_NO_TOP:
                    break;
                // In Extra, subtype 4 launches the hero without the launch state 3.
                case BLOCK_LAUNCHER:
                    PlayerVelY = -2400;
                    if (!Extra() || BlockSubType[i] != 4) {
                        PlayerState = 3;
                        PlayerAITimer = 0;
                    }
                    break;
                default:
                    PlayerY = (int)(by - ph + 100);  // one pixel deep in the block
                    PlayerVelY = 0;
                    PlayerGrounded = 1;
                    touched = true;
                    break;
            }
            // BlockTurn clears this flag at the start of each turn, so it stays 1 only on frames
            // the hero lands, and DrawBlock then uses the alternate picture.
            if (Better() && kind == BLOCK_TILE_8) BlockSubType[i] = 1;
            if (Extra() && kind == BLOCK_SPIKE_FLOOR) Stabbed();
            // Breaks only on the frame of a landing: the hero was falling and not grounded last
            // frame, so standing on the brick leaves it whole.
            if (Extra() && kind == BLOCK_BRITTLE_BRICK && prev_player_vel_y > 0 && prev_player_grounded == 0) {
                BreakBlock(i);
            }
        }
    }

    // Once the hero stands, no later block of this frame can be bumped; nor
    // can anything in the first frame of a jump.
    bool skipBump = currentGame == 300 ? PlayerGrounded == 1 : (PlayerGrounded == 1 || PlayerJumpTimer > 9);
    // Jump blocks are never bumped, and nothing is bumped while PlayerState is 100.
    if (!skipBump && kind != BLOCK_JUMP && PlayerState != 100) {
        i64 px = PlayerX, py = PlayerY;
        // Bumping needs the hero's head from 4 pixels above to 26 pixels below the block's top,
        // overlap of the block's middle from 12 to 18 pixels, and an upward or zero speed.
        if (bx + 1200 < px + pw && px < bx + 1800 && by - 400 < py && py < by + 2600 && PlayerVelY <= 0) {
            touched = true;
            bumped = true;
            // The hero is put 32 pixels below the block's top, 2 pixels under its 30 pixel height.
            PlayerY = (int)(by + 3200);
            // The rebound keeps two thirds of the speed, reversed: -900 becomes 600; game 300 only
            // stops the rise.
            if (PlayerVelY < 0) PlayerVelY = currentGame == 300 ? 0 : -PlayerVelY * 2 / 3;
            switch (kind) {
                case BLOCK_BRICK:
                    BreakBlock(i);
                    break;
                case BLOCK_QUESTION_COIN:
                    PopCoin(i);
                    BlockType[i] = BLOCK_USED;
                    break;
                case BLOCK_HIDDEN_COIN:
                    PopCoin(i);
                    PlayerY = (int)(by + 3200);
                    if (PlayerVelY < 0) PlayerVelY = currentGame == 300 ? 0 : -PlayerVelY * 2 / 3;
                    BlockType[i] = BLOCK_USED;
                    break;
                case BLOCK_SPIKE:
                    Stabbed();
                    break;
                case BLOCK_SPIKE_CEILING:
                    if (Extra()) Stabbed();
                    break;
                case BLOCK_HIDDEN_KILLER:
                    // Only an untriggered subtype 0 kills; it becomes a spike, so it does nothing
                    // further afterwards.
                    if (Extra() && BlockSubType[i] == 0) {
                        PlayBlockSound(14);
                        BlockType[i] = BLOCK_SPIKE;
                        PlayerHealth = 0;
                    }
                    break;
                default:
                    break;
            }
        }
    }

    // The side faces ignore the hidden and invisible kinds and jump blocks, like the landing test.
    bool sided = kind != BLOCK_HIDDEN_COIN && kind != BLOCK_SPAWNER_HIDDEN && kind != BLOCK_INVISIBLE_ITEM &&
                 kind != BLOCK_JUMP && !(kind == BLOCK_HIDDEN_KILLER && Extra());
    // A block broken in this turn is not pushed against.
    if (sided && BlockX[i] >= -20000) {
        i64 px = PlayerX, py = PlayerY;
        // Left face: the hero overlaps the block's left 10 pixels, his feet are more than 13
        // pixels below its top and his head is above 10 pixels down, and he moves right or stands;
        // he is put against the block's left edge.
        if (bx < px + pw && px < bx + 1000 && by + 1300 < py + ph && py < by + 1000 && PlayerVelX >= 0) {
            PlayerX = (int)(bx - pw);
            PlayerVelX = 0;
            touched = true;
        }
        // Read again after the left push: if it fired, px + pw equals bx, so the right-face test
        // below cannot fire too.
        px = PlayerX;
        // Right face: overlap of the block's right 20 pixels while moving left or still puts the
        // hero's left edge at the block's right edge.
        if (bx + 1000 < px + pw && px < bx + 3000 && by + 1300 < py + ph && py < by + 1000 && PlayerVelX <= 0) {
            PlayerX = (int)(bx + 3000);
            PlayerVelX = 0;
            touched = true;
        }
    }

    // Any contact this turn (landing, bump or side) counts; the side spikes stab only a hero who
    // is past the block's left or right edge.
    if (Extra() && touched) {
        if (kind == BLOCK_SPIKE_LEFT && PlayerX < bx) Stabbed();
        if (kind == BLOCK_SPIKE_RIGHT && (i64)PlayerX + pw > bx + 3000) Stabbed();
    }
    return bumped;
}

// Subtypes up to 100 open a text box whose message is the subtype and whose height is subtype +
// 299, e.g. 3 gives message 3, height 302. Subtype 540 opens message 100 once, since it is then
// set to 541; other subtypes only play the sound.
void HintRule(int i) {
    PlayBlockSound(15);
    int s = BlockSubType[i];
    if (s <= 100) {
        TextBoxState = 1;
        TextBoxTimer = 15;
        TextBoxSizeY = s + 299;
        TextBoxMessageID = s;
    } else if (s == 540) {
        TextBoxState = 1;
        TextBoxTimer = 15;
        TextBoxSizeY = 400;
        TextBoxMessageID = 100;
        BlockSubType[i] = 541;
    }
}

// Step 5: the rules of each kind, in order; a kind changed here meets the
// later rules under its new kind.
void KindRules(int i, bool bumped) {
    // Read again: a P-switch used this turn stays parked where it was put.
    i64 bx = (i64)BlockX[i] - fx, by = (i64)BlockY[i] - fy;
    i64 px = PlayerX;

    // Coins are taken by touch alone, without Collide; the slot is parked at kBlockBrokenX.
    if (BlockType[i] == BLOCK_COIN && InTouchBox(bx, by)) {
        BlockX[i] = kBlockBrokenX;
        PlayBlockSound(4);
    }
    // Touching the axe drops the castle bridge (lift 20), stops the music and puts the hero in
    // state 301.
    if (BlockType[i] == BLOCK_AXE && InTouchBox(bx, by)) {
        BlockX[i] = kBlockBrokenX;
        LiftMovementType[20] = 1;  // the bridge falls
        LiftON[20] = 1;
        StopMusic();
        PlayerState = 301;
        PlayerAITimer = 0;
        PlayBlockSound(16);
    }
    // Subtype 0 jumps 42 pixels up above the hero's top while he rises or stands in its touch box;
    // subtype 1, when bumped, steps one block width away from the hero's side: a hero left of it
    // sends it 3000 right.
    if (BlockType[i] == BLOCK_CHASER) {
        if (BlockSubType[i] == 0 && InTouchBox(bx, by) && PlayerVelY <= 0) {
            BlockY[i] = fy + PlayerY - 4200;  // 12 pixels above the hero's head
        }
        if (BlockSubType[i] == 1 && bumped) {
            if (px < bx) {
                BlockX[i] += 3000;
            } else {
                BlockX[i] -= 3000;
            }
        }
        if (BlockSubType[i] == 0 && bumped) {
            PopCoin(i);
            BlockType[i] = BLOCK_USED;
        }
    }
    if (BlockType[i] == BLOCK_ITEM_A && bumped) {
        // GiveItem sets the emerging timer before Release, so it lands on the slot the new enemy
        // takes. The subtype picks the enemy; 3 and 10 give the same one.
        GiveItem(i);
        int s = BlockSubType[i];
        if (s == 0) Release(i, kEnemyJien, 0);
        if (s == 1) Release(i, kEnemySuperJien, 0);
        if (s == 3 || s == 10) Release(i, kEnemyItemBad, 0);
        if (s == 4) {
            // Overrides GiveItem's 16 frames with 20; the enemy appears 4 pixels left of and 16
            // pixels above the block.
            SetAppearTimer(20);
            CreateEnemyLegacy(BlockX[i] - 400, BlockY[i] - 1600, 0, 0, 0, kEnemyDefrag, 0);
        }
        if (Extra() && s == 11) {
            // CreateEnemy returns the slot it filled; it is checked before use, and its timer is
            // cleared so the enemy acts at once.
            int e = CreateEnemy(GAME_X_POS_TO_DOUBLE(BlockX[i]), GAME_Y_POS_TO_DOUBLE(BlockY[i]) + 1, 0, 0,
                                kEnemyJien, 0, 1, 2, -1);
            if (ValidEnemySlot(e)) EnemyBlockAppearTimer[e] = 0;
        }
    }
    if (BlockType[i] == BLOCK_ITEM_B && bumped) {
        GiveItem(i);
        int s = BlockSubType[i];
        if (s == 0) Release(i, kEnemyItemPower, 0);
        if (s == 2) Release(i, kEnemyItemPower, 2);
        if (s == 3) Release(i, kEnemyItemBadWalker, 1);
        // Subtype 4 in Extra releases no enemy: a rising item effect and a kObjectTriggerOneEnemy
        // object are made instead, and GiveItem still marks the block used.
        if (Extra() && s == 4) {
            CreateEffect(GAME_X_POS_TO_DOUBLE(BlockX[i]), GAME_Y_POS_TO_DOUBLE(BlockY[i]), 0, -0.5, 0, 0, 1, 1,
                         kEffectRisingItem, 50, -1);
            ObjectCreate(22.5, 0, 4, 13, kObjectTriggerOneEnemy, 0, -1);
        }
    }
    if (BlockType[i] == BLOCK_ITEM_C && bumped) {
        GiveItem(i);
        Release(i, kEnemyItemPower, 1);
    }
    if (BlockType[i] == BLOCK_ITEM_D && bumped) {
        GiveItem(i);
        Release(i, kEnemyItemBouncer, 0);
    }
    if (BlockType[i] == BLOCK_QUESTION_EMPTY && bumped) {
        PlayBlockSound(8);
        BlockType[i] = BLOCK_USED;
    }
    if (BlockType[i] == BLOCK_SPAWNER_HIDDEN && bumped) {
        // The timer starts at 999 so the rule just below, which now sees a spawner, releases at
        // once: 999 + 1 > 15.
        BlockType[i] = BLOCK_SPAWNER;
        BlockAITimer[i] = 999;
    }
    // Runs only while the block is not left of the view. The timer climbs 1 to 16 after each
    // reset, so one walker comes out every 16 frames.
    if (BlockType[i] == BLOCK_SPAWNER && bx >= 0) {
        BlockAITimer[i] += 1;
        if (BlockAITimer[i] > 15) {
            BlockAITimer[i] = 0;
            PlayBlockSound(8);
            SetAppearTimer(16);
            Release(i, kEnemyItemBadWalker, 1);
        }
    }
    if (BlockType[i] == BLOCK_MULTI_COIN && bumped) {
        BlockType[i] = BLOCK_MULTI_COIN_ACTIVE;
        // 999 makes the first coin come this same turn, as the active rule below sees the new
        // kind.
        BlockAITimer[i] = 999;
        BlockItemCount[i] = 0;
    }
    if (BlockType[i] == BLOCK_MULTI_COIN_ACTIVE && bx >= 0) {
        // One coin every 3 frames; after the 20th coin the count is 20, the timer stops and no
        // more coins come, though the kind stays active.
        if (BlockItemCount[i] <= 19) BlockAITimer[i] += 1;
        if (BlockAITimer[i] > 2) {
            BlockAITimer[i] = 0;
            BlockItemCount[i] += 1;
            PopCoin(i);
        }
    }
    if (BlockType[i] == BLOCK_INVISIBLE_ITEM && bumped) {
        int s = BlockSubType[i];
        if (s == 0) {
            GiveItem(i);
            Release(i, kEnemyItemBadWalker, 1);
        } else if (s == 2) {
            PopCoin(i);
            // Subtype 2 gives a coin and turns into a brittle block, which gives way when landed
            // on.
            BlockType[i] = BLOCK_BRITTLE;
            BlockSubType[i] = 0;
        } else if (s == 10) {
            // When the stage is on, the block becomes an on block with subtype 2 and switches the
            // stage off; the on rule below then also meets it, since it is bumped and its subtype
            // is not 1.
            if (stageonoff == 1) {
                BlockType[i] = BLOCK_ONOFF_ON;
                BlockSubType[i] = 2;
                stageonoff = 0;
                PlayBlockSound(13);
                RetargetFireBars(105, 110);
            } else {
                PopCoin(i);
                BlockType[i] = BLOCK_USED;
            }
        } else if (Extra() && s == 11) {
            PlayBlockSound(8);
            BlockType[i] = BLOCK_USED;
            // Power item of subtype 3 that emerges for 16 frames.
            int e = CreateEnemy(GAME_X_POS_TO_DOUBLE(BlockX[i]), GAME_Y_POS_TO_DOUBLE(BlockY[i]), 0, 0,
                                kEnemyItemPower, 3, 0, 0, -1);
            if (ValidEnemySlot(e)) EnemyBlockAppearTimer[e] = 16;
        }
    }
    if (BlockType[i] == BLOCK_SWITCH_MAKER && bumped) {
        PlayBlockSound(8);
        BlockType[i] = BLOCK_USED;
        // The P-switch is created from this block's coordinates divided by 100, with 29 taken from
        // the Y value.
        BlockCreateLegacy(BlockX[i] / 100, BlockY[i] / 100 - 29, BLOCK_P_SWITCH);
    }
    if (BlockType[i] == BLOCK_ENEMY_SWITCH && bumped) {
        PlayBlockSound(13);
        RetargetFireBars(101, 120);
        BlockType[i] = BLOCK_USED;
    }
    // An on block not of subtype 1 switches the stage off; an off block not of subtype 2 switches
    // it on. The looks of all on/off blocks follow at the end of BlockTurn.
    if (BlockType[i] == BLOCK_ONOFF_ON && bumped && BlockSubType[i] != 1) {
        stageonoff = 0;
        PlayBlockSound(13);
    } else if (BlockType[i] == BLOCK_ONOFF_OFF && bumped && BlockSubType[i] != 2) {
        stageonoff = 1;
        PlayBlockSound(13);
        // Subtype 1 of the off block also moves the fire bars of group 105 to 110 and sets
        // EnemyAppearSubType[3] to 105.
        if (BlockSubType[i] == 1) {
            RetargetFireBars(105, 110);
            EnemyAppearSubType[3] = 105;
        }
    }
    if (BlockType[i] == BLOCK_HINT && bumped) HintRule(i);
    if (BlockType[i] == BLOCK_HINT_BREAKABLE && bumped) BreakBlock(i);
}

void BlockTurn(int i) {
    // Cleared each turn so the landing test can raise it again only for a frame the hero lands.
    if (Better() && BlockType[i] == BLOCK_TILE_8) BlockSubType[i] = 0;
    // 64-bit: a parked slot is simply far away, never an overflow.
    i64 bx = (i64)BlockX[i] - fx, by = (i64)BlockY[i] - fy;
    // Slots more than about 60 pixels left of the view or 150 pixels past fxmax are skipped
    // entirely, including their timers and on/off look.
    if (bx < -6010 || bx > (i64)fxmax + 15000) return;

    if (PlayerState == 1) {
        // The giant smashes whatever it overlaps.
        if (bx < (i64)PlayerX + PlayerSizeX && PlayerX < bx + 3000 && by < (i64)PlayerY + PlayerSizeY &&
            PlayerY < by + 3000) {
            BreakBlock(i);
        }
    } else if (PlayerState != 2 && PlayerState != 200) {
        bool touched = false;
        bool bumped = false;
        // touched starts false for each block; non-solid kinds reach KindRules with bumped false.
        if (Solid(BlockType[i])) bumped = Collide(i, bx, by, touched);
        KindRules(i, bumped);
    }

    // On/off look follows the switch.
    if (BlockType[i] == BLOCK_ONOFF_ON && stageonoff == 0) {
        BlockType[i] = BLOCK_ONOFF_OFF;
    } else if (BlockType[i] == BLOCK_ONOFF_OFF && stageonoff == 1) {
        BlockType[i] = BLOCK_ONOFF_ON;
    }
    // Hint slide: count up to 540, then slide left 5 pixels a frame.
    if (BlockType[i] == BLOCK_HINT && BlockSubType[i] > 499 && BlockX[i] >= -6000) {
        if (BlockSubType[i] < 540) BlockSubType[i] += 1;
        if (BlockSubType[i] > 539) BlockX[i] -= 500;
    }
}

// Offsets tile rows by level type: 2 gives 30, 4 gives 60, 5 gives 90, others 0; a brick (kind 1)
// in level type 4 uses row 61.
int ThemeRow() {
    if (LevelType == 2) return 30;
    if (LevelType == 4) return 60;
    if (LevelType == 5) return 90;
    return 0;
}

// A tile row outside the picture table draws nothing.
SDL_Surface* Tile(int row) { return row >= 0 && row <= 160 ? SlicedPicture(row, 1) : nullptr; }

void DrawBlock(int i) {
    i64 bx = (i64)BlockX[i] - fx, by = (i64)BlockY[i] - fy;
    // Only blocks wholly left of the view are skipped; there is no right-hand cut.
    if (!(bx + 3200 > -11)) return;
    const int x = (int)(bx / 100), y = (int)(by / 100);
    const int kind = BlockType[i], sub = BlockSubType[i], q = ThemeRow();

    // Kinds below 100 are drawn straight from tile row kind plus the theme offset.
    if (kind < 100) {
        if (Better() && kind == BLOCK_TILE_8 && sub == 1) {
            drawimage(SlicedPictureJX(7), x, y);
        } else {
            drawimage(Tile(kind + q), x, y);
        }
    }
    // Subtype 10 draws none of the three shared tiles; otherwise the kind and subtype pick row q +
    // 2, q + 1 or q + 3.
    if (sub != 10) {
        if (kind == 100 || kind == 101 || kind == 102 || kind == 103 || (kind == 104 && sub == 1) || kind == 105 ||
            (kind == 114 && sub == 1) || kind == 116) {
            drawimage(Tile(q + 2), x, y);
        }
        if (kind == 112 || (kind == 104 && sub == 0) || (kind == 115 && sub == 1)) drawimage(Tile(q + 1), x, y);
        if (kind == 111 || kind == 113 || (kind == 115 && sub == 0) || kind == 124) drawimage(Tile(q + 3), x, y);
    }
    // Jump blocks draw nothing for subtypes 0 and 2, one picture for 1 and another for 3 and
    // above.
    if (kind == BLOCK_JUMP && sub == 1) drawimage(SlicedPicture(4, 5), x, y);
    if (kind == BLOCK_JUMP && sub > 2) drawimage(SlicedPicture(3, 5), x, y);
    if (kind == BLOCK_BRITTLE && sub == 3) drawimage(Tile(q + 1), x, y);
    if (kind == BLOCK_LAUNCHER && sub != 1) drawimage(SlicedPicture(16, 1), x + 3, y + 2);
    if (kind == BLOCK_ONOFF_ON) drawimage(SlicedPicture(10, 5), x, y);
    if (kind == BLOCK_ONOFF_OFF) drawimage(SlicedPicture(11, 5), x, y);
    if (kind == BLOCK_AXE) drawimage(SlicedPicture(12, 5), x, y);
    if (kind == BLOCK_DECOR_A) drawimage(SlicedPicture(13, 5), x, y);
    if (kind == BLOCK_DECOR_B) drawimage(SlicedPicture(14, 5), x, y);
    if (kind == BLOCK_HINT || kind == BLOCK_HINT_BREAKABLE) drawimage(SlicedPicture(1, 5), x, y);
    if (kind == BLOCK_P_SWITCH) drawimage(SlicedPicture(2, 5), x, y);
    if (kind == BLOCK_COIN) drawimage(SlicedPicture(0, 2), x + 2, y + 1);
    // These kinds are drawn only in Extra; the untriggered hidden killer has no picture at all.
    if (Extra()) {
        if (kind == BLOCK_DECOR_C) DrawGraphZ(x, y, SlicedPicture(3, 1));
        if (kind == BLOCK_BRITTLE_BRICK) DrawGraphZ(x, y, MainPictureJX(17));
        if (kind == BLOCK_SPIKE_FLOOR) PlimboJXDrawVertTurnGraph(x, y, MainPictureJX(16));
        if (kind == BLOCK_SPIKE_CEILING) DrawGraphZ(x, y, MainPictureJX(16));
        if (kind == BLOCK_BRITTLE && sub == 4) DrawGraphZ(x, y, Tile(q + 5));
        if (kind == BLOCK_BRITTLE && sub == 5) DrawGraphZ(x, y, Tile(q + 6));
        if (kind == BLOCK_SPIKE_LEFT) DrawTurnGraphZ(x, y, MainPictureJX(2));
        if (kind == BLOCK_SPIKE_RIGHT) DrawGraphZ(x, y, MainPictureJX(2));
    }
}
}  // namespace

// Slot order matters: each BlockTurn changes the shared hero state that the next slot tests
// against.
void HandlePlayerBlocks() {
    for (int i = 0; i < kBlockSlots; i++) BlockTurn(i);
}

void RenderBlocks() {
    for (int i = 0; i < kBlockSlots; i++) DrawBlock(i);
}
