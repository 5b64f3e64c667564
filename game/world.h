// The world tables: every stage entry but the hero lives in one fixed table
// per kind, one array per field, indexed by slot. Positions, sizes and speeds
// are world units (1/100 px); the cursors name the next slot to append to.
#pragma once

constexpr int kBlockSlots = 1000;
constexpr int kObjectSlots = 64;
constexpr int kLiftSlots = 21;
constexpr int kEnemySlots = 24;
constexpr int kEnemyAppearSlots = 81;
constexpr int kEffectSlots = 201;
constexpr int kBackgroundSlots = 41;
constexpr int kEnemyKinds = 160;

// Tile grid: 29 px tiles, row 0 starting 12 px above the picture.
int DOUBLE_TO_GAME_X_POS(double x);
int DOUBLE_TO_GAME_Y_POS(double y);
double GAME_X_POS_TO_DOUBLE(int x);
double GAME_Y_POS_TO_DOUBLE(int y);
// Truncates toward zero; values beyond the int range stop at its edges.
int SaturateToInt(double v);

extern int BlockX[kBlockSlots], BlockY[kBlockSlots], BlockAITimer[kBlockSlots];
extern int BlockType[kBlockSlots], BlockItemCount[kBlockSlots], BlockSubType[kBlockSlots];
extern int BlockCount;

extern int ObjectX[kObjectSlots], ObjectY[kObjectSlots], ObjectSizeX[kObjectSlots], ObjectSizeY[kObjectSlots];
extern int ObjectType[kObjectSlots], ObjectSubType[kObjectSlots], ObjectVelY[kObjectSlots], ObjectAI[kObjectSlots];
extern int ObjectCount;

enum ELiftInteractType { LIFT_INTERACT_NONE = 0, LIFT_INTERACT_SPEED_UP = 1, LIFT_INTERACT_SPIKED = 2 };
extern int LiftX[kLiftSlots], LiftY[kLiftSlots], LiftSizeX[kLiftSlots], LiftVelY[kLiftSlots];
extern int LiftFrictionY[kLiftSlots], LiftInteractType[kLiftSlots], LiftMovementType[kLiftSlots];
extern int LiftType[kLiftSlots], LiftDirection[kLiftSlots], LiftON[kLiftSlots], LiftVelX[kLiftSlots];
extern int LiftPlayerFatigueX[kLiftSlots], LiftTimer[kLiftSlots], LiftTimerMax[kLiftSlots];
extern bool LiftTouchSpeedUp[kLiftSlots];
extern int LiftCount;

enum ELookingDirection { LOOKING_LEFT = 0, LOOKING_RIGHT = 1 };
extern int EnemyX[kEnemySlots], EnemyY[kEnemySlots], EnemySizeX[kEnemySlots], EnemySizeY[kEnemySlots];
extern int EnemyVelX[kEnemySlots], EnemyVelY[kEnemySlots], EnemyFloatingTimer[kEnemySlots];
extern int EnemyBlockAppearTimer[kEnemySlots], EnemyActionX[kEnemySlots], EnemyActionY[kEnemySlots];
extern int EnemyMovementType[kEnemySlots], EnemyGrounded[kEnemySlots], EnemyType[kEnemySlots];
extern int EnemySubType[kEnemySlots], EnemyLookingDirection[kEnemySlots], EnemyPlayerNoInteractTimer[kEnemySlots];
extern int EnemyAITimer[kEnemySlots], EnemyMessageTimer[kEnemySlots], EnemyMessageType[kEnemySlots];
extern int EnemyCount;
extern int EnemyDefaultSizeX[kEnemyKinds], EnemyDefaultSizeY[kEnemyKinds];

extern int EnemyAppearX[kEnemyAppearSlots], EnemyAppearY[kEnemyAppearSlots], EnemyAppearTimer[kEnemyAppearSlots];
extern int EnemyAppearType[kEnemyAppearSlots], EnemyAppearSubType[kEnemyAppearSlots];
extern int EnemyAppearMustPlace[kEnemyAppearSlots];
extern int EnemyAppearCount;

extern int EffectX[kEffectSlots], EffectY[kEffectSlots], EffectSizeX[kEffectSlots], EffectSizeY[kEffectSlots];
extern int EffectVelX[kEffectSlots], EffectVelY[kEffectSlots], EffectFrictionX[kEffectSlots];
extern int EffectFrictionY[kEffectSlots], EffectTimer[kEffectSlots], EffectType[kEffectSlots];
extern int EffectCount;

extern int BackgroundX[kBackgroundSlots], BackgroundY[kBackgroundSlots], BackgroundType[kBackgroundSlots];
extern int BackgroundCount;

// Creators in tile units: index -1 appends at the cursor; a slot outside the
// table prints one line (no line end) and creates nothing. Each returns the
// slot used, or the bad index it was given.
int BlockCreate(double x, double y, int type, int subtype, int index);
int ObjectCreate(double x, double y, double w, double h, int type, int subtype, int index);
int CreateLift(double x, double y, double w, double vy, int type, int movement, int index);
int CreateEnemy(double x, double y, double vx, double vy, int type, int subtype, int direction, int noInteract,
                int index);
int QueueEnemyAppear(double x, double y, int type, int subtype, int timer, int index);
int CreateEffect(double x, double y, double vx, double vy, double ax, double ay, double w, double h, int type,
                 int timer, int index);
int CreateBackground(double x, double y, int type, int index);

// Appenders in world units (blocks in pixels).
void BlockCreateLegacy(int x, int y, int type);
void CreateEffectLegacy(int x, int y, int vx, int vy, int ax, int ay, int w, int h, int type, int timer);
void BlockBreak(int index);

// The tile map the stage builders fill: 17 rows by 2001 columns of codes.
constexpr int kStageRows = 17;
constexpr int kStageColumns = 2001;
extern unsigned char LegacyStageDate[kStageRows][kStageColumns];

void BlockClearAll();
void ObjectClearAll();
void ClearAllLifts();
void ClearAllEnemies();
void ClearAllEffects();
void ClearAllBackgrounds();
