// A small empty stage for the enemy tests: cleared tables, the camera at the
// origin, the hero parked far above the view and the kind sizes of the game.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"

class EnemyStage : public ::testing::Test {
  public:
    int savedSizeX[kEnemyKinds], savedSizeY[kEnemyKinds];

    void SetUp() override {
        memcpy(savedSizeX, EnemyDefaultSizeX, sizeof savedSizeX);
        memcpy(savedSizeY, EnemyDefaultSizeY, sizeof savedSizeY);
        // The default sizes of every kind with a sprite (1/100 px).
        static const int sizes[][3] = {
            {0, 3000, 3000},   {1, 3000, 4300},   {2, 3000, 3000},   {3, 3000, 4400},   {4, 3300, 3500},
            {5, 3700, 5500},   {6, 3600, 5000},   {7, 3200, 3200},   {8, 3700, 4700},   {9, 2600, 3000},
            {10, 4600, 1600},  {30, 3000, 3600},  {31, 4900, 7900},  {79, 12000, 1500}, {80, 7000, 4000},
            {81, 7000, 4000},  {82, 3000, 3000},  {83, 4900, 4800},  {84, 3000, 3000},  {85, 2500, 30000},
            {86, 4900, 5900},  {90, 6400, 6300},  {100, 3000, 3000}, {101, 3000, 3000}, {102, 3000, 3000},
            {105, 3000, 3000}, {110, 3000, 3000}, {130, 7000, 4000},
        };
        memset(EnemyDefaultSizeX, 0, sizeof EnemyDefaultSizeX);
        memset(EnemyDefaultSizeY, 0, sizeof EnemyDefaultSizeY);
        for (const auto& s : sizes) {
            EnemyDefaultSizeX[s[0]] = s[1];
            EnemyDefaultSizeY[s[0]] = s[2];
        }
        ClearAllEnemies();
        BlockClearAll();
        ObjectClearAll();
        ClearAllLifts();
        ClearAllEffects();
        fx = fy = 0;
        currentGame = 0;
        PlimboRandomMode = 0;
        PlimboWorld = 1;
        PlimboLevel = 1;
        PlimboSection = 0;
        LevelType = 0;
        ParkHero();
        PlayerHealth = 1;
        PlayerState = 0;
        PlayerNoDamageTimer = 0;
        PlayerInvincibleON = 0;
        PlayerInputTimer = 0;
        PlayerMessageType = PlayerMessageTimer = 0;
        memset(PlayerAction, 0, sizeof PlayerAction);
    }
    void TearDown() override {
        memcpy(EnemyDefaultSizeX, savedSizeX, sizeof savedSizeX);
        memcpy(EnemyDefaultSizeY, savedSizeY, sizeof savedSizeY);
        ClearAllEnemies();
        BlockClearAll();
        ObjectClearAll();
        ClearAllLifts();
        ClearAllEffects();
        currentGame = 0;
    }

    // Far above the view, where no enemy reaches it.
    static void ParkHero() {
        PlayerX = 1000;
        PlayerY = -500000;
        PlayerSizeX = 3000;
        PlayerSizeY = 3600;
        PlayerVelX = PlayerVelY = 0;
        PlayerGrounded = 1;
    }

    // An enemy written straight into a slot, world units.
    static int Put(int slot, int x, int y, int type, int sub = 0, int facing = LOOKING_LEFT) {
        EnemyX[slot] = x;
        EnemyY[slot] = y;
        EnemyType[slot] = type;
        EnemySubType[slot] = sub;
        EnemyLookingDirection[slot] = facing;
        EnemySizeX[slot] = EnemyKindSizeX(type);
        EnemySizeY[slot] = EnemyKindSizeY(type);
        EnemyMovementType[slot] = 1;
        EnemyVelX[slot] = EnemyVelY[slot] = 0;
        EnemyAITimer[slot] = EnemyBlockAppearTimer[slot] = 0;
        EnemyPlayerNoInteractTimer[slot] = 0;
        EnemyGrounded[slot] = 0;
        return slot;
    }

    static int Block(int slot, int x, int y, int kind, int sub = 0) {
        BlockX[slot] = x;
        BlockY[slot] = y;
        BlockType[slot] = kind;
        BlockSubType[slot] = sub;
        return slot;
    }

    // A floor of plain tiles along y (blocks 900 onwards), x from 0 to 60000.
    static void Floor(int y) {
        for (int i = 0; i < 21; i++) Block(900 + i, i * 3000, y, 5);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; i++) HandleEnemies();
    }
};
