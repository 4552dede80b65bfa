/*
 * Runs web requests against a loopback server that the test plays by hand, to see what goes over
 * the wire and which changes wait for an engine step.
 */
#include "engine/core/web_request.h"

#include <gmock/gmock.h>

#include "support/base/loopback.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using WebRequestTest = EngineTest;

TEST_F(WebRequestTest, PostsAFormAndEndsInALaterFrame) {
    LoopbackServer server;
    const Shared<WebRequest> request = WebRequest::PostForm(server.Url("/login"), {{"b", "1 2"}, {"a", "z"}})->Send();
    LoopbackPeer peer = server.Accept();
    const std::string sent = peer.ReadThrough("a=z");
    EXPECT_THAT(sent, testing::StartsWith("POST /login "));
    // Fields go out in the order given, b before a, and the space is written as %20.
    EXPECT_THAT(sent, testing::EndsWith("\r\n\r\nb=1%202&a=z"));

    // Three of the six promised bytes make a progress of 0.5. They are the UTF-8 byte order mark,
    // which Text leaves out.
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n\xEF\xBB\xBF");
    EXPECT_TRUE(StepUntil([&] { return request->Progress() == 0.5f; }));
    peer.Write("yes");
    // The last bytes are counted before the request is done, since that takes a further step.
    EXPECT_TRUE(Eventually([&] { return request->DownloadedBytes() == 6; }));
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(request->IsOk());
    EXPECT_EQ(request->Text(), "yes");
}

TEST_F(WebRequestTest, AbortHangsUpOnASilentServer) {
    LoopbackServer server;
    const Shared<WebRequest> request = WebRequest::Get(server.Url())->Send();
    LoopbackPeer peer = server.Accept();
    peer.ReadThrough("\r\n\r\n");
    request->Abort();
    EXPECT_TRUE(request->IsDone() && request->IsNetworkError());
    EXPECT_TRUE(peer.Read(1).empty());
}

}  // namespace
}  // namespace kage
