#pragma once

#include <string>
#include <string_view>

namespace dxf {

// An ordered list of text lines that is only ever appended to, kept for
// saving as one block in which every line ends in CR LF.
class LineBuffer {
 public:
  void Add(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }

  // The lines joined, each followed by CR LF, the last one included.
  const std::string& Text() const { return text_; }

 private:
  // Kept joined: a drawing of thousands of chords adds tens of thousands of
  // lines.
  std::string text_;
};

}  // namespace dxf
