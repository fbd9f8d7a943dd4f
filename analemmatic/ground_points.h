#pragma once

#include <optional>
#include <string>

#include "design/dials/dial_reader.h"
#include "drawing/drawing_document.h"

namespace analemmatic {

// The analemmatic dial as a table of points, CSV: the header
// element,name,part,x,y,z (x_m, ... in the size's unit when the size was
// given, else in M), then the ellipse's vertices in order, the centre, the
// point one unit north of it, every hour and sub-hour mark ("HH:MM") and
// where the person stands on each date of the scale (by its label), all
// in the drawing's frame. z is empty: everything lies on the ground.
class GroundPoints : public drawing::DrawingDocument, public DialReader {
 public:
  void TakeDial(const AnalemmaticDial& dial, const std::optional<DialScale>& scale) override;

  void AddLine(double, double, double, double) override {}
  void AddSubHourLine(double, double, double, double) override {}
  void AddArc(double, double, double, double, double) override {}
  void AddText(const std::string&, double, double, double) override {}
  void AddMarkLine(drawing::MarkKind, double, double, double, double) override {}
  void AddMarkCircle(drawing::MarkKind, double, double, double) override {}
  void AddMarkText(drawing::MarkKind, const std::string&, double, double, double) override {}

  std::string Bytes() const override { return bytes_; }
  std::string_view Format() const override { return "CSV"; }

 private:
  std::string bytes_;
};

// "06:00" for 360 minutes after midnight.
std::string ClockText(int clockMinutes);

}  // namespace analemmatic
