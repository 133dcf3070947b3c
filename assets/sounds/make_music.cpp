// Composes the background music and writes it as a General MIDI file
// (format 1, one track per part): a light, cheerful office tune in C major,
// 48 bars at 132 beats a minute, about a minute and a half.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds the whole tune in memory as MIDI bytes and writes them out in one go. song() walks the
// section table with a running start tick, parses each section's melody and chord text, and hands
// the results to the writers for melody, harmony and drums, which add notes to the tracks in
// Parts. Tracks collect events at absolute ticks in whatever order they come; chunk() sorts them
// and turns them into the delta times the format needs. The chord text sets how far the start tick
// moves on, so a section's melody must fill the same number of bars.
constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kBar = 8 * kEighth;
// Integer division drops the fraction: 454545 microseconds a quarter.
constexpr int kMicrosPerQuarter = 60000000 / 132;

// Instruments (General MIDI program numbers, counted from 0) and channels.
constexpr int kFlute = 73, kVibraphone = 11, kGlockenspiel = 9, kElectricPiano = 4, kAcousticBass = 32;
// Counted from 0, this is General MIDI's percussion channel: the pitch picks the drum, so the
// track needs no program change.
constexpr int kDrumChannel = 9;
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kCrash = 49;

// Program changes and meta events also have order 0, so a section's instrument is set before its
// first note on that tick.
struct Event {
  int tick;
  int order;  // note-offs before note-ons on the same tick
  std::string bytes;
};

class Track {
 public:
  explicit Track(int channel) : channel_(channel) {}

  void program(int tick, int number) { add(tick, 0, {char(0xC0 | channel_), char(number)}); }
  void note(int tick, int length, int pitch, int velocity) {
    add(tick, 1, {char(0x90 | channel_), char(pitch), char(velocity)});
    add(tick + length, 0, {char(0x80 | channel_), char(pitch), char(0)});
  }
  // The length is written as a single byte, which holds for data of up to 127 bytes.
  void meta(int tick, int type, const std::string& data) {
    add(tick, 0, std::string{char(0xFF), char(type), char(data.size())} + data);
  }
  std::string chunk() const;

 private:
  void add(int tick, int order, std::string bytes) { events_.push_back({tick, order, std::move(bytes)}); }
  int channel_;
  std::vector<Event> events_;
};

void putBig(std::string& b, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Seven bits a byte, highest group first, with the top bit set on all but the last byte. The loop
// yields the lowest group first, hence the reversal: 1920 gives 00 then 8F and is stored as 8F 00.
// Zero still gives one byte.
void putVarLength(std::string& b, uint32_t v) {
  std::string rev;
  rev += static_cast<char>(v & 0x7f);
  while (v >>= 7) rev += static_cast<char>(0x80 | (v & 0x7f));
  b.append(rev.rbegin(), rev.rend());
}

std::string Track::chunk() const {
  std::vector<Event> sorted = events_;
  // Stable, so events with equal tick and order stay as they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  int last = 0;
  for (const auto& e : sorted) {
    putVarLength(body, static_cast<uint32_t>(e.tick - last));
    body += e.bytes;
    last = e.tick;
  }
  // End of track, with a delta of 0. The explicit length is needed because the bytes begin with a
  // zero, which would otherwise end the string at once.
  body += std::string("\x00\xFF\x2F\x00", 4);
  std::string c = "MTrk";
  putBig(c, static_cast<uint32_t>(body.size()), 4);
  return c + body;
}

// A melody line: "E5:2 G5:1 r:2 | ..." — pitch (or r for a rest) and its
// length in eighths; every bar between bar lines must hold eight eighths.
int pitchOf(const std::string& name) {
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  size_t i = 1;
  int p = steps.at(name[0]);
  if (name[i] == '#') p += 1, ++i;
  // C5 is 12 * (5 + 1) + 0 = 72 and F#4 is 12 * (4 + 1) + 6 = 66. An unknown letter or a missing
  // octave throws, which main() reports.
  return 12 * (std::stoi(name.substr(i)) + 1) + p;
}

struct Note {
  int tick, length, pitch;  // pitch < 0: rest
};

std::vector<Note> readLine(const std::string& text, int startTick) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string word;
  int tick = startTick, barStart = startTick;
  auto closeBar = [&] {
    if (tick - barStart != kBar) throw std::runtime_error("a bar that is not 4/4 near " + text.substr(0, 30));
    barStart = tick;
  };
  while (in >> word) {
    if (word == "|") {
      closeBar();
      continue;
    }
    size_t colon = word.find(':');
    int length = std::stoi(word.substr(colon + 1)) * kEighth;
    std::string name = word.substr(0, colon);
    notes.push_back({tick, length, name == "r" ? -1 : pitchOf(name)});
    tick += length;
  }
  // The last bar has no bar line after it, so it is checked here. A text that ends in "|" would
  // fail, as its last bar would be empty.
  closeBar();
  return notes;
}

// Harmony: one chord name per half bar ("C", "Am", "Dm", ...).
struct Chord {
  int root;  // pitch class
  bool minor;
};

Chord chordOf(const std::string& name) {
  // The octave only satisfies pitchOf() and drops out in the remainder: "Am" gives A0 = 21, so
  // root 9, minor.
  return {pitchOf(name.substr(0, 1) + "0") % 12, name.size() > 1 && name[1] == 'm'};
}

std::vector<Chord> readChords(const std::string& text) {
  std::vector<Chord> halves;
  std::istringstream in(text);
  std::string bar;
  while (std::getline(in, bar, '|')) {
    std::istringstream words(bar);
    std::vector<std::string> names;
    for (std::string w; words >> w;) names.push_back(w);
    if (names.empty()) continue;
    // A bar with one name uses it for both halves; "Dm G" gives Dm, then G.
    halves.push_back(chordOf(names.front()));
    halves.push_back(chordOf(names.back()));
  }
  return halves;
}

// A pitch of class pc at or above low.
int placeAbove(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

struct Section {
  std::string name, melody, chords;
  int melodyProgram;
  bool glockenspiel;  // sparkle the melody an octave up
};

const std::string kVerseChords = "C | Am | F | G | C | Am | Dm G | C";
const std::string kVerseHead =
    "E5:2 G5:1 E5:1 C5:2 G5:2 | A5:2 C6:1 A5:1 E5:4 | F5:1 G5:1 A5:1 F5:1 C6:2 A5:2 | "
    "G5:3 F5:1 E5:2 D5:2 | ";
const std::string kBridgeChords = "F | G | Em | Am | Dm | G | F G | C";
const std::string kBridge =
    "A5:3 G5:1 F5:2 A5:2 | B5:3 A5:1 G5:4 | G5:2 B5:2 E6:2 D6:2 | C6:6 r:2 | "
    "D6:2 C6:1 A5:1 F5:2 A5:2 | G5:1 A5:1 B5:1 D6:1 G6:4 | A5:2 C6:2 B5:2 D6:2 | E6:6 r:2";

// Position matters: song() gives the first entry the intro drums and the last one the held ending.
const std::vector<Section> kSong = {
    {"intro", "r:8 | r:8 | r:8 | r:4 G4:1 A4:1 B4:1 D5:1", "C | Am | F | G", kFlute, false},
    {"verse",
     kVerseHead + "E5:2 G5:1 E5:1 C6:2 G5:2 | A5:1 B5:1 C6:1 A5:1 E5:4 | F5:2 A5:2 G5:2 B4:2 | C5:6 r:2",
     kVerseChords, kFlute, false},
    {"verse again",
     kVerseHead + "G5:1 A5:1 G5:1 E5:1 C6:2 E6:2 | D6:2 C6:1 B5:1 A5:4 | F5:1 A5:1 D6:2 B5:2 G5:2 | C6:4 r:4",
     kVerseChords, kFlute, true},
    {"bridge", kBridge, kBridgeChords, kVibraphone, false},
    {"verse",
     kVerseHead + "E5:2 G5:1 E5:1 C6:2 G5:2 | A5:1 B5:1 C6:1 A5:1 E5:4 | F5:2 A5:2 G5:2 B4:2 | C5:6 r:2",
     kVerseChords, kFlute, true},
    {"bridge again", kBridge, kBridgeChords, kFlute, true},
    {"ending", "A5:2 G5:2 F5:2 A5:2 | G5:2 F5:2 E5:2 D5:2 | C5:8 | r:8", "F | G | C | C", kFlute, false},
};

struct Parts {
  // Tempo and melody can share channel 0 because the tempo track holds only meta events, which
  // carry no channel.
  Track tempo{0}, melody{0}, sparkle{1}, chords{2}, bass{3}, drums{kDrumChannel};
};

void writeMelody(Parts& p, const Section& s, int start, bool last) {
  p.melody.program(start, s.melodyProgram);
  for (const auto& n : readLine(s.melody, start)) {
    if (n.pitch < 0) continue;
    // Notes stop 20 ticks early to stay apart. In the last section a full-bar note rings on
    // through the rest bar after it, for 3840 - 240 = 3600 ticks.
    int length = last && n.length == kBar ? 2 * kBar - kEighth : n.length - 20;
    p.melody.note(n.tick, length, n.pitch, 100);
    if (s.glockenspiel) p.sparkle.note(n.tick, std::min(length, kEighth), n.pitch + 12, 52);
  }
}

// Electric piano on the off-beats, bass on the beats with the fifth between.
void writeHarmony(Parts& p, const std::vector<Chord>& halves, int start, bool last) {
  for (size_t h = 0; h < halves.size(); ++h) {
    const Chord& c = halves[h];
    int half = start + static_cast<int>(h) * kBar / 2;
    int third = (c.root + (c.minor ? 3 : 4)) % 12, fifth = (c.root + 7) % 12;
    // The last four halves are the two closing bars: one chord and one bass note start at the
    // first of them and the other three add nothing.
    bool hold = last && h >= halves.size() - 4;
    // Offsets 240 and 720 in a half bar of 960. Placing each tone at or above 55 keeps every chord
    // within 55 to 66, so C major sounds as G 55, C 60, E 64.
    for (int off = kEighth; off < kBar / 2; off += 2 * kEighth)
      for (int pc : {c.root, third, fifth})
        if (!hold) p.chords.note(half + off, kEighth - 40, placeAbove(pc, 55), 58);
    if (hold && h == halves.size() - 4)
      for (int pc : {c.root, third, fifth}) p.chords.note(half, 2 * kBar - kEighth, placeAbove(pc, 55), 64);
    int root = placeAbove(c.root, 36);
    if (hold) {
      if (h == halves.size() - 4) p.bass.note(half, 2 * kBar - kEighth, root, 96);
      continue;
    }
    p.bass.note(half, kTicksPerQuarter - 30, root, 96);
    // Placed from the root, the fifth is always seven semitones above it: 36 and 43 for C.
    p.bass.note(half + kTicksPerQuarter, kTicksPerQuarter - 30, placeAbove(fifth, root), 84);
  }
}

void writeDrums(Parts& p, int start, int bars, bool intro, bool last) {
  p.drums.note(start, kEighth, kCrash, intro ? 70 : 90);
  for (int b = 0; b < bars; ++b) {
    int bar = start + b * kBar;
    // The closing two bars get a single crash, under the held chord, and then silence.
    if (last && b >= bars - 2) {
      if (b == bars - 2) p.drums.note(bar, kEighth, kCrash, 90);
      continue;
    }
    for (int e = 0; e < 8; ++e) p.drums.note(bar + e * kEighth, kEighth / 2, kClosedHat, e % 2 ? 44 : 60);
    // The intro's first two bars have only the hi-hat after the opening crash; kick and side stick
    // join in the third.
    if (intro && b < 2) continue;
    for (int beat = 0; beat < 4; ++beat) {
      int t = bar + beat * kTicksPerQuarter;
      p.drums.note(t, kEighth, beat % 2 ? (intro ? kSideStick : kSnare) : kKick, beat % 2 ? 72 : 92);
    }
  }
}

std::string song() {
  Parts p;
  // The tempo as three bytes, highest first: 454545 is 06 EF 91.
  p.tempo.meta(0, 0x51,
               std::string{char(kMicrosPerQuarter >> 16), char((kMicrosPerQuarter >> 8) & 0xff),
                           char(kMicrosPerQuarter & 0xff)});
  // 4/4 time: the denominator is stored as a power of two, then 24 MIDI clocks a click and 8
  // thirty-second notes a quarter.
  p.tempo.meta(0, 0x58, std::string{4, 2, 24, 8});
  p.sparkle.program(0, kGlockenspiel);
  p.chords.program(0, kElectricPiano);
  p.bass.program(0, kAcousticBass);
  int start = 0;
  for (size_t i = 0; i < kSong.size(); ++i) {
    const Section& s = kSong[i];
    bool last = i + 1 == kSong.size();
    auto halves = readChords(s.chords);
    int bars = static_cast<int>(halves.size() / 2);
    writeMelody(p, s, start, last);
    writeHarmony(p, halves, start, last);
    writeDrums(p, start, bars, i == 0, last);
    start += bars * kBar;
  }
  std::string file = "MThd";
  putBig(file, 6, 4);
  putBig(file, 1, 2);  // format 1
  // Must match the number of tracks joined below.
  putBig(file, 6, 2);  // tracks
  putBig(file, kTicksPerQuarter, 2);
  for (const Track* t : {&p.tempo, &p.melody, &p.sparkle, &p.chords, &p.bass, &p.drums}) file += t->chunk();
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.mid\n", argv[0]);
    return 2;
  }
  try {
    std::ofstream out(argv[1], std::ios::binary);
    out << song();
    // A stream that failed to open stays failed through the write, so this test catches that too.
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
