// A small chiptune synthesiser: square, triangle and noise voices, note
// lists, and the writers for WAV, Ogg Vorbis and MP3.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kRate = 22050;
using Samples = std::vector<float>;

enum EVoice { VOICE_SQUARE = 0, VOICE_TRIANGLE = 1, VOICE_NOISE = 2 };

double NoteFrequency(const std::string& name);  // "C5", "F#4", "Bb3"
// Adds a tone from t0 lasting `len` seconds, its pitch gliding from f0 to f1,
// with a short attack, an exponential decay and a release to silence.
void AddTone(Samples& s, double t0, double len, EVoice v, double f0, double f1, double gain, double duty = 0.5,
             double decay = 0.0);
// Adds a note list: one token per step ("C5", "-" holds, "." rests; for
// drums "k" kick, "s" snare, "h" hat).
void AddTrack(Samples& s, const std::string& notes, double step, EVoice v, double gain, double duty = 0.5,
              double decay = 0.0);
void AddDrums(Samples& s, const std::string& hits, double step, double gain);
void Normalise(Samples& s, double peak);

bool WriteWav(const Samples& s, const std::string& path);
bool WriteOgg(const Samples& s, const std::string& path, float quality);
bool WriteMp3(const Samples& s, const std::string& path);
