/*
 * Copies both lines of each situation for speakers 0-5 into the state.
 */
#include "state/Messages.h"

#include "lang/JapaneseTexts.h"
#include "lang/Texts.h"

namespace mof {

namespace {

constexpr int kSpeakers = 6;
static_assert(kSituations == japanese::kSituations, "the texts have lines for every situation");

}  // namespace

void JmesTouroku(GameState& st) {
  for (int s = 0; s < kSituations; ++s)
    for (int e = 0; e < kSpeakers; ++e)
      for (int l = 0; l < 2; ++l) st.JMes[e][s][l] = messageLine(st.language, s, e, l);
  // Must follow the loop, which has just written the same second lines.
  for (int e = 0; e < kSpeakers; ++e) st.JMes[e][SitBankrupt][1] = gameOverPrompt(st.language);
}

}  // namespace mof
