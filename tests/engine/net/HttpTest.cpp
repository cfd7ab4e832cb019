/*
 * Sends real requests through http::send to servers on loopback and judges the reply or the error
 * text that comes back. fetch turns the callback into a blocking call for a single exchange; tests
 * with several requests under way call http::send themselves and run posted work until
 * http::pendingCount is zero. A failed request still gets a reply, so a failure is told by
 * succeeded and a fragment of error.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <latch>

#include "tests/support/Await.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using test::LoopbackServer;
using testing::HasSubstr;

namespace {

HttpResponse fetch(const HttpRequest& request) {
    return test::awaitReply([&](HttpCallback callback) { http::send(request, callback); });
}

void echo(const Request& request, Response& response) {
    response.body = request.method + ' ' + request.get_param_value("text") + request.body;
}

void expectFailure(const HttpResponse& response, const char* reason) {
    EXPECT_FALSE(response.succeeded());
    EXPECT_THAT(response.error, HasSubstr(reason));
}

TEST(Http, CarriesAnyTextAndPassesByTheProxyOnLoopback) {
    // The proxy variable names port 1, where no proxy is expected, and the exemption variables are
    // cleared, so the requests below get through just when loopback is reached directly.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const LoopbackServer server(echo);
    // Mixes characters that have a meaning in URLs with two-byte and four-byte UTF-8. The %41
    // would come back as A if it were decoded twice.
    const std::string text = "a&b=c#d+e %41?é😀";
    const std::string url = server.url() + "/?text=" + http::percentEncode(text);

    EXPECT_EQ(fetch({.url = url}).body, "GET " + text);
    const HttpResponse posted = fetch({.method = HttpMethod::Post, .url = url});
    EXPECT_TRUE(posted.succeeded());
    EXPECT_EQ(posted.body, "POST " + text);
}

TEST(Http, SendsNothingUnencryptedOffThisMachine) {
    // The second and third merely begin with the loopback address: in one it is part of a longer
    // name, in the other the user name before the @.
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1.example.invalid/",
                            "http://127.0.0.1@example.invalid/", "ftp://127.0.0.1/", "file:///dev/null"}) {
        SCOPED_TRACE(url);
        expectFailure(fetch({.url = url}), "Only HTTPS");
    }
    expectFailure(fetch({.url = "/no/host"}), "malformed");
}

TEST(Http, FailsOnARefusedConnection) {
    // The temporary server is gone at the end of this statement, so the URL names a port that no
    // longer listens.
    const std::string url = LoopbackServer(echo).url();
    expectFailure(fetch({.url = url}), "connect");
}

TEST(Http, FailsOnAnErrorStatusARedirectOrAnOversizedReply) {
    const LoopbackServer server([](const Request& request, Response& response) {
        // At 1000 bytes, a limit of 999 fails and a limit of 1000 passes: the limit is inclusive.
        response.body = std::string(1000, 'x');
        if (request.path == "/broken") response.status = 500;
        if (request.path == "/moved") response.set_redirect("/");
    });
    expectFailure(fetch({.url = server.url() + "/broken"}), "500");
    expectFailure(fetch({.url = server.url() + "/moved"}), "302");
    expectFailure(fetch({.url = server.url(), .maxReplyBytes = 999}), "too large");
    EXPECT_TRUE(fetch({.url = server.url(), .maxReplyBytes = 1000}).succeeded());
}

TEST(Http, ASilentServerTimesOutAndHoldsUpNoOtherServer) {
    std::latch release(1);
    const LoopbackServer silent([&](const Request&, Response&) { release.wait(); });
    const LoopbackServer prompt(echo);
    expectFailure(fetch({.url = silent.url(), .timeout = 50ms}), "Timeout");

    http::send({.url = silent.url(), .timeout = 1h}, {});
    // This reply opens the latch that the silent handlers wait on. If requests to different
    // servers shared one queue, it would wait behind the hour-long request.
    http::send({.url = prompt.url()}, [&](const HttpResponse&) { release.count_down(); });
    test::runPostedUntil([] { return http::pendingCount() == 0; });
}

TEST(Http, AQuickRequestDoesNotOvertakeASlowOne) {
    const LoopbackServer server([](const Request& request, Response& response) {
        if (request.path == "/slow") std::this_thread::sleep_for(50ms);
        response.body = request.path;
    });
    std::string order;
    for (const char* path : {"/slow", "/quick", "/last"}) {
        http::send({.url = server.url() + path}, [&](const HttpResponse& reply) { order += reply.body; });
    }
    test::runPostedUntil([] { return http::pendingCount() == 0; });
    EXPECT_EQ(order, "/slow/quick/last");
}

TEST(Http, RejectsACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the key signs itself, while the dates span now, so the
    // missing voucher is the fault and not the age.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const LoopbackServer<httplib::SSLServer> server(echo, certificate.get(), key.get());
    expectFailure(fetch({.url = server.url()}), "certificate");
}

void exitWithARequestUnderWay() {
    static std::atomic<bool> arrived = false;
    const LoopbackServer silent([](const Request&, Response&) {
        arrived = true;
        std::this_thread::sleep_for(1h);
    });
    http::send({.url = silent.url(), .timeout = 1h}, [](const HttpResponse&) { std::abort(); });
    test::runPostedUntil([] { return arrived.load(); });
    // Exit does not destroy locals, so the server's sleeping handler is not waited for. A callback
    // run during exit would abort and spoil the exit code.
    std::exit(0);
}

TEST(HttpDeathTest, TheProgramEndsWithARequestUnderWay) {
    EXPECT_EXIT(exitWithARequestUnderWay(), testing::ExitedWithCode(0), "");
}

}  // namespace
