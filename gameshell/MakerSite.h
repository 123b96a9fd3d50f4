#pragma once

namespace mm {

// The maker's web site, opened by the logo of every game.
inline constexpr const char* kMakerSite = "https://multiply-meadow.example/";

} // namespace mm
