#pragma once

#include "design/sky_vector.h"

namespace design {

// The unit vector from the site toward the sun (east, north, up) at
// `latitude` (north positive), for a sun of `declination` (north positive)
// at apparent hour angle `hourAngle` (afternoon positive), all in degrees.
Vec3 SunDirection(double latitude, double declination, double hourAngle);

// The unit vector along the earth's axis toward the pole that stands above
// the site's horizon: the way a dial's style points. The equator counts as
// northern, as the hour lines count it.
Vec3 ElevatedPole(double latitude);

}  // namespace design
