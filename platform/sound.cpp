#include "platform/sound.h"

bool PlimboJXOpenAudio(int frequency, unsigned format, int channels, int chunk) { return true; }

void FreeAudioTables() {}

void CloseAudio() {}

MIX_Audio* Music[7] = {};

void bgmchange(MIX_Audio* m) { Music[0] = m; }

void StopMusic() {}

MIX_Audio* Sounds[19] = {};
MIX_Audio* Sounds_JX[2] = {};
MIX_Audio* LoadSoundMem(const char* path) { return nullptr; }
MIX_Audio* LoadMusicMem(const char* path) { return nullptr; }
void PlaySoundMem(MIX_Audio* audio, int loops) {}
void PlaySound(MIX_Audio* audio) { PlaySoundMem(audio, 0); }
void StopSoundMem(MIX_Audio* audio) {}
MIX_Audio* PlimboJXGetLastSoundInChannel(int index) { return nullptr; }
void StopAllSoundChannels() {}
