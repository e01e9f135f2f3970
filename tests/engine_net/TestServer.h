/*
 * Runs an HTTPS server on its own thread and keeps a copy of each request that reaches one of its
 * routes. Construction writes a certificate, loads it, adds the routes, binds, and returns once
 * the server is running. Every request is stored first and handled afterwards, so tests can see
 * one that is still waiting. Handlers and test threads share the flags, counters and the request
 * list under one mutex, with one condition variable to wake the waiting handlers. The destructor
 * wakes them, stops the server, joins the thread and then deletes the certificate directory.
 */
#pragma once
// A recording HTTPS server on a free loopback port, with a self-signed certificate for 127.0.0.1
// made at start. Shared by the HTTP client tests and benchmarks.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct RecordedRequest {
    std::string method;
    // As sent, with the query and its percent-encoding, while path has no query and params holds
    // the decoded values.
    std::string target;
    std::string path;
    std::string body;
    httplib::Headers headers;
    httplib::Params params;
    // The client's port, which tells whether two requests came over the same connection.
    int remotePort = 0;
};

// Writes cert.pem and key.pem (EC P-256, SAN IP 127.0.0.1) into dir.
inline bool MakeSelfSignedCertificate(const std::filesystem::path& dir) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    if (key == nullptr || cert == nullptr) return false;
    // The field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting an hour in the past keeps the certificate valid when clocks differ a little; it
    // ends 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients compare an IP address in the URL with the alternative name, not with the CN text.
    // The CA constraint lets the same file serve as the authority that the client loads.
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores its own copy, so this one is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set above; a later
    // change would make it invalid.
    const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* certFile = std::fopen((dir / "cert.pem").c_str(), "w");
    FILE* keyFile = std::fopen((dir / "key.pem").c_str(), "w");
    const bool written = certFile && keyFile && PEM_write_X509(certFile, cert) == 1 &&
                         PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    return signedOk && written;
}

// Routes under /api/v1/:
//   echo     200 "ok"
//   fail     500 with a JSON envelope
//   hold     waits until Release() (or the server stops), then 200 "held"
//   gather   waits until `count` requests (query) are inside at once, then 200 "gathered"
class TestServer {
public:
    TestServer() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/hr-net-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        MakeSelfSignedCertificate(dir_);
        server_ = std::make_unique<httplib::SSLServer>((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str());
        // Waiting handlers each block a worker thread, so the pool must be larger than the number
        // of requests a test gathers: 20 requests need 20 free workers.
        server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_->set_tcp_nodelay(true);
        // A low limit would make the server close a connection after some requests, and connection
        // reuse could no longer be observed.
        server_->set_keep_alive_max_count(100000);
        Route("/api/v1/echo",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        Route("/api/v1/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"code":"E500","data":null,"msg":"boom","success":false})", "application/json");
        });
        Route("/api/v1/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // The wait gives up the mutex, so Release() and further requests can take it. After 10
            // s the handler answers "held" even without a release, which keeps a forgotten one
            // from blocking for good.
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_ || stopping_; });
            res.set_content("held", "text/plain");
        });
        Route("/api/v1/gather", [this](const httplib::Request& req, httplib::Response& res) {
            const int count = std::stoi(req.get_param_value("count"));
            std::unique_lock lock(mutex_);
            ++inside_;
            maxInside_ = std::max(maxInside_, inside_);
            changed_.notify_all();
            // Tests the highest count, not the current one. With count=20 the first handler to
            // wake lowers inside_ to 19, and the others would go on waiting if they looked at
            // that; maxInside_ stays at 20. It is not reset, so later calls with the same or a
            // smaller count pass at once.
            changed_.wait_for(lock, std::chrono::seconds(10), [&] { return maxInside_ >= count || stopping_; });
            --inside_;
            res.set_content("gathered", "text/plain");
        });
        // Must be set before binding, as it is called when the socket is created. It also keeps
        // the descriptor, which the larger listen() backlog below needs.
        server_->set_socket_options([this](int sock) {
            const int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listenFd_ = sock;
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        // cpp-httplib listens with a backlog of 5: a burst of connections loses SYNs and waits 1 s to retry.
        ::listen(listenFd_, 256);
        // listen_after_bind() blocks for as long as the server runs, hence the thread.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~TestServer() {
        {
            // The flag changes under the mutex, so a handler cannot miss it between testing its
            // condition and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_->stop();
        // Handlers use the mutex and the lists below, so the thread must have ended before those
        // members are destroyed.
        thread_.join();
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    // Ends with a slash, so callers append bare names such as "echo".
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/v1/"; }
    std::filesystem::path certificate() const { return dir_ / "cert.pem"; }

    // Stays in force for the life of the server: hold requests that come later are answered
    // without waiting.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // recording.
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int MaxInside() const {
        std::lock_guard lock(mutex_);
        return maxInside_;
    }

private:
    template <typename Handler>
    void Route(const std::string& path, Handler handler) {
        // Wraps the handler so that recording happens first, for GET and POST alike.
        auto recorded = [this, handler](const httplib::Request& req, httplib::Response& res) {
            {
                // The inner block frees the mutex before the handler runs. The hold and gather
                // handlers lock it themselves, and a std::mutex locked twice by one thread would
                // deadlock.
                std::lock_guard lock(mutex_);
                requests_.push_back(
                    {req.method, req.target, req.path, req.body, req.headers, req.params, req.remote_port});
            }
            handler(req, res);
        };
        server_->Get(path, recorded);
        server_->Post(path, recorded);
    }

    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = -1;
    int listenFd_ = -1;
    // Mutable so that the const getters can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RecordedRequest> requests_;
    bool released_ = false;
    bool stopping_ = false;
    int inside_ = 0;
    // Highest value inside_ has reached, and the condition that frees the gather handlers.
    int maxInside_ = 0;
};

}  // namespace testing_support
