#include "platform/mixer.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

enum EAudioKind { AUDIO_WAV, AUDIO_OGG, AUDIO_MP3 };

struct MIX_Mixer {
    SDL_AudioDeviceID device;  // 0 for a mixer pulled by MIX_Generate
    SDL_AudioSpec outFormat;
    std::vector<MIX_Track*> tracks;
};

struct MIX_Audio {
    SDL_AudioSpec outFormat;        // the mixer's format
    std::vector<Uint8> pcm;    // decoded in full, or empty when streamed
    bool streamed;
    EAudioKind kind;
    std::string path;          // the file a streamed audio is decoded from
    int users;                 // tracks holding it
    bool destroyed;            // freed when the last track lets go
};

// One file being decoded, in the file's own format, converted on the way
// out into the mixer's format.
struct SDecoder {
    EAudioKind kind;
    OggVorbis_File vf;
    bool vfOpen;
    mpg123_handle* mh;
    SDL_AudioStream* convert;
    bool ended;     // the file gave its last sample
    bool flushed;   // the converter was told so
};

struct MIX_Track {
    MIX_Mixer* mixer;
    SDL_AudioStream* stream;
    MIX_Audio* audio;
    SDecoder* decoder;
    size_t pos;             // next byte of a decoded-in-full audio
    bool feeding;           // audio still to be put into the stream
    int loopsLeft;          // -1 forever
    Sint64 fedSinceStart;   // bytes given since the last (re)start
    float gain;
};

// ---- decoders ---------------------------------------------------------

static void CloseDecoder(SDecoder* d) {
    if (!d) return;
    if (d->vfOpen) ov_clear(&d->vf);
    if (d->mh) {
        mpg123_close(d->mh);
        mpg123_delete(d->mh);
    }
    if (d->convert) SDL_DestroyAudioStream(d->convert);
    delete d;
}

static SDecoder* OpenDecoder(EAudioKind kind, const std::string& path, const SDL_AudioSpec& out) {
    SDecoder* d = new SDecoder{};
    d->kind = kind;
    SDL_AudioSpec in = {SDL_AUDIO_S16LE, 0, 0};
    if (kind == AUDIO_OGG) {
        if (ov_fopen(path.c_str(), &d->vf) != 0) {
            SDL_SetError("Not a readable Ogg Vorbis file");
            CloseDecoder(d);
            return nullptr;
        }
        d->vfOpen = true;
        vorbis_info* info = ov_info(&d->vf, -1);
        if (!info || info->channels <= 0 || info->rate <= 0) {
            SDL_SetError("Ogg Vorbis file without a stream");
            CloseDecoder(d);
            return nullptr;
        }
        in.channels = info->channels;
        in.freq = (int)info->rate;
    } else {
        int err = MPG123_OK;
        d->mh = mpg123_new(nullptr, &err);
        if (!d->mh) {
            SDL_SetError("MP3 decoder: %s", mpg123_plain_strerror(err));
            CloseDecoder(d);
            return nullptr;
        }
        mpg123_param(d->mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_open(d->mh, path.c_str()) != MPG123_OK ||
            mpg123_getformat(d->mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0) {
            SDL_SetError("Not a readable MP3 file: %s", mpg123_strerror(d->mh));
            CloseDecoder(d);
            return nullptr;
        }
        // Keep the file's own rate and channels, in 16-bit samples.
        mpg123_format_none(d->mh);
        mpg123_format(d->mh, rate, channels, MPG123_ENC_SIGNED_16);
        in.channels = channels;
        in.freq = (int)rate;
        in.format = SDL_AUDIO_S16;
    }
    d->convert = SDL_CreateAudioStream(&in, &out);
    if (!d->convert) {
        CloseDecoder(d);
        return nullptr;
    }
    return d;
}

static bool RewindDecoder(SDecoder* d) {
    bool ok = d->kind == AUDIO_OGG ? ov_pcm_seek(&d->vf, 0) == 0 : mpg123_seek(d->mh, 0, SEEK_SET) >= 0;
    SDL_ClearAudioStream(d->convert);
    d->ended = !ok;
    d->flushed = false;
    return ok;
}

// Decodes a little more of the file into the converter; false at its end or
// at an error, which ends it too.
static bool DecodeMore(SDecoder* d) {
    char chunk[8192];
    // A damaged file may give nothing many times over: give up after a few.
    for (int tries = 0; tries < 64; tries++) {
        long got = 0;
        if (d->kind == AUDIO_OGG) {
            int section = 0;
            got = ov_read(&d->vf, chunk, sizeof chunk, 0, 2, 1, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) return false;
        } else {
            size_t done = 0;
            int r = mpg123_read(d->mh, (unsigned char*)chunk, sizeof chunk, &done);
            if (r == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, encoding = 0;
                if (mpg123_getformat(d->mh, &rate, &channels, &encoding) != MPG123_OK) return false;
                SDL_AudioSpec in = {SDL_AUDIO_S16, channels, (int)rate};
                SDL_FlushAudioStream(d->convert);
                SDL_SetAudioStreamFormat(d->convert, &in, nullptr);
            } else if (r != MPG123_OK && r != MPG123_DONE) {
                return false;
            }
            got = (long)done;
            if (got == 0) {
                if (r == MPG123_DONE) return false;
                continue;
            }
        }
        return SDL_PutAudioStreamData(d->convert, chunk, (int)got);
    }
    return false;
}

// Up to len bytes in the mixer's format; 0 once the file has nothing left.
static int ReadDecoder(SDecoder* d, Uint8* out, int len) {
    for (;;) {
        int got = SDL_GetAudioStreamData(d->convert, out, len);
        if (got > 0) return got;
        if (got < 0) return 0;
        if (d->ended) {
            if (d->flushed) return 0;
            SDL_FlushAudioStream(d->convert);
            d->flushed = true;
            continue;
        }
        if (!DecodeMore(d)) d->ended = true;
    }
}

static bool KindOfFile(const char* path, EAudioKind* kind) {
    SDL_IOStream* io = SDL_IOFromFile(path, "rb");
    if (!io) return false;
    char magic[4] = {};
    size_t got = SDL_ReadIO(io, magic, sizeof magic);
    SDL_CloseIO(io);
    if (got == 4 && memcmp(magic, "RIFF", 4) == 0) {
        *kind = AUDIO_WAV;
    } else if (got == 4 && memcmp(magic, "OggS", 4) == 0) {
        *kind = AUDIO_OGG;
    } else if (got >= 2) {
        // Anything else is taken for MP3, whose decoder refuses what it is not.
        *kind = AUDIO_MP3;
    } else {
        SDL_SetError("%s is empty", path);
        return false;
    }
    return true;
}

// ---- mixer ------------------------------------------------------------

bool MIX_Init() {
    mpg123_init();
    return true;
}

void MIX_Quit() { mpg123_exit(); }

MIX_Mixer* MIX_CreateMixerDevice(SDL_AudioDeviceID devid, const SDL_AudioSpec* outFormat) {
    if (!outFormat) return nullptr;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(devid, outFormat);
    if (!device) return nullptr;
    MIX_Mixer* mixer = new MIX_Mixer{};
    mixer->device = device;
    mixer->outFormat = *outFormat;
    // Audio is converted once, at load time, into what the device really
    // plays, so the tracks themselves convert nothing.
    SDL_AudioSpec real;
    int frames = 0;
    if (SDL_GetAudioDeviceFormat(device, &real, &frames) && real.freq > 0 && real.channels > 0) mixer->outFormat = real;
    return mixer;
}

MIX_Mixer* MIX_CreateMixer(const SDL_AudioSpec* outFormat) {
    if (!outFormat) return nullptr;
    MIX_Mixer* mixer = new MIX_Mixer{};
    mixer->outFormat = *outFormat;
    return mixer;
}

void MIX_DestroyMixer(MIX_Mixer* mixer) {
    if (!mixer) return;
    while (!mixer->tracks.empty()) MIX_DestroyTrack(mixer->tracks.back());
    if (mixer->device) SDL_CloseAudioDevice(mixer->device);
    delete mixer;
}

bool MIX_GetMixerFormat(MIX_Mixer* mixer, SDL_AudioSpec* outFormat) {
    if (!mixer || !outFormat) return false;
    *outFormat = mixer->outFormat;
    return true;
}

int MIX_Generate(MIX_Mixer* mixer, void* buffer, int buflen) {
    if (!mixer || !buffer || buflen < 0) return -1;
    if (mixer->device) return SDL_SetError("A mixer on a device is mixed by the device"), -1;
    memset(buffer, SDL_GetSilenceValueForFormat(mixer->outFormat.format), (size_t)buflen);
    std::vector<Uint8> one((size_t)buflen);
    for (MIX_Track* track : mixer->tracks) {
        int got = SDL_GetAudioStreamData(track->stream, one.data(), buflen);
        if (got > 0) SDL_MixAudio((Uint8*)buffer, one.data(), mixer->outFormat.format, (Uint32)got, 1.0f);
    }
    return buflen;
}

// ---- audio ------------------------------------------------------------

static void FreeAudioIfUnused(MIX_Audio* audio) {
    if (audio && audio->destroyed && audio->users == 0) delete audio;
}

MIX_Audio* MIX_LoadAudio(MIX_Mixer* mixer, const char* path, bool predecode) {
    if (!mixer || !path) {
        SDL_SetError("No mixer or no path");
        return nullptr;
    }
    EAudioKind kind;
    if (!KindOfFile(path, &kind)) return nullptr;
    MIX_Audio* audio = new MIX_Audio{};
    audio->outFormat = mixer->outFormat;
    audio->kind = kind;
    audio->path = path;
    if (kind == AUDIO_WAV) {
        SDL_AudioSpec in;
        Uint8* data = nullptr;
        Uint32 len = 0;
        Uint8* converted = nullptr;
        int convertedLen = 0;
        bool ok = SDL_LoadWAV(path, &in, &data, &len) &&
                  SDL_ConvertAudioSamples(&in, data, (int)len, &mixer->outFormat, &converted, &convertedLen);
        SDL_free(data);
        if (!ok) {
            delete audio;
            return nullptr;
        }
        audio->pcm.assign(converted, converted + convertedLen);
        SDL_free(converted);
        return audio;
    }
    SDecoder* d = OpenDecoder(kind, path, mixer->outFormat);
    if (!d) {
        delete audio;
        return nullptr;
    }
    if (predecode) {
        Uint8 chunk[8192];
        for (int got; (got = ReadDecoder(d, chunk, sizeof chunk)) > 0;) audio->pcm.insert(audio->pcm.end(), chunk, chunk + got);
        CloseDecoder(d);
        if (audio->pcm.empty()) {
            SDL_SetError("%s holds no sound", path);
            delete audio;
            return nullptr;
        }
        return audio;
    }
    // Decoded while playing: the first samples must come, or the file is no
    // use at all.
    Uint8 probe[256];
    bool any = ReadDecoder(d, probe, sizeof probe) > 0;
    CloseDecoder(d);
    if (!any) {
        SDL_SetError("%s holds no sound", path);
        delete audio;
        return nullptr;
    }
    audio->streamed = true;
    return audio;
}

void MIX_DestroyAudio(MIX_Audio* audio) {
    if (!audio) return;
    audio->destroyed = true;
    FreeAudioIfUnused(audio);
}

Sint64 MIX_GetAudioDuration(MIX_Audio* audio) {
    if (!audio || audio->streamed) return -1;
    return (Sint64)audio->pcm.size() / SDL_AUDIO_FRAMESIZE(audio->outFormat);
}

// ---- tracks -----------------------------------------------------------

// Ends the track's feeding; the stream lock is held.
static void EndFeeding(MIX_Track* t) {
    t->feeding = false;
    CloseDecoder(t->decoder);
    t->decoder = nullptr;
}

// Starts the audio again from its beginning; false when it cannot.
static bool Restart(MIX_Track* t) {
    t->pos = 0;
    t->fedSinceStart = 0;
    if (!t->audio->streamed) return true;
    if (t->decoder) return RewindDecoder(t->decoder);
    t->decoder = OpenDecoder(t->audio->kind, t->audio->path, t->audio->outFormat);
    return t->decoder != nullptr;
}

// Up to len bytes of the track's audio; 0 at its end.
static int ReadTrack(MIX_Track* t, Uint8* buf, int len) {
    if (t->audio->streamed) return ReadDecoder(t->decoder, buf, len);
    size_t left = t->audio->pcm.size() - t->pos;
    int n = (int)std::min(left, (size_t)len);
    memcpy(buf, t->audio->pcm.data() + t->pos, (size_t)n);
    t->pos += (size_t)n;
    return n;
}

// The stream asks for more: runs on the audio thread (or in MIX_Generate)
// with the stream's lock held, so the game thread never changes the track
// under it.
static void SDLCALL FeedTrack(void* userdata, SDL_AudioStream* stream, int additional, int total) {
    MIX_Track* t = (MIX_Track*)userdata;
    int frame = SDL_AUDIO_FRAMESIZE(t->mixer->outFormat);
    Uint8 buf[8192];
    // Whole sample frames only: a stream refuses part of one.
    int want = std::max(additional, frame);
    want += (frame - want % frame) % frame;
    const int most = (int)sizeof buf - (int)sizeof buf % frame;
    while (want > 0 && t->feeding) {
        int got = ReadTrack(t, buf, std::min(want, most));
        if (got > 0) {
            SDL_PutAudioStreamData(stream, buf, got);
            want -= got;
            t->fedSinceStart += got;
            continue;
        }
        // The end of the audio: go round again while loops are left. An
        // audio that gave nothing since its start would go round forever.
        if (t->loopsLeft != 0 && t->fedSinceStart > 0 && Restart(t)) {
            if (t->loopsLeft > 0) t->loopsLeft--;
            continue;
        }
        EndFeeding(t);
        SDL_FlushAudioStream(stream);
    }
}

MIX_Track* MIX_CreateTrack(MIX_Mixer* mixer) {
    if (!mixer) {
        SDL_SetError("No mixer");
        return nullptr;
    }
    MIX_Track* t = new MIX_Track{};
    t->mixer = mixer;
    t->gain = 1.0f;
    t->stream = SDL_CreateAudioStream(&mixer->outFormat, &mixer->outFormat);
    if (!t->stream) {
        delete t;
        return nullptr;
    }
    SDL_SetAudioStreamGetCallback(t->stream, FeedTrack, t);
    if (mixer->device && !SDL_BindAudioStream(mixer->device, t->stream)) {
        SDL_DestroyAudioStream(t->stream);
        delete t;
        return nullptr;
    }
    mixer->tracks.push_back(t);
    return t;
}

void MIX_DestroyTrack(MIX_Track* track) {
    if (!track) return;
    // Destroying the stream unbinds it: the device never asks it again.
    SDL_DestroyAudioStream(track->stream);
    CloseDecoder(track->decoder);
    std::vector<MIX_Track*>& tracks = track->mixer->tracks;
    tracks.erase(std::remove(tracks.begin(), tracks.end(), track), tracks.end());
    if (track->audio) {
        track->audio->users--;
        FreeAudioIfUnused(track->audio);
    }
    delete track;
}

bool MIX_SetTrackAudio(MIX_Track* track, MIX_Audio* audio) {
    if (!track) return SDL_SetError("No track");
    SDL_LockAudioStream(track->stream);
    EndFeeding(track);
    SDL_ClearAudioStream(track->stream);
    MIX_Audio* old = track->audio;
    track->audio = audio;
    if (audio) audio->users++;
    SDL_UnlockAudioStream(track->stream);
    if (old) {
        old->users--;
        FreeAudioIfUnused(old);
    }
    return true;
}

bool MIX_PlayTrack(MIX_Track* track, SDL_PropertiesID options) {
    if (!track) return SDL_SetError("No track");
    if (!track->audio) return SDL_SetError("The track has no audio");
    int loops = options ? (int)SDL_GetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, 0) : 0;
    SDL_LockAudioStream(track->stream);
    EndFeeding(track);
    SDL_ClearAudioStream(track->stream);
    bool ok = Restart(track);
    if (ok) {
        track->loopsLeft = loops < 0 ? -1 : loops;
        track->feeding = true;
    }
    SDL_UnlockAudioStream(track->stream);
    return ok;
}

bool MIX_StopTrack(MIX_Track* track, Sint64 fade_out_frames) {
    if (!track) return false;
    SDL_LockAudioStream(track->stream);
    EndFeeding(track);
    SDL_ClearAudioStream(track->stream);
    SDL_UnlockAudioStream(track->stream);
    return true;
}

bool MIX_TrackPlaying(MIX_Track* track) {
    if (!track) return false;
    SDL_LockAudioStream(track->stream);
    bool playing = track->feeding || SDL_GetAudioStreamAvailable(track->stream) > 0;
    SDL_UnlockAudioStream(track->stream);
    return playing;
}

bool MIX_SetTrackGain(MIX_Track* track, float gain) {
    if (!track) return false;
    track->gain = gain;
    return SDL_SetAudioStreamGain(track->stream, gain);
}

float MIX_GetTrackGain(MIX_Track* track) { return track ? track->gain : 0.0f; }
