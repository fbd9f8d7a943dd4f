#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace places {

// Counts and texts written one after another in this machine's own byte
// order, for a cache that no other machine reads.
class ByteWriter {
 public:
  void Count(std::uint32_t n) { Raw(n); }
  void Text(std::string_view text) {
    Count(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }
  std::string Take() { return std::move(bytes_); }

 private:
  template <typename T>
  void Raw(T value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof value);
  }

  std::string bytes_;
};

// Reads what ByteWriter wrote. Reading past the end reads zeros and empty
// texts and marks the reader failed, so that a caller checks once.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint32_t Count() { return Raw<std::uint32_t>(); }
  std::string_view Text() {
    const std::uint32_t size = Count();
    if (size > bytes_.size()) return Fail(), std::string_view();
    const std::string_view text = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return text;
  }

  bool Failed() const { return failed_; }
  // The bytes not read yet.
  std::size_t Left() const { return bytes_.size(); }

 private:
  void Fail() {
    failed_ = true;
    bytes_ = {};
  }
  template <typename T>
  T Raw() {
    T value{};
    if (bytes_.size() < sizeof value) return Fail(), value;
    std::memcpy(&value, bytes_.data(), sizeof value);
    bytes_.remove_prefix(sizeof value);
    return value;
  }

  std::string_view bytes_;
  bool failed_ = false;
};

}  // namespace places
