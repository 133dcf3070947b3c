#include "sound/Sound.h"

#include <array>
#include <string>
#include <string_view>

namespace mof {
namespace {

// Effect names by number; 0, 14 and 15 are never asked for.
constexpr std::array<std::string_view, 16> kEffectNames = {"",     "se1",  "se2", "se3", "se4",  "se5",
                                                           "se6",  "se7",  "se8", "se9", "se10", "se11",
                                                           "se12", "se13", "",    ""};

// Music files by number; only 1 is ever opened.
constexpr std::array<std::string_view, 11> kMusicFiles = {"", "bg/bg1.mid"};

template <size_t N>
bool inTable(const std::array<std::string_view, N>&, int PA) {
  return PA >= 0 && static_cast<size_t>(PA) < N;
}

std::string effectPath(const std::string& appPath, std::string_view name) {
  return appPath + "se/" + std::string(name);
}

void send(Platform& pf, const std::string& command) { pf.media().send(command, nullptr); }

// The path in double quotes, whole, each quote in it doubled: a folder with
// blanks or quotes in its name still opens.
std::string quotedPath(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

void Play(Platform& pf, const std::string& appPath, int PA) {
  if (!inTable(kEffectNames, PA)) return;
  pf.effects().play(effectPath(appPath, kEffectNames[PA]));
}

void PrepareEffects(Platform& pf, const std::string& appPath) {
  for (std::string_view name : kEffectNames) {
    if (!name.empty()) pf.effects().prepare(effectPath(appPath, name));
  }
}

void StopAllEffects(Platform& pf) { pf.effects().play(""); }

void OpenM(Platform& pf, const std::string& appPath, int PA) {
  if (!inTable(kMusicFiles, PA)) return;
  send(pf, "open " + quotedPath(appPath + std::string(kMusicFiles[PA])) + " alias bgm");
}

void PlayM(Platform& pf, int PA) {
  switch (PA) {
    case MusicPlay:
      return send(pf, "play bgm");
    case MusicStop:
      return send(pf, "stop bgm");
    case MusicRewind:
      return send(pf, "seek bgm to start");
    default:
      return;
  }
}

void CloseM(Platform& pf) { send(pf, "close bgm"); }

// Every 3 s: a piece that has stopped starts again from its beginning.
void Mjyoutai(Platform& pf) {
  std::string reply;
  pf.media().send("status bgm mode", &reply);
  if (reply == "stopped") {
    PlayM(pf, MusicRewind);
    PlayM(pf, MusicPlay);
  }
}

}  // namespace mof
