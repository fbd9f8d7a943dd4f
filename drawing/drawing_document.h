#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing_sink.h"

namespace drawing {

// A drawing that collects entities and can be saved as one file.
class DrawingDocument : public DrawingSink {
 public:
  // The bytes of the finished file. A format that cannot hold this drawing
  // throws a std::logic_error saying why, here or as the entity comes:
  // std::domain_error for a number it cannot write (the picture's, the
  // DXF's), std::length_error for a template of more pages than it makes.
  // Like any allocation it may throw std::bad_alloc.
  virtual std::string Bytes() const = 0;
  // The same bytes where the document keeps them in one piece, valid until
  // it next changes, so that standard output is handed them without a
  // copy; none where they must be made.
  virtual std::optional<std::string_view> BytesInPlace() const { return std::nullopt; }
  // The format's short name, as the status line names what it saves: "DXF".
  virtual std::string_view Format() const = 0;
};

}  // namespace drawing
