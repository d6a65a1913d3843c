#pragma once
// Failures of a design command: conversion errors of panel texts and
// floating-point failures, each carrying the message the user sees.
#include <stdexcept>
#include <string>

#include "measures/escaped_text.h"

namespace tavolux {

class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kOverflowMessage = "Floating point overflow";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";

// The panel text is repeated escaped (measures/escaped_text.h).
inline std::string NotAFloatMessage(const std::string& text) {
  return "'" + EscapedText(text) + "' is not a valid floating point value";
}
inline std::string NotAnIntegerMessage(const std::string& text) {
  return "'" + EscapedText(text) + "' is not a valid integer value";
}

}  // namespace tavolux

namespace tavolux {

// The message as the error box shows it: with a full stop at the end.
inline std::string WithFullStop(std::string message) {
  if (message.empty() || message.back() != '.') message += '.';
  return message;
}

}  // namespace tavolux
