// Feeds arbitrary command lines to the tool's option parser: the input's
// NUL bytes separate the arguments. Any command line may be refused; none
// may crash, an accepted one must hold values the run can use, and a
// refusal's message must be safe to print on a terminal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "drawing/print_length.h"

namespace {

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\0', start);
    args.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return args;
    start = end + 1;
  }
}

void CheckAccepted(const cli::Options& options) {
  if (options.help || options.version) return;
  if (!options.dxfFileName && !options.svgFileName && !options.pdfFileName && !options.eotCsv) {
    __builtin_trap();
  }
  if (options.dxfFileName && options.dxfFileName->empty()) __builtin_trap();
  if (options.svgFileName && options.svgFileName->empty()) __builtin_trap();
  if (options.dxfFileName == cli::kStandardOutput && options.svgFileName == cli::kStandardOutput) {
    __builtin_trap();
  }
  const double millimetres = drawing::Millimetres(options.gnomonLength);
  if (!std::isfinite(millimetres) || millimetres < 1e-3 || millimetres > 1e6) __builtin_trap();
  const design::DialZone& zone = options.inputs.zone;
  if (zone.gmtOffset < -12 || zone.gmtOffset > 13) __builtin_trap();
}

// The length of the well-formed UTF-8 character at `at` (Unicode's table
// of well-formed byte sequences), 0 when none starts there.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const auto within = [](unsigned char value, unsigned char low, unsigned char high) {
    return value >= low && value <= high;
  };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;
  if (within(first, 0xc2, 0xdf)) length = 2;
  if (within(first, 0xe0, 0xef)) length = 3;
  if (within(first, 0xf0, 0xf4)) length = 4;
  if (first == 0xe0) low = 0xa0;
  if (first == 0xed) high = 0x9f;
  if (first == 0xf0) low = 0x90;
  if (first == 0xf4) high = 0x8f;
  if (length == 0 || !within(byte(1), low, high)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!within(byte(i), 0x80, 0xbf)) return 0;
  }
  return length;
}

// No control reaches the terminal: no C0 control or DEL, no C1 control as
// UTF-8 writes it, and no single byte 0x80 to 0x9f outside a well-formed
// character, which an 8-bit terminal obeys.
void CheckRefusal(std::string_view message) {
  for (std::size_t i = 0; i < message.size();) {
    const auto byte = static_cast<unsigned char>(message[i]);
    const std::size_t length = WellFormedLength(message, i);
    if (length == 0) {
      if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte <= 0x9f)) __builtin_trap();
      ++i;
      continue;
    }
    const auto second = static_cast<unsigned char>(message[i + 1]);
    if (byte == 0xc2 && second <= 0x9f) __builtin_trap();
    i += length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckAccepted(cli::ParseOptions(Arguments(text)));
  } catch (const cli::UsageError& error) {
    CheckRefusal(error.what());
  }
  return 0;
}
