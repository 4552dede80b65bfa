// Writes XML as the compact table files that BinXml reads.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "base/xml.h"

namespace kage {

// Throws Error for a document of more than 65,535 elements, which the format cannot number.
Bytes WriteBinXml(const XmlElement& root);
// The same from XML text; throws Error if that is malformed.
Bytes WriteBinXml(std::string_view document);

}  // namespace kage
