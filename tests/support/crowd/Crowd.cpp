// crowd PORT COUNT MODE: a crowd of slow clients of 127.0.0.1:PORT, in a process of its own so that its sockets count
// against its own limit of open files, not the server's.
//   upload   each sends a picture's multipart head and its first 100 KB, then a byte of it every 100 ms
//   reader   each asks GET PATH (the fourth argument) four times at once, and never reads
// It prints "ready N" once N of them have connected and sent, then for each line read from its input prints
// "heard H closed C": how many the server has answered, and how many of those it has closed. It ends with its input.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int connectTo(int port, bool smallWindow) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    // A reader that never reads takes no more than a few kilobytes into its own buffers.
    const int window = 4096;
    if (smallWindow)
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool sendAll(int socket, const std::string &data) {
    for (size_t sent = 0; sent < data.size();) {
        const ssize_t wrote = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return false;
        sent += size_t(wrote);
    }
    return true;
}

std::string uploadStart() {
    const std::string boundary = "crowdboundary";
    const std::string partHead = "--" + boundary +
                                 "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n\x89PNG\r\n\x1a\n";
    const size_t length = 1024 * 1024;
    return "POST /account/uploadUserIcon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=" +
           boundary + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" + partHead +
           std::string(100 * 1024, 'x');
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4)
        return 2;
    const int port = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const bool upload = std::string(argv[3]) == "upload";
    const std::string path = argc > 4 ? argv[4] : "/";
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string start = upload ? uploadStart() : request + request + request + request;

    std::vector<int> clients;
    for (int n = 0; n < count; ++n) {
        const int socket = connectTo(port, !upload);
        if (socket >= 0 && sendAll(socket, start))
            clients.push_back(socket);
        else if (socket >= 0)
            ::close(socket);
    }
    std::printf("ready %zu\n", clients.size());
    std::fflush(stdout);

    std::vector<bool> closed(clients.size(), false);
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 100) > 0) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin))
                break;
            int heard = 0;
            int gone = 0;
            for (size_t n = 0; n < clients.size(); ++n) {
                pollfd watched{clients[n], POLLIN | POLLRDHUP, 0};
                if (!closed[n] && ::poll(&watched, 1, 0) > 0) {
                    closed[n] = watched.revents & (POLLRDHUP | POLLHUP | POLLERR);
                    heard += closed[n] ? 0 : 1;
                }
                gone += closed[n] ? 1 : 0;
            }
            std::printf("heard %d closed %d\n", heard + gone, gone);
            std::fflush(stdout);
        }
        if (!upload)
            continue;
        for (size_t n = 0; n < clients.size(); ++n) {
            if (!closed[n] && ::send(clients[n], "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
                closed[n] = true;
        }
    }
    for (const int socket : clients)
        ::close(socket);
    return 0;
}
