// Sound effects and music on a mixer without a device, pulled by the test,
// with the channel clock driven by the test: nothing waits on the wall clock.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <dlfcn.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/loadg.h"
#include "platform/mixer.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "tests/harness.h"

namespace {

// Signed 16-bit little-endian, 2 channels, 22050 Hz: the format WriteWav produces by default. A
// WAV of n frames therefore comes out as n pulled frames, and the exact counts below rely on that.
const SDL_AudioSpec kSpec = {SDL_AUDIO_S16LE, 2, 22050};
// Two channels of two bytes make one frame four bytes.
constexpr int kFrameBytes = 4;

// Appends the low bytes of v, least significant first. For example, 36 with bytes 4 gives 24 00 00
// 00 in hex.
void PutLE(std::vector<Uint8>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) b.push_back((Uint8)(v >> (8 * i)));
}

// A 16-bit stereo WAV of frames sample frames, every sample at value.
std::string WriteWav(const std::string& name, int frames, int16_t value, int rate = 22050) {
    std::vector<Uint8> b;
    // For 1000 frames the data chunk is 4000 bytes.
    const uint32_t data = (uint32_t)frames * kFrameBytes;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size covers everything after its own field: the 4-byte form type, the 8 + 16 bytes
    // of the format chunk and the 8-byte data header make 36, plus the data.
    PutLE(b, 36 + data, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format chunk is 16 bytes. Its fields are format tag, channels, rate, byte rate, block
    // align and bits per sample.
    PutLE(b, 16, 4);
    PutLE(b, 1, 2);  // PCM
    PutLE(b, 2, 2);
    PutLE(b, (uint32_t)rate, 4);
    // The byte rate is the rate times 4; at 22050 Hz that is 88200.
    PutLE(b, (uint32_t)rate * kFrameBytes, 4);
    PutLE(b, kFrameBytes, 2);
    PutLE(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLE(b, data, 4);
    // Every sample of both channels holds value, so any pulled left sample is either value after
    // gain or 0.
    for (int i = 0; i < frames * 2; i++) PutLE(b, (uint16_t)value, 2);
    // The file is written under the base path, but only the bare name is returned. The loaders
    // take that name, and the error text checked in BrokenFilesStaySilentWithOneLine names the
    // full path.
    std::string full = std::string(GetBasePath()) + name;
    FILE* f = fopen(full.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
    return name;
}

// Writes the bytes under the base path and returns the bare name. An empty vector still leaves an
// empty file.
std::string WriteBytes(const std::string& name, const std::vector<Uint8>& bytes) {
    std::string full = std::string(GetBasePath()) + name;
    FILE* f = fopen(full.c_str(), "wb");
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return name;
}

std::string Full(const std::string& name) { return std::string(GetBasePath()) + name; }

// An Ogg Vorbis tone of frames sample frames at 22050 Hz, stereo, made with
// the system's Vorbis encoder (looked up at run time, as the game itself
// links only the decoder). False when the encoder is not there.
bool WriteOgg(const std::string& name, int frames) {
    // Returns false when the encoder library cannot be opened; the Ogg test then skips.
    void* lib = dlopen("libvorbisenc.so.2", RTLD_NOW);
    if (!lib) return false;
// Declares p_name as a pointer of the header-declared function's own type, filled by looking the
// name up in the opened library.
#define FN(f) auto p_##f = (decltype(&f))dlsym(lib, #f)
    FN(vorbis_info_init); FN(vorbis_encode_init_vbr); FN(vorbis_comment_init); FN(vorbis_analysis_init);
    FN(vorbis_block_init); FN(ogg_stream_init); FN(vorbis_analysis_headerout); FN(ogg_stream_packetin);
    FN(ogg_stream_flush); FN(vorbis_analysis_buffer); FN(vorbis_analysis_wrote); FN(vorbis_analysis_blockout);
    FN(vorbis_analysis); FN(vorbis_bitrate_addblock); FN(vorbis_bitrate_flushpacket); FN(ogg_stream_pageout);
    FN(ogg_stream_clear); FN(vorbis_block_clear); FN(vorbis_dsp_clear); FN(vorbis_comment_clear);
    FN(vorbis_info_clear);
#undef FN
    if (!p_vorbis_info_init || !p_ogg_stream_init || !p_vorbis_info_clear) return false;
    FILE* f = fopen(Full(name).c_str(), "wb");
    // Each Ogg page is its header followed by its body.
    auto writePage = [&](ogg_page& og) {
        fwrite(og.header, 1, (size_t)og.header_len, f);
        fwrite(og.body, 1, (size_t)og.body_len, f);
    };
    vorbis_info vi;
    p_vorbis_info_init(&vi);
    // Variable bit rate at quality 0.3, 2 channels, 22050 Hz, matching the mixer spec.
    p_vorbis_encode_init_vbr(&vi, 2, 22050, 0.3f);
    vorbis_comment vc;
    p_vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    p_vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    p_vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    p_ogg_stream_init(&os, 1);
    ogg_packet h, hc, hcode, op;
    ogg_page og;
    // The three header packets are flushed onto their own pages before any audio packet is
    // submitted.
    p_vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    p_ogg_stream_packetin(&os, &h);
    p_ogg_stream_packetin(&os, &hc);
    p_ogg_stream_packetin(&os, &hcode);
    while (p_ogg_stream_flush(&os, &og)) writePage(og);
    float** buf = p_vorbis_analysis_buffer(&vd, frames);
    // Both channels get the same sine of amplitude 0.5 stepping 0.1 radians a sample. Samples near
    // its zero crossings can come out as 0, which is why the Ogg test asks for fewer loud frames
    // than frames.
    for (int i = 0; i < frames; i++) buf[0][i] = buf[1][i] = 0.5f * std::sin(i * 0.1f);
    p_vorbis_analysis_wrote(&vd, frames);
    // Writing 0 frames marks the end of the stream, so the final blocks are released by blockout.
    p_vorbis_analysis_wrote(&vd, 0);
    // For each block that is ready: analyse it, pass it through bitrate management, and add each
    // resulting packet to the stream, writing every page that fills.
    while (p_vorbis_analysis_blockout(&vd, &vb) == 1) {
        p_vorbis_analysis(&vb, nullptr);
        p_vorbis_bitrate_addblock(&vb);
        while (p_vorbis_bitrate_flushpacket(&vd, &op)) {
            p_ogg_stream_packetin(&os, &op);
            while (p_ogg_stream_pageout(&os, &og)) writePage(og);
        }
    }
    while (p_ogg_stream_flush(&os, &og)) writePage(og);
    // The file is closed, then the stream, block, DSP, comment and info states are cleared.
    fclose(f);
    p_ogg_stream_clear(&os);
    p_vorbis_block_clear(&vb);
    p_vorbis_dsp_clear(&vd);
    p_vorbis_comment_clear(&vc);
    p_vorbis_info_clear(&vi);
    dlclose(lib);
    return true;
}

// Silent MPEG-1 layer III frames, 128 kbit/s at 44100 Hz, 417 bytes each.
std::vector<Uint8> SilentMp3(int frames) {
    std::vector<Uint8> b;
    for (int i = 0; i < frames; i++) {
        // Each frame is 417 bytes, a four-byte header followed by zeros. For example, 40 frames
        // make 16680 bytes.
        std::vector<Uint8> frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = 0x00;
        b.insert(b.end(), frame.begin(), frame.end());
    }
    return b;
}

// Pulls the mixer in chunks until the track stops (or max frames went by);
// returns the frames pulled while it played and counts the non-silent ones.
struct SPulled {
    // Frames pulled, in whole chunks, so it can pass the track's real end by up to one chunk less
    // one frame.
    int frames;
    // Frames whose left sample was nonzero.
    int loudFrames;
    // The last nonzero left sample seen, or 0 if none was.
    int16_t lastLoud;
};
SPulled PullUntilQuiet(MIX_Mixer* mixer, MIX_Track* track, int maxFrames, int chunkFrames = 256) {
    SPulled p = {0, 0, 0};
    std::vector<int16_t> buf((size_t)chunkFrames * 2);
    // Whether the track plays is checked only before each chunk. This is why the length checks
    // allow a tolerance of one chunk.
    while (MIX_TrackPlaying(track) && p.frames < maxFrames) {
        // The size argument is in bytes: chunkFrames * 2 samples of 2 bytes each.
        MIX_Generate(mixer, buf.data(), (int)buf.size() * 2);
        p.frames += chunkFrames;
        for (int i = 0; i < chunkFrames; i++) {
            // Only the left sample is checked; the test files put the same value in both channels.
            if (buf[2 * i] != 0) {
                p.loudFrames++;
                p.lastLoud = buf[2 * i];
            }
        }
    }
    return p;
}

// The clock the sound layer reads through PlimboSoundTicks while a test runs. Tests set it before
// each start to place starts in milliseconds.
uint32_t fakeNow = 0;
uint32_t FakeTicks() { return fakeNow; }

// The sound layer on a mixer of the test's own, with the test's clock.
class Sound : public ::testing::Test {
protected:
    // The mixer and sound flag in use before the test, put back in TearDown.
    MIX_Mixer* savedMixer = nullptr;
    bool savedSound = true;
    MIX_Mixer* mixer = nullptr;
    // Audio to destroy in TearDown.
    std::vector<MIX_Audio*> loaded;

    // The sound channels are reset and the test's own mixer replaces pMixer. Sound is switched on,
    // and the clock is set to 100000 so that starts can be placed at 100000 plus an offset.
    void SetUp() override {
        savedMixer = pMixer;
        savedSound = sound;
        PlimboJXResetSoundChannels();
        mixer = MIX_CreateMixer(&kSpec);
        pMixer = mixer;
        sound = true;
        PlimboSoundTicks = FakeTicks;
        fakeNow = 100000;
    }
    void TearDown() override {
        PlimboJXResetSoundChannels();
        // The Sounds and Music slots are nulled before the loaded audio is destroyed, so neither
        // table is left holding destroyed audio.
        for (MIX_Audio*& a : Sounds) a = nullptr;
        for (MIX_Audio*& a : Music) a = nullptr;
        for (MIX_Audio* a : loaded) MIX_DestroyAudio(a);
        MIX_DestroyMixer(mixer);
        pMixer = savedMixer;
        sound = savedSound;
        // Puts back the wall clock, truncated to 32 bits.
        PlimboSoundTicks = [] { return (uint32_t)SDL_GetTicks(); };
    }
    // A sound effect one second long: it plays on while the test looks.
    MIX_Audio* Effect(const char* name, int frames = 22050, int16_t value = 1000) {
        // The default of 22050 frames at 22050 Hz is one second. A failed load is a non-fatal
        // failure naming the file.
        MIX_Audio* a = LoadSoundMem(WriteWav(name, frames, value).c_str());
        EXPECT_NE(a, nullptr) << name;
        loaded.push_back(a);
        return a;
    }
};

// Which tracks the channels hold now: a start puts a new track in place.
std::vector<MIX_Track*> Tracks() { return std::vector<MIX_Track*>(apSETracks, apSETracks + 8); }

}  // namespace

// One 1000-frame sound at 1234 is replayed on the same track with loop counts 0, 1 and 2. Each
// play must give 1000 * (loops + 1) loud frames and then stop.
TEST_F(Sound, LoopCountPlaysTheAudioThatManyTimesMore) {
    MIX_Audio* a = Effect("sound-test-loop.wav", 1000, 1234);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MIX_GetAudioDuration(a), 1000);
    MIX_Track* track = MIX_CreateTrack(mixer);
    for (int loops : {0, 1, 2}) {
        SCOPED_TRACE(loops);
        ASSERT_TRUE(MIX_SetTrackAudio(track, a));
        SDL_PropertiesID options = SDL_CreateProperties();
        SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, loops);
        ASSERT_TRUE(MIX_PlayTrack(track, options));
        SDL_DestroyProperties(options);
        EXPECT_TRUE(MIX_TrackPlaying(track));
        SPulled p = PullUntilQuiet(mixer, track, 100000);
        EXPECT_EQ(p.loudFrames, 1000 * (loops + 1));
        EXPECT_EQ(p.lastLoud, 1234);
        EXPECT_FALSE(MIX_TrackPlaying(track));
    }
    MIX_DestroyTrack(track);
}

// A loop count of -1 repeats until stopped. A gain of 0.5 halves the 1000 samples to 500.
TEST_F(Sound, ForeverLoopsUntilStoppedAndGainScales) {
    MIX_Audio* a = Effect("sound-test-forever.wav", 300, 1000);
    MIX_Track* track = MIX_CreateTrack(mixer);
    MIX_SetTrackAudio(track, a);
    SDL_PropertiesID options = SDL_CreateProperties();
    SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, -1);
    MIX_PlayTrack(track, options);
    SDL_DestroyProperties(options);
    MIX_SetTrackGain(track, 0.5f);
    // Pulling up to 6000 frames, 20 lengths of the sound, with every pulled frame loud shows there
    // is no silent gap at the loop seams.
    SPulled p = PullUntilQuiet(mixer, track, 300 * 20);
    EXPECT_TRUE(MIX_TrackPlaying(track));
    EXPECT_EQ(p.loudFrames, p.frames);
    EXPECT_EQ(p.lastLoud, 500);
    // After a stop with 0, the very next 256 frames (512 samples) are all silent.
    EXPECT_TRUE(MIX_StopTrack(track, 0));
    EXPECT_FALSE(MIX_TrackPlaying(track));
    std::vector<int16_t> buf(512);
    MIX_Generate(mixer, buf.data(), (int)buf.size() * 2);
    for (int16_t s : buf) ASSERT_EQ(s, 0);
    MIX_DestroyTrack(track);
}

// Null tracks and null audio make these calls return false or do nothing, and no channel track is
// created.
TEST_F(Sound, NullTracksAreIgnored) {
    EXPECT_FALSE(MIX_StopTrack(nullptr, 0));
    EXPECT_FALSE(MIX_TrackPlaying(nullptr));
    StopMusic();
    StopAllSoundChannels();
    PlaySoundMem(nullptr, 0);
    for (MIX_Track* t : apSETracks) EXPECT_EQ(t, nullptr);
}

// One start in a rule case: which sound, its time offset, the channel it must land on and a sound
// to silence first.
struct SPlay {
    int sound;        // index into the test's sounds; 'B' the block break, 'C' the coin
    uint32_t at;      // ms after the first start
    int channel;      // where it starts, -1 dropped
    int quietFirst;   // a sound whose channels are stopped before this start, or -1
};
// A named sequence of starts replayed from freshly reset channels.
struct SRuleCase {
    const char* name;
    std::vector<SPlay> plays;
};

// The break and coin must sit in Sounds[3] and Sounds[4] for their own gap and count rules to
// apply. Jump is kept outside the table, and nine other sounds give distinct audio.
TEST_F(Sound, ChannelRule) {
    MIX_Audio* jump = Effect("sound-test-jump.wav");
    Sounds[3] = Effect("sound-test-break.wav");
    Sounds[4] = Effect("sound-test-coin.wav");
    std::vector<MIX_Audio*> others;
    for (int i = 0; i < 9; i++) others.push_back(Effect(("sound-test-other" + std::to_string(i) + ".wav").c_str()));
    // The character codes 'B', 'C' and 'J' are all above 8, so they cannot clash with the indexes
    // of the other sounds.
    auto soundOf = [&](int s) { return s == 'B' ? Sounds[3] : s == 'C' ? Sounds[4] : s == 'J' ? jump : others[s]; };

    // The channels are filled from 7 downward. Jump repeats need at least 40 ms, break repeats at
    // least 300 ms, and the coin may run on two channels at once.
    const SRuleCase cases[] = {
        {"a jump 20 ms after a jump is dropped, 40 ms after it restarts in place",
         {{'J', 0, 7, -1}, {'J', 20, -1, -1}, {'J', 40, 7, -1}}},
        {"the coin may sound twice at once, not three times",
         {{'C', 0, 7, -1}, {'C', 100, 6, -1}, {'C', 150, -1, -1}, {'C', 350, 6, -1}}},
        {"a block break 200 ms after one is dropped, 300 ms after it restarts",
         {{'B', 0, 7, -1}, {'B', 200, -1, -1}, {'B', 300, 7, -1}}},
        {"a repeat within the gap is dropped even when its channel went quiet",
         {{'J', 0, 7, -1}, {'J', 10, -1, 'J'}, {'J', 30, 7, -1}}},
        {"different sounds take the highest idle channel",
         {{0, 0, 7, -1}, {1, 0, 6, -1}, {0, 5, -1, -1}, {2, 5, 5, -1}}},
        {"a channel gone quiet is idle again for another sound",
         {{0, 0, 7, -1}, {1, 0, 6, -1}, {2, 5, 6, 1}, {3, 5, 5, -1}}},
        {"a sound past its gap restarts on its own channel even when a higher one is idle",
         {{1, 0, 7, -1}, {0, 0, 6, -1}, {0, 40, 6, 1}}},
        {"with eight channels busy a ninth sound is dropped",
         {{0, 0, 7, -1},
          {1, 0, 6, -1},
          {2, 0, 5, -1},
          {3, 0, 4, -1},
          {4, 0, 3, -1},
          {5, 0, 2, -1},
          {6, 0, 1, -1},
          {7, 0, 0, -1},
          {8, 10, -1, -1},
          {0, 100, 7, -1}}},
    };
    for (const SRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlimboJXResetSoundChannels();
        for (size_t n = 0; n < c.plays.size(); n++) {
            const SPlay& p = c.plays[n];
            SCOPED_TRACE("start " + std::to_string(n));
            MIX_Audio* audio = soundOf(p.sound);
            // Silencing every channel whose last sound is quietFirst stands for that sound having
            // finished before this start.
            if (p.quietFirst >= 0) {
                for (int i = 0; i < 8; i++) {
                    if (PlimboJXGetLastSoundInChannel(i) == soundOf(p.quietFirst)) MIX_StopTrack(apSETracks[i], 0);
                }
            }
            // Each start happens at 100000 plus its offset.
            fakeNow = 100000 + p.at;
            // A start makes a fresh track at full gain: the old ones are
            // marked to tell them apart.
            std::vector<MIX_Track*> before = Tracks();
            std::vector<bool> playedBefore;
            std::vector<MIX_Audio*> lastBefore;
            // Every existing track is dropped to gain 0.25. A start then shows up as a track at
            // gain 1.0, and any untouched channel keeps 0.25, its playing state and its last-sound
            // record.
            for (int i = 0; i < 8; i++) {
                MIX_SetTrackGain(apSETracks[i], 0.25f);
                playedBefore.push_back(MIX_TrackPlaying(apSETracks[i]));
                lastBefore.push_back(PlimboJXGetLastSoundInChannel(i));
            }
            PlaySound(audio);
            // The chosen channel must hold a playing track at full gain that records this audio. A
            // channel of -1 matches no index, so a dropped start must leave all eight unchanged.
            for (int i = 0; i < 8; i++) {
                if (i == p.channel) {
                    ASSERT_NE(apSETracks[i], nullptr);
                    EXPECT_FLOAT_EQ(MIX_GetTrackGain(apSETracks[i]), 1.0f) << "channel " << i << " did not start";
                    EXPECT_TRUE(MIX_TrackPlaying(apSETracks[i]));
                    EXPECT_EQ(PlimboJXGetLastSoundInChannel(i), audio);
                } else {
                    EXPECT_EQ(apSETracks[i], before[i]) << "channel " << i << " was touched";
                    if (before[i]) {
                        EXPECT_FLOAT_EQ(MIX_GetTrackGain(apSETracks[i]), 0.25f) << "channel " << i;
                    }
                    EXPECT_EQ(MIX_TrackPlaying(apSETracks[i]), playedBefore[i]) << "channel " << i;
                    EXPECT_EQ(PlimboJXGetLastSoundInChannel(i), lastBefore[i]);
                }
            }
        }
    }
}

// A jump starts on channel 7 at 16 ms before the 32-bit clock wraps. At 15 ms later it is dropped
// and the gain stays 0.25. 0x18 minus 0xFFFFFFF0 in unsigned 32-bit arithmetic is 40, so the third
// start is past the gap and restarts at full gain.
TEST_F(Sound, GapSurvivesTheClockWrappingRound) {
    MIX_Audio* jump = Effect("sound-test-wrap.wav");
    fakeNow = 0xFFFFFFF0u;
    PlaySound(jump);
    ASSERT_NE(apSETracks[7], nullptr);
    MIX_SetTrackGain(apSETracks[7], 0.25f);
    fakeNow = 0xFFFFFFFFu;  // 15 ms later
    PlaySound(jump);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(apSETracks[7]), 0.25f);
    fakeNow = 0x18u;  // 40 ms later, past the wrap
    PlaySound(jump);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(apSETracks[7]), 1.0f);
}

// Two coins 100 ms apart take channels 7 and 6. Each stop silences only the lowest channel still
// playing the coin: first 6, then 7. The third finds none and has no effect.
TEST_F(Sound, StopSoundMemStopsOnlyTheFirstChannelPlayingIt) {
    Sounds[4] = Effect("sound-test-coin2.wav");
    PlaySound(Sounds[4]);
    fakeNow += 100;
    PlaySound(Sounds[4]);
    ASSERT_TRUE(MIX_TrackPlaying(apSETracks[6]));
    ASSERT_TRUE(MIX_TrackPlaying(apSETracks[7]));
    StopSoundMem(Sounds[4]);
    EXPECT_FALSE(MIX_TrackPlaying(apSETracks[6]));
    EXPECT_TRUE(MIX_TrackPlaying(apSETracks[7]));
    StopSoundMem(Sounds[4]);
    EXPECT_FALSE(MIX_TrackPlaying(apSETracks[7]));
    StopSoundMem(Sounds[4]);  // finds nothing
}

// Only channels 0 to 7 have a record, so 8 and -1 give null. Stopping a channel keeps its record.
TEST_F(Sound, LastSoundOfAChannelOutsideTheEightIsNull) {
    MIX_Audio* a = Effect("sound-test-last.wav");
    PlaySound(a);
    EXPECT_EQ(PlimboJXGetLastSoundInChannel(7), a);
    EXPECT_EQ(PlimboJXGetLastSoundInChannel(8), nullptr);
    EXPECT_EQ(PlimboJXGetLastSoundInChannel(-1), nullptr);
    // The record stays after the sound stopped.
    StopAllSoundChannels();
    EXPECT_FALSE(MIX_TrackPlaying(apSETracks[7]));
    EXPECT_EQ(PlimboJXGetLastSoundInChannel(7), a);
}

// A loop count of 2 plays the 500-frame sound three times on channel 7, giving 1500 loud frames.
TEST_F(Sound, PlaySoundMemHandsTheLoopCountToTheChannel) {
    MIX_Audio* a = Effect("sound-test-loop2.wav", 500, 700);
    PlaySoundMem(a, 2);
    SPulled p = PullUntilQuiet(mixer, apSETracks[7], 100000);
    EXPECT_EQ(p.loudFrames, 1500);
}

// bgmchange keeps the current music in Music[0]. The expected gain is 0.5 for Music[1] and 0.4 for
// Music[2]. The music loops, so it is still playing after 4000 frames, and 1000 at 0.5 gives 500.
TEST_F(Sound, MusicLoopsForeverAtItsGainAndRestartsWhenChosenAgain) {
    Music[1] = LoadMusicMem(WriteWav("sound-test-music1.wav", 400, 1000).c_str());
    Music[2] = LoadMusicMem(WriteWav("sound-test-music2.wav", 400, 1000).c_str());
    loaded.push_back(Music[1]);
    loaded.push_back(Music[2]);
    ASSERT_NE(Music[1], nullptr);
    bgmchange(Music[1]);
    EXPECT_EQ(Music[0], Music[1]);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(pBGMTrack), 0.5f);
    SPulled p = PullUntilQuiet(mixer, pBGMTrack, 400 * 10);
    EXPECT_TRUE(MIX_TrackPlaying(pBGMTrack));
    EXPECT_EQ(p.lastLoud, 500);

    bgmchange(Music[2]);
    EXPECT_EQ(Music[0], Music[2]);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(pBGMTrack), 0.4f);

    // Chosen again, the same music starts from its beginning.
    PullUntilQuiet(mixer, pBGMTrack, 300);
    bgmchange(Music[2]);
    p = PullUntilQuiet(mixer, pBGMTrack, 400, 400);
    EXPECT_EQ(p.loudFrames, 400);
    EXPECT_TRUE(MIX_TrackPlaying(pBGMTrack));

    StopMusic();
    EXPECT_FALSE(MIX_TrackPlaying(pBGMTrack));
    // Choosing no music after a stop leaves the track silent.
    bgmchange(nullptr);
    EXPECT_FALSE(MIX_TrackPlaying(pBGMTrack));
}

TEST_F(Sound, SoundOffDoesNothingAndSaysNothing) {
    std::string wav = WriteWav("sound-test-off.wav", 100, 1000);
    MIX_Audio* a = Effect("sound-test-off-on.wav");
    // The sound is turned off only after one effect has loaded, so the play and stop calls get
    // real audio to ignore.
    sound = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSoundMem(wav.c_str()), nullptr);
    EXPECT_EQ(LoadMusicMem(wav.c_str()), nullptr);
    EXPECT_EQ(LoadSoundMem("sound-test-no-such-file.wav"), nullptr);
    PlaySound(a);
    PlaySoundMem(a, -1);
    StopSoundMem(a);
    bgmchange(a);
    StopMusic();
    StopAllSoundChannels();
    // Flushing stdout makes anything still buffered show up in the captured output.
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (MIX_Track* t : apSETracks) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(pBGMTrack, nullptr);
    EXPECT_EQ(Music[0], nullptr);
    EXPECT_EQ(PlimboJXGetLastSoundInChannel(7), nullptr);
}

// Five unreadable files are each loaded as a sound and as music. Each load gives null and writes
// exactly one line to stderr. That line begins with the kind and the full path.
TEST_F(Sound, BrokenFilesStaySilentWithOneLine) {
    std::vector<Uint8> truncatedWav;
    {
        std::string name = WriteWav("sound-test-whole.wav", 100, 1000);
        // The first 30 bytes of a valid WAV stop inside the 16-byte format chunk, which runs from
        // byte 20 to byte 36.
        FILE* f = fopen(Full(name).c_str(), "rb");
        Uint8 head[30];
        size_t got = fread(head, 1, sizeof head, f);
        fclose(f);
        truncatedWav.assign(head, head + got);
    }
    // The four-byte signature is correct, but it is followed by 4000 bytes of a repeating pattern.
    std::vector<Uint8> fakeOgg = {'O', 'g', 'g', 'S'};
    for (int i = 0; i < 4000; i++) fakeOgg.push_back((Uint8)(i * 37));
    std::vector<Uint8> garbage;
    for (int i = 0; i < 4000; i++) garbage.push_back((Uint8)(i * 91 + 7));
    const struct {
        const char* name;
        std::vector<Uint8> bytes;
    } files[] = {
        {"sound-test-empty.ogg", {}},
        {"sound-test-truncated.wav", truncatedWav},
        {"sound-test-fake.ogg", fakeOgg},
        {"sound-test-garbage.mp3", garbage},
        {"sound-test-tiny.mp3", {0xFF, 0xFB}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        WriteBytes(f.name, f.bytes);
        for (bool music : {false, true}) {
            testing::internal::CaptureStderr();
            MIX_Audio* a = music ? LoadMusicMem(f.name) : LoadSoundMem(f.name);
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(a, nullptr);
            std::string expected = std::string("Error: Unable to load ") + (music ? "music " : "sound ") + Full(f.name) + ": ";
            // rfind at position 0 returning 0 checks that err starts with the expected prefix.
            EXPECT_EQ(err.rfind(expected, 0), 0u) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
        remove(Full(f.name).c_str());
    }
    // A missing file also prints an error, unlike when sound is off.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSoundMem("sound-test-no-such-file.wav"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

// The same MP3 loads whole as a sound, with a known length, and streamed as music, with a length
// of -1. The streamed version played once and then with a loop count of 1 must last about one and
// two lengths. The tolerance is one 64-frame chunk per play.
TEST_F(Sound, Mp3IsDecodedWholeOrWhilePlaying) {
    std::string name = WriteBytes("sound-test-silence.mp3", SilentMp3(40));
    MIX_Audio* whole = LoadSoundMem(name.c_str());
    MIX_Audio* streamed = LoadMusicMem(name.c_str());
    ASSERT_NE(whole, nullptr) << SDL_GetError();
    ASSERT_NE(streamed, nullptr) << SDL_GetError();
    loaded.push_back(whole);
    loaded.push_back(streamed);
    // 40 frames of 1152 samples at 44100 Hz, here at 22050 Hz: about 23040.
    Sint64 frames = MIX_GetAudioDuration(whole);
    EXPECT_GT(frames, 20000);
    EXPECT_LE(frames, 23040);
    EXPECT_EQ(MIX_GetAudioDuration(streamed), -1);

    MIX_Track* track = MIX_CreateTrack(mixer);
    MIX_SetTrackAudio(track, streamed);
    // 0 passes no options, so the track plays once.
    MIX_PlayTrack(track, 0);
    SPulled once = PullUntilQuiet(mixer, track, 100000, 64);
    SDL_PropertiesID options = SDL_CreateProperties();
    SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, 1);
    MIX_PlayTrack(track, options);
    SDL_DestroyProperties(options);
    SPulled twice = PullUntilQuiet(mixer, track, 100000, 64);
    EXPECT_NEAR(once.frames, frames, 64);
    EXPECT_NEAR(twice.frames, 2 * frames, 128);
    MIX_DestroyTrack(track);
    remove(Full(name).c_str());
}

// The encoded tone is written first, and the test skips without an encoder. Whole and streamed
// copies are each played with loop counts 0 and 2 in 50-frame chunks. Each run must last 5000
// frames per play within one chunk, with over 4000 loud frames per play.
TEST_F(Sound, OggVorbisIsDecodedWholeOrWhilePlaying) {
    if (!WriteOgg("sound-test-tone.ogg", 5000)) GTEST_SKIP() << "no Vorbis encoder to make the fixture";
    MIX_Audio* whole = LoadSoundMem("sound-test-tone.ogg");
    MIX_Audio* streamed = LoadMusicMem("sound-test-tone.ogg");
    ASSERT_NE(whole, nullptr) << SDL_GetError();
    ASSERT_NE(streamed, nullptr) << SDL_GetError();
    loaded.push_back(whole);
    loaded.push_back(streamed);
    // Vorbis keeps the exact sample count.
    EXPECT_EQ(MIX_GetAudioDuration(whole), 5000);

    MIX_Track* track = MIX_CreateTrack(mixer);
    for (MIX_Audio* a : {whole, streamed}) {
        for (int loops : {0, 2}) {
            SCOPED_TRACE(std::string(a == whole ? "whole" : "streamed") + " loops " + std::to_string(loops));
            MIX_SetTrackAudio(track, a);
            SDL_PropertiesID options = SDL_CreateProperties();
            SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, loops);
            MIX_PlayTrack(track, options);
            SDL_DestroyProperties(options);
            SPulled p = PullUntilQuiet(mixer, track, 100000, 50);
            EXPECT_NEAR(p.frames, 5000 * (loops + 1), 50);
            EXPECT_GT(p.loudFrames, 4000 * (loops + 1));
        }
    }
    MIX_DestroyTrack(track);
    remove(Full("sound-test-tone.ogg").c_str());
}

// The audio is destroyed right after its track starts. All 2000 frames must still come out loud
// before the track stops.
TEST_F(Sound, AudioFreedWhileATrackHoldsItIsKeptUntilTheTrackLetsGo) {
    MIX_Audio* a = LoadSoundMem(WriteWav("sound-test-held.wav", 2000, 900).c_str());
    ASSERT_NE(a, nullptr);
    MIX_Track* track = MIX_CreateTrack(mixer);
    MIX_SetTrackAudio(track, a);
    MIX_PlayTrack(track, 0);
    MIX_DestroyAudio(a);
    SPulled p = PullUntilQuiet(mixer, track, 100000);
    EXPECT_EQ(p.loudFrames, 2000);
    MIX_DestroyTrack(track);
}
