#pragma once
// Everything the employees say, in the language of the game.
#include "state/GameState.h"

namespace mof {

// The situations of the message table, JMes(employee, situation, line).
enum Situation : int {
  SitGreeting = 0,
  SitFirstArrival = 1,
  // 2-12: the job of each card kind, in card order (situationOfJob).
  SitPayday = 12,  // the bonus's lines are also the payday greeting
  SitWornOut = 13,
  SitBankrupt = 14,  // line 1: the game-over prompt
};

constexpr int kSituations = 15;

// The lines spoken when the job of card kind `kind` is played.
constexpr int situationOfJob(int kind) { return kind + 2; }

void JmesTouroku(GameState& st);

}  // namespace mof
