// What the stages of the packer hand one another.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/bytes.h"

namespace kage::pack {

// By path with "/". Sorted, so that the output never depends on the order in which a disk lists its files.
using Files = std::map<std::string, Bytes>;

// Collects what is wrong with the content, so that one run reports all of it.
class Problems {
public:
    void Add(std::string_view file, std::string_view what) { mLines.push_back(fmt::format("{}: {}", file, what)); }

    // Runs `work`; what it throws becomes a problem with `file`, which the message may already open with.
    template <class Work>
    void Guard(std::string_view file, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::string_view what = error.what();
            what.starts_with(file) ? void(mLines.emplace_back(what)) : Add(file, what);
        }
    }

    const std::vector<std::string>& Lines() const { return mLines; }
    explicit operator bool() const { return !mLines.empty(); }

private:
    std::vector<std::string> mLines;
};

}  // namespace kage::pack
