#pragma once
// The HTTPS server: routes api/v1/ paths to handlers, applies ctl faults, serves pictures.
#include "Api.h"
#include "ConnectionDeadlines.h"

#include <httplib.h>

#include <map>
#include <memory>
#include <string>

namespace devserver {

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    bool logRequests = false;
    // Tests: end when the process that started us ends, even if it crashed without stopping us.
    bool exitWithParent = false;
    // The time a connection has for its TLS handshake and request head (and body), and for its next
    // request after the keep-alive wait.
    int headTimeoutMs = 5000;
};

class GameServer {
public:
    GameServer(Services& services, const Certificate& cert, const RsaKey& tlsKey, ServeOptions options);

    bool valid() const { return server_->is_valid() && watching_; }
    // Binds; returns the port (0 on failure).
    int bind();
    // Blocks until stop().
    bool run();
    void stop() { server_->stop(); }

    // The host clients connect to: the bound host, or 127.0.0.1 for a wildcard bind.
    std::string publicHost() const;

private:
    void install();
    void dispatch(const Route& route, const httplib::Request& req, httplib::Response& res);
    void servePicture(const std::string& folder, const httplib::Request& req, httplib::Response& res);

    Services& services_;
    ServeOptions options_;
    // Outlives the server: its TLS context points at it until the last connection is freed.
    ConnectionDeadlines deadlines_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::map<std::string, Route> routes_;
    bool watching_ = false;
    int listenSocket_ = -1;
};

}  // namespace devserver
