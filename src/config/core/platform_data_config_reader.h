// Hands a script a table file from the folder of the channel that this client is distributed through.
#pragma once

#include <string_view>

#include "base/any.h"
#include "base/delegate.h"

namespace kage {

using ConfigDataProcessor = Delegate<void(const Any& asset, const Any& userObject)>;

class PlatformDataConfigReader {
public:
    // The processor runs before this returns, with no asset if the file is missing. Without a channel it does not run.
    static void ReaderPlatformConfig(std::string_view fileName, ConfigDataProcessor processor, bool useLanguage);
    static void OnLoaderComplete(const Any& asset, const Any& userObject);

private:
    static inline ConfigDataProcessor s_Processor;
};

}  // namespace kage
