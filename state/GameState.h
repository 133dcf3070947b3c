#pragma once
// Every variable of the game under its own name. 8-bit values are unsigned,
// 16-bit and 32-bit values signed; arrays are indexed from 0 and sized as the
// game uses them (an array "0-6" has seven entries).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Rgb.h"
#include "lang/Language.h"
#include "state/Farm.h"

namespace mof {

using Byte = uint8_t;
using Integer = int16_t;
using Long = int32_t;

constexpr int kPresident = 6;

enum Mode : Byte { ModePlaying = 0, ModeGameOver = 1, ModeEnding = 2, ModeIntro = 5 };

struct GameState {
  // Employee roster, 0-5 employees, 6 the president. J: 従業員, employee;
  // えさ: feed, たまご: egg, 売る: sell, 温める: incubate, 当番: feeding duty,
  // 鍛える: train.
  std::array<std::string, 7> JName{};
  std::array<Integer, 7> EsaSkill{}, TamagoSkill{}, UruSkill{}, AtatameSkill{}, ToubanSkill{}, KitaeSkill{},
      HP{}, HPMax{};

  // What everybody says: employee x situation x line (Mes: message).
  std::array<std::array<std::array<std::string, 2>, 16>, 7> JMes{};

  // Company. えさ: feed.
  Long Funds = 0, Esa = 0, Score = 0;
  Integer Day = 0;
  Byte HoroiCount = 0;

  // Farm. たまご: egg, 鎧: armour.
  // Head count by Stage; entry 5 is not used.
  std::array<Integer, 6> StageCount{};
  std::array<Byte, kSlotTable> TamagoWarmth{}, Growth{}, YoroiTraining{};

  // Day plan and turn.
  std::array<Byte, 7> Card{}, CardUsed{};
  // The employee who last wrote the plan; none before the first plan job.
  std::optional<Byte> PlanHint;
  // The arrival order and the turn in it.
  std::array<Byte, 6> JOrder{};
  Byte JTurn = 0, Multiplier = 0, BonusJ = 0, Cursor = 0;

  // Modes.
  Byte Mode = 0, IntroStep = 0, EndStep = 0;

  // Drawing and animation.
  std::array<Integer, 3> BarDir{};
  std::array<Rgb, 3> BarColor{};
  std::array<Byte, 6> ChipNo{};
  // Sprite frame by animation phase + 1: phase -1 shows frame 0, phase 1
  // frame 1; the middle entry is never read.
  std::array<Byte, 3> AnimFrame{};
  Integer HerdPhase = 0, HoroiPhase = 0;
  std::array<Integer, 21> HoroiX{};
  std::array<Byte, 21> HoroiSpeed{};
  Integer ChipX = 0, ChipY = 0;

  // Resources.
  std::string AppPath;
  Language language;  // of every text, chosen before the game loads
  Rgb ColPeach{}, ColWhite{}, ColCream{}, ColBrown{};

  // The acting employee.
  int actor() const { return JOrder[JTurn]; }
};

}  // namespace mof
