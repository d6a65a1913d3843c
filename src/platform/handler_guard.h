#pragma once
// The guard between Qt and every handler that can fail: a failure (any
// std::exception, a DesignError among them) ends the handler inside the
// guard, so no exception ever unwinds through Qt's frames; its message, with
// a full stop appended when missing, is shown in an error box titled with the
// application title, and the program carries on with the next event.
#include <exception>
#include <utility>

#include "design/design_error.h"

namespace tavolux {

class Platform;

// The error box of a failure: the message with its full stop.
void ShowFailure(Platform& platform, const char* message);
// The error box of a design command's failure, in the windows' language.
void ShowDesignFailure(Platform& platform, const DesignError& failure);

// Runs `action`; a failure ends it and is shown.
template <typename Action>
void RunGuarded(Platform& platform, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const DesignError& failure) {
    ShowDesignFailure(platform, failure);
  } catch (const std::exception& failure) {
    ShowFailure(platform, failure.what());
  }
}

namespace handler_guard_detail {

template <typename CallOperator>
struct GuardedSlot;

template <typename Lambda, typename Result, typename... Args>
struct GuardedSlot<Result (Lambda::*)(Args...) const> {
  template <typename Handler>
  static auto Make(Platform& platform, Handler handler) {
    return [&platform, handler = std::move(handler)](Args... args) {
      RunGuarded(platform, [&] { handler(std::forward<Args>(args)...); });
    };
  }
};

}  // namespace handler_guard_detail

// The slot to connect instead of a handler (a lambda, or a member function of
// `object`): it takes the handler's own arguments and runs it guarded.
// `platform` must outlive the connection.
template <typename Handler>
auto Guarded(Platform& platform, Handler handler) {
  return handler_guard_detail::GuardedSlot<decltype(&Handler::operator())>::Make(
      platform, std::move(handler));
}

template <typename Object, typename... Args>
auto Guarded(Platform& platform, Object* object, void (Object::*handler)(Args...)) {
  return [&platform, object, handler](Args... args) {
    RunGuarded(platform, [&] { (object->*handler)(std::forward<Args>(args)...); });
  };
}

}  // namespace tavolux
