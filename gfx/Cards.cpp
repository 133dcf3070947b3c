/*
 * Draws the cards and the cursor's ring frame, and maps a pixel back to a card slot. Cards go onto
 * the base layer, so a later restore brings them back; the frame goes onto the composition buffer
 * only. CardHyouji restores most of the frame's area, so KerHyouji has to follow it for the frame
 * to show whole.
 */
#include "gfx/Panels.h"
#include "gfx/Places.h"
#include "gfx/Redraw.h"
#include "state/JobKinds.h"

namespace mof {

namespace {

constexpr int kSlots = 6;
constexpr int kCardX = 64, kCardY = 482, kCardStep = 110, kCardW = 90, kCardH = 30;
constexpr Rect kCardRow{50, 480, 650, 40};
constexpr Rect kCursorArea{60, 475, 650, 100};
constexpr int kRings = 6;
static_assert(std::tuple_size_v<decltype(Pictures::MeiraiP)> == kJobKinds, "a card plate for every job kind");

int cardX(int slot) { return kCardStep * slot + kCardX; }

// The white cross of a card played today.
void crossOut(Game& g, int slot) {
  DrawSurface& base = g.Display[kBase];
  const int x = cardX(slot);
  drawLine(base.px, x + 2, kCardY + 2, x + 88, kCardY + 28, g.st.ColWhite, base.lineWidth);
  drawLine(base.px, x + 88, kCardY + 2, x + 2, kCardY + 28, g.st.ColWhite, base.lineWidth);
}

}  // namespace

std::optional<int> cardSlotAt(int x, int y) {
  const int gap = kCardStep - kCardW, left = x - (kCardX - gap / 2);
  // Slot 0 takes x 54 to 163. A negative left must be refused before the division, which would
  // round -5 / 110 to slot 0.
  if (left < 0 || y < kCardY - kRings + 1 || y > kCardY + kCardH + kRings - 1) return std::nullopt;
  const int slot = left / kCardStep;
  if (slot >= kSlots) return std::nullopt;
  return slot;
}

void CardHyouji(Game& g) {
  DrawSurface& base = g.Display[kBase];
  for (int i = 0; i < kSlots; ++i) {
    copyRect(base.px, cardX(i), kCardY, kCardW, kCardH, g.pic.MeiraiP[g.st.Card[i]], 0, 0);
    base.lineWidth = 2;
    if (g.st.CardUsed[i] == 1) crossOut(g, i);
    // The width stays with the surface and would carry over to later lines.
    base.lineWidth = 1;
  }
  restoreArea(g, kCardRow);
  presentArea(g, kCardRow);
}

void KerHyouji(Game& g) {
  DrawSurface& buffer = g.Display[kBuffer];
  const int x = cardX(g.st.Cursor);
  restoreArea(g, kCursorArea);
  for (int r = 0; r < kRings; ++r) {
    const Rgb ring{uint8_t(50 * r), uint8_t(30 * r), uint8_t(20 * r)};
    drawBox(buffer.px, x - r, kCardY - r, x + kCardW + r, kCardY + kCardH + r, ring, buffer.lineWidth);
  }
  presentArea(g, kCursorArea);
}

}  // namespace mof
