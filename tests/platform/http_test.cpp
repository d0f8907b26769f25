/*
 * Fetches pages from a small web server of the test's own and checks redirects, limits,
 * certificates and timeouts. Requests run in the background, so get polls until one is done and
 * hands back its response, which carries either a body or an error.
 */
#include "platform/http.h"
#include "support/web_server.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct HttpTest : testing::Test {
    HttpResponse get(const std::string& target, const HttpLimits& limits = {}) {
        // A target with a leading slash is put behind the server's address. Anything else goes out
        // as it is, which allows other schemes and the empty address.
        const HttpGet request(target.starts_with('/') ? server.address() + target : target, limits);
        while (!request.isDone())
            std::this_thread::sleep_for(1ms);
        return request.response();
    }

    support::WebServer server;
};

TEST_F(HttpTest, FollowsRedirectsAndKeepsEveryByte) {
    // The length is given because the text contains a zero byte, at which the string would
    // otherwise end after one character.
    const std::string body("a\0\xFF\r\n", 5);
    server.redirect("/old", "/new?x=1");
    server.reply("/new?x=1", body);
    const HttpResponse response = get("/old");
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, AFailureHasAReasonAndNoBody) {
    server.reply("/broken", "Index,looks fine", 500);
    // One byte more than the limit of 1000 has to fail, while the same page passes below with a
    // limit of 1001.
    server.reply("/large", std::string(1001, 'x'));
    server.redirect("/loop", "/loop");
    server.redirect("/escape", "file:///etc/passwd");
    for (const auto* target :
         {"/broken", "/missing", "/large", "/loop", "/escape", "file:///etc/passwd", ""}) {
        const HttpResponse response = get(target, {.bytes = 1000});
        EXPECT_TRUE(response.failed()) << target;
        EXPECT_EQ(response.body, "") << target;
    }
    EXPECT_FALSE(get("/large", {.bytes = 1001}).failed());
}

TEST_F(HttpTest, ACertificateThatNoAuthoritySignedIsRefused) {
    support::WebServer secure(support::WebServer::Scheme::SelfSignedHttps);
    secure.reply("/table", "Index,English");
    server.redirect("/table", secure.address() + "/table");
    // The certificate has to be checked on a direct request and also when a plain page redirects
    // there.
    for (const std::string& target : {secure.address() + "/table", server.address() + "/table"}) {
        const HttpResponse response = get(target);
        EXPECT_THAT(response.error, HasSubstr("certificate")) << target;
        EXPECT_EQ(response.body, "") << target;
    }
    EXPECT_THAT(secure.takeRequests(), testing::IsEmpty());
}

TEST_F(HttpTest, AStalledServerIsGivenUp) {
    server.stall("/slow");
    EXPECT_THAT(get("/slow", {.time = 50ms}).error, HasSubstr("timed out"));

    // The request is destroyed while it still waits. Its destructor has to break it off, or the
    // test would hang for up to 24 hours.
    const HttpGet abandoned(server.address() + "/slow", {.time = 24h});
    EXPECT_FALSE(abandoned.isDone());
}

} // namespace
} // namespace platform
