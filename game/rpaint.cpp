/*
 * Draws one frame. SetSkyColour fills the sky of the current LevelType and sets the hero's ground
 * and swim flags from it. The WorldLayers table then draws the world back to front when a stage is
 * running or the title shows it, and the page of the current state goes on top. The frame is
 * presented before the capture keys are read. DrawFade counts the black cover down and, with
 * blackx set, clears InGameInitialized when it ends.
 */
#include "game/rpaint.h"

#include "game/backgrounds.h"
#include "game/blocks.h"
#include "game/effects.h"
#include "game/entities.h"
#include "game/frame.h"
#include "game/global_vars.h"
#include "game/hintbox.h"
#include "game/lifts.h"
#include "game/messages.h"
#include "game/objects.h"
#include "game/pause.h"
#include "game/player.h"
#include "game/player_sequences.h"
#include "game/message_texts.h"
#include "game/text_cache.h"
#include "game/title.h"
#include "platform/DxLib.h"
#include "platform/assets.h"
#include "platform/capture.h"
#include "platform/crossplatform.h"
#include "platform/screen.h"

// The first frame that draws the world is covered by one frame of fill.
int blacktm = 1;
int blackx = 0;
bool ScreenshotKeyState = false;
bool GIFKeyState = false;

static constexpr uint32_t kKeyF8 = 0x40000041, kKeyF9 = 0x40000042, kKeySpace = 32;

struct SSkyLook {
    int levelType, r, g, b, groundType;
    bool swim;
};
// The loop keeps going after a match, so a later row for the same LevelType would win.
static const SSkyLook kSkyLooks[] = {
    {1, 160, 180, 250, 0, false}, {2, 10, 10, 10, 0, false},    {3, 160, 180, 250, 0, false},
    {4, 10, 10, 10, 0, false},    {5, 160, 180, 250, 1, false}, {6, 110, 130, 200, 1, false},
    {10, 32, 57, 235, 0, true},
};

// Runs first in every frame, whatever the state, so the ground flags follow LevelType even while
// the world is not drawn.
void SetSkyColour() {
    // Any other look (0 in random stages) is a black sky on plain ground.
    setcolor(0, 0, 0);
    PlayerGroundType = 0;
    PlayerSwimMode = false;
    for (const SSkyLook& look : kSkyLooks) {
        if (look.levelType != LevelType) continue;
        setcolor(look.r, look.g, look.b);
        PlayerGroundType = look.groundType;
        PlayerSwimMode = look.swim;
    }
}

// Every world frame leaves the pictures unmirrored for the drawers after it.
void ResetMirror() { mirror = 0; }

void HintBoxLayer() {
    if (TextBoxTimer > 0) {
        ttmsg();
        HintBoxStep();
    }
}

void DrawWarpBanner() {
    if (WarpZoneMessageState <= 0) return;
    setfont(20, 4);
    // Only state 1 draws the banner and its three numbers at x 88, 231 and 374; every state above
    // 0 leaves the font at (20, 5).
    if (WarpZoneMessageState == 1) {
        DrawGraphZ(126, 100, GlobalTextPicture(kWarpBannerText));
        for (int i = 0; i < 3; i++) DrawGraphZ(88 + 143 * i, 210, GlobalTextPicture(kWarpNumberText));
    }
    setfont(20, 5);
}

void DrawFade() {
    if (blacktm <= 0) return;
    blacktm -= 1;
    // In the colour the layers before left: black, or the hint box's white.
    fillrect(0, 0, fxmax, fymax);
    // The rebuild comes on the last frame of the fill, so a 20-frame fade set by a warp covers the
    // screen until then.
    if (blacktm == 0 && blackx == 1) InGameInitialized = 0;
}

// ResetMirror follows RenderPlayer so only the hero is mirrored, and DrawFade comes last so its
// fill covers every layer.
const FrameLayer WorldLayers[] = {
    RenderBackground,     RenderEffects,   RenderLifts,      RenderObjectsBehind,   RenderPlayer,
    ResetMirror,          RenderEnemies,   RenderBlocks,     RenderWalls,           RenderOverwritePipe,
    RenderEnemiesTwo,     HandlePlayerMessage, HandleEnemiesMessages, HintBoxLayer, DrawWarpBanner,
    DrawFade,
};
const int WorldLayerCount = sizeof WorldLayers / sizeof WorldLayers[0];

const int StaffRollRowX[kStaffRollRows] = {110, 150, 180, 150, 160, 150, 160, 150, 180, 210,
                                            210, 210, 180, 210, 80,  190, 80,  220, 20};

static void DrawStaffRoll() {
    for (int k = 0; k < kStaffRollRows; k++) {
        // Each row's y is its xx slot divided by 100.
        DrawGraphZ(StaffRollRowX[k], xx[kStaffRollFirstSlot + k] / 100, GlobalTextPicture(kStaffRollTexts[k].text));
    }
}

static void DrawIntermission() {
    setcolor(0, 0, 0);
    FillScreen();
    SetFontSize(16);
    drawimage(SlicedPicture(0, 0), 190, 190);
    DrawFormatString(230, 200, GetColor(255, 255, 255), " × %d", PlayerLives);
}

// F9 saves one screenshot per press; F8 starts or ends the recording, and
// every frame while it runs is added with the frame's own length.
static void ServeCaptureKeys() {
    // A key acts only on the frame it goes down; holding it repeats nothing.
    if (GetKeyState(kKeyF9)) {
        if (!ScreenshotKeyState) SaveScreenshot();
        ScreenshotKeyState = true;
    } else {
        ScreenshotKeyState = false;
    }
    if (GetKeyState(kKeyF8)) {
        if (!GIFKeyState) {
            if (IsRecording()) {
                StopRecording();
            } else {
                StartRecording();
            }
        }
        GIFKeyState = true;
    } else {
        GIFKeyState = false;
    }
    if (IsRecording()) RecordFrame(CheckHitKey(kKeySpace) == 1 ? 16 : 33);
}

void rpaint() {
    SetSkyColour();
    FillScreen();
    // STATE_MENU is not here, so the pause page is drawn over the plain sky.
    if ((PlimboState == STATE_IN_GAME && InGameInitialized > 0) || PlimboState == STATE_TITLE) {
        for (int i = 0; i < WorldLayerCount; i++) WorldLayers[i]();
    }
    if (PlimboState == STATE_ENDING) DrawStaffRoll();
    if (PlimboState == STATE_INTERMISSION) DrawIntermission();
    if (PlimboState == STATE_TITLE) RenderTitleScreen();
    if (PlimboState == STATE_MENU) RenderPauseState();
    PresentScreen();
    ServeCaptureKeys();
}
