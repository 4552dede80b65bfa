// Any text read as a chat history gives nothing or entries that are written in ASCII and read back the same.
// Links: social/chat_history_file.cpp base/json.cpp
#include "fuzzer.h"
#include "social/chat_local_data_manager.h"

namespace kage {

void Fuzz(ByteView input) {
    const Shared<ChatHistory> read = ChatLocalDataManager::JsonToObject(AsText(input));
    if (!read) return;
    const std::string written = ChatLocalDataManager::ObjectToJson(*read);
    for (const char c : written) Check(c >= 0x20 && c <= 0x7e, "the file is printable ASCII");
    const Shared<ChatHistory> again = ChatLocalDataManager::JsonToObject(written);
    Check(again && again->Count() == read->Count(), "a written history reads back whole");
    for (int i = 0; i < read->Count(); ++i) {
        const ChatItemContent& a = *(*read)[i];
        const ChatItemContent& b = *(*again)[i];
        Check(a.content == b.content && a.sender == b.sender && a.SceneName == b.SceneName && a.length == b.length,
              "an entry reads back the same");
    }
}

}  // namespace kage
