// Reads the XML that the server writes without escaping anything, which a real parser would refuse or alter.
#pragma once

#include <string_view>

#include "base/xml.h"

namespace kage {

// A nameless element whose children are the top-level elements. No reference is decoded, an attribute without quotes is
// dropped, a closing tag closes whatever is open, and so does the end of the text. Throws FormatError for a closing tag
// with nothing open, and for elements nested absurdly deep.
XmlElement ParseLooseXml(std::string_view text);

}  // namespace kage
