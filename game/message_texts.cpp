#include "game/message_texts.h"

// Until the caches answer, every text draws nothing.
__attribute__((weak)) SDL_Surface* GlobalTextPicture(const char* text) { return nullptr; }
__attribute__((weak)) SDL_Surface* PlayerMessagePicture(const char* text) { return nullptr; }
__attribute__((weak)) SDL_Surface* EnemyMessagePicture(const char* text) { return nullptr; }
