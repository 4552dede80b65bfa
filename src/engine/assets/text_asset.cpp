/*
 * Strips a leading byte-order mark from the stored bytes, then decodes afresh on each call.
 */
#include "engine/assets/text_asset.h"

#include "base/text.h"

namespace kage {

std::string TextAsset::Text() const { return DecodeUtf8(AsBytes(WithoutBom(AsText(mData)))); }

}  // namespace kage
