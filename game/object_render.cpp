// Drawing of walls, pipes, falling traps and floors, the goal pole, flags,
// the castle and the back pipes.
#include "game/global_vars.h"
#include "game/objects.h"
#include "game/world.h"
#include "platform/assets.h"
#include "platform/DxLib.h"
#include "platform/loadg.h"

// A slot on the screen, in pixels; tiles repeat every 29 pixels.
struct SObjectView {
    // x and y are the top-left corner and w and h the size, all in pixels; tilesX and tilesY count
    // whole 30 px units. The tile loops draw one more tile than these: a width of 9000 gives
    // tilesX 3 and four tiles at 0, 29, 58 and 87 px.
    int slot, x, y, w, h, tilesX, tilesY;
};

// The drawing window of every object drawer; empty and parked slots lie
// outside it without overflowing.
static bool ObjectOnScreen(int s, SObjectView& v) {
    // Only the horizontal window is tested, from 10 px left of the view to 11 px past fxmax; a
    // slot above or below the view still passes.
    long long left = (long long)ObjectX[s] - fx, right = left + ObjectSizeX[s];
    if (right < -10 || left > fxmax + 1100) return false;
    long long top = (long long)ObjectY[s] - fy;
    v = {s, (int)(left / 100), (int)(top / 100), ObjectSizeX[s] / 100, ObjectSizeY[s] / 100, ObjectSizeX[s] / 3000,
         ObjectSizeY[s] / 3000};
    return true;
}

static void TileRow(const SObjectView& v, SDL_Surface* tile) {
    for (int k = 0; k <= v.tilesX; k++) drawimage(tile, v.x + 29 * k, v.y);
}

// Columns are the outer loop and rows the inner one, with TileRow's count rule in both directions.
static void TileBlock(const SObjectView& v, SDL_Surface* tile) {
    for (int k = 0; k <= v.tilesX; k++) {
        for (int j = 0; j <= v.tilesY; j++) drawimage(tile, v.x + 29 * k, v.y + 29 * j);
    }
}

// Shared by falling traps 3, 4 and 10 and by the front wall.
constexpr int kCastleTile = 65;

static void FallingTrapLook(const SObjectView& v) {
    // Sub types not listed draw nothing.
    switch (ObjectSubType[v.slot]) {
        case 0:
            TileRow(v, SlicedPicture(1, 1));
            break;
        case 1:
        case 2:
            TileRow(v, SlicedPicture(31, 1));
            break;
        case 3:
        case 4:
            TileBlock(v, SlicedPicture(kCastleTile, 1));
            break;
        case 10:
            TileRow(v, SlicedPicture(kCastleTile, 1));
            break;
        default:
            break;
    }
}

static void FallingFloorLook(const SObjectView& v) {
    // q shifts the tile numbers by level type: 2 adds 30, 4 adds 60, 5 adds 90 and any other adds
    // 0.
    int q = 0;
    if (LevelType == 2) q = 30;
    if (LevelType == 4) q = 60;
    if (LevelType == 5) q = 90;
    switch (ObjectSubType[v.slot]) {
        case 0: {
            // Sub type 0 has two rows: tile q+5 on top and q+6 beneath, except in level type 4,
            // which repeats q+5. Level type 2 gives tile 35 over tile 36.
            SDL_Surface* under = SlicedPicture(LevelType == 4 ? q + 5 : q + 6, 1);
            for (int k = 0; k <= v.tilesX; k++) {
                drawimage(SlicedPicture(q + 5, 1), v.x + 29 * k, v.y);
                drawimage(under, v.x + 29 * k, v.y + 29);
            }
            break;
        }
        case 1:
            TileBlock(v, SlicedPicture(q + 1, 1));
            break;
        case 2:
            TileBlock(v, SlicedPicture(q + 5, 1));
            break;
        case 3:
            TileBlock(v, SlicedPicture(q + 6, 1));
            break;
        default:
            break;
    }
}

static void TrapOutline(const SObjectView& v) {
    // Other level types keep whatever colour was set before.
    if (LevelType == 1 || LevelType == 3 || LevelType == 5) setcolor(0, 0, 0);
    if (LevelType == 2 || LevelType == 4) setcolor(255, 255, 255);
    drawrect(v.x, v.y, v.w, v.h);
}

// A white shaft 10 px wide, set 10 px in and 8 px shorter than the object, topped by a yellow
// ball.
static void GoalPoleLook(const SObjectView& v) {
    setcolor(255, 255, 255);
    fillrect(v.x + 10, v.y, 10, v.h - 8);
    setcolor(0, 0, 0);
    drawrect(v.x + 10, v.y, 10, v.h - 8);
    setcolor(250, 250, 0);
    fillarc(v.x + 14, v.y, 10, 10);
    setcolor(0, 0, 0);
    drawarc(v.x + 14, v.y, 10, 10);
}

static void PipeBox(int x, int y, int w, int h) {
    setcolor(0, 230, 0);
    fillrect(x, y, w, h);
    setcolor(0, 0, 0);
    drawrect(x, y, w, h);
}

// Each kind test is separate, so a slot draws every look whose test matches, in this order; the
// outlines, pole and flag therefore draw over the floors.
void RenderWalls() {
    bool extra = currentGame != 0;
    for (int s = 0; s < kObjectSlots; s++) {
        SObjectView v;
        if (!ObjectOnScreen(s, v)) continue;
        int kind = ObjectType[s];
        if (kind == OBJECT_GREEN_BLOCK) {
            // The fill and the outline share one colour.
            setcolor(40, 200, 40);
            fillrect(v.x, v.y, v.w, v.h);
            drawrect(v.x, v.y, v.w, v.h);
        }
        if (kind == OBJECT_PIPE) PipeBox(v.x, v.y, v.w, v.h);
        if (kind == OBJECT_PIPE_OPEN) {
            setcolor(0, 230, 0);
            fillrect(v.x, v.y + 1, v.w, v.h);
            setcolor(0, 0, 0);
            drawline(v.x, v.y, v.x, v.y + v.h);
            drawline(v.x + v.w, v.y, v.x + v.w, v.y + v.h);
        }
        if (kind == OBJECT_PIPE_HORIZONTAL) {
            setcolor(0, 230, 0);
            fillrect(v.x, v.y + 1, v.w, v.h);
            setcolor(0, 0, 0);
            drawline(v.x, v.y, v.x + v.w, v.y);
            drawline(v.x, v.y + v.h, v.x + v.w, v.y + v.h);
        }
        if (kind == OBJECT_FALLING_TRAP) FallingTrapLook(v);
        // The step and follow floors are drawn as falling floors only outside game 0.
        if (kind == OBJECT_FALLING_FLOOR ||
            (extra && (kind == OBJECT_STEP_FALL_FLOOR || kind == OBJECT_FOLLOW_FALL_FLOOR))) {
            FallingFloorLook(v);
        }
        // Outlines show only while TrapDisplay is 1: kinds 100 to 299 in every game, plus 505 to
        // 509 in game 300.
        bool shownTrap = (kind >= 100 && kind <= 299) || (currentGame == 300 && kind >= 505 && kind <= 509);
        if (TrapDisplay == 1 && shownTrap) TrapOutline(v);
        if (kind == OBJECT_GOAL_POLE) GoalPoleLook(v);
        if (kind == OBJECT_CHECKPOINT) {
            // Game 0 in world 1, and game 300, use the single flag picture.
            bool plainFlag = (currentGame == 0 && PlimboWorld == 1) || currentGame == 300;
            drawimage(plainFlag ? SlicedPictureJX(6) : SlicedPicture(20, 4), v.x, v.y);
        }
    }
}

// A separate pass over the same slots, so these pipes and walls cover whatever was drawn before
// the call.
void RenderOverwritePipe() {
    for (int s = 0; s < kObjectSlots; s++) {
        SObjectView v;
        if (!ObjectOnScreen(s, v)) continue;
        int kind = ObjectType[s];
        if (kind == OBJECT_SIDE_PIPE) PipeBox(v.x, v.y + 1, v.w, v.h);
        if (kind == OBJECT_DOWN_PIPE) {
            // Always 60 pixels wide, whatever the object's width.
            setcolor(0, 230, 0);
            fillrect(v.x + 5, v.y + 30, 50, v.h - 30);
            setcolor(0, 0, 0);
            drawline(v.x + 5, v.y + 30, v.x + 5, v.y + v.h);
            drawline(v.x + 55, v.y + 30, v.x + 55, v.y + v.h);
            PipeBox(v.x, v.y + 1, 60, 30);
        }
        if (kind == OBJECT_FRONT_WALL) TileBlock(v, SlicedPicture(kCastleTile, 1));
    }
}

// Nothing is drawn in game 0; the door picture sits 5 px left of its slot.
void RenderObjectsBehind() {
    if (currentGame == 0) return;
    for (int s = 0; s < kObjectSlots; s++) {
        SObjectView v;
        if (!ObjectOnScreen(s, v)) continue;
        if (ObjectType[s] == OBJECT_BACK_PIPE) PipeBox(v.x, v.y, v.w, v.h);
        if (ObjectType[s] == OBJECT_CASTLE_DOOR) drawimage(SlicedPicture(3, 4), v.x - 5, v.y);
    }
}
