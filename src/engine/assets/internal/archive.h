// Where the files of a bundle come from.
#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/list.h"
#include "base/map.h"

namespace kage::detail {

// Failures throw Error.
class Archive {
public:
    virtual ~Archive() = default;

    static std::unique_ptr<Archive> OpenZip(const std::string& path);
    static std::unique_ptr<Archive> InMemory(Map<std::string, Bytes> files);
    // Why OpenZip would refuse a file with that content; empty if it would open it.
    static std::string ZipProblem(ByteView content);

    virtual List<std::string> Paths() const = 0;
    virtual Bytes Read(const std::string& path) const = 0;
};

}  // namespace kage::detail
