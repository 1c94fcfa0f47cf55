/*
 * Starts the Python fixture server as a child process and talks to it over loopback HTTP. The
 * constructor waits until the child has written its port to a file in the object's temp folder;
 * without a port, running() stays false. Setters and log readers all go through Call, which posts
 * a form to /_control or /_log and blocks until the answer arrives or time runs out. The
 * destructor stops the child before the temp folder is removed.
 */
#include "support/FixtureServer.h"

#include <cctype>
#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/http/CurlHttpClient.h"

// Lets the child inherit this process's environment.
extern char** environ;

namespace testsupport {

FixtureServer::FixtureServer(std::string key) : key_(std::move(key)) {
    const std::string script = (SourceDir() / "tests/server/fixture_server.py").string();
    const std::string portFile = (dir_ / "port").string();
    const std::string log = (dir_ / "requests.jsonl").string();
    // Port 0 leaves the choice to the system, so several servers can run side by side; the real
    // number comes back through the port file.
    std::vector<std::string> args = {"python3", script, "--port", "0", "--port-file",       portFile,
                                     "--key",   key_,   "--log",  log, "--exit-with-parent"};
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn;
    // the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // On failure pid_ stays -1 and the destructor has nothing to stop.
    if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) return;
    pid_ = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile);
        // The file may be missing or still empty, in which case the read fails and is tried again.
        if (in >> port_ && port_ > 0) return;
        port_ = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FixtureServer::~FixtureServer() {
    // This check matters because kill with -1 would signal every process the user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Waiting reaps the child and ensures it has ended before dir_ is deleted.
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

std::string FixtureServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/scripts004/"; }

nlohmann::json FixtureServer::Call(const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& fields) const {
    platform::CurlHttpClient http;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port_) + path;
    // Letters and digits pass through and every other byte becomes %XX, so '/' (0x2F) is sent as
    // "%2F". Field names go out as they are and must be plain.
    for (const auto& [name, value] : fields) {
        if (!request.body.empty()) request.body += '&';
        std::string escaped;
        // Unsigned, because isalnum is undefined for negative values and c >> 4 is used as an
        // index.
        for (unsigned char c : value) {
            static constexpr char hex[] = "0123456789ABCDEF";
            if (std::isalnum(c))
                escaped += static_cast<char>(c);
            else
                escaped += std::string{'%', hex[c >> 4], hex[c & 15]};
        }
        request.body += name + "=" + escaped;
    }
    nlohmann::json answer;
    bool done = false;
    http.Send(request, [&](const platform::HttpResponse& response) {
        // Parsing without exceptions turns a body that is not JSON into a discarded value.
        answer = nlohmann::json::parse(response.body, nullptr, false);
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The client makes progress only when polled. After ten seconds the caller gets a null value.
    while (!done && std::chrono::steady_clock::now() < deadline) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

void FixtureServer::SetMode(const std::string& mode, const std::string& script, double seconds) {
    Call("/_control", {{"mode", mode}, {"script", script}, {"seconds", std::to_string(seconds)}});
}

void FixtureServer::Put(const std::string& kind, const nlohmann::json& items) {
    Call("/_control", {{"put", kind}, {"json", items.dump()}});
}

void FixtureServer::SetUser(const std::string& userId, const nlohmann::json& members) {
    Call("/_control", {{"user", userId}, {"json", members.dump()}});
}

void FixtureServer::ClearLog() { Call("/_control", {{"clear_log", "1"}}); }

nlohmann::json FixtureServer::Requests() const { return Call("/_log", {}); }

nlohmann::json FixtureServer::Requests(const std::string& script) const {
    nlohmann::json out = nlohmann::json::array();
    // With no answer the log is null, the loop does nothing and the result is an empty array.
    for (const auto& r : Requests())
        if (r.value("script", "") == script) out.push_back(r);
    return out;
}

// Binds to port 0 so the system picks a free port, reads the number back and closes the socket
// without ever listening.
int FixtureServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

} // namespace testsupport
