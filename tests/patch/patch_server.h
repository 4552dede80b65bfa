// A resource server on this machine that serves what a test gives it, and misbehaves when told to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kage {

// Content by name, in the order of the list.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;

std::string Md5Of(std::string_view content);
// Each entry is 1 kilobyte, and its "p" is the folder of its name.
std::string ListOf(std::string_view version, const NamedFiles& files);
// The same with each file's kilobytes, rounded up, as the packer gives them.
std::string SizedListOf(std::string_view version, const NamedFiles& files);
std::string PackOf(const NamedFiles& records);
// A bundle that holds the text as its one file, as the base patcher stores only what opens as a bundle.
std::string BundleOf(std::string_view text);
// The files below a folder by their relative paths.
std::map<std::string, std::string> FilesIn(const std::string& folder);

class PatchServer {
public:
    // Unauthorized answers with the HTTP status 401.
    enum class Fault { None, WrongContent, Cut, NoContent, Stall, Unauthorized };

    PatchServer();
    ~PatchServer();

    // With no slash at its end. A client may add "/@name", which only OnRequest and TakeRequests see.
    std::string Root() const;

    // Paths begin with a slash.
    void Put(const std::string& path, std::string content);
    // Puts each file at its place in a store, below `folder`.
    void PutFiles(const std::string& folder, const NamedFiles& files);
    // The same, with the two lists of the base patch.
    void Publish(const std::string& folder, std::string_view version, const NamedFiles& files);
    void Break(const std::string& path, Fault fault);
    // Runs on a thread of the server's, before the answer.
    void OnRequest(std::function<void(const std::string& path)> observer);

    // The paths asked for since the last call.
    std::vector<std::string> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace kage
