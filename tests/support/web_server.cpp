/*
 * Runs an httplib server on its own thread and answers GET requests from a table of replies that
 * the test fills in. The test's thread and the request handlers share the table, the request log
 * and the `closed` flag, all under one mutex. The port is bound before the listener starts, so the
 * address is known once the constructor returns. At the end, stalled handlers are released before
 * the server stops, because they would otherwise never return.
 */
#include "support/web_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

namespace support {
namespace {

// The free function is part of the type, so an owner is built from the pointer alone. unique_ptr
// skips the deleter for null, so a failed fopen never reaches fclose.
template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { free(pointer); })>;

void check(bool success, const char* step) {
    if (!success) throw std::runtime_error(std::string("Cannot make a test certificate: ") + step);
}

void closeFile(FILE* file) {
    std::fclose(file);
}

void writePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    const Owned<FILE, closeFile> file(std::fopen(path.c_str(), "w"));
    check(file && write(file.get()) == 1, path.c_str());
}

/// Writes "key.pem" and "certificate.pem" for 127.0.0.1, valid for a day and signed by that same key.
void makeSelfSignedCertificate(const std::filesystem::path& folder) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    check(key && certificate, "no memory");
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24L * 60 * 60);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* host = reinterpret_cast<const unsigned char*>("127.0.0.1");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // An issuer equal to the subject marks the certificate as self-signed. The signature covers
    // the names, dates and key, so all of them must be set before X509_sign.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // X509_sign returns the size of the signature, or 0 on failure.
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signing");
    writePem(folder / "key.pem", [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(folder / "certificate.pem", [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
}

std::unique_ptr<httplib::Server> serverFor(WebServer::Scheme scheme) {
    if (scheme == WebServer::Scheme::Http) return std::make_unique<httplib::Server>();
    std::string folder = (std::filesystem::temp_directory_path() / "tessavon-certificate-XXXXXX").string();
    check(::mkdtemp(folder.data()) != nullptr, "no folder");
    makeSelfSignedCertificate(folder);
    // The server has read both files when it is made.
    auto server = std::make_unique<httplib::SSLServer>((folder + "/certificate.pem").c_str(),
                                                       (folder + "/key.pem").c_str());
    // Removing the folder before the check cleans it up even when the server refuses the
    // certificate.
    std::filesystem::remove_all(folder);
    check(server->is_valid(), "the server refuses it");
    return server;
}

// The defaults describe a target without a reply: status 404 and an empty body.
struct Reply {
    std::string body = {};
    int status = 404;
    std::string location = {};
    bool stalls = false;
};

} // namespace

// Members are initialised in the order of declaration: `server` refers to `*owned`, and `port`
// comes from binding `server`, so these three must keep their order.
struct WebServer::State {
    explicit State(Scheme scheme) : scheme(scheme), owned(serverFor(scheme)) {}

    Scheme scheme;
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server = *owned;
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    std::jthread listener;

    void set(const std::string& target, Reply reply) {
        const std::scoped_lock lock(mutex);
        replies[target] = std::move(reply);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // An unknown target gets a default Reply here, hence the 404. The copy matters because the
        // wait below releases the mutex, and `set` may replace the entry meanwhile.
        const Reply reply = replies[request.target];
        // Waiting on the predicate also lets through a handler that arrives after `closed` was
        // set.
        if (reply.stalls) closing.wait(lock, [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "text/csv");
        // set_redirect puts a redirect status in place of the default 404.
        if (!reply.location.empty()) response.set_redirect(reply.location);
    }
};

WebServer::WebServer(Scheme scheme) : state_(std::make_unique<State>(scheme)) {
    state_->server.Get(".*",
                       [this](const auto& request, auto& response) { state_->answer(request, response); });
    state_->listener = std::jthread([this] { state_->server.listen_after_bind(); });
    // Waits for the loop to run, so that a stop() from an early destructor finds a running server
    // to end.
    while (!state_->server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between its
        // test of `closed` and its wait.
        const std::scoped_lock lock(state_->mutex);
        state_->closed = true;
    }
    state_->closing.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string WebServer::address() const {
    const char* scheme = state_->scheme == Scheme::Http ? "http" : "https";
    return fmt::format("{}://127.0.0.1:{}", scheme, state_->port);
}

void WebServer::reply(const std::string& target, std::string body, int status) {
    state_->set(target, {.body = std::move(body), .status = status});
}

void WebServer::redirect(const std::string& target, std::string location) {
    state_->set(target, {.location = std::move(location)});
}

void WebServer::stall(const std::string& target) {
    state_->set(target, {.stalls = true});
}

std::vector<std::string> WebServer::takeRequests() {
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

} // namespace support
