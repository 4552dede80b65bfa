// Writes a module as C++: a plain thunk for each method, and constant tables over base/reflection_types.h.
#pragma once

#include <string>

#include "bindgen/model.h"

namespace kage::bindgen {

// The text holds no path of this machine, so that a compiler cache can share it between checkouts.
std::string WriteModule(const Module& module);

}  // namespace kage::bindgen
