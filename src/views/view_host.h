#pragma once
// What a drawing may ask of the window it draws for, without knowing any
// widget: the text of the status bar's first panel, the enabled state of a
// menu item by its object name, and a fresh random number.  The main window
// implements it over its widgets; tavolux-plan over plain values.
#include <string>
#include <string_view>

namespace tavolux {

class ViewHost {
 public:
  virtual ~ViewHost() = default;

  // The text of the first status bar panel.
  virtual std::string StatusText() const = 0;
  virtual void SetStatusText(const std::string& text) = 0;

  // Enables or disables the menu item with that object name ("Details1",
  // "SaveAsBitmap1", "DrawPlans1", ...).
  virtual void SetMenuItemEnabled(std::string_view itemName, bool enabled) = 0;

  // Seeds the random generator from the clock and returns an integer in
  // 0..bound-1.
  virtual long long FreshRandomBelow(long long bound) = 0;
};

}  // namespace tavolux
