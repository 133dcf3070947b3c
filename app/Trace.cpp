/*
 * Writes the state of a game as JSON, one object per line, for comparing or following games from
 * outside. TracedApp passes each event to the real App first and writes afterwards, so a line
 * shows the state that the event led to.
 */
#include "app/Trace.h"

#include <string>

namespace mof {

namespace {

void jsonString(std::ostream& out, std::string_view s) {
  out << '"';
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (u < 0x20) {
      static const char* hex = "0123456789abcdef";
      out << "\\u00" << hex[u >> 4] << hex[u & 15];
    } else {
      out << c;
    }
  }
  out << '"';
}

template <class Array>
void jsonNumbers(std::ostream& out, const Array& a, size_t n) {
  out << '[';
  // The cast makes byte-sized elements print as numbers instead of characters. The caller's n must
  // not exceed the array's length.
  for (size_t i = 0; i < n; ++i) out << (i ? "," : "") << long(a[i]);
  out << ']';
}

void jsonStrings(std::ostream& out, const std::array<std::string, 2>& a) {
  out << '[';
  jsonString(out, a[0]);
  out << ',';
  jsonString(out, a[1]);
  out << ']';
}

}  // namespace

void writeTraceLine(std::ostream& out, const Game& g, std::string_view event) {
  const GameState& st = g.st;
  out << "{\"event\":";
  jsonString(out, event);
  out << ",\"t\":" << g.pf.ticks() << ",\"Mode\":" << int(st.Mode) << ",\"Day\":" << st.Day
      << ",\"JTurn\":" << int(st.JTurn) << ",\"Cursor\":" << int(st.Cursor)
      << ",\"Multiplier\":" << int(st.Multiplier) << ",\"Funds\":" << st.Funds << ",\"Esa\":" << st.Esa
      << ",\"Score\":" << st.Score << ",\"HoroiCount\":" << int(st.HoroiCount) << ",\"StageCount\":";
  jsonNumbers(out, st.StageCount, 5);
  out << ",\"HP\":";
  jsonNumbers(out, st.HP, 7);
  out << ",\"Card\":";
  jsonNumbers(out, st.Card, 6);
  out << ",\"CardUsed\":";
  jsonNumbers(out, st.CardUsed, 6);
  out << ",\"JOrder\":";
  jsonNumbers(out, st.JOrder, 6);
  out << ",\"PlanHint\":";
  if (st.PlanHint) {
    out << int(*st.PlanHint);
  } else {
    out << "null";
  }
  out << ",\"BonusJ\":" << int(st.BonusJ) << ",\"EndStep\":" << int(st.EndStep)
      << ",\"ended\":" << (g.pf.endRequested() ? "true" : "false") << ",\"msg\":";
  jsonStrings(out, g.shownMessage);
  out << ",\"est\":";
  jsonStrings(out, g.shownEstimate);
  out << "}\n";
  // Each line is out before the game goes on, so a reader can follow along and an abrupt end loses
  // no finished line.
  out.flush();
}

void TracedApp::onTimer(int index) {
  app_.onTimer(index);
  // The tick that completes the office is found by asking after the App has handled it.
  // officeReady() can stay true on later ticks, so started_ keeps the start to one time, with or
  // without a trace.
  if (started_ || !app_.officeReady()) return;
  started_ = true;
  if (trace_) writeTraceLine(*trace_, g_, "start");
  if (onOfficeReady) onOfficeReady();
}

void TracedApp::onInput(const InputEvent& ev) {
  app_.onInput(ev);
  if (trace_) writeTraceLine(*trace_, g_, std::string(1, inputLetter(ev)));
}

}  // namespace mof
