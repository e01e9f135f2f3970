// devserver serve --data-dir DIR [--host 127.0.0.1] [--port N]
// devserver ctl --data-dir DIR <command> ...
#include "Control.h"
#include "GameServer.h"
#include "Log.h"
#include "Utf8.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace devserver;

namespace {

// Brings the server up in a fixed order: keys and database, TLS, port, client settings, signal
// handling, and only then the loop in run(). Any failure before the loop returns 1; a clean stop
// returns 0.
int serve(const std::string& dataDir, const ServeOptions& options) {
    if (options.exitWithParent) {
        // The parent is read before the death signal is requested and compared afterwards. Had it
        // ended in between, no signal would ever come, but getppid() would name another process by
        // then.
        const pid_t parent = getppid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) return 1;  // the parent is already gone
    }
    const DataDir dir(dataDir);
    if (!dir.ensure()) {
        return 1;
    }
    auto seal = dir.sealKey();
    auto registrationKey = dir.rsaKey(dir.registrationKeyPath());
    auto tlsKey = dir.rsaKey(dir.tlsKeyPath());
    // The certificate is made for the host being served and needs the TLS key, so it is skipped
    // when that key is missing. One check below then covers all five results.
    auto cert = tlsKey ? dir.certificate(*tlsKey, options.host) : std::nullopt;
    auto db = Database::open(dir.statePath());
    if (!seal || !registrationKey || !tlsKey || !cert || !db) {
        return 1;
    }
    // Declared after the database and keys it is built from, so it is destroyed before them.
    Services services(*db, *seal, *registrationKey, dir);
    GameServer server(services, *cert, *tlsKey, options);
    if (!server.valid()) {
        logError("the TLS setup failed");
        return 1;
    }
    // Binding comes before the settings are written, because with --port 0 the real port is known
    // only now. A result of 0 means that binding failed.
    const int port = server.bind();
    if (port == 0) {
        return 1;
    }
    const std::string baseUrl = fmt::format("https://{}:{}/api/v1/", server.publicHost(), port);
    // Clients get the address together with the public half of the key that registerWallet
    // decrypts with, so the two have to come from the same run.
    if (!dir.writeClientSettings(baseUrl, registrationKey->xmlPublicKey())) {
        return 1;
    }

    // Stop cleanly on SIGINT/SIGTERM: a thread waits for them instead of a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // sigwait needs the signals blocked, and a new thread inherits the mask, so this has to
    // precede the waiter and any thread run() starts. A signal that arrives before the waiter is
    // ready stays pending and is picked up then.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The lambda holds signals and server by reference, and destroying a thread that was not
    // joined ends the process. Any return added below must therefore wake and join the waiter
    // first.
    std::thread waiter([&] {
        int received = 0;
        sigwait(&signals, &received);
        logInfo("stopping on signal {}", received);
        server.stop();
    });

    fmt::print("listening {}\n", baseUrl);
    // Output to a pipe is buffered in full, and run() blocks next, so without the flush a process
    // waiting for this line would not see it.
    std::fflush(stdout);
    const bool ok = server.run();
    // Wake the waiter if the server ended on its own.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // When the server ended by itself, the waiter wakes from the SIGTERM above, logs it and still
    // calls server.stop(), so stop() has to bear a call after run() has returned.
    waiter.join();
    return ok ? 0 : 1;
}

// Used by both grant and edit on the same HippoChanges. CLI11 writes a field only if its option
// was given, so the others keep their initial state.
void addHippoOptions(CLI::App* cmd, HippoChanges& c) {
    cmd->add_option("--name", c.name, "display name");
    cmd->add_option("--level", c.level);
    cmd->add_option("--quality", c.quality, "0 free .. 6 mythology");
    cmd->add_option("--type", c.type, "0 ordinary, other values special");
    cmd->add_option("--stamina", c.stamina, "current stamina");
    cmd->add_option("--stamina-max", c.staminaMax, "maximum stamina");
    cmd->add_option("--health", c.health, "health in days of life");
    cmd->add_option("--health-start", c.healthStart, "start of the health countdown, ms since 1970, -1 for none");
    cmd->add_option("--create-time", c.createTime, "creation time, ms since 1970");
    cmd->add_option("--nft-id", c.nftId);
    cmd->add_option("--efficiency-low", c.efficiencyLow);
    cmd->add_option("--efficiency-high", c.efficiencyHigh);
    cmd->add_option("--image", c.image, "server picture 1-8");
    cmd->add_option("--token-address", c.tokenAddress, "token address, or \"auto\" for a random one");
    // Leaving out --token-address just leaves the field alone, so taking an address away needs a
    // flag of its own. The same goes for --personalized and --properties-text.
    cmd->add_flag("--no-token-address", c.clearTokenAddress);
    cmd->add_option("--personalized", c.personalized, "JSON text {\"avatar\":\"hippo_3.png\",\"tokenId\":12}");
    cmd->add_flag("--no-personalized", c.clearPersonalized);
    cmd->add_option("--avatar", c.avatar, "layered avatar code, 26 hexadecimal digits (sent as given), or \"auto\"");
    cmd->add_option("--image-file", c.imageFile, "any picture file name, e.g. missing.png (404) or not_a_picture.png");
    cmd->add_option("--properties-text", c.propertiesText, "the properties text sent instead of the fields'");
    cmd->add_flag("--no-properties-text", c.clearPropertiesText);
}

// ctl texts are stored as they are, so each must be UTF-8; the data folder is a path, not a text.
const CLI::Option* nonUtf8Option(const CLI::App& cmd) {
    for (const CLI::Option* option : cmd.get_options()) {
        if (option->get_name() == "--data-dir") continue;
        // These are the raw texts from the command line, for number options too; an option that
        // was not given has none.
        for (const auto& value : option->results()) {
            if (!isUtf8(value)) return option;
        }
    }
    // Without arguments this lists only the subcommands that were parsed. For "ctl hippo grant
    // --name X" the search goes from ctl to hippo to grant, and the first bad option ends it.
    for (const CLI::App* sub : cmd.get_subcommands()) {
        if (const auto* option = nonUtf8Option(*sub)) return option;
    }
    return nullptr;
}

}  // namespace

// Declares the whole command line, parses it once and then runs the one chosen command. The umask
// is set first so that files created later are closed to group and others: a mode of 0666 becomes
// 0600.
int main(int argc, char** argv) {
    ::umask(077);
    CLI::App app{"hipporun development game server"};
    app.require_subcommand(1);

    std::string dataDir;
    ServeOptions options;
    auto* serveCmd = app.add_subcommand("serve", "serve HTTPS on loopback");
    serveCmd->add_option("--data-dir", dataDir, "state folder")->required();
    serveCmd->add_option("--host", options.host, "address to bind")->capture_default_str();
    serveCmd->add_option("--port", options.port, "port, 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    // The bounds run from a tenth of a second to ten minutes.
    serveCmd
        ->add_option("--head-timeout-ms", options.headTimeoutMs,
                     "time a connection has for its TLS handshake and each request")
        ->capture_default_str()
        ->check(CLI::Range(100, 600000));
    serveCmd->add_flag("--log-requests", options.logRequests, "one log line per request (path, code, time)");
    serveCmd->add_flag("--exit-with-parent", options.exitWithParent, "stop when the starting process ends (tests)");

    auto* ctl = app.add_subcommand("ctl", "steer a running or stopped server");
    ctl->add_option("--data-dir", dataDir, "state folder")->required();
    ctl->require_subcommand(1);

    // The commands share these variables: text is the status value or the vpn key, amount a
    // balance or the vpn value, number a version or a withdrawal status. This works because a
    // single command is parsed per run.
    std::string text, asset, amount, path, kind, duration;
    std::int64_t number = 0, count = -1, ms = 0, id = 0;
    // Stays empty without --user, which tells it apart from any real id and lets the command fall
    // back to the newest player.
    std::optional<std::int64_t> user;
    bool wallet = false, use = false;
    HippoChanges changes;

    auto* status = ctl->add_subcommand("status", "service status: stop or running");
    status->add_option("value", text)->required();
    auto* minVersion = ctl->add_subcommand("min-version", "forceUpdateMinVersion");
    minVersion->add_option("value", number)->required();
    auto* version = ctl->add_subcommand("version", "the server's current client version");
    version->add_option("value", number)->required();
    auto* balance = ctl->add_subcommand("balance", "set a balance");
    balance->add_option("--user", user, "player id (default: the newest)");
    balance->add_option("--asset", asset)->required();
    balance->add_option("--set", amount, "decimal amount")->required();
    balance->add_flag("--wallet", wallet, "the wallet (wallet:balance) instead of the game account");

    auto* hippo = ctl->add_subcommand("hippo", "grant, edit, remove or list hippos");
    hippo->require_subcommand(1);
    auto* grant = hippo->add_subcommand("grant", "give a player a new hippo");
    grant->add_option("--user", user, "player id (default: the newest)");
    grant->add_flag("--use", use, "make it the hippo in use");
    addHippoOptions(grant, changes);
    // Kept apart from count, whose default of -1 means "until cleared" for faults; a grant without
    // --count gives one hippo.
    std::int64_t hippoCount = 1;
    bool mixed = false;
    grant->add_option("--count", hippoCount, "how many hippos (1-1000)")->capture_default_str();
    grant->add_flag("--mixed", mixed, "vary every field across the hippos");
    auto* edit = hippo->add_subcommand("edit", "change a hippo");
    edit->add_option("--id", id)->required();
    addHippoOptions(edit, changes);
    auto* remove = hippo->add_subcommand("remove", "take a hippo away");
    remove->add_option("--id", id)->required();
    auto* listHippos = hippo->add_subcommand("list", "a player's hippos with current stamina");
    listHippos->add_option("--user", user, "player id (default: the newest)");

    auto* potion = ctl->add_subcommand("potion", "potion cool-downs");
    potion->require_subcommand(1);
    std::string product, left;
    auto* coolDown = potion->add_subcommand("cool-down", "start a product's cool-down");
    coolDown->add_option("--user", user, "player id (default: the newest)");
    coolDown->add_option("--product", product, "1001 (Potion Of Stamina)")->required();
    coolDown->add_option("--left", left, "time still to wait, e.g. 30m")->required();
    auto* ready = potion->add_subcommand("ready", "end the cool-downs");
    ready->add_option("--user", user, "player id (default: the newest)");
    ready->add_option("--product", product, "one product id (default: every product)");

    // An option and a flag on the command itself, not subcommands; excludes() makes the parser
    // refuse both at once.
    auto* clock = ctl->add_subcommand("clock", "move the server clock");
    auto* advance = clock->add_option("--advance", duration, "e.g. +25h, -3d, 90m, 30s");
    bool resetClock = false;
    auto* reset = clock->add_flag("--reset", resetClock, "back to the machine clock");
    advance->excludes(reset);

    auto* outbox = ctl->add_subcommand("outbox", "list the mails the server would have sent");
    auto* fault = ctl->add_subcommand("fault", "inject a fault on a path");
    fault->add_option("--path", path, "a path such as game:earnedCalculation, or * for all")->required();
    fault->add_option("--kind", kind, "http500 | nonjson | empty | wrongtype | delay | drop")->required();
    fault->add_option("--count", count, "for the next N requests; -1 until cleared")->capture_default_str();
    fault->add_option("--ms", ms, "delay in milliseconds (kind delay)");
    auto* clear = ctl->add_subcommand("clear-faults", "clear one path's fault or all");
    clear->add_option("--path", path);
    auto* faults = ctl->add_subcommand("faults", "list the faults");
    auto* withdrawal = ctl->add_subcommand("withdrawal", "set a withdrawal's status (rejected refunds)");
    withdrawal->add_option("--id", id)->required();
    withdrawal->add_option("--status", number, "0 applied, 1 done, 2 rejected")->required();
    auto* vpn = ctl->add_subcommand("vpn-config", "the text game:vpnConfig returns for a key");
    vpn->add_option("--key", text)->required();
    vpn->add_option("--value", amount)->required();
    auto* revoke = ctl->add_subcommand("revoke-tokens", "log every player out");
    auto* show = ctl->add_subcommand("show", "print the service state, players and faults");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well: exit() prints the help or the error and returns
        // the matching exit code.
        return app.exit(e);
    }

    if (serveCmd->parsed()) {
        return serve(dataDir, options);
    }
    // Runs before the data folder and the database are opened, so a refused text changes nothing.
    // The serve command has already returned and is not checked.
    if (const auto* option = nonUtf8Option(*ctl)) {
        fmt::print(stderr, "devserver ctl: {} is not UTF-8 text\n", option->get_name());
        return 1;
    }
    const DataDir dir(dataDir);
    if (!dir.ensure()) {
        return 1;
    }
    // Opens the state file directly instead of asking the server, so commands work whether or not
    // one is running.
    auto db = Database::open(dir.statePath());
    if (!db) {
        return 1;
    }
    Control control(*db, dir);
    // Whatever a command meets in the state file ends in one line and exit code 1, never an abort.
    try {
        // Only the innermost commands are tested, since ctl, hippo and potion count as parsed too
        // when one of their subcommands is. A new command needs its own line here.
        if (status->parsed()) return control.setStatus(text);
        if (minVersion->parsed()) return control.setMinVersion(number);
        if (version->parsed()) return control.setVersion(number);
        if (balance->parsed()) return control.setBalance(user, asset, amount, wallet);
        if (grant->parsed()) return control.grantHippos(user, changes, use, hippoCount, mixed);
        if (edit->parsed()) return control.editHippo(id, changes);
        if (remove->parsed()) return control.removeHippo(id);
        if (listHippos->parsed()) return control.listHippos(user);
        if (coolDown->parsed()) return control.potionCoolDown(user, product, left);
        if (ready->parsed()) return control.potionReady(user, product);
        if (clock->parsed()) return resetClock ? control.resetClock() : control.moveClock(duration);
        if (outbox->parsed()) return control.showOutbox();
        if (fault->parsed()) return control.setFault(path, kind, count, ms);
        if (clear->parsed()) return control.clearFaults(path);
        if (faults->parsed()) return control.listFaults();
        if (withdrawal->parsed()) return control.setWithdrawalStatus(id, number);
        if (vpn->parsed()) return control.setVpnConfig(text, amount);
        if (revoke->parsed()) return control.revokeTokens();
        if (show->parsed()) return control.show();
    } catch (const std::exception& e) {
        fmt::print(stderr, "devserver ctl: failed: {}\n", e.what());
    }
    // Reached after an exception; require_subcommand lets no run through without a command that
    // matches above.
    return 1;
}
