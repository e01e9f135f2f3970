/*
 * Requests are answered on the HTTP library's threads while the test thread sets replies and reads
 * the record, so the reply table, the held paths and the request list are all guarded by one
 * mutex. Answer records a request first, then waits if its path is held, and only then picks the
 * reply. Replies and holds should be set before the client sends the request they are meant for.
 */
#pragma once
// An HTTPS server on a free loopback port that records every request under /api/v1/ and answers
// each path with the reply set for it (a success envelope by default). "hold" paths wait for Release().
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine_net/TestServer.h"

struct CannedReply {
    int status = 200;
    std::string body = R"({"code":"0","data":null,"msg":"","success":true})";
};

class RecordingServer {
public:
    RecordingServer() {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char pattern[] = "/tmp/hr-recording-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        testing_support::MakeSelfSignedCertificate(dir_);
        server_ = std::make_unique<httplib::SSLServer>((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str());
        server_->set_tcp_nodelay(true);
        // A high limit lets one connection carry many requests without the server closing it.
        server_->set_keep_alive_max_count(100000);
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
        server_->Get(R"(/api/v1/(.*))", handler);
        server_->Post(R"(/api/v1/(.*))", handler);
        // Binding comes before the thread starts, so port_ is already set when base() is first
        // called.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RecordingServer() {
        // Handlers still waiting on a held path are woken first; otherwise shutting down could
        // last until their wait times out.
        Release();
        server_->stop();
        thread_.join();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/v1/"; }
    std::filesystem::path certificate() const { return dir_ / "cert.pem"; }

    void SetReply(const std::string& path, CannedReply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        held_.insert(path);
    }
    // The flag is never set back, so after one call later holds no longer delay anything.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    std::vector<testing_support::RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        // The first capture is the part after /api/v1/, such as pictures/good.png, and it is the
        // key that SetReply and Hold use.
        const std::string path = req.matches[1];
        std::unique_lock lock(mutex_);
        requests_.push_back({req.method, req.target, path, req.body, req.headers, req.params, req.remote_port});
        // Waiting gives up the mutex, so other requests can be recorded meanwhile. After 10
        // seconds the reply goes out even without a release, so a forgotten Release() does not
        // hang the test.
        if (held_.count(path)) changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
        // The lookup follows the wait, so a reply set while the request is held still applies.
        const auto it = replies_.find(path);
        const CannedReply reply = it == replies_.end() ? CannedReply{} : it->second;
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    }

    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<testing_support::RecordedRequest> requests_;
    std::map<std::string, CannedReply> replies_;
    std::set<std::string> held_;
    bool released_ = false;
};
