/*
 * Draws every enemy slot at its world position minus the camera offset fx/fy, divided by 100 to
 * give pixels. RenderEnemies walks the slots in order. The added games' own pictures go first and
 * can claim a slot outright. It then skips slots outside the view, sets the shared mirror flag
 * from the slot's facing, draws the plain sprite unless the kind is flipped or drawn by its own
 * rule, adds the extra shapes, and clears mirror again. RenderEnemiesTwo draws only fire bar
 * balls, using the same FireBarBallOffset that the hit test in entities.cpp uses, so the balls are
 * drawn where they hurt. Both loops use the global counters t and tt.
 */
#include "game/enemy_render.h"

#include "platform/assets.h"

#include <cmath>

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/crossplatform.h"


using i64 = long long;


void FireBarBallOffset(int angle, int k, bool mirrored, int* dx, int* dy) {
    // The angle is in half degrees, so 720 is a full turn. For example, angle 180 and k 2 give
    // theta π/2 and reach 36, so dx is 0 and dy is 36.
    double theta = angle * 3.1415926535 / 180 / 2;
    // Ball k sits 18 pixels further out than ball k-1. Ball 0 sits on the pivot.
    double reach = 18.0 * k;
    *dx = (int)(std::cos(theta) * (mirrored ? -reach : reach));
    *dy = (int)(std::sin(theta) * reach);
}

namespace {

// Enemy sprites are picked by number from sliced set 3. Most callers pass the enemy type itself as
// that number.
SDL_Surface* Sprite(int number) { return SlicedPicture(number, 3); }

// The stage theme's row of block tiles.
int ThemeRow() {
    // Themes other than 2, 4 and 5 use row 0.
    if (LevelType == 2) return 30;
    if (LevelType == 4) return 60;
    if (LevelType == 5) return 90;
    return 0;
}

// Subtype 0 uses tile 5 of the theme row, subtype 1 uses tile 4, and subtype 2 uses a fixed tile.
// Any other subtype gets no picture.
SDL_Surface* FakeBlockTile(int sub) {
    if (sub == 0) return SlicedPicture(ThemeRow() + 5, 1);
    if (sub == 1) return SlicedPicture(ThemeRow() + 4, 1);
    if (sub == 2) return SlicedPicture(1, 5);
    return nullptr;
}

// Leaves the draw colour set to black.
void Outlined(bool filled, int x, int y, int w, int h, int r, int g, int b) {
    setcolor(r, g, b);
    if (filled) fillrect(x, y, w, h);
    setcolor(0, 0, 0);
    drawrect(x, y, w, h);
}

// The added games' own pictures; true when the slot is drawn whole.
bool DrawAddedGamePicture(int s, int x, int y) {
    // When this returns false, the normal pass still runs, so the shark and the flying shell also
    // get their regular sprite. Because it runs before the view test, the pictures claimed here
    // are drawn even off screen.
    int type = EnemyType[s], sub = EnemySubType[s];
    uint64_t clock = GetNowCount();
    switch (type) {
    case ENEMY_SHARK:
        DrawGraphZ(x, y, MainPictureJX(34));
        return false;
    case ENEMY_GIANT_FALLER:
        // A parked slot is far to the left, so the size test keeps the giant faller from being
        // drawn while parked.
        if (EnemyX[s] >= -900000) {
            PlimboJXDrawGraphScaled(x, y, 4, 4, SlicedPicture(1, 2));
            return true;
        }
        return false;
    case ENEMY_BIG_STONE_BALL: {
        // Six frames by position; left of the origin the frame still counts up.
        int r = ((EnemyX[s] / 4) % 6 + 6) % 6;
        DrawGraphZ(x, y, MainPictureJX(3 + r));
        return true;
    }
    case ENEMY_JUMPSCARE_PLANT:
        // At other timer values the plant draws nothing but still returns true, so it stays
        // hidden.
        if (EnemyAITimer[s] == 1) DrawGraphZ(x, y, MainPictureJX(9));
        if (EnemyAITimer[s] == 2) DrawGraphZ(x, y, MainPictureJX(10));
        return true;
    case ENEMY_FLYING_SHELL_JIEN:
        // GetNowCount counts milliseconds, so picture 19 shows for 900 ms of every second and
        // picture 18 for the remaining 100 ms.
        DrawGraphZ(x, y, MainPictureJX(clock % 1000 < 900 ? 19 : 18));
        return false;
    case ENEMY_BULLET:
        if (sub != 4) return false;
        PlimboJXDrawGraphScaled(x, y, 5, 5, Sprite(ENEMY_BULLET));
        return true;
    case ENEMY_ITEM_POWER:
        if (sub != 3) return false;
        DrawGraphZ(x, y, SlicedPictureJX(5));
        return true;
    default:
        return false;
    }
}

void DrawSprite(int s, int x, int y) {
    int type = EnemyType[s], sub = EnemySubType[s];
    bool better = PlimboGlobalConfig.BetterGraphics != 0;
    uint64_t clock = GetNowCount();
    if (type == ENEMY_SUPER_JIEN && sub == 2) {  // disguised as the plain walker
        drawimage(Sprite(ENEMY_JIEN), x, y + 6);
        return;
    }
    if (better) {
        if (type == ENEMY_JIEN) return drawimage(MainPictureJX(21), x, y + 2);
        if (type == ENEMY_SHELL_JIEN) return drawimage(MainPictureJX(22), x, y + 2);
        // With better graphics the super walker switches pictures every second, and the bear shows
        // its other picture for half of each second.
        if (type == ENEMY_SUPER_JIEN) return drawimage(MainPictureJX(clock % 2000 < 1000 ? 23 : 24), x, y + 1);
        if (type == ENEMY_KUMA && clock % 1000 < 500)
            return drawimage(MainPictureJX(25), mirror == 1 ? x + 3 : x + 4, y + 1);
    }
    drawimage(Sprite(type), x, y);
}

void DrawExtras(int s, int x, int y, int w, int h) {
    int type = EnemyType[s], sub = EnemySubType[s];
    bool better = PlimboGlobalConfig.BetterGraphics != 0;
    switch (type) {
    case ENEMY_DEFRAG: {
        int ai = EnemyAITimer[s];
        // These ranges match GrabberRule's phases: 10–19 while it holds the hero, 100–119 while it
        // holds the pole, and 200 and up once an item is on its head.
        bool grabbing = (ai >= 10 && ai <= 19) || (ai >= 100 && ai <= 119) || ai >= 200;
        if (grabbing) drawimage(better ? MainPictureJX(27) : Sprite(150), x, y);
        else drawimage(better ? MainPictureJX(26) : Sprite(ENEMY_DEFRAG), x, y);
        break;
    }
    case ENEMY_GLUTTON:
        if (sub == 0) drawimage(Sprite(ENEMY_GLUTTON), x, y);
        if (sub == 1) drawimage(Sprite(155), x, y);
        break;
    case ENEMY_EATER_SCENERY_FED:
        if (sub == 1) drawimage(Sprite(130), x, y);
        break;
    case ENEMY_BEAM:
        Outlined(true, x, y, w, h, 250, 250, 0);
        break;
    case ENEMY_FAKE_BLOCK:
        drawimage(FakeBlockTile(sub), x, y);
        break;
    case ENEMY_FAKE_BLOCK_OPEN:
        if (sub == 0 || sub == 1) drawimage(FakeBlockTile(sub), x + 10, y + 9);
        break;
    case ENEMY_POLE:
        Outlined(true, x + 10, y, 10, h, 255, 255, 255);
        setcolor(0, 250, 200);
        fillarc(x + 14, y, 10, 10);
        setcolor(0, 0, 0);
        drawarc(x + 14, y, 10, 10);
        break;
    case ENEMY_DROP_TRAP: {
        i64 ex = (i64)EnemyX[s] - fx;
        // The margin here is 4000, wider than the 1000 that triggers the fall in TypeRule, so the
        // trap changes its picture just before it drops.
        bool near = PlayerX >= ex - PlayerSizeX - 4000 && PlayerX <= ex + EnemySizeX[s] + 4000;
        drawimage(Sprite(near ? 152 : ENEMY_DROP_TRAP), x, y);
        break;
    }
    case ENEMY_JIEN_HARD:
        drawimage(Sprite(ENEMY_JIEN), x, y);
        break;
    default:
        break;
    }
}

bool DrawnUpsideDown(int s, int x, int y) {
    int type = EnemyType[s], sub = EnemySubType[s];
    bool falling = EnemyVelY[s] > 0;
    // Subtype 1 is always drawn flipped. Subtype 2 is flipped only while falling, and never in
    // game 300.
    if (type == ENEMY_RISER && (sub == 1 || (sub == 2 && falling && currentGame != 300))) {
        DrawVertTurnGraph(x + 13, y + 15, Sprite(ENEMY_RISER));
        return true;
    }
    if (type == ENEMY_LEAPER && falling) {
        DrawVertTurnGraph(x + 13, y + 15, Sprite(ENEMY_LEAPER));
        return true;
    }
    return false;
}

bool HasPlainSprite(int s) {
    int type = EnemyType[s], sub = EnemySubType[s];
    // Kinds from 200 up never get the plain sprite. The kinds listed below are drawn only by
    // DrawExtras.
    if (type >= 200) return false;
    if (type == ENEMY_DEFRAG || type == ENEMY_GLUTTON || type == ENEMY_BEAM || type == ENEMY_DROP_TRAP) return false;
    if ((type == ENEMY_EATER_SCENERY || type == ENEMY_EATER_SCENERY_FED) && sub == 1) return false;
    return true;
}

}  // namespace

void RenderEnemies() {
    for (t = 0; t < kEnemySlots; t++) {
        int s = t;
        i64 ex = (i64)EnemyX[s] - fx, ey = (i64)EnemyY[s] - fy;
        int x = (int)(ex / 100), y = (int)(ey / 100);
        int w = EnemySizeX[s] / 100, h = EnemySizeY[s] / 100;
        if (currentGame != 0 && DrawAddedGamePicture(s, x, y)) continue;
        // Slots more than about 30 pixels outside the view are skipped. For example, with w 30 px,
        // ex -6100 gives -6100 + 3000 = -3100, which is below -3010, so the slot is not drawn.
        if (ex + (i64)w * 100 < -3010 || ex > fxmax + 3000 || ey + (i64)h * 100 < -10 || ey > fymax) continue;
        mirror = EnemyLookingDirection[s] == LOOKING_RIGHT ? 1 : 0;
        bool upsideDown = DrawnUpsideDown(s, x, y);
        if (EnemyType[s] > 99) mirror = 0;  // items are never turned round
        if (!upsideDown && HasPlainSprite(s)) DrawSprite(s, x, y);
        DrawExtras(s, x, y, w, h);
        // mirror is a shared flag, so it is cleared to keep later drawing unturned.
        mirror = 0;
    }
}

void RenderEnemiesTwo() {
    for (t = 0; t < kEnemySlots; t++) {
        int s = t;
        int type = EnemyType[s];
        if (type != ENEMY_FIRE_BAR && type != ENEMY_FIRE_BAR_MIRRORED) continue;
        i64 ex = (i64)EnemyX[s] - fx, ey = (i64)EnemyY[s] - fy;
        // The margin is 120 pixels because the balls reach well beyond the pivot.
        if (ex < -12010 || ex > fxmax + 12000 || ey < -10 || ey > fymax) continue;
        int x = (int)(ex / 100), y = (int)(ey / 100);
        // Gives balls + 1 balls including the pivot. For example, subtype 105 gives six balls, and
        // the outermost is 90 px out.
        int balls = EnemySubType[s] % 100;
        for (tt = 0; tt <= balls; tt++) {
            int dx, dy;
            FireBarBallOffset(EnemyAITimer[s], tt, false, &dx, &dy);
            // Negating dx here matches FireBarBallOffset's mirrored flag, because the int cast
            // truncates toward zero for both signs.
            int bx = type == ENEMY_FIRE_BAR ? x + dx : x - dx;
            setcolor(230, 120, 0);
            fillarc(bx, y + dy, 8, 8);
            setcolor(0, 0, 0);
            drawarc(bx, y + dy, 8, 8);
        }
    }
}
