// Makes the game's sound files: short looping tracks, effects and 29 guitar
// notes, all synthesised here (mono, 16-bit, 22050 Hz).
//   make_sounds OUTDIR   writes OUTDIR/menu.wav, OUTDIR/Sounds/..., OUTDIR/Guitar/...
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
using Samples = std::vector<double>;

// Writes a mono 16-bit PCM file with a 44-byte header, then one value per sample. The folder is
// made on demand, so the first write into Sounds or Guitar creates it; a failure there throws. An
// existing file is overwritten.
void WriteWav(const std::filesystem::path& path, const Samples& s) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the value's bytes in host order; WAV fields are little-endian, so this
  // relies on a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the sample data.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (double v : s) {
    // Mixed tones may add up beyond 1.0, and nothing earlier limits them. Without the clamp the
    // 16-bit conversion could overflow; with it the peaks are 30000 and -30000.
    double c = std::clamp(v, -1.0, 1.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 30000)));
  }
}

// Turns seconds into a sample count, dropping the fraction: 0.35 s gives 7717.
int Len(double seconds) { return static_cast<int>(seconds * kRate); }

// Equal temperament: 12 semitones double the pitch, so -12 gives 220 Hz and 3 gives about 523 Hz.
double Freq(int semitone_from_a4) { return 440.0 * std::pow(2.0, semitone_from_a4 / 12.0); }

// Adds a tone with an attack-decay envelope into `s` at `start` seconds.
void Tone(Samples& s, double start, double length, double freq, double volume, int shape = 0) {
  int from = Len(start), n = Len(length);
  // A tone running past the end of the buffer is cut off, so callers size the buffer first. Only
  // the end is checked: `start` must not be negative.
  for (int k = 0; k < n && from + k < static_cast<int>(s.size()); ++k) {
    double t = static_cast<double>(k) / kRate;
    // The volume rises over 10 ms, which avoids a click at the start, and decays to about 5%
    // (e^-3) by the end whatever the length.
    double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / length);
    double phase = 2 * kPi * freq * t;
    // Shape 0 is a sine, 1 a triangle and any other value a square wave, held to 0.6 because it
    // sounds louder.
    double v = shape == 0 ? std::sin(phase)
                          : (shape == 1 ? (2.0 / kPi) * std::asin(std::sin(phase))
                                        : (std::sin(phase) > 0 ? 0.6 : -0.6));
    s[static_cast<size_t>(from + k)] += v * env * volume;
  }
}

// A plucked string (Karplus-Strong).
Samples Pluck(double freq, double seconds, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  // One trip round the ring is one cycle: 440 Hz gives 50 samples. The minimum of 2 keeps `pos`
  // and `next` apart.
  int period = std::max(2, static_cast<int>(kRate / freq));
  std::vector<double> ring(static_cast<size_t>(period));
  for (double& v : ring) v = noise(gen);
  Samples s(static_cast<size_t>(Len(seconds)));
  size_t pos = 0;
  for (double& out : s) {
    size_t next = (pos + 1) % ring.size();
    // Averaging neighbours wears away the high overtones first, and 0.996 makes the whole note
    // fade. The old value must be output before it is overwritten.
    double v = 0.996 * 0.5 * (ring[pos] + ring[next]);
    out = ring[pos] * 0.8;
    ring[pos] = v;
    pos = next;
  }
  return s;
}

// A looping track: a chord progression with a bass line, `bars` bars.
Samples Track(const std::vector<std::vector<int>>& chords, double bar, double volume, int shape) {
  Samples s(static_cast<size_t>(Len(bar * static_cast<double>(chords.size()))));
  for (size_t c = 0; c < chords.size(); ++c) {
    double t0 = bar * static_cast<double>(c);
    for (int note : chords[c]) Tone(s, t0, bar, Freq(note), volume, shape);
    // The bass plays the chord's first note an octave lower, twice a bar with the first beat
    // stronger, so no chord may be empty.
    Tone(s, t0, bar / 2, Freq(chords[c][0] - 12), volume * 1.2, 0);
    Tone(s, t0 + bar / 2, bar / 2, Freq(chords[c][0] - 12), volume, 0);
  }
  return s;
}

Samples Noise(double seconds, double decay, unsigned seed, double volume) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  Samples s(static_cast<size_t>(Len(seconds)));
  double low = 0;
  for (size_t k = 0; k < s.size(); ++k) {
    double t = static_cast<double>(k) / kRate;
    // A running average dulls the hiss. The weights add up to 1, so `low` stays within -1 and 1.
    low = 0.8 * low + 0.2 * noise(gen);
    s[k] = low * std::exp(-decay * t) * volume;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[1];

  // Tracks: each its own mood, a few seconds long, looped by the game.
  WriteWav(dir / "menu.wav", Track({{-9, -5, -2}, {-14, -10, -7}, {-12, -9, -5}, {-7, -4, 0}}, 1.6, 0.12, 1));
  WriteWav(dir / "town.wav", Track({{-9, -5, -2}, {-4, 0, 3}, {-2, 2, 5}, {-4, 0, 3}}, 1.0, 0.12, 1));
  WriteWav(dir / "dungeon.wav", Track({{-21, -18, -14}, {-22, -19, -15}, {-21, -18, -14}, {-16, -13, -9}}, 2.0, 0.12, 0));
  WriteWav(dir / "hellzone.wav", Track({{-21, -15, -10}, {-20, -14, -9}, {-21, -15, -10}, {-22, -16, -11}}, 1.2, 0.10, 2));
  WriteWav(dir / "desert.wav", Track({{-12, -8, -5}, {-11, -8, -4}, {-12, -8, -5}, {-14, -10, -7}}, 1.8, 0.12, 1));
  WriteWav(dir / "mountain.wav", Track({{-9, -2, 3}, {-7, 0, 5}, {-5, 2, 7}, {-7, 0, 5}}, 2.0, 0.10, 0));
  WriteWav(dir / "city.wav", Track({{-17, -13, -10}, {-15, -12, -8}, {-13, -10, -6}, {-15, -12, -8}}, 1.4, 0.11, 2));
  WriteWav(dir / "crater.wav", Track({{-24, -17, -12}, {-23, -16, -11}, {-24, -17, -12}, {-19, -12, -7}}, 2.2, 0.12, 0));

  // Effects.
  {
    Samples s(static_cast<size_t>(Len(0.35)));
    Tone(s, 0.0, 0.05, 2200, 0.4, 2);
    Tone(s, 0.12, 0.05, 2600, 0.4, 2);
    Tone(s, 0.24, 0.08, 1800, 0.4, 2);
    WriteWav(dir / "Sounds/lockpick.wav", s);
  }
  {
    Samples s(static_cast<size_t>(Len(1.0)));
    int steps[] = {3, 7, 10, 15};
    // Notes start 0.15 s apart but last 0.5 s, so they overlap into a chord.
    for (int k = 0; k < 4; ++k) Tone(s, 0.15 * k, 0.5, Freq(steps[k]), 0.3, 1);
    WriteWav(dir / "Sounds/levelup.wav", s);
  }
  {
    Samples s(static_cast<size_t>(Len(0.6)));
    for (int k = 0; k < 3; ++k) Tone(s, 0.18 * k, 0.15, 180 - 20 * k, 0.5, 0);
    WriteWav(dir / "Sounds/gulp.wav", s);
  }
  WriteWav(dir / "Sounds/hit.wav", Noise(0.25, 18.0, 7, 0.9));
  // Decay times length is 4.5, as for the hit, so both fade to about 1%.
  WriteWav(dir / "Sounds/boom.wav", Noise(1.5, 3.0, 11, 1.0));
  {
    Samples s(static_cast<size_t>(Len(0.9)));
    Tone(s, 0.0, 0.9, 1900, 0.3, 0);
    // Two tones 30 Hz apart beat against each other, giving the whistle its trill.
    Tone(s, 0.0, 0.9, 1930, 0.2, 0);
    WriteWav(dir / "Sounds/whistle.wav", s);
  }
  {
    Samples s(static_cast<size_t>(Len(2.4)));
    int tune[] = {15, 19, 22, 27, 22, 19, 15, 12};
    // The last note starts at 1.96 s and would end at 2.46 s, so the buffer's end trims it
    // slightly.
    for (int k = 0; k < 8; ++k) Tone(s, 0.28 * k, 0.5, Freq(tune[k]), 0.25, 0);
    WriteWav(dir / "Sounds/musicbox.wav", s);
  }
  for (int k = 1; k <= 10; ++k) {
    // Each k has its own seed and pitch, from 245 to 470 Hz, so the ten cries differ.
    Samples s = Noise(0.3, 10.0, 100 + k, 0.5);
    Tone(s, 0.0, 0.3, 220 + 25 * k, 0.35, 2);
    WriteWav(dir / ("Sounds/Ouch" + std::to_string(k) + ".wav"), s);
  }

  // Guitar notes: G1 is the lowest, one semitone apart (E2 upward).
  for (int k = 1; k <= 29; ++k) {
    // A separate seed per note gives each string its own starting noise.
    WriteWav(dir / ("Guitar/G" + std::to_string(k) + ".wav"), Pluck(Freq(-29 + k), 0.7, 500 + k));
  }
  return 0;
}
