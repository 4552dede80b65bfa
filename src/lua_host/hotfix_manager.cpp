#include "lua_host/hotfix_manager.h"

#include <cstdlib>

#include "base/hash.h"
#include "base/pattern.h"
#include "base/text.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/log_manager.h"
#include "engine/core/installed.h"
#include "lua_host/lua_manager.h"
#include "net/transport/async_socket_client.h"
#include "net/transport/client_sock.h"

namespace kage {
namespace {

// The signature is a comment on the source's last line, so that a signed message keeps the form of any other.
constexpr std::string_view kSignatureMark = "\n--#luaSig=";

std::string_view PushKey() {
    const char* key = std::getenv(HotfixManager::kKeyVariable);
    return key ? key : "";
}

// The message without its signature, if that is right.
std::optional<std::string_view> Verified(std::string_view text) {
    const size_t mark = text.rfind(kSignatureMark);
    if (mark == text.npos || PushKey().empty()) return std::nullopt;
    const std::string_view message = text.substr(0, mark);
    const std::optional<Bytes> signature = FromHex(text.substr(mark + kSignatureMark.size()));
    const Bytes expected = Hmac(HashKind::Sha256, AsBytes(PushKey()), AsBytes(message));
    return signature && SecretsEqual(*signature, expected) ? std::optional(message) : std::nullopt;
}

// Compiled first, so that a push with a syntax error leaves the panel as it was.
void ReplaceController(std::string_view chunkName, std::string_view source) {
    const Ref<LuaManager> host = LuaManager::Instance();
    const LuaFunction chunk = host->Lua()->Compile(source, chunkName);
    if (Installed<IGUIManager>::IsInstalled()) {
        Installed<IGUIManager>::Get().DestroyView(Replace(chunkName, LuaManager::kControllerSuffix, ""));
    }
    host->RemoveLuaFunction(chunkName);
    host->AddLuaFunction(chunkName, chunk);
}

}  // namespace

Ref<HotfixManager> HotfixManager::Instance() {
    static HotfixManager& instance = *new HotfixManager;
    return &instance;
}

void HotfixManager::StartConnectSocketServer(std::string_view ip, int port) {
    if (PushKey().empty()) {
        LogManager::LogWarning("script push stays off: ", kKeyVariable, " is not set");
        return;
    }
    asyncSocketClient = MakeShared<AsyncSocketClient>();
    asyncSocketClient->Start(IPEndPointTool::GetIPEndPoint(ip, port));
    m_HotfixRunning = true;
}

void HotfixManager::Update() {
    if (!m_HotfixRunning) return;
    // A developer's push that does not compile, or whose replacement fails in the scripts, is his to mend: it is
    // logged, and the client and the pushes after it go on.
    while (const std::optional<std::string> text = asyncSocketClient->PopResponse()) {
        try {
            OnReceiveSocketData(*text);
        } catch (const LuaError& error) {
            LogManager::LogError("a script push failed: ", error.what());
        }
    }
}

void HotfixManager::OnReceiveSocketData(std::string_view text) {
    const std::optional<std::string_view> message = Verified(text);
    if (!message) return LogManager::LogWarning("dropped a script push that is not signed with the key");

    static const Pattern kForm("^#LuaPush#luaName=(?<name>.+)#luaSrc=(?<src>.+)", Pattern::kSingleLine);
    const std::optional<PatternMatch> match = kForm.Find(*message);
    if (!match) return;
    const std::string& name = match->Named("name").text;
    const std::string& source = match->Named("src").text;
    if (name.find(LuaManager::kControllerSuffix) == name.npos) {
        LuaManager::Instance()->ReplaceLuaString(name, source);
    } else {
        ReplaceController(ChunkNameOf(name), source);
    }
}

}  // namespace kage
