/*
 * Turns a coordinate's degree, minute and second texts into one signed decimal angle, reading each
 * with the caller's separator and turning a conversion failure into an error that names the box.
 */
#include "design/run/read_angle.h"

#include <cmath>

#include "platform/number_text.h"

namespace design {
namespace {

double ReadPart(const std::string& text, UnreadableAngleText::Part part,
                std::string_view decimalSeparator) {
  try {
    return platform::StrToFloat(text, decimalSeparator);
  } catch (const platform::ConversionError&) {
    throw UnreadableAngleText(part, text);
  }
}

}  // namespace

double ReadAngle(const AngleTexts& texts, std::string_view decimalSeparator) {
  using Part = UnreadableAngleText::Part;
  const double degrees = std::fabs(ReadPart(texts.degrees, Part::Degrees, decimalSeparator));
  // A "-" anywhere in the degrees text signs the whole angle, so "-0", "30", "0" gives -0.5.
  const bool negative = texts.degrees.find('-') != std::string::npos;
  const double minutes = std::fabs(ReadPart(texts.minutes, Part::Minutes, decimalSeparator) / 60);
  const double seconds = std::fabs(ReadPart(texts.seconds, Part::Seconds, decimalSeparator) / 3600);
  const double angle = degrees + minutes + seconds;
  return negative ? -angle : angle;
}

}  // namespace design
