// The hero's captions and the enemies' speech bubbles: the handlers set a
// number and a frame count, these drawers show the number's text for that
// many drawn frames.
#pragma once

// The hero's caption: the number and the drawn frames left.
extern int PlayerMessageType;
extern int PlayerMessageTimer;

// Every caption is shown this long.
constexpr int kPlayerMessageFrames = 30;

// Caption numbers.
enum EPlayerMessage {
    PLAYER_MSG_TASTY = 1,
    PLAYER_MSG_NOT_POISON = 2,
    PLAYER_MSG_STABBED = 3,
    PLAYER_MSG_SHOULD_NOT_EAT = 10,
    PLAYER_MSG_BURNING_MAN = 11,
    PLAYER_MSG_BODY_BURNS = 50,
    PLAYER_MSG_FIREWORKS = 51,
    PLAYER_MSG_DONE_FOR = 52,
    PLAYER_MSG_MY_LEGS = 53,
    PLAYER_MSG_800_DEGREES = 54,
    PLAYER_MSG_LAVA = 55,
};

// The text of a caption or a bubble number; null for a number without one.
const char* PlayerMessageText(int number);
const char* EnemyMessageText(int number);
// The frames the setters give a fixed bubble or a boast; 0 for any other.
int EnemyMessageFrames(int number);

// Sets the caption for its 30 frames (a new one replaces the running one).
void SetPlayerMessage(int number);
// Sets the bubble of an enemy slot for so many frames (a slot outside the
// table sets nothing).
void SetEnemyMessage(int slot, int number, int frames);

// The random bubbles, one of the group each equally likely: the boast of
// the current level, and the groups of kinds 1, 82 and 85.
int BoastMessageNumber();
int EnemyMessageOfKind(int kind);

void HandlePlayerMessage();
void HandleEnemiesMessages();
