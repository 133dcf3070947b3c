// Synthesises the thirteen sound effects into <folder>/se1.wav ... se13.wav:
// 44100 Hz, 16-bit, mono. Same output on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

size_t at(double ms) { return static_cast<size_t>(ms * kRate / 1000.0); }

struct Partial {
  double ratio, amp;
};

// One voice: a pitch that glides from f0 to f1, made of partials, shaped by
// an attack, an exponential decay (0: none) and a release at its end.
struct Tone {
  double startMs, lengthMs, f0, f1;
  std::vector<Partial> partials{{1, 1}};
  double attackMs = 2, decayMs = 0, releaseMs = 5;
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a ratio of the pitch
  double gain = 1;
};

double envelope(double t, double length, double attack, double decay, double release) {
  double e = t < attack ? t / attack : 1.0;
  if (decay > 0) e *= std::exp(-t / decay);
  if (t > length - release) e *= std::max(0.0, (length - t) / release);
  return e;
}

void addTone(Samples& s, const Tone& tone) {
  size_t first = at(tone.startMs), count = at(tone.lengthMs);
  if (s.size() < first + count) s.resize(first + count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = i * 1000.0 / kRate;
    double f = tone.f0 + (tone.f1 - tone.f0) * (t / tone.lengthMs);
    f *= 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHz * t / 1000.0);
    phase += 2 * kPi * f / kRate;
    double v = 0;
    for (const auto& p : tone.partials)
      if (f * p.ratio < kRate / 2) v += p.amp * std::sin(phase * p.ratio);
    s[first + i] += tone.gain * v * envelope(t, tone.lengthMs, tone.attackMs, tone.decayMs, tone.releaseMs);
  }
}

// Filtered noise from a fixed seed: a one-pole low-pass, minus a one-pole
// low-pass at highpassHz (0: none).
struct Noise {
  double startMs, lengthMs, lowpassHz, highpassHz = 0;
  double attackMs = 0.5, decayMs = 0, gain = 1;
  uint32_t seed = 1;
};

void addNoise(Samples& s, const Noise& n) {
  size_t first = at(n.startMs), count = at(n.lengthMs);
  if (s.size() < first + count) s.resize(first + count);
  uint32_t state = n.seed * 2654435761u + 1;
  double lowA = 1 - std::exp(-2 * kPi * n.lowpassHz / kRate);
  double highA = 1 - std::exp(-2 * kPi * n.highpassHz / kRate);
  double low = 0, high = 0;
  for (size_t i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    double white = state / 2147483648.0 - 1.0;
    low += lowA * (white - low);
    high += highA * (low - high);
    double v = n.highpassHz > 0 ? low - high : low;
    double t = i * 1000.0 / kRate;
    s[first + i] += n.gain * v * envelope(t, n.lengthMs, n.attackMs, n.decayMs, 1.0);
  }
}

// Harmonics of a soft sawtooth (brass, buzz) and of a triangle (warm hum).
std::vector<Partial> sawPartials(int count, double rolloff) {
  std::vector<Partial> p;
  for (int k = 1; k <= count; ++k) p.push_back({double(k), std::pow(1.0 / k, rolloff)});
  return p;
}
const std::vector<Partial> kTriangle = {{1, 1}, {3, 1.0 / 9}, {5, 1.0 / 25}};
const std::vector<Partial> kBell = {{1, 1}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.06}};
const std::vector<Partial> kGlass = {{1, 1}, {2.76, 0.3}, {5.4, 0.1}};

double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// 1: cursor, a soft short click.
Samples cursorClick() {
  Samples s;
  addTone(s, {0, 25, 1900, 1500, {{1, 1}}, 0.5, 5, 3});
  addNoise(s, {0, 4, 6000, 800, 0.2, 1.5, 0.4, 11});
  return s;
}

// 2: a card played, a rising two-note chime.
Samples cardChime() {
  Samples s;
  addTone(s, {0, 300, note(79), note(79), kBell, 2, 110, 30});
  addTone(s, {90, 360, note(84), note(84), kBell, 2, 140, 40});
  return s;
}

// 3: money changes hands, a bright two-step coin.
Samples coin() {
  Samples s;
  addTone(s, {0, 24, note(83), note(83), sawPartials(5, 1.6), 1, 0, 2, 0, 0, 0.8});
  addTone(s, {22, 48, note(88), note(88), sawPartials(5, 1.6), 1, 22, 6, 0, 0, 0.8});
  return s;
}

// 4: training, a short low thud.
Samples thud() {
  Samples s;
  addTone(s, {0, 45, 170, 55, {{1, 1}, {2, 0.2}}, 1, 16, 5});
  addNoise(s, {0, 12, 900, 0, 0.3, 4, 0.6, 4});
  return s;
}

// 5: an egg arrives or strength comes back, a rising plink.
Samples plink() {
  Samples s;
  addTone(s, {0, 90, note(76), note(83), {{1, 1}, {2, 0.25}}, 2, 40, 10});
  return s;
}

// 6: exhausted or refused, a low falling buzz in two pulses.
Samples lowBuzz() {
  Samples s;
  addTone(s, {0, 140, 98, 96, sawPartials(18, 1.3), 6, 0, 20, 9, 0.02});
  addTone(s, {175, 210, 88, 80, sawPartials(18, 1.3), 6, 0, 60, 9, 0.02});
  return s;
}

// 7: a face appears or a creature is fed, a quick bubble pop.
Samples bubblePop() {
  Samples s;
  addTone(s, {0, 45, 520, 1250, {{1, 1}, {2, 0.15}}, 1, 16, 6});
  return s;
}

// 8: incubating, a short warm hum that purrs when it repeats.
Samples warmHum() {
  Samples s;
  addTone(s, {0, 35, note(52), note(52), kTriangle, 3, 12, 10});
  addTone(s, {0, 35, note(64), note(64), kTriangle, 3, 12, 10, 0, 0, 0.35});
  return s;
}

// 9: an egg hatches, a crack and a rising pop.
Samples hatchPop() {
  Samples s;
  addNoise(s, {0, 18, 9000, 1500, 0.2, 5, 0.9, 9});
  addTone(s, {12, 90, 380, 1500, {{1, 1}, {2, 0.2}}, 2, 45, 10});
  addTone(s, {70, 90, note(96), note(96), kGlass, 1, 30, 20, 0, 0, 0.25});
  return s;
}

// 10: an adult gets its armor, a little brass fanfare.
Samples fanfare() {
  Samples s;
  const auto brass = sawPartials(10, 1.4);
  const int steps[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) addTone(s, {i * 85.0, 80, note(steps[i]), note(steps[i]), brass, 6, 0, 15});
  addTone(s, {255, 460, note(84), note(84), brass, 10, 400, 90, 5.5, 0.006});
  addTone(s, {255, 460, note(79), note(79), brass, 10, 400, 90, 5.5, 0.006, 0.5});
  return s;
}

// 11: the day's first face or a bonus, a sparkling run of glints.
Samples sparkle() {
  Samples s;
  const int glints[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i)
    addTone(s, {i * 45.0, 120, note(glints[i]), note(glints[i]), kGlass, 1, 40, 20, 0, 0, 1 - i * 0.12});
  return s;
}

// 12: kept for completeness, a soft major chord.
Samples softChord() {
  Samples s;
  for (int n : {72, 76, 79}) addTone(s, {0, 600, note(n), note(n), kBell, 8, 260, 80, 0, 0, 0.6});
  return s;
}

// 13: a sale, the clack of a till and its bell.
Samples cashRegister() {
  Samples s;
  addNoise(s, {0, 14, 4000, 500, 0.3, 4, 2.2, 21});
  addNoise(s, {32, 14, 4000, 500, 0.3, 4, 1.8, 22});
  addTone(s, {50, 230, note(96), note(96), kGlass, 1, 90, 30, 0, 0, 0.7});
  addTone(s, {50, 230, note(100), note(100), kGlass, 1, 90, 30, 0, 0, 0.5});
  return s;
}

std::vector<int16_t> toPcm(const Samples& s, double peak) {
  double most = 1e-9;
  for (double v : s) most = std::max(most, std::fabs(v));
  std::vector<int16_t> pcm;
  for (double v : s) pcm.push_back(static_cast<int16_t>(std::lround(v / most * peak * 32767)));
  return pcm;
}

void put32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& b, uint16_t v) {
  b += static_cast<char>(v & 0xff);
  b += static_cast<char>(v >> 8);
}

std::string wavBytes(const std::vector<int16_t>& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string b = "RIFF";
  put32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(kRate));
  put32(b, static_cast<uint32_t>(kRate) * 2);
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, dataBytes);
  for (int16_t v : pcm) put16(b, static_cast<uint16_t>(v));
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::vector<std::pair<std::function<Samples()>, double>> effects = {
      {cursorClick, 0.45}, {cardChime, 0.6},  {coin, 0.5},        {thud, 0.8},      {plink, 0.55},
      {lowBuzz, 0.55},     {bubblePop, 0.55}, {warmHum, 0.5},     {hatchPop, 0.65}, {fanfare, 0.6},
      {sparkle, 0.5},      {softChord, 0.5},  {cashRegister, 0.6}};
  for (size_t i = 0; i < effects.size(); ++i) {
    std::string path = std::string(argv[1]) + "/se" + std::to_string(i + 1) + ".wav";
    std::ofstream out(path, std::ios::binary);
    out << wavBytes(toPcm(effects[i].first(), effects[i].second));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
