#include "drawing/decimal_digits.h"
#include "drawing/fixed_text.h"
#include "dxf/number_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeric_locale.h"

namespace {

struct Case {
  double value;
  const char* text;
};

TEST(CoordinateForm, WritesTenDecimalsFromTenSignificantDigits) {
  const Case cases[] = {
      {0.0, "0.0000000000"},
      {-0.0, "0.0000000000"},
      {-0.00000000004, "0.0000000000"},
      {-0.00000000006, "-0.0000000001"},
      {0.00000000005, "0.0000000001"},
      {0.15, "0.1500000000"},
      {-0.2, "-0.2000000000"},
      {0.00001234, "0.0000123400"},
      {1.2586746615892908, "1.2586746620"},
      {51.53333333333333, "51.5333333300"},
      {57295.779507212894, "57295.7795100000"},
      {0.99999999999, "1.0000000000"},
      {9999999999.9, "1E10"},
      {12345678901.5, "1.23456789E10"},
      {1 / std::tan(90 * 0.017453292519943295), "0.0000000000"},
      {-0.3390360369138398, "-0.3390360369"},
      {360.0, "360.0000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(dxf::FormatCoordinate(c.value), c.text) << c.value;
}

TEST(GeneralForm, DropsTrailingZerosAndSwitchesToExponents) {
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {90, "90"},
      {180, "180"},
      {270, "270"},
      {0.0001, "0.0001"},
      {-0.5, "-0.5"},
      {33.333333333333336, "33.3333333333333"},
      {0.00001, "1E-5"},
      {0.00000015, "1.5E-7"},
      {1e20, "1E20"},
      {123456789012345678.0, "1.23456789012346E17"},
      {999999999999999.9, "1E15"},
  };
  for (const Case& c : cases) EXPECT_EQ(dxf::FormatGeneral(c.value), c.text) << c.value;
}

TEST(FormatFixed, KeepsFifteenDigitsAndTheGivenDecimals) {
  struct FixedCase {
    double value;
    int decimals;
    const char* text;
  };
  const FixedCase cases[] = {
      {0.01, 2, "0.01"},
      {30.0, 2, "30.00"},
      {59.99, 2, "59.99"},
      {0.125, 2, "0.13"},  // the 18-digit text ends in 5: a half rounds up
      {2.5, 0, "3"},
      {0.4, 0, "0"},
      {-0.004, 2, "0.00"},
      {1234.5678, 18, "1234.567800000000000000"},
      {1e16, 2, "1E16"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(drawing::FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

// 0.1 + 0.2 is 0.30000000000000004440892098500626...: its 18-digit text
// is 0.300000000000000044, which the 15-digit fixed form rounds away.
TEST(FormatFixed, RoundsTheEighteenDigitTextNotTheBinaryValue) {
  EXPECT_EQ(drawing::FormatFixed(0.1 + 0.2, 17), "0.30000000000000000");
}

// Eighteen digits from the exact binary value, a half rounding up: the
// halves here are exact, the others lie within a digit of one. Magnitudes
// from 1e-10 to 1e18 and those outside are read by different paths.
TEST(ReadDigits, RoundsTheExactBinaryValueAHalfUp) {
  struct DigitsCase {
    double value;
    const char* digits;
    int exponent;
  };
  const double twoToMinus27 = std::ldexp(1.0, -27);  // 7.450580596923828125E-9
  const DigitsCase cases[] = {
      {twoToMinus27, "745058059692382813", -8},
      {-twoToMinus27, "745058059692382813", -8},
      {std::nextafter(twoToMinus27, 0.0), "74505805969238273", -8},
      {0.01001262664794921875, "100126266479492188", -1},
      {0.1, "100000000000000006", 0},
      {1e-12 / 3, "333333333333333343", -12},
      {1234567891234567816740864.0, "123456789123456782", 25},
      {0.5, "5", 0},
  };
  for (const DigitsCase& c : cases) {
    const drawing::Digits d = drawing::ReadDigits(c.value);
    EXPECT_EQ(d.Text(), c.digits) << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << c.value;
  }
}

// The 18 digits by a slow road of their own: every digit of the exact
// value (a double has fewer than 800 significant ones), rounded here.
std::string EighteenDigitsOf(double value, int* exponent) {
  std::array<char, 1200> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                 std::chars_format::scientific, 1000)
                       .ptr;
  const std::string_view all(text.data(), static_cast<std::size_t>(end - text.data()));
  const std::size_t e = all.find('e');
  std::string digits(all.substr(2, e - 2));
  digits.insert(digits.begin(), all[0]);
  *exponent = std::stoi(std::string(all.substr(e + 1))) + 1;
  std::uint64_t kept = 0;
  std::from_chars(digits.data(), digits.data() + 18, kept);
  if (digits[18] >= '5') ++kept;
  if (kept == 1'000'000'000'000'000'000) {
    kept /= 10;
    ++*exponent;
  }
  digits = std::to_string(kept);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

TEST(ReadDigits, AgreesWithEveryDigitOfTheExactValue) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> power(-14, 20);
  std::uniform_int_distribution<std::int64_t> odd(1, std::int64_t{1} << 40);
  std::vector<double> values;
  for (int i = 0; i < 2000; ++i) {
    values.push_back(mantissa(random) * std::pow(10.0, power(random)));
    // Odd multiples of small powers of two end in 5 and often lie at or
    // next to a half at the 19th digit.
    const double dyadic = std::ldexp(static_cast<double>(odd(random) | 1), -40 - i % 30);
    values.insert(values.end(), {dyadic, std::nextafter(dyadic, 0.0), -dyadic});
  }
  for (const double value : values) {
    int exponent = 0;
    const std::string expected = EighteenDigitsOf(value, &exponent);
    const drawing::Digits d = drawing::ReadDigits(value);
    ASSERT_EQ(d.Text(), expected) << value;
    ASSERT_EQ(d.exponent, exponent) << value;
  }
}

// The in-place text must be FixedForm's to the last character, for every
// form the drawing uses: the values a drawing holds, their neighbours at a
// rounding half (the 11th digit a 5 after the 18 are rounded), the carries
// into a new digit and into the exponent form, and the tiny and huge ones
// that take the digit path.
TEST(FixedText, WritesWhatFixedFormWrites) {
  std::mt19937_64 random(1213);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> power(-16, 21);
  std::uniform_int_distribution<std::int64_t> whole(0, std::int64_t{1} << 40);
  std::vector<double> values = {0.0,          -0.0,        0.00000000005, -0.00000000005,
                                9999999999.9, 99999.99999999999, 0.99999999995, 1e-300,
                                5e-324,       1e300,       HUGE_VAL,      -HUGE_VAL,
                                std::nan("")};
  for (const double power : {1.0, 10.0, 100.0, 1e8, 1e9, 1e10, 1e15}) {
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300)});
  }
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, power(random));
    const double half = (static_cast<double>(whole(random)) + 0.5) * std::pow(10.0, -power(random) % 12);
    values.insert(values.end(), {value, -value, half, std::nextafter(half, 0.0),
                                 std::nextafter(half, 1e300), std::ldexp(value, -i % 60)});
  }
  const struct {
    int precision;
    int decimals;
  } forms[] = {{10, 10}, {15, 4}, {15, 6}, {15, 2}, {15, 0}, {15, 18}, {17, 3}};
  for (const auto& form : forms) {
    // Just below a half beyond the last decimal: "...4999" with ever more
    // nines, where rounding the 18 digits first decides.
    std::vector<double> nearHalves = values;
    for (const char* whole : {"0.", "7.", "31.", "402.", "5836.", "123456789."}) {
      for (int nines = 1; nines <= 16; ++nines) {
        const std::string text = whole + std::string("1234567890123456").substr(
                                             0, static_cast<std::size_t>(form.decimals)) +
                                 "4" + std::string(static_cast<std::size_t>(nines), '9');
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        nearHalves.push_back(value);
      }
    }
    for (const double value : nearHalves) {
      ASSERT_EQ(drawing::FixedText(value, form.precision, form.decimals).View(),
                drawing::FixedForm(value, form.precision, form.decimals))
          << value << " precision " << form.precision << " decimals " << form.decimals;
    }
  }
}

// A value that is not finite has no digits to read: it is named, so that
// one that slipped into a drawing shows.
TEST(NumberForms, NameAValueThatIsNotFinite) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{std::nan(""), "nan"}, {HUGE_VAL, "inf"}, {-HUGE_VAL, "-inf"}};
  for (const auto& c : cases) {
    EXPECT_EQ(dxf::FormatCoordinate(c.value), c.text);
    EXPECT_EQ(dxf::FormatGeneral(c.value), c.text);
    EXPECT_EQ(drawing::FormatFixed(c.value, 2), c.text);
    EXPECT_EQ(drawing::ReadDigits(c.value).count, 0);
  }
}

TEST(CommaLocale, NumbersStillUseAPoint) {
  NumericLocale comma("de_DE.UTF-8");
  if (!comma.Active()) GTEST_SKIP() << "de_DE.UTF-8 missing";
  EXPECT_EQ(dxf::FormatCoordinate(-0.2), "-0.2000000000");
  EXPECT_EQ(dxf::FormatGeneral(33.333333333333336), "33.3333333333333");
  EXPECT_EQ(drawing::FormatFixed(12345.5, 2), "12345.50");
}

}  // namespace
