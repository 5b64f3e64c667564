// A small mixer over SDL3 audio streams: one mixer on a playback device,
// audio decoded in full at load time or while it plays, and tracks that play
// one audio with a loop count and a gain. Every track is one SDL audio
// stream bound to the mixer's device, so SDL mixes and resamples them; a
// mixer made without a device is pulled by hand with MIX_Generate.
//
// The calls keep the names and shapes of the usual SDL mixer library so that
// library could take this file's place.
#pragma once
#include <SDL3/SDL.h>

struct MIX_Mixer;
struct MIX_Audio;
struct MIX_Track;

// The play option holding the loop count: 0 plays once, -1 forever, n plays
// n + 1 times.
#define MIX_PROP_PLAY_LOOPS_NUMBER "SDL_mixer.play.loops"

bool MIX_Init();
void MIX_Quit();

// A mixer on an opened playback device (SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK for
// the default one); outFormat asks for the format, which the device may change.
MIX_Mixer* MIX_CreateMixerDevice(SDL_AudioDeviceID devid, const SDL_AudioSpec* outFormat);
// A mixer with no device, producing outFormat's format through MIX_Generate.
MIX_Mixer* MIX_CreateMixer(const SDL_AudioSpec* outFormat);
// Destroys the mixer's tracks, then closes its device.
void MIX_DestroyMixer(MIX_Mixer* mixer);
// The format every audio of the mixer is decoded into.
bool MIX_GetMixerFormat(MIX_Mixer* mixer, SDL_AudioSpec* outFormat);
// Mixes buflen bytes of every track of a mixer without device into buffer.
// Returns buflen, or -1 for a mixer that has a device.
int MIX_Generate(MIX_Mixer* mixer, void* buffer, int buflen);

// WAV, Ogg Vorbis or MP3, told apart by their first bytes. predecode true
// decodes the whole file now; false decodes it while it plays (a WAV file is
// always decoded in full). Null with SDL's error text set on failure.
MIX_Audio* MIX_LoadAudio(MIX_Mixer* mixer, const char* path, bool predecode);
// The audio is freed once no track holds it any more.
void MIX_DestroyAudio(MIX_Audio* audio);
// Length in sample frames of the mixer's format; -1 when not known before
// playing (decoded while playing).
Sint64 MIX_GetAudioDuration(MIX_Audio* audio);

MIX_Track* MIX_CreateTrack(MIX_Mixer* mixer);
void MIX_DestroyTrack(MIX_Track* track);
// Null takes the audio off the track.
bool MIX_SetTrackAudio(MIX_Track* track, MIX_Audio* audio);
// Starts the track's audio from the beginning; options may hold the loop
// count (0 for none).
bool MIX_PlayTrack(MIX_Track* track, SDL_PropertiesID options);
// Stops at once (fade_out_frames is ignored). Null-safe.
bool MIX_StopTrack(MIX_Track* track, Sint64 fade_out_frames);
// True while the track still has audio to give. Null-safe.
bool MIX_TrackPlaying(MIX_Track* track);
bool MIX_SetTrackGain(MIX_Track* track, float gain);
float MIX_GetTrackGain(MIX_Track* track);
