#include "design/marks/nearest_chord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

using design::Polyline;
using drawing::Point;

// Every chord measured, the first of the nearest kept: the search may pass
// chords over, but never choose another one.
std::optional<Point> NearestByMeasuringAll(const std::vector<Polyline>& chains, Point p) {
  std::optional<Point> direction;
  double nearest = INFINITY;
  for (const Polyline& chain : chains) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const double dx = chain[i].x - chain[i - 1].x;
      const double dy = chain[i].y - chain[i - 1].y;
      const double length2 = dx * dx + dy * dy;
      if (length2 == 0) continue;
      const double f = std::clamp(
          ((p.x - chain[i - 1].x) * dx + (p.y - chain[i - 1].y) * dy) / length2, 0.0, 1.0);
      const double offX = p.x - chain[i - 1].x - f * dx;
      const double offY = p.y - chain[i - 1].y - f * dy;
      const double distance2 = offX * offX + offY * offY;
      if (distance2 < nearest) {
        nearest = distance2;
        direction = Point{dx / std::sqrt(length2), dy / std::sqrt(length2)};
      }
    }
  }
  return direction;
}

// A figure eight of short chords, as an analemma is drawn, with a second
// chain crossing it and a repeated vertex.
std::vector<Polyline> Figures() {
  Polyline eight;
  for (int i = 0; i <= 600; ++i) {
    const double t = i * 2 * M_PI / 600;
    eight.push_back({0.1 * std::sin(2 * t), 0.4 + 0.3 * std::sin(t)});
  }
  eight.insert(eight.begin() + 300, eight[300]);
  Polyline across;
  for (int i = 0; i <= 40; ++i) across.push_back({-0.3 + 0.015 * i, 0.4 + 0.001 * i});
  return {eight, across};
}

bool SameDirection(const std::optional<Point>& a, const std::optional<Point>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->x == b->x && a->y == b->y;
}

TEST(NearestChord, ChoosesTheChordThatMeasuringEveryChordChooses) {
  const std::vector<Polyline> chains = Figures();
  std::vector<Point> marks;
  // On the vertices, where two chords are equally near; midway along
  // chords; at the crossing; far off the figures.
  for (const Polyline& chain : chains) {
    for (std::size_t i = 0; i < chain.size(); i += 7) marks.push_back(chain[i]);
    for (std::size_t i = 1; i < chain.size(); i += 11) {
      marks.push_back({(chain[i - 1].x + chain[i].x) / 2, (chain[i - 1].y + chain[i].y) / 2});
    }
  }
  std::mt19937 random(17);
  std::uniform_real_distribution<double> spread(-2, 2);
  for (int i = 0; i < 200; ++i) marks.push_back({spread(random), spread(random)});
  marks.push_back({0, 0.4});
  for (const Point& mark : marks) {
    EXPECT_TRUE(SameDirection(design::NearestChordDirection(chains, mark),
                              NearestByMeasuringAll(chains, mark)))
        << mark.x << ", " << mark.y;
  }
}

TEST(NearestChord, HasNoDirectionWithoutAChordOfAnyLength) {
  EXPECT_FALSE(design::NearestChordDirection({}, {0, 0}));
  EXPECT_FALSE(design::NearestChordDirection({{{1, 1}, {1, 1}}, {{2, 2}}}, {0, 0}));
}

}  // namespace
