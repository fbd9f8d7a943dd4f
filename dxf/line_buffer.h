#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace dxf {

// An ordered list of text lines that is only ever appended to, kept for
// saving as one block in which every line ends in CR LF.
class LineBuffer {
 public:
  LineBuffer() = default;
  // Room for `capacity` bytes set aside at once. Memory that large comes
  // straight from the system and costs nothing until written, whereas
  // growing by doubling copies the text into fresh pages at every step.
  explicit LineBuffer(std::size_t capacity) { text_.reserve(capacity); }

  void Add(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }

  // Two lines at once, as a DXF group's code and value come: one growth of
  // the text instead of four appends, for the tens of thousands of groups
  // of a drawing with every mark.
  void Add(std::string_view first, std::string_view second) {
    const std::size_t at = text_.size();
    text_.resize(at + first.size() + second.size() + 4);
    char* out = std::copy(first.begin(), first.end(), text_.data() + at);
    *out++ = '\r';
    *out++ = '\n';
    out = std::copy(second.begin(), second.end(), out);
    *out++ = '\r';
    *out = '\n';
  }

  // The lines joined, each followed by CR LF, the last one included.
  const std::string& Text() const { return text_; }

 private:
  // Kept joined: a drawing of thousands of chords adds tens of thousands of
  // lines.
  std::string text_;
};

}  // namespace dxf
