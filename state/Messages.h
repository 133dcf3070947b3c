#pragma once
// Everything the employees say, in the language of the game.
#include <array>

#include "state/GameState.h"
#include "state/JobKinds.h"

namespace mof {

// The situations of the message table, JMes(employee, situation, line).
enum Situation : int {
  SitGreeting = 0,
  SitFirstArrival = 1,
  // The job of each card kind, in card order.
  SitBuyFeed = 2,
  SitBuyEggs = 3,
  SitTrain = 4,
  SitSell = 5,
  SitRest = 6,
  SitIncubate = 7,
  SitWritePlan = 8,
  SitFeedingDuty = 9,
  SitBuyHoroi = 10,
  SitSalary = 11,
  SitBonusPay = 12,
  SitPayday = SitBonusPay,  // the bonus's lines are also the payday greeting
  SitWornOut = 13,
  SitBankrupt = 14,  // line 1: the game-over prompt
};

constexpr int kSituations = SitBankrupt + 1;

// The lines spoken when a card of value `kind` is played: the job lines
// follow one another in card order (a value outside the kinds, which no
// plan deals, names the situation as many places on).
constexpr int situationOfJob(int kind) { return SitBuyFeed + kind; }

namespace detail {

struct JobLines {
  JobKind kind;
  Situation situation;
};

constexpr std::array<JobLines, kJobKinds> kJobLines{{
    {BuyFeed, SitBuyFeed},
    {BuyEggs, SitBuyEggs},
    {Train, SitTrain},
    {Sell, SitSell},
    {Rest, SitRest},
    {Incubate, SitIncubate},
    {WritePlan, SitWritePlan},
    {FeedingDuty, SitFeedingDuty},
    {BuyHoroi, SitBuyHoroi},
    {Salary, SitSalary},
    {BonusPay, SitBonusPay},
}};

// Every kind has its lines, in kind order, between the first arrival's and
// the worn-out ones.
constexpr bool jobLinesInOrder() {
  for (int k = 0; k < kJobKinds; ++k)
    if (kJobLines[k].kind != k || kJobLines[k].situation != situationOfJob(k)) return false;
  return SitFirstArrival + 1 == SitBuyFeed && kJobLines.back().situation + 1 == SitWornOut;
}
static_assert(
    jobLinesInOrder(),
    "kJobLines: the lines of every job kind, in kind order, between SitFirstArrival and SitWornOut");

}  // namespace detail

// 従業員のメッセージ登録: enter every employee's lines.
void JmesTouroku(GameState& st);

}  // namespace mof
