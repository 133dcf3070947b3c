#pragma once
// The job kinds: the value of a card and the index of its card plate.
#include <cstdint>

namespace mof {

enum JobKind : uint8_t {
  BuyFeed = 0,
  BuyEggs = 1,
  Train = 2,
  Sell = 3,
  Rest = 4,
  Incubate = 5,
  WritePlan = 6,
  FeedingDuty = 7,
  BuyHoroi = 8,
  Salary = 9,
  BonusPay = 10
};

constexpr int kJobKinds = BonusPay + 1;

}  // namespace mof
