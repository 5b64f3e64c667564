#include "game/message_texts.h"

#include "game/text_cache.h"

// A text without a picture in its cache draws nothing.
SDL_Surface* GlobalTextPicture(const char* text) { return FindTextPicture(apGlobalTexts, text); }
SDL_Surface* PlayerMessagePicture(const char* text) { return FindTextPicture(apPlayerMessages, text); }
SDL_Surface* EnemyMessagePicture(const char* text) { return FindTextPicture(apEnemyMessages, text); }
