// Every enemy kind on a busy little stage for 2,000 frames of seeded random
// hero movement; run it under the address and undefined-behaviour checkers.
#include <gtest/gtest.h>

#include <random>

#include "game/enemy_render.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "tests/enemy_fixture.h"

namespace {

using EnemySoak = EnemyStage;

// Drives every enemy kind through placement, update and both draw passes over 2,000 seeded random
// frames for four game values, to show that nothing faults and the creation cursor stays in range.
// The kind list mixes named kinds with values such as -5 and 99999, so odd types go through the
// same code. BuildStage fills blocks, objects, enemy slots and spawn rows from one generator, and
// it is called again mid-run so a rebuild lands on live enemies.
const int kKinds[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  30,  31,  50,  79,  80,  81,  82,  83,  84, 85,
                      86, 87, 88, 90, 100, 101, 102, 105, 110, 151, 170, 200, 201, 203, 204, 205, 206, -5, 99999};

void BuildStage(std::mt19937& rng) {
    const int blockKinds[] = {5, 1, 3, 7, 117, 120, 140, 800, 807};
    // A row of 60 blocks 3000 apart at y 36000, in block slots 900 to 959, forms a floor away from
    // the random blocks in slots 0 to 79.
    for (int i = 0; i < 60; i++) EnemyStage::Block(900 + (i % 100), i * 3000, 36000, 5);
    for (int i = 0; i < 80; i++)
        EnemyStage::Block(i, (int)(rng() % 180000), 12000 + (int)(rng() % 8) * 3000, blockKinds[rng() % 9], (int)(rng() % 3));
    for (int k = 0; k < 12; k++) {
        ObjectX[k] = (int)(rng() % 180000);
        ObjectY[k] = 20000 + (int)(rng() % 16000);
        ObjectSizeX[k] = 3000 + (int)(rng() % 6000);
        ObjectSizeY[k] = 3000 + (int)(rng() % 20000);
        // Objects 0 and 1 get types 300 and 104, the pair GrabberStealsTheGoalPole uses; the rest
        // get 0, 250 or 500.
        ObjectType[k] = k == 0 ? 300 : k == 1 ? 104 : (int)(rng() % 3) * 250;
    }
    for (int s = 0; s < kEnemySlots; s++) {
        int type = kKinds[rng() % (sizeof kKinds / sizeof kKinds[0])];
        // The subtype is 0 to 5 or that times 23, up to 115, so large subtypes are exercised too.
        EnemyStage::Put(s, (int)(rng() % 180000), (int)(rng() % 40000) - 5000, type, (int)(rng() % 6) * (rng() % 2 ? 1 : 23),
            (int)(rng() % 2));
        // About one slot in four starts with an emerge timer of 0 to 129.
        EnemyBlockAppearTimer[s] = rng() % 4 == 0 ? (int)(rng() % 130) : 0;
    }
    for (int i = 0; i < 40; i++) {
        EnemyAppearX[i] = (int)(rng() % 180000);
        EnemyAppearY[i] = (int)(rng() % 36000);
        EnemyAppearType[i] = kKinds[rng() % (sizeof kKinds / sizeof kKinds[0])];
        EnemyAppearSubType[i] = (int)(rng() % 3);
        EnemyAppearTimer[i] = (int)(rng() % 50);
        // Every spawn row starts due for first placement.
        EnemyAppearMustPlace[i] = 1;
    }
}

TEST_F(EnemySoak, TwoThousandFramesOfEveryKind) {
    for (int game : {0, 300, 1500, 3000}) {
        // SetUp and TearDown are called by hand so each game value starts from a fresh stage with
        // its own seed.
        SetUp();
        currentGame = game;
        std::mt19937 rng(1234 + game);
        BuildStage(rng);
        PlayerHealth = 1000000;
        for (int frame = 0; frame < 2000; frame++) {
            // The hero wanders, jumps and falls; the view follows it.
            PlayerVelX = (int)(rng() % 1401) - 700;
            PlayerVelY = (int)(rng() % 4001) - 2000;
            PlayerX = 20000 + (int)(rng() % 20000);
            PlayerY = (int)(rng() % 40000) - 2000;
            PlayerGrounded = (int)(rng() % 2);
            PlayerAction[2] = (int)(rng() % 2);
            // About one frame in fifty puts the hero in the dying state.
            PlayerState = rng() % 50 == 0 ? kPlayerStateDying : 0;
            // The no-damage timer runs from -2 to 5, so negative values are exercised too.
            PlayerNoDamageTimer = (int)(rng() % 8) - 2;
            // The view follows half the hero's speed and is clamped to 0 to 140000.
            fx += PlayerVelX / 2;
            if (fx < 0) fx = 0;
            if (fx > 140000) fx = 140000;
            // Every 500th frame rebuilds the stage over the enemies already in play.
            if (frame % 500 == 499) BuildStage(rng);
            PlaceEnemies();
            HandleEnemies();
            RenderEnemies();
            RenderEnemiesTwo();
            // EnemyCount is the creation cursor; it must stay within 0 to kEnemySlots - 1.
            ASSERT_GE(EnemyCount, 0);
            ASSERT_LT(EnemyCount, kEnemySlots);
        }
        TearDown();
    }
}

}  // namespace
