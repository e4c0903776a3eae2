#pragma once
// How a step of a command ended. A failure has been shown to the user where
// it was found, and the caller only stops.

#include <cstdint>

namespace tr {

enum class Verloop : std::uint8_t { Gestopt = 2, Gelukt = 7 };

}  // namespace tr
