// The sound effects, each a few tones shaped to its name.
#include <string>

#include "tools/gen/generator.h"
#include "tools/gen/synth.h"

// Shorthand so the effects can give pitches as note names such as "B5".
static double F(const char* n) { return NoteFrequency(n); }

// A run of short notes, one after another.
static void Arpeggio(Samples& s, double t0, const char* const* notes, int n, double step, EVoice v, double gain,
                     double duty = 0.5) {
    // Notes start one step apart but each lasts 1.6 steps, so neighbours overlap and mix. For
    // PowerUp's 12 notes at 0.05 s, the last starts at 0.55 s and ends at 0.63 s.
    for (int i = 0; i < n; i++) AddTone(s, t0 + i * step, step * 1.6, v, F(notes[i]), F(notes[i]), gain, duty, 6);
}

static Samples Jump() {
    Samples s;
    // A single quarter-duty square rising from 320 to 820 Hz over 0.2 s.
    AddTone(s, 0, 0.2, VOICE_SQUARE, 320, 820, 0.5, 0.25, 8);
    return s;
}
static Samples BlockBreak() {
    Samples s;
    // Both layers start at 0 and mix: a falling noise burst over a short falling triangle thud.
    AddTone(s, 0, 0.28, VOICE_NOISE, 7000, 1500, 0.8, 0.5, 12);
    AddTone(s, 0, 0.12, VOICE_TRIANGLE, 180, 60, 0.8, 0.5, 14);
    return s;
}
static Samples Coin() {
    Samples s;
    AddTone(s, 0, 0.07, VOICE_SQUARE, F("B5"), F("B5"), 0.45, 0.5);
    // Starts exactly when the first, undecayed note ends at 0.07 s, then fades.
    AddTone(s, 0.07, 0.35, VOICE_SQUARE, F("E6"), F("E6"), 0.45, 0.5, 9);
    return s;
}
static Samples Stomp() {
    Samples s;
    AddTone(s, 0, 0.14, VOICE_SQUARE, 700, 140, 0.5, 0.5, 10);
    AddTone(s, 0, 0.05, VOICE_NOISE, 3000, 3000, 0.3, 0.5, 40);
    return s;
}
static Samples ShellKick() {
    Samples s;
    AddTone(s, 0, 0.04, VOICE_NOISE, 12000, 12000, 0.4, 0.5, 50);
    // Starts 20 ms in, overlapping the end of the 40 ms noise tick.
    AddTone(s, 0.02, 0.09, VOICE_SQUARE, 1400, 700, 0.45, 0.25, 12);
    return s;
}
static Samples Pipe() {
    Samples s;
    // Three falling glides 0.12 s apart, each 0.1 s with a 20 ms gap: 420→180, 360→150 and 300→120
    // Hz.
    for (int i = 0; i < 3; i++) AddTone(s, i * 0.12, 0.1, VOICE_SQUARE, 420 - i * 60, 180 - i * 30, 0.5, 0.5, 6);
    return s;
}
static Samples ItemAppears() {
    Samples s;
    // Eight rising glides, each starting 70 Hz higher; 0.06 s notes at 0.05 s spacing overlap by
    // 10 ms, and the last runs 790→910 Hz.
    for (int i = 0; i < 8; i++) AddTone(s, i * 0.05, 0.06, VOICE_SQUARE, 300 + i * 70, 420 + i * 70, 0.4, 0.25);
    return s;
}
static Samples PowerUp() {
    Samples s;
    const char* n[] = {"C5", "E5", "G5", "C6", "D5", "F#5", "A5", "D6", "E5", "G#5", "B5", "E6"};
    Arpeggio(s, 0, n, 12, 0.05, VOICE_SQUARE, 0.4, 0.5);
    return s;
}
static Samples Sparkle() {
    Samples s;
    const char* n[] = {"E6", "B6", "G#6", "E7", "B6"};
    Arpeggio(s, 0, n, 5, 0.045, VOICE_TRIANGLE, 0.6);
    return s;
}
static Samples Goal() {
    Samples s;
    const char* lead = "G4 C5 E5 G5 C6 E6 G6 - E6 - - - Ab4 C5 Eb5 Ab5 C6 Eb6 Ab6 - Eb6 - - - "
                       "Bb4 D5 F5 Bb5 D6 F6 Bb6 - - Bb6 Bb6 Bb6 C7 - - - - - - - . . . .";
    // Each token is one 0.09 s step: "-" holds the note before it and "." rests.
    AddTrack(s, lead, 0.09, VOICE_SQUARE, 0.35, 0.5, 1.5);
    AddTrack(s, "C3 - - - - - - - - - - - Ab2 - - - - - - - - - - - Bb2 - - - - - - - - - - - C3 - - - - - - - . . . .",
             0.09, VOICE_TRIANGLE, 0.5);
    return s;
}
static Samples Death() {
    Samples s;
    AddTrack(s, "B4 F5 . F5 F5 - E5 - D5 - C5 E4 . E4 C4 - - - . .", 0.11, VOICE_SQUARE, 0.4, 0.5, 2);
    AddTrack(s, "G3 - - - G3 - - - G3 - - - C3 - - - - - . .", 0.11, VOICE_TRIANGLE, 0.5);
    return s;
}
static Samples PSwitch() {
    Samples s;
    // Odd steps sound 600 Hz and even steps 900 Hz, six 0.05 s steps in all, 0.3 s.
    for (int i = 0; i < 6; i++) AddTone(s, i * 0.05, 0.05, VOICE_SQUARE, i % 2 ? 600 : 900, i % 2 ? 600 : 900, 0.4, 0.5);
    return s;
}
static Samples Spring() {
    Samples s;
    AddTone(s, 0, 0.32, VOICE_TRIANGLE, 180, 700, 0.8, 0.5, 5);
    // At every moment the square is exactly half the triangle's frequency, an octave below, since
    // both glides span the same time and their end points are in a 2:1 ratio.
    AddTone(s, 0, 0.32, VOICE_SQUARE, 90, 350, 0.2, 0.125, 8);
    return s;
}
static Samples Hint() {
    Samples s;
    AddTone(s, 0, 0.12, VOICE_TRIANGLE, F("A5"), F("A5"), 0.6, 0.5, 6);
    // Starts at 0.1 s, overlapping the first note's last 20 ms.
    AddTone(s, 0.1, 0.25, VOICE_TRIANGLE, F("E6"), F("E6"), 0.6, 0.5, 6);
    return s;
}
static Samples CastleClear() {
    Samples s;
    AddTrack(s, "C5 E5 G5 C6 - - G5 C6 E6 - - - D6 - C6 - B5 - C6 - - - - - . .", 0.12, VOICE_SQUARE, 0.35, 0.5, 1);
    AddTrack(s, "C3 - - - - - E3 - - - - - G3 - - - G2 - - - C3 - - - - - . .", 0.12, VOICE_TRIANGLE, 0.5);
    return s;
}
static Samples AllClear() {
    Samples s;
    const char* lead = "G4 - C5 - E5 - G5 - - - E5 - G5 - - - A5 - F5 - A5 - C6 - - - A5 - C6 - - - "
                       "B5 - G5 - B5 - D6 - - - B5 - D6 - F6 - E6 - - - - - - - - - - - . . . .";
    AddTrack(s, lead, 0.1, VOICE_SQUARE, 0.35, 0.5, 0.8);
    AddTrack(s, "C3 - - - - - - - C3 - - - - - - - F2 - - - - - - - F2 - - - - - - - "
                "G2 - - - - - - - G2 - - - - - - - C3 - - - - - - - - - - - . . . .",
             0.1, VOICE_TRIANGLE, 0.5);
    // The drum step matches the 0.1 s track step, so hits line up with the notes.
    AddDrums(s, "k . h . s . h . k . h . s . h . k . h . s . h . k . h . s . h . "
                "k . h . s . h . k . h . s . h . k . . . s . . . . . . . . . . .", 0.1, 0.5);
    return s;
}
static Samples EnemyFire() {
    Samples s;
    AddTone(s, 0, 0.3, VOICE_NOISE, 2500, 600, 0.7, 0.5, 9);
    AddTone(s, 0, 0.2, VOICE_SQUARE, 240, 80, 0.3, 0.5, 10);
    return s;
}
static Samples PlantBite() {
    Samples s;
    for (int i = 0; i < 2; i++) {
        // Two bites 0.12 s apart, each a noise burst and a square falling together.
        AddTone(s, i * 0.12, 0.08, VOICE_NOISE, 5000, 2000, 0.6, 0.5, 20);
        AddTone(s, i * 0.12, 0.08, VOICE_SQUARE, 500, 200, 0.4, 0.5, 15);
    }
    return s;
}
static Samples OneUp() {
    Samples s;
    const char* n[] = {"E6", "G6", "E7", "C7", "D7", "G7"};
    Arpeggio(s, 0, n, 6, 0.09, VOICE_SQUARE, 0.4, 0.5);
    return s;
}

// Builds each effect in table order, normalises it to a peak of 0.7 and writes it as WAV under
// out; Goal is written separately as Ogg at quality 0.3. The order matters, because every noise
// voice draws from one shared generator state.
bool GenerateSounds(const std::string& out) {
    struct Effect {
        const char* file;
        Samples (*make)();
    };
    static const Effect wavs[] = {
        {"SE/jump.wav", Jump},          {"SE/brockbreak.wav", BlockBreak}, {"SE/coin.wav", Coin},
        {"SE/humi.wav", Stomp},         {"SE/koura.wav", ShellKick},      {"SE/dokan.wav", Pipe},
        {"SE/brockkinoko.wav", ItemAppears}, {"SE/powerup.wav", PowerUp}, {"SE/kirra.wav", Sparkle},
        {"SE/death.wav", Death},        {"SE/Pswitch.wav", PSwitch},      {"SE/jumpBlock.wav", Spring},
        {"SE/hintBlock.wav", Hint},     {"SE/4-clear.wav", CastleClear},  {"SE/allclear.wav", AllClear},
        {"SE/tekifire.wav", EnemyFire}, {"SE/pa3/so_piranhaeat.wav", PlantBite}, {"SE/pa3/so_1up.wav", OneUp},
    };
    bool ok = true;
    for (const Effect& e : wavs) {
        Samples s = e.make();
        Normalise(s, 0.7);
        // The write comes before "&& ok", so every file is still written after an earlier failure,
        // and the result is false if any write failed.
        ok = WriteWav(s, out + "/" + e.file) && ok;
    }
    Samples goal = Goal();
    Normalise(goal, 0.7);
    ok = WriteOgg(goal, out + "/SE/goal.ogg", 0.3f) && ok;
    return ok;
}
