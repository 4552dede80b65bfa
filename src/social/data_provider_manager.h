// Owns the providers of the team's data.
#pragma once

namespace kage {

class DataProviderManager {
public:
    static void Reset();
};

}  // namespace kage
