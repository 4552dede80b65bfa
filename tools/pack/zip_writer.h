// Writes bundles.
#pragma once

#include "pack/files.h"

namespace kage::pack {

// The same files always give the same bytes.
Bytes WriteZip(const Files& files);

}  // namespace kage::pack
