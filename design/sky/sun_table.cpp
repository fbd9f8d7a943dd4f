#include "design/sky/sun_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace design {
namespace {

// The four weights of cubic (Lagrange) interpolation through the nodes
// i - 1 to i + 2 at `u` (0 to 1) past node i.
std::array<double, 4> CubicWeights(double u) {
  return {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2, -(u + 1) * u * (u - 2) / 2,
          (u + 1) * u * (u - 1) / 6};
}

// The sun at `offset` node steps into `nodes`, or none too near either end.
// Read thousands of times a trace: inlined, its result stays in registers.
[[gnu::always_inline]] inline std::optional<MeanSun> Interpolate(const MeanSun* nodes, int count,
                                                                 double offset) {
  const int i = static_cast<int>(std::floor(offset));
  if (i < 1 || i + 2 >= count) return std::nullopt;
  const std::array<double, 4> w = CubicWeights(offset - i);
  MeanSun sun{0, 0};
  for (int k = 0; k < 4; ++k) {
    sun.declination += w[k] * nodes[i - 1 + k].declination;
    sun.equationOfTime += w[k] * nodes[i - 1 + k].equationOfTime;
  }
  return sun;
}

constexpr int kFebruary28 = 58;

// Each year's sun at the nodes, kSunTable, read between them by cubic
// interpolation. The sun's declination and the equation of time change so smoothly that the
// interpolation stays within 1e-7 degrees and 1e-6 minutes of the model.
// Off the 28th of February every year of the cycle reads its nodes at the
// same fraction of a day, a leap year's from the 1st of March on one node
// further: interpolation being linear in the nodes, the cycle's mean is
// read from the nodes' means, one interpolation instead of one a year.
class SunTable {
 public:
  // Built once, on the first call, out of line: inlined, its loops would
  // weigh down every call with their registers.
  [[gnu::noinline]] SunTable() {
    for (int k = 0; k < kMeanNodes; ++k) {
      for (int index = 0; index < kMeanCycleYears; ++index) {
        const int leapShift = IsLeapYear(kMeanCycleFirstYear + index) ? 1 : 0;
        Add(beforeMarch_[k], kSunTable[index][k]);
        Add(fromMarch_[k], kSunTable[index][k + leapShift]);
      }
      Scale(beforeMarch_[k]);
      Scale(fromMarch_[k]);
    }
  }

  // The cycle's mean sun on the date `whole` days after the 1st of January
  // (not the 28th of February), `daysIn` days after its own 0h UT; none
  // too near the table's ends.
  std::optional<MeanSun> MeanAt(int whole, double daysIn) const {
    const MeanSun* nodes = whole > kFebruary28 ? fromMarch_ : beforeMarch_;
    return Interpolate(nodes, kMeanNodes, whole + daysIn + kMargin);
  }

  // The sun of the cycle's year `index` at `daysIn` days after its 1st of
  // January, 0h UT.
  MeanSun At(int index, double daysIn) const {
    const double offset = daysIn + kMargin;
    if (const auto sun = Interpolate(kSunTable[index], kSunTableNodes, offset)) return *sun;
    return SunAtMoment(SunTableStart(index) + offset);
  }

 private:
  static void Add(MeanSun& sum, const MeanSun& sun) {
    sum.declination += sun.declination;
    sum.equationOfTime += sun.equationOfTime;
  }
  static void Scale(MeanSun& sum) {
    sum.declination /= kMeanCycleYears;
    sum.equationOfTime /= kMeanCycleYears;
  }

  static constexpr int kMargin = kSunTableMargin;
  static constexpr int kMeanNodes = kSunTableNodes - 1;
  MeanSun beforeMarch_[kMeanNodes]{};
  MeanSun fromMarch_[kMeanNodes]{};
};

// The cycle's mean sun read year by year, where its means' nodes will not
// do: on the 28th of February, which lasts two days in a leap year, and
// near the table's ends. Out of line, for the same reason as the table's
// building.
[[gnu::noinline]] MeanSun MeanYearByYear(const SunTable& table, int whole, double part,
                                         double hoursUt) {
  MeanSun sum{0, 0};
  for (int index = 0; index < kMeanCycleYears; ++index) {
    const bool leap = IsLeapYear(kMeanCycleFirstYear + index);
    const double dayLength = leap && whole == kFebruary28 ? 48 : 24;
    const double daysIn = whole + (leap && whole > kFebruary28 ? 1 : 0) +
                          (hoursUt + part * dayLength) / 24;
    const MeanSun sun = table.At(index, daysIn);
    sum.declination += sun.declination;
    sum.equationOfTime += sun.equationOfTime;
  }
  return {sum.declination / kMeanCycleYears, sum.equationOfTime / kMeanCycleYears};
}

}  // namespace

// The same moments as MeanSunOnDay's, counted from each year's 1st of
// January without a Julian day: a leap year's dates from the 1st of March
// on lie a day further in, and its 28th of February lasts two days.
MeanSun TabulatedMeanSunOnDay(double dayOfYear, double hoursUt) {
  static const SunTable table;
  const int whole = std::clamp(static_cast<int>(std::floor(dayOfYear)), 0, kCommonYearDays - 1);
  const double part = dayOfYear - whole;
  if (whole != kFebruary28) {
    if (const auto sun = table.MeanAt(whole, (hoursUt + part * 24) / 24)) return *sun;
  }
  return MeanYearByYear(table, whole, part, hoursUt);
}

}  // namespace design
