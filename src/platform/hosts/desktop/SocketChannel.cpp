/*
 * Passes messages between programs of one user as datagrams, with a socket file for each mailbox.
 * listen() binds the file and keeps the socket open, send() makes a passing socket for one
 * message, and poll() empties the listening sockets and then calls their receivers. If the folder
 * is refused, its name is kept empty; pathOf() then gives an empty path, and a socket made from
 * that has no descriptor.
 */
#include "platform/hosts/desktop/SocketChannel.h"

#include "platform/runtime/Url.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vuzido {

namespace {

/// A datagram socket that never waits, and the address that it deals with.
class Socket {
public:
    /// A path that is empty or too long gives a socket on which everything fails.
    explicit Socket(const std::string& path) {
        if (!path.empty() && path.size() < sizeof _address.sun_path) {
            path.copy(_address.sun_path, path.size());
            _descriptor = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    ~Socket() {
        // Only the socket that bound the file removes it; one made for sending must leave the
        // listener's file alone.
        if (_bound) {
            unlink(_address.sun_path);
        }
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    /// Takes the address, unless a running program has it. One that a dead program left behind is taken over.
    bool claim() {
        // Refused means that the file is there but no socket is behind it. If one answers, the
        // file stays and bind() fails.
        if (connect(_descriptor, address(), sizeof _address) != 0 && errno == ECONNREFUSED) {
            unlink(_address.sun_path);
        }
        return _bound = bind(_descriptor, address(), sizeof _address) == 0;
    }

    void send(std::string_view message) {
        sendto(_descriptor, message.data(), message.size(), MSG_NOSIGNAL, address(), sizeof _address);
    }

    std::optional<std::string> receive() {
        // With these flags recv() tells the full length and leaves the message queued, so the
        // string can be sized before the real read. A length of 0 is an empty message, not the
        // end.
        const ssize_t length = recv(_descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC);
        if (length < 0) {
            return std::nullopt;
        }
        std::string message(length, '\0');
        recv(_descriptor, message.data(), message.size(), 0);
        return message;
    }

private:
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&_address); }

    sockaddr_un _address{AF_UNIX};
    int _descriptor = -1;
    bool _bound = false;
};

bool makePrivateFolder(const std::string& path) {
    mkdir(path.c_str(), S_IRWXU);
    struct stat folder;
    // mkdir() also fails when the folder exists, so this check decides. lstat() does not follow a
    // link, so a link to a folder is refused; mode 0700 passes and 0750 does not.
    return lstat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() &&
           (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

struct SocketChannel::Mailbox : Socket {
    using Socket::Socket;

    Receiver receiver;
};

std::string SocketChannel::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime && *runtime ? runtime : "/tmp") + "/vuzido-gallant-" + std::to_string(geteuid());
}

SocketChannel::SocketChannel(std::string folder) : _folder(makePrivateFolder(folder) ? std::move(folder) : "") {}

void SocketChannel::send(std::string_view mailbox, std::string_view message) {
    // Nothing is reported back: a message with no listener, or one that meets a full queue, is
    // lost.
    Socket(pathOf(mailbox)).send(message);
}

bool SocketChannel::listen(std::string_view mailbox, Receiver receiver) {
    const std::string name(mailbox);
    if (!receiver) {
        _mailboxes.erase(name);
        return true;
    }
    if (!_mailboxes.contains(name)) {
        const auto opened = std::make_shared<Mailbox>(pathOf(mailbox));
        if (!opened->claim()) {
            return false;
        }
        _mailboxes[name] = opened;
    }
    _mailboxes[name]->receiver = std::move(receiver);
    return true;
}

void SocketChannel::poll() {
    // A receiver may open and close mailboxes, its own too: all is collected before any of them runs.
    std::vector<std::pair<Receiver, std::string>> arrivals;
    for (const auto& [name, mailbox] : _mailboxes) {
        while (auto message = mailbox->receive()) {
            arrivals.emplace_back(mailbox->receiver, std::move(*message));
        }
    }
    for (const auto& [receiver, message] : arrivals) {
        receiver(message);
    }
}

std::string SocketChannel::pathOf(std::string_view mailbox) const {
    return _folder.empty() ? "" : _folder + '/' + Url::encode(mailbox);
}

} // namespace vuzido
