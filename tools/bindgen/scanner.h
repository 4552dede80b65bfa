// Reads the public classes and enumerations out of headers.
#pragma once

#include <string>
#include <vector>

#include "bindgen/model.h"

namespace kage::bindgen {

struct ScanOptions {
    // The folders that includes are relative to.
    std::vector<std::string> roots;
    // As they are included.
    std::vector<std::string> headers;
    // The standard headers, parsed ahead; may be empty.
    std::string precompiled;
};

// Throws std::runtime_error with one line for each member that cannot be bound.
Module Scan(const ScanOptions& options);

}  // namespace kage::bindgen
