// The shortcut past std::hypot that decides whether a chord holds must
// answer as std::hypot does for every offset, above all right at the limit,
// or a curve would gain or lose a vertex.
#include "design/faces/farther_than.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectAsHypot(double dx, double dy, double limit) {
  EXPECT_EQ(design::FartherThan(dx, dy, limit), std::hypot(dx, dy) > limit)
      << dx << " " << dy << " " << limit;
}

// Offsets whose distance is the limit times 1 + r, for ratios from far off
// down to single units in the last place, in every direction.
TEST(FartherThan, AnswersAsHypotAroundTheLimit) {
  const double ratios[] = {-0.5,  -1e-6, -3e-9, -1e-9, -5e-10, -1e-12, -1e-15, -2e-16, 0,
                           2e-16, 1e-15, 1e-12, 5e-10, 1e-9,   3e-9,   1e-6,   0.5};
  for (const double limit : {1e-4, 0.05, 1.0, 3e7, 1e-140, 1e140, 1e-160, 1e160}) {
    for (const double r : ratios) {
      for (int k = 0; k < 240; ++k) {
        const double angle = k * 0.02617993877991494 + 0.01;
        const double distance = limit * (1 + r);
        const double dx = distance * std::cos(angle);
        const double dy = distance * std::sin(angle);
        ExpectAsHypot(dx, dy, limit);
        ExpectAsHypot(std::nextafter(dx, kInf), dy, limit);
        ExpectAsHypot(dx, std::nextafter(dy, -kInf), limit);
      }
      ExpectAsHypot(limit * (1 + r), 0, limit);
      ExpectAsHypot(0, -limit * (1 + r), limit);
    }
  }
}

TEST(FartherThan, AnswersAsHypotNearTheChordTolerance) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  for (const double spread : {4e-9, 1e-15}) {
    std::uniform_real_distribution<double> ratio(1 - spread, 1 + spread);
    for (int n = 0; n < 20000; ++n) {
      const double a = angle(random);
      const double distance = 1e-4 * ratio(random);
      ExpectAsHypot(distance * std::cos(a), distance * std::sin(a), 1e-4);
    }
  }
}

// Where the squares leave the doubles' range, or a value is not a number,
// the answer is std::hypot's too.
TEST(FartherThan, AnswersAsHypotAtTheEdgesOfTheDoubles) {
  const double values[] = {0, -0.0,  1e-320, 1e-200, 1e-160, 1e-4,
                           1, 1e160, 1e300,  kInf,   -kInf,  kNaN};
  for (const double limit : {1e-320, 1e-160, 1e-155, 1e-4, 1e155, 1e300, 0.0}) {
    for (const double dx : values) {
      for (const double dy : values) ExpectAsHypot(dx, dy, limit);
    }
  }
}

}  // namespace
