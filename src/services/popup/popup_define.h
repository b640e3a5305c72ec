#pragma once

#include "foundation/library.h"

/// The popups' colours and the toast's look. Lengths are canvas pixels, times seconds.
namespace Zelva::Popup::Define {

inline constexpr Color ACTIVE_TEXT_COLOR = Color::Bytes(72, 42, 20);
inline constexpr Color INACTIVE_TEXT_COLOR = Color::Bytes(129, 129, 129);

inline constexpr Color TOAST_TEXT_COLOR = Color::Bytes(255, 255, 255);
inline constexpr Color TOAST_BACKGROUND_COLOR = Color::Bytes(0, 0, 0, 178);
inline constexpr float TOAST_DURATION = 2;
inline constexpr float TOAST_FADEOUT_DURATION = 0.3f;
inline constexpr int TOAST_FONT_SIZE = 26;
inline constexpr float TOAST_BOTTOM_PADDING = 48.5f;

}  // namespace Zelva::Popup::Define
