// The six pieces of music, one mood each, composed as note lists: a square
// lead, a triangle bass and noise drums. Each piece repeats its pattern to
// more than thirty seconds and ends on silence, so its loop has no click.
#include <string>

#include "tools/gen/generator.h"
#include "tools/gen/synth.h"

struct SPiece {
    const char* file;
    double step;  // seconds per token
    int repeats;
    double duty;
    const char* lead;
    const char* bass;
    const char* drums;
};

static std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; i++) r += s + " ";
    return r;
}

static const SPiece kPieces[] = {
    // Overworld: bright C major, a skipping tune; its middle part turns to
    // F and climbs back through G.
    {"BGM/field.ogg", 0.2, 1, 0.5,
     "E5 - G5 - C6 - B5 A5 | G5 - E5 - D5 - C5 - | F5 - A5 - D6 - C6 B5 | A5 - G5 - - - . . | "
     "E5 G5 A5 G5 E5 - C5 D5 | E5 - D5 - C5 - A4 - | F5 - E5 - D5 - B4 D5 | C5 - - - - - . . | "
     "A5 - A5 G5 F5 - D5 - | E5 - C5 - G4 - - - | A5 - A5 G5 F5 - A5 - | G5 - - - - - . . | "
     "F5 - F5 E5 D5 - B4 - | C5 - E5 - G5 - C6 - | B5 - A5 - G5 - F5 D5 | E5 - D5 - - - . . | "
     "E5 - G5 - C6 - B5 A5 | G5 - E5 - D5 - C5 - | F5 - A5 - D6 - C6 B5 | A5 - G5 - - - . . | "
     "E5 G5 A5 G5 E5 - C5 D5 | E5 - D5 - C5 - A4 - | F5 - E5 - D5 - B4 D5 | C5 - - - - - . .",
     "C3 . G3 . C3 . G3 . | C3 . G3 . C3 . E3 . | F3 . C4 . F3 . C4 . | G3 . D4 . G3 . B3 . | "
     "A3 . E4 . A3 . E4 . | F3 . C4 . F3 . C4 . | G3 . D4 . G3 . B3 . | C3 . G3 . C3 - - . | "
     "F3 . C4 . F3 . C4 . | C3 . G3 . C3 . G3 . | F3 . C4 . F3 . C4 . | C3 . G3 . E3 . G3 . | "
     "D3 . A3 . D3 . A3 . | C3 . G3 . C3 . G3 . | G3 . D4 . G3 . D4 . | G3 . D4 . G3 . B3 . | "
     "C3 . G3 . C3 . G3 . | C3 . G3 . C3 . E3 . | F3 . C4 . F3 . C4 . | G3 . D4 . G3 . B3 . | "
     "A3 . E4 . A3 . E4 . | F3 . C4 . F3 . C4 . | G3 . D4 . G3 . B3 . | C3 . G3 . C3 - - .",
     "k . h . s . h . | k . h . s . h . | k . h . s . h . | k . h . s . h k | "
     "k . h . s . h . | k . h . s . h . | k . h . s . h . | k . h . s . . . | "
     "k . h h s . h . | k . h h s . h . | k . h h s . h . | k . h h s . h k | "
     "k . h h s . h . | k . h h s . h . | k . h h s . h . | k . h . s s s s | "
     "k . h . s . h . | k . h . s . h . | k . h . s . h . | k . h . s . h k | "
     "k . h . s . h . | k . h . s . h . | k . h . s . h . | k . h . s . . ."},
    // Underground: A minor, sparse and echoing.
    {"BGM/dungeon.ogg", 0.27, 2, 0.25,
     "A4 . C5 . E5 . D5 C5 | B4 . . . G4 . . . | A4 . C5 . E5 . G5 F5 | E5 . . . . . . . | "
     "F5 . E5 . D5 . C5 . | B4 . C5 . D5 . E5 . | C5 . B4 . A4 . G#4 . | A4 . . . . . . .",
     "A2 . A2 . E3 . A2 . | G2 . G2 . D3 . G2 . | F2 . F2 . C3 . F2 . | E2 . E2 . B2 . E2 . | "
     "D3 . D3 . A2 . D3 . | G2 . G2 . D3 . G2 . | E2 . E2 . B2 . E2 . | A2 . E2 . A2 . . .",
     "k . . h . . s . | k . . h . . s . | k . . h . . s . | k . . h . . s . | "
     "k . . h . . s . | k . . h . . s . | k . . h . . s . | k . . . . . . ."},
    // Hurry: D major, running arpeggios.
    {"BGM/star4.ogg", 0.17, 3, 0.5,
     "D5 F#5 A5 F#5 D6 A5 F#5 A5 | E5 G5 B5 G5 E6 B5 G5 B5 | F#5 A5 D6 A5 F#6 D6 A5 D6 | E6 - C#6 - A5 - . . | "
     "D5 F#5 A5 F#5 D6 A5 F#5 A5 | G5 B5 D6 B5 G6 D6 B5 D6 | A5 - G5 - F#5 - E5 - | D5 - - - . . . .",
     "D3 D4 D3 D4 D3 D4 D3 D4 | E3 E4 E3 E4 E3 E4 E3 E4 | F#3 F#4 F#3 F#4 F#3 F#4 F#3 F#4 | A2 A3 A2 A3 A2 A3 . . | "
     "D3 D4 D3 D4 D3 D4 D3 D4 | G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3 | D3 D4 D3 . . . . .",
     "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s h k h . . | "
     "k h s h k h s h | k h s h k h s h | k h s h k h s h | k h s . . . . ."},
    // Castle: E minor, creeping half steps over a heavy pedal.
    {"BGM/castle.ogg", 0.3, 2, 0.25,
     "E4 . F4 . E4 . D#4 . | E4 . G4 . F#4 . . . | E4 . F4 . E4 . D#4 . | E4 . B4 . A#4 . . . | "
     "C5 . B4 . A#4 . B4 . | G4 . F#4 . G4 . . . | E4 F4 G4 A4 B4 . A#4 . | B4 . . . . . . .",
     "E2 - E2 - E2 - E2 - | E2 - E2 - E2 - E2 - | E2 - E2 - E2 - E2 - | E2 - E2 - E2 - E2 - | "
     "C2 - C2 - C2 - C2 - | A1 - A1 - A1 - A1 - | A1 - A1 - B1 - B1 - | B1 - - - . . . .",
     "k . k . s . . . | k . k . s . . . | k . k . s . . . | k . k . s . . . | "
     "k . k . s . . . | k . k . s . . . | k . k . s . s s | k . . . . . . ."},
    // Title and staff roll: F major, gentle and warm.
    {"BGM/puyo.ogg", 0.31, 2, 0.125,
     "F5 . A5 . C6 . A5 . | Bb5 . A5 . G5 . . . | E5 . G5 . Bb5 . G5 . | A5 . . . F5 . . . | "
     "D5 . F5 . A5 . G5 F5 | E5 . F5 . G5 . C5 . | D5 . E5 . F5 . G5 E5 | F5 . . . . . . .",
     "F3 C4 A3 C4 F3 C4 A3 C4 | Bb2 F3 D3 F3 Bb2 F3 D3 F3 | C3 G3 E3 G3 C3 G3 E3 G3 | F3 C4 A3 C4 F3 C4 A3 C4 | "
     "D3 A3 F3 A3 D3 A3 F3 A3 | C3 G3 E3 G3 C3 G3 E3 G3 | Bb2 F3 C3 G3 Bb2 F3 C3 G3 | F3 C4 F3 . . . . .",
     "h . . . h . . . | h . . . h . . . | h . . . h . . . | h . . . h . . . | "
     "h . . . h . . . | h . . . h . . . | h . . . h . . . | h . . . . . . ."},
    // Water stages of the third game: a slow waltz in G.
    {"BGM/field3.mp3", 0.33, 2, 0.5,
     "G5 - - A5 B5 - | D6 - - B5 - - | C6 - - B5 A5 - | G5 - - - - - | "
     "E5 - - F#5 G5 - | A5 - - G5 F#5 - | G5 - - A5 F#5 - | G5 - - - . .",
     "G3 . D4 . B3 . | G3 . D4 . B3 . | C3 . G3 . E3 . | G3 . D4 . B3 . | "
     "C3 . G3 . E3 . | D3 . A3 . F#3 . | D3 . A3 . C4 . | G3 . D4 . . .",
     "h . . h . . | h . . h . . | h . . h . . | h . . h . . | "
     "h . . h . . | h . . h . . | h . . h . . | h . . . . ."},
};

bool GenerateMusic(const std::string& out) {
    bool ok = true;
    for (const SPiece& p : kPieces) {
        Samples s;
        AddTrack(s, Repeat(p.lead, p.repeats), p.step, VOICE_SQUARE, 0.3, p.duty, 1.2);
        AddTrack(s, Repeat(p.bass, p.repeats), p.step, VOICE_TRIANGLE, 0.45);
        AddDrums(s, Repeat(p.drums, p.repeats), p.step, 0.35);
        // The piece is as long as its steps, so the loop keeps the beat.
        int tokens = 0;
        for (const char* c = p.lead; *c; c++)
            if ((c == p.lead || c[-1] == ' ') && *c != ' ' && *c != '|') tokens++;
        s.resize(size_t(tokens * p.repeats * p.step * kRate), 0.0f);
        Normalise(s, 0.7);
        std::string path = out + "/" + p.file;
        bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
        ok = (mp3 ? WriteMp3(s, path) : WriteOgg(s, path, 0.2f)) && ok;
    }
    return ok;
}
