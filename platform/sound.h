// Sound effects and music.
#pragma once
#include <cstdint>

// Opens the mixer on the default playback device; false when it cannot.
bool PlimboJXOpenAudio(int frequency, unsigned format, int channels, int chunk);
// Stops every track, then frees the loaded music and sound effects.
void FreeAudioTables();
// Closes the mixer, if it was opened.
void CloseAudio();

// A loaded piece of music or sound effect, the mixer and its tracks.
struct MIX_Audio;
struct MIX_Mixer;
struct MIX_Track;
extern MIX_Mixer* pMixer;
// The music's track and the eight sound-effect channels' tracks; null until
// first used. Stop them directly with MIX_StopTrack(track, 0).
extern MIX_Track* pBGMTrack;
extern MIX_Track* apSETracks[8];
// Stops a track at once; a null track is ignored.
bool MIX_StopTrack(MIX_Track* track, int64_t fade_out_frames);
bool MIX_TrackPlaying(MIX_Track* track);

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

// The millisecond clock the channels are timed by (SDL's ticks, low 32
// bits); tests put a clock of their own here.
extern uint32_t (*PlimboSoundTicks)();
// Destroys the music's and the channels' tracks and forgets what the
// channels last played.
void PlimboJXResetSoundChannels();
