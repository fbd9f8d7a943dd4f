#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "drawing/fixed_text.h"

namespace dxf {

// An ordered list of text lines that is only ever appended to, kept for
// saving as one block in which every line ends in CR LF.
class LineBuffer {
 public:
  LineBuffer() : LineBuffer(0) {}
  // Room for `capacity` bytes set aside at once, and left as it comes:
  // memory that large comes straight from the system and costs nothing
  // until written, whereas growing by doubling copies the text into fresh
  // pages at every step, and clearing it first would touch every page.
  explicit LineBuffer(std::size_t capacity) { Reserve(capacity + kTailRoom); }

  void Add(std::string_view line) {
    char* out = Extend(line.size() + 2);
    out = Copy(line, out);
    EndLine(out);
  }

  // Two lines at once, as a DXF group's code and value come: one growth of
  // the text for the tens of thousands of groups of a drawing with every
  // mark.
  void Add(std::string_view first, std::string_view second) {
    char* out = Extend(first.size() + second.size() + 4);
    out = Copy(first, out);
    out = EndLine(out);
    out = Copy(second, out);
    EndLine(out);
  }

  // Any number of lines at once: a LINE entity's fourteen in one growth of
  // the text, its fixed group codes copied as constants where it is inlined.
  // A number's text is copied whole, room and all, in a few fixed moves
  // rather than a call to copy its few bytes: the room kept after the text
  // (kTailRoom) takes what lies beyond them until the next line overwrites it.
  template <typename... Lines>
  void AddAll(const Lines&... lines) {
    char* out = Extend(((SizeOf(lines) + 2) + ...));
    ((out = EndLine(Copy(lines, out))), ...);
  }

  // The lines joined, each followed by CR LF, the last one included.
  std::string_view Text() const { return {text_.get(), size_}; }

  // The text with `tail` (up to kTailRoom bytes) after it, without adding
  // it: the tail goes into the room kept after the text, where the next
  // line added will go. A file's closing lines thus need no copy of
  // everything before them.
  static constexpr std::size_t kTailRoom = 64;
  std::string_view TextFollowedBy(std::string_view tail) const {
    std::memcpy(text_.get() + size_, tail.data(), std::min(tail.size(), kTailRoom));
    return {text_.get(), size_ + std::min(tail.size(), kTailRoom)};
  }

 private:
  static char* Copy(std::string_view text, char* out) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  static char* Copy(const drawing::NumberText& number, char* out) {
    static_assert(drawing::NumberText::kRoom <= kTailRoom);
    std::memcpy(out, number.Begin(), drawing::NumberText::kRoom);
    return out + number.View().size();
  }
  static std::size_t SizeOf(std::string_view text) { return text.size(); }
  static std::size_t SizeOf(const drawing::NumberText& number) { return number.View().size(); }
  static char* EndLine(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
  }

  // Room for `count` more bytes after the text; returns where they start.
  char* Extend(std::size_t count) {
    if (size_ + count + kTailRoom > capacity_) {
      Reserve(std::max(2 * capacity_, size_ + count + kTailRoom));
    }
    char* at = text_.get() + size_;
    size_ += count;
    return at;
  }

  void Reserve(std::size_t capacity) {
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(larger.get(), text_.get(), size_);
    text_ = std::move(larger);
    capacity_ = capacity;
  }

  // Kept joined: a drawing of thousands of chords adds tens of thousands of
  // lines.
  std::unique_ptr<char[]> text_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace dxf
