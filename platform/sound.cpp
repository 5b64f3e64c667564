#include "platform/sound.h"

bool PlimboJXOpenAudio(int frequency, unsigned format, int channels, int chunk) { return true; }

void FreeAudioTables() {}

void CloseAudio() {}

MIX_Audio* Music[7] = {};

void bgmchange(MIX_Audio* m) { Music[0] = m; }

void StopMusic() {}
