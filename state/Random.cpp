#include "state/Random.h"

#include <chrono>
#include <cmath>

namespace mof {

void Random::seedFromClock() {
  engine_.seed(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Random::real() {
  if (constant_) return *constant_;
  // 53 random bits, so the result is never 1.
  return double(engine_() >> 11) * 0x1.0p-53;
}

int Random::draw(int n) { return int(std::floor(real() * n)); }

}  // namespace mof
