/*
 * Fans each drawing call out to several DrawingSink objects. Every override loops over sinks_ in
 * the order the constructor got them and passes its arguments on unchanged. Each sink therefore
 * sees the same calls in the same order, the SetLineMeaning and SetFacePoints calls included.
 */
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing_sink.h"

namespace drawing {

// Hands every entity to each of several sinks, in order.
class TeeSink : public DrawingSink {
 public:
  explicit TeeSink(std::vector<DrawingSink*> sinks) : sinks_(std::move(sinks)) {}

  void AddLine(double startX, double startY, double endX, double endY) override {
    for (DrawingSink* sink : sinks_) sink->AddLine(startX, startY, endX, endY);
  }
  void AddSubHourLine(double startX, double startY, double endX, double endY) override {
    for (DrawingSink* sink : sinks_) sink->AddSubHourLine(startX, startY, endX, endY);
  }
  void AddArc(double centreX, double centreY, double radius, double startAngle,
              double endAngle) override {
    for (DrawingSink* sink : sinks_) sink->AddArc(centreX, centreY, radius, startAngle, endAngle);
  }
  void AddText(const std::string& text, double rotation, double x, double y) override {
    for (DrawingSink* sink : sinks_) sink->AddText(text, rotation, x, y);
  }
  void AddMarkLine(MarkKind kind, double startX, double startY, double endX,
                   double endY) override {
    for (DrawingSink* sink : sinks_) sink->AddMarkLine(kind, startX, startY, endX, endY);
  }
  void AddMarkCircle(MarkKind kind, double centreX, double centreY, double radius) override {
    for (DrawingSink* sink : sinks_) sink->AddMarkCircle(kind, centreX, centreY, radius);
  }
  void AddMarkText(MarkKind kind, const std::string& text, double rotation, double x,
                   double y) override {
    for (DrawingSink* sink : sinks_) sink->AddMarkText(kind, text, rotation, x, y);
  }
  // Forwarded like the entities, so a meaning set before a line reaches every sink before that
  // line does.
  void SetLineMeaning(const LineMeaning& meaning) override {
    for (DrawingSink* sink : sinks_) sink->SetLineMeaning(meaning);
  }
  void SetFacePoints(const FacePoints& face) override {
    for (DrawingSink* sink : sinks_) sink->SetFacePoints(face);
  }

 private:
  // Held by raw pointer and not owned: each sink must be non-null and outlive this TeeSink.
  std::vector<DrawingSink*> sinks_;
};

}  // namespace drawing
