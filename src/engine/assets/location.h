// The addresses by which game code names local files.
#pragma once

#include <string>
#include <string_view>

namespace kage {

// The path of a location, which is a path already or has "file://" or "jar:file://" in front. On a phone the packaged
// files lie in the folder "assets" of an archive, written "<archive>!/assets"; here they lie in Folders::Packaged().
std::string PathOfLocation(std::string_view location);

}  // namespace kage
