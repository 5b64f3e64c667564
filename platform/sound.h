// Sound effects and music.
#pragma once

// Opens the mixer on the default playback device; false when it cannot.
bool PlimboJXOpenAudio(int frequency, unsigned format, int channels, int chunk);
// Frees the loaded music and sound effects.
void FreeAudioTables();
// Closes the mixer, if it was opened.
void CloseAudio();

// A loaded piece of music or sound effect.
struct MIX_Audio;
// Music slots 1 to 6 hold the pieces; slot 0 is the one playing now.
extern MIX_Audio* Music[7];
// Switches the looping music to m (null stops it).
void bgmchange(MIX_Audio* m);
void StopMusic();

// Sound effects (Sounds 1-18, Sounds_JX 0-1) and their channels.
extern MIX_Audio* Sounds[19];
extern MIX_Audio* Sounds_JX[2];
// Loaded whole at start (sound effects) or decoded while playing (music);
// null when sound is off or the file cannot be read.
MIX_Audio* LoadSoundMem(const char* path);
MIX_Audio* LoadMusicMem(const char* path);
void PlaySoundMem(MIX_Audio* audio, int loops);
void PlaySound(MIX_Audio* audio);
void StopSoundMem(MIX_Audio* audio);
MIX_Audio* PlimboJXGetLastSoundInChannel(int index);
// Stops every sound-effect channel (the hero's death).
void StopAllSoundChannels();
