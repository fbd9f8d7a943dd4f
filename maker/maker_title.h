#pragma once

namespace maker {

// Names the program in its title bar, the task bar and its boxes.
inline constexpr char kMakerTitle[] = "Ziradadozo Rezudor Dial Maker";

}  // namespace maker
