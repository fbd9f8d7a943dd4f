#pragma once

#include <string>
#include <string_view>

namespace places {

// A name as the search compares it, so that a person finds a town however
// its name is typed: case folded ("ß" is "ss"), accents and other marks
// taken off ("Zürich" is "zurich", "São Paulo" "sao paulo"), letters that
// carry no separable mark spelled as without it ("Tromsø" is "tromso",
// "Łódź" "lodz", "Æro" "aero"), apostrophes
// and full stops left out ("St. John's" is "st johns"), and every other run
// of characters that are no letter or digit one space, none at either end.
// Unicode's case folding and decomposition are GLib's, loaded on first use
// of a text that is not ASCII. `text` must be UTF-8. Throws
// PlaceSearchFailure when GLib cannot be loaded.
std::string SearchFold(std::string_view text);

}  // namespace places
