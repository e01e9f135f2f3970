/*
 * Runs the HTTPS server and turns each API request into one JSON reply. Construction installs the
 * limits, hooks and URL patterns; bind must then succeed before run starts serving. An API request
 * is looked up by path and passed to dispatch, which checks its form, applies an injected fault
 * and calls the route's handler under the database mutex. Refusals under the game's rules go out
 * with HTTP status 200 and their code in the body, while transport errors carry a real HTTP
 * status.
 */
#include "GameServer.h"

#include "Codes.h"
#include "ConnectionThreads.h"
#include "JsonText.h"
#include "Log.h"

#include <chrono>
#include <thread>

#include <sys/socket.h>

namespace devserver {

namespace {

constexpr std::size_t kMaxPayload = 64 * 1024;
// Connections served at once; beyond that they wait for a thread. Slow ones are cut at their deadline.
constexpr std::size_t kMaxConnectionThreads = 512;
// Shared by the library's keep-alive timeout and the deadline watcher, so both judge an idle
// connection alike.
constexpr int kKeepAliveSeconds = 2;
// cpp-httplib listens with a backlog of 5: a burst of connections overflows it and each dropped one
// waits a second for its SYN to be sent again.
constexpr int kListenBacklog = 1024;

void sendJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(jsonText(body), "application/json; charset=utf-8");
}

// Uses the fields code, data, msg and success, with code as a string ("404"), so a client can
// parse a transport error as JSON too.
void transportError(httplib::Response& res, int status, const std::string& msg) {
    Json body;
    body["code"] = std::to_string(status);
    body["data"] = nullptr;
    body["msg"] = msg;
    body["success"] = false;
    sendJson(res, status, body);
}

bool isFormBody(const httplib::Request& req) {
    // A POST without parameters may have no content type, so an empty body passes. The rfind at
    // position 0 is a prefix test, which lets a trailing "; charset=utf-8" through.
    return req.body.empty() || req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

}  // namespace

GameServer::GameServer(Services& services, const Certificate& cert, const RsaKey& tlsKey, ServeOptions options)
    : services_(services), options_(std::move(options)),
      deadlines_(std::chrono::milliseconds(options_.headTimeoutMs), std::chrono::seconds(kKeepAliveSeconds)),
      server_(std::make_unique<httplib::SSLServer>(cert.get(), tlsKey.get())) {
    install();
}

// Gives a host that clients can put in a URL. The wildcard listen addresses become loopback, and
// other IPv6 literals get brackets so their colons are not read as the port separator.
std::string GameServer::publicHost() const {
    if (options_.host == "0.0.0.0" || options_.host.empty()) {
        return "127.0.0.1";
    }
    if (options_.host == "::") {
        return "[::1]";
    }
    return options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
}

void GameServer::install() {
    // Without these cpp-httplib manages about 28 requests per second over keep-alive.
    server_->set_tcp_nodelay(true);
    // High enough that a busy client is not cut off after a handful of requests on one connection.
    server_->set_keep_alive_max_count(1000000);
    // Short, so a stop never waits long on idle keep-alive connections.
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    server_->set_read_timeout(10);
    server_->set_write_timeout(10);
    server_->set_payload_max_length(kMaxPayload);
    // A thread per connection and a deadline per connection: slow clients neither hold every thread
    // nor keep theirs for long (cpp-httplib's read timeout restarts with each byte).
    server_->new_task_queue = [] { return new ConnectionThreads(kMaxConnectionThreads); };
    // An invalid server has no usable TLS context, so the validity test must come first.
    watching_ = server_->is_valid() && deadlines_.watch(server_->ssl_context());
    // This callback replaces the library's own, so the defaults are applied by hand. The socket is
    // remembered because bind needs it to raise the backlog.
    server_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    // Closes the span opened by requestStarted, so the deadlines apply again while the connection
    // waits for its next request.
    server_->set_post_routing_handler(
        [this](const httplib::Request& req, httplib::Response&) { deadlines_.requestDone(req.ssl); });

    for (auto group :
         {systemRoutes(), walletRoutes(), userRoutes(), gameRoutes(), taskRoutes(), shopRoutes(), assetRoutes()}) {
        for (auto& route : group) {
            // emplace keeps the first entry, so a path listed twice stays with the earlier group.
            routes_.emplace(route.path, route);
        }
    }
    // One pattern for every path and a map lookup: cpp-httplib tries its patterns one regex at a time.
    // Handlers run once the whole request is in; from here until the reply no deadline applies.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        deadlines_.requestStarted(req.ssl);
        const auto route = routes_.find(req.matches[1]);
        if (route == routes_.end()) {
            transportError(res, 404, "Unknown path " + req.path);
            return;
        }
        dispatch(route->second, req, res);
    };
    // Both methods share the handler, so a known path called with the wrong one reaches dispatch
    // and gets a 405 instead of a 404 for an unknown path.
    server_->Get(R"(/api/v1/([A-Za-z]+:[A-Za-z]+))", handler);
    server_->Post(R"(/api/v1/([A-Za-z]+:[A-Za-z]+))", handler);
    server_->Get(R"(/res/hippo/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
        deadlines_.requestStarted(req.ssl);
        servePicture("hippo", req, res);
    });
    server_->Get(R"(/res/props/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
        deadlines_.requestStarted(req.ssl);
        servePicture("props", req, res);
    });
    server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        // The library calls this for every error status, including those set by our own handlers.
        // Only empty bodies are filled, so a message already written survives.
        if (res.body.empty()) {
            transportError(res, res.status, res.status == 404 ? "Unknown path " + req.path : "Request refused");
        }
    });
    // The client learns only that something failed; the exception's own text is not passed on.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        logError("a handler failed");
        transportError(res, 500, "Internal error");
    });
}

int GameServer::bind() {
    // Port 0 lets the system choose a free one. Either way a failure ends up as a value of 0 or
    // less, and the caller sees 0.
    const int port = options_.port == 0 ? server_->bind_to_any_port(options_.host)
                                        : (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port <= 0) {
        logError("cannot listen on {}:{}", options_.host, options_.port);
        return 0;
    }
    // The library is already listening here; a second listen on the same socket only changes its
    // backlog. A failure is just logged, because the server still works with the shorter queue.
    if (::listen(listenSocket_, kListenBacklog) != 0) {
        logError("cannot raise the listen backlog");
    }
    // The real port is known only now, and the picture bases must be set before run lets in
    // requests that may use them.
    const std::string origin = "https://" + publicHost() + ":" + std::to_string(port);
    services_.hippoPictureBase = origin + "/res/hippo";
    services_.propsPictureBase = origin + "/res/props";
    return port;
}

bool GameServer::run() { return server_->listen_after_bind(); }

// Any folder other than "hippo" is looked up among the props.
void GameServer::servePicture(const std::string& folder, const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    const std::string* png =
        folder == "hippo" ? services_.pictures.hippoFolderFile(name) : services_.pictures.propsFolderFile(name);
    if (!png) {
        res.status = 404;
        res.set_content("no such picture", "text/plain");
        return;
    }
    res.set_header("Cache-Control", "max-age=3600");
    res.set_content(*png, "image/png");
}

void GameServer::dispatch(const Route& route, const httplib::Request& req, httplib::Response& res) {
    const auto started = std::chrono::steady_clock::now();
    const bool post = req.method == "POST";
    // True when exactly one of the two is POST, which means the request's method does not match
    // the route's.
    if (post != (route.method == Method::Post)) {
        transportError(res, 405, route.path + " takes " + (route.method == Method::Post ? "POST" : "GET"));
        return;
    }
    if (post && (req.target.find('?') != std::string::npos || !isFormBody(req))) {
        transportError(res, 400, "POST parameters go in a form body");
        return;
    }

    // Taken after the form checks, so a malformed request does not use up a count, and before the
    // database lock below, so a delay does not hold up other requests.
    const auto fault = services_.faults.take(route.path);
    bool wrongType = false;
    if (fault) {
        logInfo("fault {} on {}", faultKindName(fault->kind), route.path);
        // Delay and WrongType carry on to the real handler; the other kinds return at once, so
        // nothing is booked for that request.
        switch (fault->kind) {
            case FaultKind::Delay: std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs)); break;
            case FaultKind::Http500: sendJson(res, 500, Reply::refuse("SD500", "Injected server error").body); return;
            case FaultKind::NonJson:
                res.status = 200;
                res.set_content("<html><body>502 Bad Gateway</body></html>", "text/html");
                return;
            case FaultKind::Empty:
                res.status = 200;
                res.set_content("", "application/json");
                return;
            case FaultKind::Drop:
                // The provider fails after the headers went out, so the connection closes mid-reply.
                res.set_content_provider(64, "application/json",
                                         [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            case FaultKind::WrongType: wrongType = true; break;
        }
    }

    Reply reply;
    {
        // One lock covers the state, the token check and the handler, so API handlers run one at a
        // time. A handler's own transaction locks again, which the recursive mutex allows. The
        // lock ends before the reply is sent, so a slow client does not hold the database.
        std::lock_guard lock(services_.db.mutex());
        const ServiceState state = services_.meta.read();
        const std::int64_t realNow = realNowMs();
        // Handlers see the shifted clock: an offset of +25h puts now 90000000 ms ahead. Tokens are
        // checked against the real time, so moving the game clock does not log anyone out.
        Context ctx{services_, req, realNow + state.clockOffsetMs, realNow, std::nullopt};
        // Checked before the login, so a client without a valid token also hears about the stop.
        // server:status stays reachable so that clients can ask for the state.
        if (state.status == "stop" && route.path != "server:status") {
            reply = Reply::refuse(codes::kServiceStopped, "The game service is stopped for maintenance");
        } else if (route.authorised &&
                   !(ctx.user = services_.users.byToken(req.get_header_value("authorization"), realNow))) {
            // The condition above also fills ctx.user, so an authorised route's handler runs only
            // with a user present.
            reply = Reply::refuse(codes::kNotLoggedIn, "Please log in again");
        } else {
            reply = route.handler(ctx);
        }
    }
    // Covers refusals too: a client that reads data as a number would stumble over null.
    if (route.integerData && reply.body["data"].is_null()) {
        reply.body["data"] = 0;
    }
    if (wrongType) {
        // `code` must be a string; a number makes the whole reply unreadable for the client.
        reply.body["code"] = 200;
    }
    sendJson(res, 200, reply.body);
    if (options_.logRequests) {
        // The time includes an injected delay and the wait for the database lock: 1234
        // microseconds are logged as 1.23 ms.
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        logInfo("{} {} {} {:.2f} ms", req.method, route.path, reply.body["code"].dump(), us.count() / 1000.0);
    }
}

}  // namespace devserver
