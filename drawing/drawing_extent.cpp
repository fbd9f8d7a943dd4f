/*
 * Keeps the smallest box around every point, arc and text added so far. Arcs add their end points
 * plus any of the circle's four extreme points that the sweep passes. Texts add the corners of
 * their estimated outline.
 */
#include "drawing/drawing_extent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/arc_geometry.h"
#include "drawing/text_outline.h"

namespace drawing {
namespace {

// Whether `angle` lies on the counter-clockwise sweep that starts at
// `startAngle`.
bool OnSweep(double angle, double startAngle, double sweep) {
  // fmod keeps the sign of its dividend, so a negative offset is moved up by 360: angle 0, start
  // 350 gives -350, then 10, which lies on a sweep of 20.
  double offset = std::fmod(angle - startAngle, 360.0);
  if (offset < 0) offset += 360;
  return offset <= sweep;
}

}  // namespace

void DrawingExtent::Include(double x, double y) {
  // The first point sets both bounds, so the zero defaults never widen the box.
  if (empty_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    empty_ = false;
    return;
  }
  minX_ = std::min(minX_, x);
  maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y);
  maxY_ = std::max(maxY_, y);
}

void DrawingExtent::IncludeArc(double centreX, double centreY, double radius, double startAngle,
                               double sweep) {
  const Point start = PointOnCircle(centreX, centreY, radius, startAngle);
  const Point end = PointOnCircle(centreX, centreY, radius, startAngle + sweep);
  Include(start.x, start.y);
  Include(end.x, end.y);
  // An arc's farthest reach on each axis is either an end point or one of these four points.
  if (OnSweep(0, startAngle, sweep)) Include(centreX + radius, centreY);
  if (OnSweep(90, startAngle, sweep)) Include(centreX, centreY + radius);
  if (OnSweep(180, startAngle, sweep)) Include(centreX - radius, centreY);
  if (OnSweep(270, startAngle, sweep)) Include(centreX, centreY - radius);
}

void DrawingExtent::IncludeText(std::string_view text, double height, double rotation, double x,
                                double y) {
  for (const Point& corner : OutlineOfText(text, height, rotation, x, y)) {
    Include(corner.x, corner.y);
  }
}

void DrawingExtent::Grow(double margin) {
  minX_ -= margin;
  minY_ -= margin;
  maxX_ += margin;
  maxY_ += margin;
}

}  // namespace drawing
