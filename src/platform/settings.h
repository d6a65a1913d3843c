#pragma once
// The user's settings, kept between runs: values by key.  The desktop's
// (QtPlatform) are the user's configuration file, ~/.config/Tavolux/
// tavolux.ini; the fake's (FakePlatform) live in memory, where a test reads
// what was written and sets what a run starts with.
#include <QString>
#include <QVariant>

namespace tavolux {

class Settings {
 public:
  virtual ~Settings() = default;

  // The value kept under the key; `fallback` when none is.
  [[nodiscard]] virtual QVariant Value(const QString& key, const QVariant& fallback = {}) const = 0;
  virtual void SetValue(const QString& key, const QVariant& value) = 0;
};

}  // namespace tavolux
