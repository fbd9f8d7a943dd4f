#pragma once

namespace design {

// A vector in the site's own frame: east, north and up, in any unit. The
// sun's direction, a point of the gnomon and a dial's face are all given
// in it, so that one shadow rule serves every face.
struct Vec3 {
  double east;
  double north;
  double up;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a.east + b.east, a.north + b.north, a.up + b.up};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a.east - b.east, a.north - b.north, a.up - b.up};
}
inline Vec3 operator*(double k, const Vec3& v) { return {k * v.east, k * v.north, k * v.up}; }
inline double Dot(const Vec3& a, const Vec3& b) {
  return a.east * b.east + a.north * b.north + a.up * b.up;
}

}  // namespace design
