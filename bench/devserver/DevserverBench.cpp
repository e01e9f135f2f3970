// Requests per second of devserver over keep-alive TLS on 127.0.0.1: server:status and an authorised
// nfts:myHippos, 8 client threads, the server process pinned to 2 cores.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; it is passed on so that the server gets the same
// environment as the benchmark.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Write callback for libcurl. A reply may arrive in several pieces, so each is appended, and the
// full byte count is returned because a different number makes libcurl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Owns a server process, its temporary data directory and a registered player's token. The
// constructor's order matters: the server needs the directory, and registering needs the address
// the server prints and the key file in that directory.
class BenchServer {
public:
    BenchServer() {
        std::string pattern = (fs::temp_directory_path() / "devserver-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        dir_ = pattern;
        spawnPinned();
        token_ = registerPlayer();
    }

    ~BenchServer() {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting reaps the child and makes sure it has stopped using the directory before it is
        // removed.
        waitpid(pid_, &status, 0);
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    const std::string& baseUrl() const { return baseUrl_; }
    const std::string& token() const { return token_; }
    std::string caFile() const { return (dir_ / "cert.pem").string(); }

private:
    // The child inherits the affinity: pin ourselves to CPUs 0-1 for the spawn, then restore.
    void spawnPinned() {
        cpu_set_t all;
        // The mask belongs to the calling thread. It is saved here so that this client thread is
        // not left on the server's two cores.
        sched_getaffinity(0, sizeof all, &all);
        cpu_set_t two;
        CPU_ZERO(&two);
        CPU_SET(0, &two);
        CPU_SET(1, &two);
        sched_setaffinity(0, sizeof two, &two);
        int pipefd[2];
        if (pipe(pipefd) != 0) {
            std::abort();
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, which is how the parent learns
        // the address.
        posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipefd[0]);
        const std::string dir = dir_.string();
        std::vector<const char*> argv = {DEVSERVER_BIN, "serve", "--data-dir", dir.c_str(), "--port", "0", nullptr};
        if (posix_spawn(&pid_, DEVSERVER_BIN, &actions, nullptr, const_cast<char**>(argv.data()), environ) != 0) {
            std::abort();
        }
        posix_spawn_file_actions_destroy(&actions);
        sched_setaffinity(0, sizeof all, &all);
        // The parent must close its own write end, or the read below would never see end of file
        // if the server exits without printing a line.
        close(pipefd[1]);
        std::string line;
        char c = 0;
        while (read(pipefd[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        close(pipefd[0]);
        // Keeps what follows the first space. Without a space, npos + 1 wraps to 0 and the whole
        // line is kept. Request paths are appended directly, so the address has to end in a slash.
        baseUrl_ = line.substr(line.find(' ') + 1);
    }

    std::string encryptedPayload() const {
        FILE* file = std::fopen((dir_ / "registration-key.pem").c_str(), "r");
        EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
        std::fclose(file);
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
        EVP_PKEY_encrypt_init(ctx);
        EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
        const std::string plain = R"({"countryCode":"US","timezone":"+00:00"})";
        std::size_t length = 0;
        // The first call, with no output buffer, only reports the largest size needed; the second
        // encrypts and sets length to the bytes really written.
        EVP_PKEY_encrypt(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
        std::vector<unsigned char> cipher(length);
        EVP_PKEY_encrypt(ctx, cipher.data(), &length, reinterpret_cast<const unsigned char*>(plain.data()),
                         plain.size());
        EVP_PKEY_CTX_free(ctx);
        EVP_PKEY_free(key);
        // Base64 turns each 3 bytes, rounded up, into 4 characters: 256 bytes give 4 * 86 = 344.
        // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
        std::string out(4 * ((length + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher.data(), static_cast<int>(length));
        return out;
    }

    std::string registerPlayer() const {
        CURL* curl = curl_easy_init();
        // Base64 can contain +, / and =, which have to be escaped in a form body. A length of 0
        // makes libcurl measure the string itself.
        char* data = curl_easy_escape(curl, encryptedPayload().c_str(), 0);
        const std::string body = std::string("gid=1011&data=") + data;
        curl_free(data);
        std::string reply;
        const std::string url = baseUrl_ + "wallet:register";
        const std::string ca = caFile();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // The certificate is checked against the one in the server's data directory, and clearing
        // CAPATH keeps the system's certificate directory out of it.
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        // Exceptions are turned off for parsing, so a reply that is not JSON gives an empty token.
        const auto json = nlohmann::json::parse(reply, nullptr, false);
        return json.is_discarded() ? std::string() : json["data"].value("token", "");
    }

    fs::path dir_;
    pid_t pid_ = -1;
    std::string baseUrl_;
    std::string token_;
};

BenchServer& server() {
    // Eight threads may arrive here together; a local static is initialised once while the others
    // wait, so they all share one server. It is destroyed at normal exit, which stops the process.
    static BenchServer instance;
    return instance;
}

// Body shared by both benchmarks, run once in each thread. Each thread keeps one curl handle for
// the whole loop, so its connection can be reused and the TLS handshake is not repeated for each
// request.
void requests(benchmark::State& state, const std::string& path, bool authorised) {
    BenchServer& s = server();
    CURL* curl = curl_easy_init();
    const std::string url = s.baseUrl() + path;
    const std::string ca = s.caFile();
    std::string reply;
    curl_slist* headers = nullptr;
    if (authorised) {
        headers = curl_slist_append(headers, ("authorization: " + s.token()).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // Keeps libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    std::int64_t failures = 0;
    for (auto _ : state) {
        reply.clear();
        // A completed transfer is not enough: the body must contain this exact text, without
        // spaces. Failed requests still count as iterations, so read the rate together with the
        // failures counter.
        if (curl_easy_perform(curl) != CURLE_OK || reply.find("\"success\":true") == std::string::npos) {
            ++failures;
        }
    }
    // Each thread reports its own numbers and the library adds them up.
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
    // libcurl does not copy the header list, so it can be freed only after the last request.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

void BM_ServerStatus(benchmark::State& state) { requests(state, "server:status", false); }
void BM_MyHippos(benchmark::State& state) { requests(state, "nfts:myHippos", true); }

// Client threads spend much of their time waiting for replies, so the rate is based on wall-clock
// time, not CPU time.
BENCHMARK(BM_ServerStatus)->Threads(8)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MyHippos)->Threads(8)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
