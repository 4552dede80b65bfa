#include "base/http.h"

#include <atomic>
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "support/base/loopback.h"

namespace kage {
namespace {

using testing::HasSubstr;

HttpResponse FetchAnswer(std::string_view answer, const HttpObserver& observer = {}) {
    LoopbackServer server;
    auto response = std::async(std::launch::async, [&] { return HttpFetch({server.Url()}, observer); });
    LoopbackPeer peer = server.Accept();
    peer.ReadThrough("\r\n\r\n");
    peer.Write(answer);
    peer.Close();
    return response.get();
}

// A fetch watched for a 15 s stall, whose answer's headers and first two of nine bytes arrive at 14 s on `now`, the
// observer's clock.
struct StallWatchedFetch {
    StallWatchedFetch(const HttpObserver& observer, std::atomic<double>& now)
        : response(
              std::async(std::launch::async,
                         [this, &observer] { return HttpFetch({.url = server.Url(), .stallSeconds = 15}, observer); })),
          peer(server.Accept()) {
        peer.ReadThrough("\r\n\r\n");
        now = 14;
        peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi");
    }

    LoopbackServer server;
    std::future<HttpResponse> response;
    LoopbackPeer peer;
};

TEST(Http, TellsTheKindsOfOutcomeApart) {
    const HttpResponse ok = FetchAnswer("HTTP/1.1 200 OK\r\nX-Name: v\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_TRUE(ok.IsOk());
    EXPECT_EQ(AsText(ok.body), "hi");
    EXPECT_THAT(ok.FindHeader("x-name"), testing::Pointee(std::string("v")));

    EXPECT_TRUE(FetchAnswer("HTTP/1.1 404 No\r\n\r\n").IsErrorStatus());
    const HttpResponse other = FetchAnswer("HTTP/1.1 204 Empty\r\n\r\n");
    EXPECT_FALSE(other.IsOk() || other.IsErrorStatus() || other.IsTransportError());
    const HttpResponse cut = FetchAnswer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi");
    EXPECT_TRUE(cut.IsTransportError() && !cut.IsOk());

    EXPECT_TRUE(FetchAnswer("HTTP/1.1 302 Moved\r\nLocation: file:///etc/passwd\r\n\r\n").IsTransportError());
    EXPECT_TRUE(HttpFetch({"file:///etc/passwd"}).IsTransportError());
    const LoopbackServer silent;
    EXPECT_TRUE(HttpFetch({.url = silent.Url(), .timeoutSeconds = 0.02}).IsTransportError());
    EXPECT_THAT(HttpFetch({.url = silent.Url(), .headers = {{"A", "b\r\nC: d"}}}).transportError, HasSubstr("break"));
}

// A body that stops after its first bytes: the stall limit ends it long before the whole exchange's, and says so; the
// whole exchange's limit is no stall.
TEST(Http, TellsAStallFromALongExchange) {
    const auto stallOf = [](const HttpRequest& request) {
        LoopbackServer server;
        HttpRequest addressed = request;
        addressed.url = server.Url();
        auto response = std::async(std::launch::async, [&] { return HttpFetch(addressed); });
        LoopbackPeer peer = server.Accept();
        peer.ReadThrough("\r\n\r\n");
        peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi");
        const HttpResponse answer = response.get();
        EXPECT_TRUE(answer.IsTransportError());
        return answer.isStalled;
    };
    EXPECT_TRUE(stallOf({.timeoutSeconds = 60, .stallSeconds = 1}));
    EXPECT_FALSE(stallOf({.timeoutSeconds = 0.5, .stallSeconds = 30}));
    EXPECT_FALSE(stallOf({.timeoutSeconds = 0.5}));
}

// A stall is told by the silence since the last byte, on the clock that the exchange is watched by: 15 s of it end
// the exchange, and a moment less does not, however long the quiet before that byte was.
TEST(Http, AStallEndsAtItsLimitAfterTheLastByte) {
    std::atomic<double> now = 0;
    std::atomic<int> readings = 0;
    std::atomic<int64_t> received = 0;
    const HttpObserver observer{.onProgress = [&](int64_t bytes, int64_t) { received = bytes; },
                                .clock = [&] { return ++readings, now.load(); }};
    StallWatchedFetch fetch(observer, now);
    std::future<HttpResponse>& response = fetch.response;
    ASSERT_TRUE(Eventually([&] { return received == 2; }));
    // Once the exchange has looked at the clock twice more, it has seen the moment and gone on waiting.
    const auto passes = [&](double at) {
        now = at;
        const int seen = readings;
        return Eventually([&] { return readings >= seen + 2; }) &&
               response.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    };
    EXPECT_TRUE(passes(20));
    EXPECT_TRUE(passes(28.99));
    now = 29;
    const HttpResponse answer = response.get();
    EXPECT_TRUE(answer.isStalled && answer.IsTransportError());
}

// The last byte's moment is when it arrived, though the clock moves on the instant the observer is told of it: the
// headers, which come with it, do not take a later one.
TEST(Http, TheLastBytesMomentIsItsArrivalHoweverSoonTheClockMovesOn) {
    std::atomic<double> now = 0;
    const HttpObserver observer{.onProgress = [&](int64_t, int64_t) { now = 20; }, .clock = [&] { return now.load(); }};
    StallWatchedFetch fetch(observer, now);
    std::future<HttpResponse>& response = fetch.response;
    ASSERT_TRUE(Eventually([&] { return now == 20; }));
    now = 29;
    ASSERT_EQ(response.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(response.get().isStalled);
}

TEST(Http, StreamsOnlyTheBodyOfASuccess) {
    std::string streamed;
    const HttpObserver observer{.onData = [&](ByteView piece) { return streamed += AsText(piece), true; }};
    EXPECT_EQ(AsText(FetchAnswer("HTTP/1.1 500 Oops\r\n\r\nsorry", observer).body), "sorry");
    EXPECT_TRUE(FetchAnswer("HTTP/1.1 200 OK\r\n\r\nfile", observer).body.empty());
    EXPECT_EQ(streamed, "file");
    EXPECT_TRUE(FetchAnswer("HTTP/1.1 200 OK\r\n\r\nfile", {[](ByteView) { return false; }}).IsTransportError());
}

TEST(Http, RefusesASelfSignedCertificate) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(LoopbackServer::kAddress).data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port(LoopbackServer::kAddress);
    const std::jthread serving([&] { server.listen_after_bind(); });
    EXPECT_TRUE(Eventually([&] { return server.is_running(); }));
    EXPECT_THAT(HttpFetch({"https://127.0.0.1:" + std::to_string(port)}).transportError, HasSubstr("certificate"));
    server.stop();
}

TEST(Http, EncodesForms) {
    EXPECT_EQ(EncodeForm({{"a b", "忍&="}, {"empty", ""}}), "a%20b=%E5%BF%8D%26%3D&empty=");
    EXPECT_EQ(UrlDecode("a+b%2B%E5%BF%8D"), "a b+忍");
}

}  // namespace
}  // namespace kage
