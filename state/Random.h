#pragma once
// The game's one random source: uniform reals in [0, 1). Seeded from the
// clock at load; tests and the headless runner may seed it or pin it to a
// constant.
#include <cstdint>
#include <optional>
#include <random>

namespace mof {

class Random {
 public:
  void seed(uint64_t s) {
    engine_.seed(s);
    seeded_ = true;
  }
  void seedFromClock();
  // Seeded or pinned by hand (tests, the headless runner): load leaves it so.
  bool seeded() const { return seeded_ || constant_.has_value(); }
  // From now on every draw returns r (0 <= r < 1); nullopt: back to the generator.
  void pin(std::optional<double> r) { constant_ = r; }
  bool pinned() const { return constant_.has_value(); }

  double real();
  // A whole number 0 ... n-1, floor(r * n).
  int draw(int n);

 private:
  std::mt19937_64 engine_{0x6d6f6675};
  std::optional<double> constant_;
  bool seeded_ = false;
};

}  // namespace mof
