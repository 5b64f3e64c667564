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
