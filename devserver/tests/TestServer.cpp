/*
 * Runs the real devserver binary as a child process and talks to it as a client would. A
 * TestServer owns a temp folder and one process: start waits for the line with the address, then
 * loads the settings file, from which client() takes the CA file and registerWallet the public
 * key. Requests go through HttpsClient::perform on one reused curl handle. The RSA helpers make
 * and use XML public keys for registration payloads, and isEnvelope checks the shape of replies.
 */
#include <gtest/gtest.h>

#include "TestServer.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace devserver::test {

namespace fs = std::filesystem;

namespace {

// The libcurl write callback, which may run several times for one reply, so it appends. Returning
// anything but the full byte count would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

std::vector<unsigned char> base64Decode(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so one byte is dropped per trailing '='.
    // "AQ==" decodes to 3 bytes, less 2, leaving 1.
    std::size_t padding = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) {
        ++padding;
    }
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

// Returns the text between the first open and the first close marker, or an empty string when
// either is absent. In "<Exponent>AQAB</Exponent>" start is 0, the marker has 10 characters and
// end is 14, which leaves 4 characters.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const auto start = text.find(open);
    const auto end = text.find(close);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    return text.substr(start + open.size(), end - start - open.size());
}

// Runs argv, returning exit code and standard output.
CtlResult run(const std::vector<std::string>& args) {
    int pipefd[2];
    if (pipe(pipefd) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the read loop below would never see end of
    // file.
    close(pipefd[1]);
    CtlResult result;
    if (rc != 0) {
        close(pipefd[0]);
        return result;
    }
    char buffer[4096];
    // The pipe is drained before waitpid, because a child that fills it would block and never
    // exit.
    for (ssize_t n; (n = read(pipefd[0], buffer, sizeof buffer)) > 0;) {
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1, as is a failed spawn.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

HttpsClient::HttpsClient(std::string baseUrl, std::string caFile)
    : baseUrl_(std::move(baseUrl)), caFile_(std::move(caFile)), curl_(curl_easy_init()) {}

HttpsClient::~HttpsClient() { curl_easy_cleanup(curl_); }

// Builds the form-encoded text used both as query and as body. Escaping turns '+' into %2B, so
// "hippo+fan" is not read as "hippo fan". The escaped strings belong to curl and go back through
// curl_free.
std::string HttpsClient::encode(const Params& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        char* k = curl_easy_escape(curl_, key.c_str(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(curl_, value.c_str(), static_cast<int>(value.size()));
        if (!out.empty()) out += '&';
        out.append(k).append("=").append(v);
        curl_free(k);
        curl_free(v);
    }
    return out;
}

HttpReply HttpsClient::get(const std::string& path, const Params& params, const std::string& token) {
    const std::string query = encode(params);
    return perform(baseUrl_ + path + (query.empty() ? "" : "?" + query), nullptr, token);
}

HttpReply HttpsClient::post(const std::string& path, const Params& params, const std::string& token) {
    const std::string body = encode(params);
    // The body is passed by address even when empty, because perform takes a null body to mean
    // GET.
    return perform(baseUrl_ + path, &body, token);
}

HttpReply HttpsClient::fetch(const std::string& url) { return perform(url, nullptr, ""); }

HttpReply HttpsClient::perform(const std::string& url, const std::string* body, const std::string& token) {
    HttpReply reply;
    // Reset clears the options of the previous call, such as POST or the header list, but keeps
    // the open connection for reuse.
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile_.c_str());
    // Clearing the CA directory keeps the system's default one from being consulted beside
    // caFile_.
    curl_easy_setopt(curl_, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    if (body) {
        curl_easy_setopt(curl_, CURLOPT_POST, 1L);
        // curl does not copy POSTFIELDS, so the body must live until the transfer ends. The size
        // is given separately so that zero bytes do not cut it short.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    curl_slist* headers = nullptr;
    if (!token.empty()) {
        headers = curl_slist_append(headers, ("authorization: " + token).c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
    }
    reply.curl = curl_easy_perform(curl_);
    // Status stays 0 when no response arrived, so reply.curl tells why.
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &reply.status);
    // The list must outlive the transfer. The handle keeps the old pointer until the reset at the
    // start of the next call.
    curl_slist_free_all(headers);
    return reply;
}

TestServer::TestServer() {
    std::string pattern = (fs::temp_directory_path() / "devserver-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    dir_ = pattern;
    start();
}

TestServer::~TestServer() {
    // The process must be gone before its folder is removed.
    stop();
    std::error_code error;
    fs::remove_all(dir_, error);
}

// May be called again after stop: the folder and its data stay, while the address and settings are
// read anew. Stop a running process first, since pid_ holds only one. ASSERT failures return early
// from here and are not thrown.
void TestServer::start(const std::vector<std::string>& extraArgs) {
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    const std::string dir = dir_.string();
    std::vector<const char*> argv = {DEVSERVER_BIN, "serve", "--data-dir",        dir.c_str(),
                                     "--port",      "0",     "--exit-with-parent"};
    for (const auto& arg : extraArgs) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid_, DEVSERVER_BIN, &actions, nullptr, const_cast<char**>(argv.data()), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    std::string line;
    char c = 0;
    // Blocks until the server has printed its first line. If the process ends before that, the
    // read hits end of file and the prefix check below fails.
    while (read(pipefd[0], &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    close(pipefd[0]);
    const std::string prefix = "listening ";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << "devserver printed: " << line;
    baseUrl_ = line.substr(prefix.size());
    // Read after the address line, so the server must have written this file before it prints.
    std::ifstream in(dir_ / "client-settings.json");
    settings_ = Json::parse(in, nullptr, false);
    ASSERT_FALSE(settings_.is_discarded());
}

void TestServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Makes a second stop, such as the one in the destructor, do nothing.
        pid_ = -1;
    }
}

// HttpsClient cannot be copied, so this works only because the returned temporary is built
// directly in the caller's variable.
HttpsClient TestServer::client() const { return HttpsClient(baseUrl_, settings_.value("caFile", "")); }

CtlResult TestServer::ctl(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {DEVSERVER_BIN, "ctl", "--data-dir", dir_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv);
}

Json TestServer::registerWallet(HttpsClient& client, const std::string& payload) {
    const std::string data = encryptForKey(settings_.value("registrationTestKey", ""), payload);
    const auto reply = client.post("wallet:register", {{"gid", "1011"}, {"data", data}});
    const Json json = reply.json();
    EXPECT_TRUE(isEnvelope(reply));
    EXPECT_EQ(json.value("success", false), true) << reply.body;
    return json.value("data", Json::object());
}

std::string encryptForKey(const std::string& xmlKey, const std::string& plain) {
    const auto modulus = base64Decode(between(xmlKey, "<Modulus>", "</Modulus>"));
    const auto exponent = base64Decode(between(xmlKey, "<Exponent>", "</Exponent>"));
    // The XML form holds both numbers as big-endian bytes, which is the order BN_bin2bn expects.
    BIGNUM* n = BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr);
    BIGNUM* e = BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr);
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n);
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e);
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata_init(ctx);
    EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX* enc = EVP_PKEY_CTX_new(key, nullptr);
    EVP_PKEY_encrypt_init(enc);
    EVP_PKEY_CTX_set_rsa_padding(enc, RSA_PKCS1_PADDING);
    std::size_t length = 0;
    // With a null output this call only reports the room needed, and the second call does the
    // encryption. The padding is random, so equal texts give different results.
    EVP_PKEY_encrypt(enc, nullptr, &length, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    std::vector<unsigned char> cipher(length);
    EVP_PKEY_encrypt(enc, cipher.data(), &length, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    cipher.resize(length);
    EVP_PKEY_CTX_free(enc);
    EVP_PKEY_free(key);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(n);
    BN_free(e);
    // Base64 takes 4 characters per started group of 3 bytes: 256 bytes from a 2048-bit key give 4
    // * 86 = 344.
    std::string out(4 * ((cipher.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher.data(), static_cast<int>(cipher.size()));
    return out;
}

std::string freshXmlKey() {
    // The function is variadic, so the bit count must be passed as size_t exactly.
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    auto part = [key](const char* name) {
        // Starting from null makes OpenSSL allocate the number, which is then freed here.
        BIGNUM* bn = nullptr;
        EVP_PKEY_get_bn_param(key, name, &bn);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(bn)));
        BN_bn2bin(bn, bytes.data());
        BN_free(bn);
        std::string out(4 * ((bytes.size() + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
        return out;
    };
    const std::string xml = "<RSAKeyValue><Exponent>" + part(OSSL_PKEY_PARAM_RSA_E) + "</Exponent><Modulus>" +
                            part(OSSL_PKEY_PARAM_RSA_N) + "</Modulus></RSAKeyValue>";
    EVP_PKEY_free(key);
    return xml;
}

::testing::AssertionResult isEnvelope(const HttpReply& reply) {
    if (reply.curl != CURLE_OK || reply.status != 200) {
        return ::testing::AssertionFailure()
               << "curl " << reply.curl << " status " << reply.status << ": " << reply.body;
    }
    const Json json = reply.json();
    // The size check together with the four names rules out extra members. Each contains comes
    // before its lookup because operator[] on a const object needs an existing key. The type of
    // data is left open.
    if (json.is_discarded() || !json.is_object() || json.size() != 4 || !json.contains("code") ||
        !json["code"].is_string() || !json.contains("data") || !json.contains("msg") || !json["msg"].is_string() ||
        !json.contains("success") || !json["success"].is_boolean()) {
        return ::testing::AssertionFailure() << "not an envelope: " << reply.body;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace devserver::test
