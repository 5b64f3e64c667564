/*
 * Renders mono float buffers at kRate and encodes them to files. NoteFrequency turns note names
 * into hertz, AddTone mixes one shaped tone into a buffer, growing it as needed, and AddTrack and
 * AddDrums turn whitespace-separated token strings into timed AddTone calls. Normalise rescales a
 * finished buffer to a target peak before WriteWav, WriteOgg or WriteMp3 writes it, each creating
 * the folders of its path first. The noise voice draws from one file-wide generator state, so each
 * noise sample depends on all noise drawn earlier in the process.
 */
#include "tools/gen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include "tools/gen/canvas.h"

// Builds a MIDI-style number: the letter gives a semitone within the octave counted from C, an
// optional "#" or "b" moves it one up or down, and the digits give the octave. Examples: "A4"
// gives 12*5+9 = 69, which is 440 Hz; "C5" gives 72, about 523.25 Hz; "Bb3" gives 12*4+10 = 58,
// about 233.08 Hz. The name must start with an upper-case A to G.
double NoteFrequency(const std::string& name) {
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = semis[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') n++, i++;
    else if (i < name.size() && name[i] == 'b') n--, i++;
    int octave = std::atoi(name.c_str() + i);
    int midi = 12 * (octave + 1) + n;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The same noise every build: a fixed linear-feedback register.
static uint32_t noiseState = 0xACE1u;
// Shift-and-xor steps on the shared state, then the low 16 bits are scaled to the range -1 up to
// just under 1.
static float Noise() {
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return float(noiseState & 0xFFFF) / 32768.0f - 1.0f;
}

// Mixes by adding into s rather than overwriting, so overlapping calls sum. Phase accumulates
// sample by sample, so the linear glide from f0 to f1 stays continuous with no clicks.
void AddTone(Samples& s, double t0, double len, EVoice v, double f0, double f1, double gain, double duty,
             double decay) {
    int a = int(t0 * kRate), n = int(len * kRate);
    // Zero-fills any new tail, so a tone that starts past the current end leaves silence before
    // it.
    if (size_t(a + n) > s.size()) s.resize(a + n, 0.0f);
    double phase = 0;
    float held = 0;
    // At 22050 Hz these are 88 and 264 samples.
    int attack = int(0.004 * kRate), release = int(0.012 * kRate);
    for (int i = 0; i < n; i++) {
        double t = double(i) / n;
        double f = f0 + (f1 - f0) * t;
        phase += f / kRate;
        double p = phase - std::floor(phase);
        double x;
        // The square is high while the phase is below duty, so 0.25 gives a quarter-high pulse.
        // The triangle runs from 1 at phase 0 down to -1 at phase 0.5 and back up.
        if (v == VOICE_SQUARE) x = p < duty ? 1.0 : -1.0;
        else if (v == VOICE_TRIANGLE) x = 4.0 * std::fabs(p - 0.5) - 1.0;
        else {
            // Noise keeps each value for one period of the pitch.
            if (p < f / kRate || i == 0) held = Noise();
            x = held;
        }
        double env = 1.0;
        // The attack ramps up linearly from silence. The release then ramps down to 1/264 on the
        // last sample; a tone shorter than both gets both ramps.
        if (i < attack) env = double(i) / attack;
        if (i > n - release) env *= double(n - i) / release;
        // Decay is per second of the tone: decay 6 leaves e^-0.6, about 0.55, after 0.1 s. Zero or
        // negative decay is skipped.
        if (decay > 0) env *= std::exp(-decay * i / kRate);
        s[a + i] += float(x * env * gain);
    }
}

static std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string t;
    // Splits on whitespace and drops "|" tokens, so bar markers can be written without taking a
    // step.
    while (in >> t)
        if (t != "|") out.push_back(t);
    return out;
}

void AddTrack(Samples& s, const std::string& notes, double step, EVoice v, double gain, double duty, double decay) {
    auto tok = Tokens(notes);
    for (size_t i = 0; i < tok.size(); i++) {
        // Holds and rests make no sound of their own, but their index still sets the time of later
        // tokens.
        if (tok[i] == "-" || tok[i] == ".") continue;
        size_t len = 1;
        while (i + len < tok.size() && tok[i + len] == "-") len++;
        double f = NoteFrequency(tok[i]);
        AddTone(s, i * step, len * step * 0.95, v, f, f, gain, duty, decay);
    }
}

// Each token is one step; "k", "s" and "h" hit at i*step, and any other token is silent.
void AddDrums(Samples& s, const std::string& hits, double step, double gain) {
    auto tok = Tokens(hits);
    for (size_t i = 0; i < tok.size(); i++) {
        double t = i * step;
        if (tok[i] == "k") {
            // The kick is a triangle falling from 160 to 45 Hz, made louder than the gain given.
            // The snare and hat are noise bursts, the hat very short with fast decay.
            AddTone(s, t, 0.12, VOICE_TRIANGLE, 160, 45, gain * 1.4, 0.5, 18);
        } else if (tok[i] == "s") {
            AddTone(s, t, 0.14, VOICE_NOISE, 9000, 6000, gain * 0.7, 0.5, 22);
        } else if (tok[i] == "h") {
            AddTone(s, t, 0.04, VOICE_NOISE, 20000, 20000, gain * 0.35, 0.5, 60);
        }
    }
}

void Normalise(Samples& s, double peak) {
    float m = 0;
    for (float x : s) m = std::max(m, std::fabs(x));
    // An empty or silent buffer is left untouched rather than divided by zero.
    if (m <= 0) return;
    // Scales every sample so that the largest magnitude becomes peak, keeping the balance between
    // tones.
    for (float& x : s) x = float(x * peak / m);
}

// Writes little-endian bytes, as WAV requires.
static void Put16(FILE* f, int v) { fputc(v & 255, f), fputc((v >> 8) & 255, f); }
static void Put32(FILE* f, uint32_t v) { Put16(f, v & 0xFFFF), Put16(f, v >> 16); }

// Clamps to [-1, 1] before scaling, so overshoot saturates instead of wrapping around in 16 bits.
static int16_t Pcm(float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }

bool WriteWav(const Samples& s, const std::string& path) {
    MakeFolders(path);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t bytes = uint32_t(s.size() * 2);
    // The RIFF size counts everything after its own field: 36 header bytes plus the sample data.
    fwrite("RIFF", 1, 4, f), Put32(f, 36 + bytes), fwrite("WAVEfmt ", 1, 8, f);
    // The fmt chunk is 16 bytes: format 1 (PCM), 1 channel, the sample rate, bytes per second
    // (rate*2), block align 2 and 16 bits per sample.
    Put32(f, 16), Put16(f, 1), Put16(f, 1), Put32(f, kRate), Put32(f, kRate * 2), Put16(f, 2), Put16(f, 16);
    fwrite("data", 1, 4, f), Put32(f, bytes);
    for (float x : s) Put16(f, Pcm(x));
    return fclose(f) == 0;
}

bool WriteOgg(const Samples& s, const std::string& path, float quality) {
    MakeFolders(path);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "PlimboJX");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed stream serial keeps the file the same every build.
    ogg_stream_init(&os, 0x504C4D42);
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) fwrite(og.header, 1, og.header_len, f), fwrite(og.body, 1, og.body_len, f);
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Feeds at most 4096 samples per pass. Once pos reaches the end, n is 0 and wrote(0) marks
        // end of input, so an empty buffer ends the stream at once.
        size_t n = std::min<size_t>(4096, s.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            // Mono, so only channel 0 of the analysis buffer is filled.
            memcpy(buf[0], s.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    fwrite(og.header, 1, og.header_len, f), fwrite(og.body, 1, og.body_len, f);
                    // The loop ends only after the page that carries the end-of-stream flag is
                    // written, which drains every remaining block.
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return fclose(f) == 0;
}

bool WriteMp3(const Samples& s, const std::string& path) {
    MakeFolders(path);
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 64);
    lame_set_quality(gf, 5);
    // Turns off the VBR info frame, so the output is plain audio frames.
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    std::vector<short> pcm(s.size());
    for (size_t i = 0; i < s.size(); i++) pcm[i] = Pcm(s[i]);
    // Uses LAME's worst-case bound of 1.25 times the sample count plus 7200 bytes, with extra room
    // for the flush frames written after it.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 16384);
    // The same buffer fills both channel arguments.
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), int(pcm.size()), mp3.data(), int(mp3.size()));
    if (n < 0) {
        lame_close(gf);
        return false;
    }
    int m = lame_encode_flush(gf, mp3.data() + n, int(mp3.size() - n));
    lame_close(gf);
    if (m < 0) return false;
    // The file is opened only after encoding and flushing succeed, so a failed encode writes no
    // file.
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    fwrite(mp3.data(), 1, size_t(n + m), f);
    return fclose(f) == 0;
}
