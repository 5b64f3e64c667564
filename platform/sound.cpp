/*
 * Plays sound effects and music through one mixer on the default playback device, with one music
 * track and eight effect slots. Each play swaps the slot's track for a new one, and per-slot
 * records of the last audio and its start time limit how often one sound may restart. The device
 * must be opened before anything loads or plays, and the tracks are destroyed before any audio or
 * the mixer is freed.
 */
#include "platform/sound.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <string>

#include "platform/loadg.h"
#include "platform/mixer.h"
#include "platform/screen.h"

MIX_Mixer* pMixer = nullptr;
MIX_Track* pBGMTrack = nullptr;
MIX_Track* apSETracks[8] = {};

MIX_Audio* Music[7] = {};
MIX_Audio* Sounds[19] = {};
MIX_Audio* Sounds_JX[2] = {};

// What each channel last started, and when.
struct SSoundChannel {
    MIX_Audio* pAudio;
    Uint32 StartTicks;
};
// Entry i describes apSETracks[i] and outlives its playing, so recent starts are still counted.
static SSoundChannel channels[8];

static uint32_t SdlTicks32() { return (uint32_t)SDL_GetTicks(); }
// A pointer so the clock can be replaced; by default SDL's milliseconds cut to 32 bits.
uint32_t (*PlimboSoundTicks)() = SdlTicks32;

bool PlimboJXOpenAudio(int frequency, unsigned format, int channelCount, int chunk) {
    MIX_Init();
    SDL_AudioSpec outFormat = {(SDL_AudioFormat)format, channelCount, frequency};
    // The device may choose another format; the mixer then decodes every audio into the device's
    // real one.
    pMixer = MIX_CreateMixerDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &outFormat);
    return pMixer != nullptr;
}

static void DestroyTracks() {
    MIX_DestroyTrack(pBGMTrack);
    pBGMTrack = nullptr;
    for (MIX_Track*& t : apSETracks) {
        MIX_DestroyTrack(t);
        t = nullptr;
    }
}

void PlimboJXResetSoundChannels() {
    DestroyTracks();
    for (SSoundChannel& c : channels) c = SSoundChannel{};
}

void FreeAudioTables() {
    // The tracks go first: the device must never play audio being freed.
    PlimboJXResetSoundChannels();
    // Music[0] is a second reference to one of the other slots.
    Music[0] = nullptr;
    for (MIX_Audio*& a : Music) {
        MIX_DestroyAudio(a);
        a = nullptr;
    }
    for (MIX_Audio*& a : Sounds) {
        MIX_DestroyAudio(a);
        a = nullptr;
    }
    for (MIX_Audio*& a : Sounds_JX) {
        MIX_DestroyAudio(a);
        a = nullptr;
    }
}

void CloseAudio() {
    // Clearing the global track pointers first keeps them from pointing at tracks the mixer would
    // destroy itself.
    DestroyTracks();
    if (pMixer) {
        MIX_DestroyMixer(pMixer);
        pMixer = nullptr;
        MIX_Quit();
    }
}

static MIX_Audio* LoadAudio(const char* path, bool predecode, const char* what) {
    if (!sound || !pMixer || !path) return nullptr;
    std::string full = std::string(GetBasePath()) + path;
    MIX_Audio* audio = MIX_LoadAudio(pMixer, full.c_str(), predecode);
    if (!audio) fprintf(stderr, "Error: Unable to load %s %s: %s\n", what, full.c_str(), SDL_GetError());
    return audio;
}

MIX_Audio* LoadSoundMem(const char* path) { return LoadAudio(path, true, "sound"); }
// Music is decoded while it plays, so its load checks only the first samples; sounds are decoded
// whole.
MIX_Audio* LoadMusicMem(const char* path) { return LoadAudio(path, false, "music"); }

// A fresh track in place of the old one, playing audio with loops.
static bool StartOnNewTrack(MIX_Track*& track, MIX_Audio* audio, int loops) {
    // Both calls accept a null track; false only when no new track can be made, and a null audio
    // leaves it silent.
    MIX_StopTrack(track, 0);
    MIX_DestroyTrack(track);
    track = MIX_CreateTrack(pMixer);
    if (!track) return false;
    if (MIX_SetTrackAudio(track, audio) && audio) {
        SDL_PropertiesID options = SDL_CreateProperties();
        SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, loops);
        MIX_PlayTrack(track, options);
        SDL_DestroyProperties(options);
    }
    return true;
}

void PlaySoundMem(MIX_Audio* audio, int loops) {
    // A sound that failed to load plays nothing.
    if (!sound || !audio) return;
    const Uint32 now = PlimboSoundTicks();
    Uint32 gap = 30;
    int allowance = 1;
    if (audio == Sounds[3]) gap = 300;  // block break
    if (audio == Sounds[4]) {           // coin
        gap = 250;
        allowance = 2;
    }
    // Example: a coin started in slot 2 at 0 ms and asked for at 100 ms meets slot 2 within 250
    // ms, allowance drops to 1, and the last idle slot plays it; at 150 ms two recent matches
    // bring allowance to 0 and nothing plays.
    int chosen = -1;
    // The last idle slot seen is kept, but the first slot holding this audio that started at least
    // gap ago is taken at once, even while still playing.
    for (int i = 0; i < 8; i++) {
        if (!MIX_TrackPlaying(apSETracks[i])) chosen = i;
        if (channels[i].pAudio != audio) continue;
        // Unsigned difference: the tick count wrapping round never stalls a
        // sound for good.
        if ((Uint32)(now - channels[i].StartTicks) >= gap) {
            chosen = i;
            break;
        }
        if (--allowance == 0) return;
    }
    if (chosen < 0) return;
    if (!StartOnNewTrack(apSETracks[chosen], audio, loops)) {
        fprintf(stderr, "Error: unable to play sound: %s\n", SDL_GetError());
    }
    channels[chosen].pAudio = audio;
    channels[chosen].StartTicks = now;
}

void PlaySound(MIX_Audio* audio) { PlaySoundMem(audio, 0); }

void StopSoundMem(MIX_Audio* audio) {
    if (!sound || !audio) return;
    for (int i = 0; i < 8; i++) {
        if (channels[i].pAudio == audio && MIX_TrackPlaying(apSETracks[i])) {
            MIX_StopTrack(apSETracks[i], 0);
            return;
        }
    }
}

MIX_Audio* PlimboJXGetLastSoundInChannel(int index) {
    if (index < 0 || index > 7) return nullptr;
    return channels[index].pAudio;
}

void StopAllSoundChannels() {
    for (MIX_Track* t : apSETracks) MIX_StopTrack(t, 0);
}

void bgmchange(MIX_Audio* audio) {
    if (!sound) return;
    Music[0] = audio;
    if (!StartOnNewTrack(pBGMTrack, audio, -1)) {
        fprintf(stderr, "Error: unable to play music: %s\n", SDL_GetError());
        return;
    }
    MIX_SetTrackGain(pBGMTrack, audio == Music[2] ? 0.4f : 0.5f);
}

void StopMusic() { MIX_StopTrack(pBGMTrack, 0); }
