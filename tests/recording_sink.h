/*
 * RecordingSink implements drawing::DrawingSink by appending one RecordedEntity per call to the
 * public `entities` vector, in call order, so a test can read back the geometry after drawing.
 * Every entity shares one flat set of fields, and each call fills only those its kind uses and
 * leaves the rest at zero. Calls that are not marks leave `mark` at its default, so a test should
 * check `kind` before reading it.
 */
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing_sink.h"

// Keeps every entity handed to it, for tests that look at the geometry.
// A mark's entity keeps its mark kind in `mark`.
struct RecordedEntity {
  // Tells which fields hold data: lines and mark lines use both end points, arcs and mark circles
  // use the centre and radius, and texts use the point and rotation.
  enum Kind { Line, SubHourLine, Arc, Text, MarkLine, MarkCircle, MarkText } kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, arc centre, text point
  // Arcs fill radius and both angles; texts and mark texts fill only rotation.
  double radius = 0, startAngle = 0, endAngle = 0, rotation = 0;
  std::string text;
  // Non-mark entities keep Nodus here, so this value means something only for the three Mark
  // kinds.
  drawing::MarkKind mark = drawing::MarkKind::Nodus;
};

class RecordingSink : public drawing::DrawingSink {
 public:
  void AddLine(double startX, double startY, double endX, double endY) override {
    // The braces follow field order, and the trailing {} is the empty text.
    entities.push_back({RecordedEntity::Line, startX, startY, endX, endY, 0, 0, 0, 0, {}});
  }
  void AddSubHourLine(double startX, double startY, double endX, double endY) override {
    entities.push_back({RecordedEntity::SubHourLine, startX, startY, endX, endY, 0, 0, 0, 0, {}});
  }
  void AddArc(double x, double y, double radius, double start, double end) override {
    entities.push_back({RecordedEntity::Arc, x, y, 0, 0, radius, start, end, 0, {}});
  }
  void AddText(const std::string& text, double rotation, double x, double y) override {
    entities.push_back({RecordedEntity::Text, x, y, 0, 0, 0, 0, 0, rotation, text});
  }
  void AddMarkLine(drawing::MarkKind kind, double startX, double startY, double endX,
                   double endY) override {
    entities.push_back(
        {RecordedEntity::MarkLine, startX, startY, endX, endY, 0, 0, 0, 0, {}, kind});
  }
  void AddMarkCircle(drawing::MarkKind kind, double x, double y, double radius) override {
    // A mark circle is recorded as a full arc from 0 to 360, which lets tests treat it like any
    // arc.
    entities.push_back({RecordedEntity::MarkCircle, x, y, 0, 0, radius, 0, 360, 0, {}, kind});
  }
  void AddMarkText(drawing::MarkKind kind, const std::string& text, double rotation, double x,
                   double y) override {
    entities.push_back({RecordedEntity::MarkText, x, y, 0, 0, 0, 0, 0, rotation, text, kind});
  }

  std::vector<RecordedEntity> entities;
};
