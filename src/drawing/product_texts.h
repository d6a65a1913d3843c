#pragma once
// The maker's texts shown in more than one place: the web address written on
// the plan sheet's footer and opened from the About box.
namespace tavolux {

inline constexpr const char* kWebAddress = "https://www.tavolux.example";

}  // namespace tavolux
