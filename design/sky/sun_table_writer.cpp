// Writes the sun table's nodes (design/sky/sun_table.h) as C++ source on
// standard output, each value in hexadecimal so that it reads back as the
// very double the model gave.
#include <charconv>
#include <cstdio>
#include <string>

#include "design/sky/sun_table.h"

namespace {

std::string Exact(double value) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::hex).ptr;
  std::string text(digits, end);
  const bool negative = text.front() == '-';
  return (negative ? "-0x" : "0x") + text.substr(negative ? 1 : 0);
}

}  // namespace

int main() {
  std::puts("// Made by sun_table_writer when the program is built: do not edit.");
  std::puts("#include \"design/sky/sun_table.h\"\n");
  std::puts("namespace design {\n");
  std::puts("const MeanSun kSunTable[kMeanCycleYears][kSunTableNodes] = {");
  for (int index = 0; index < design::kMeanCycleYears; ++index) {
    std::puts("    {");
    for (int k = 0; k < design::kSunTableNodes; ++k) {
      const design::MeanSun sun = design::SunAtMoment(design::SunTableStart(index) + k);
      std::printf("        {%s, %s},\n", Exact(sun.declination).c_str(),
                  Exact(sun.equationOfTime).c_str());
    }
    std::puts("    },");
  }
  std::puts("};\n");
  std::puts("}  // namespace design");
  return std::ferror(stdout) ? 1 : 0;
}
