#pragma once
// The failure of building a model: a piece whose outline cannot be made into
// a solid, or a cut list the model does not know how to place.
#include <stdexcept>
#include <string>

namespace tavolux {

class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tavolux
