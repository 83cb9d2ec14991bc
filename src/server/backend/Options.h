/// How a server is set up. The defaults serve this checkout to this machine.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vuzido::server {

struct Options {
    Options();

    std::string address = "127.0.0.1";
    /// Zero takes any free port.
    int port = 0;
    /// The name by which players elsewhere reach a server that listens beyond loopback, and under which their share
    /// links stand. Requests are answered only under this server's own names: this one, the address it listens on
    /// (every address of the machine when that is 0.0.0.0 or ::), and those of this machine's loopback.
    std::string hostName;

    /// Holds the database, the signing key, the filed alerts and the previous levels document.
    std::string dataFolder;
    /// What "xml/levels.xml" serves and the editor replaces.
    std::string levelsFile;
    /// Searched in order for every other file.
    std::vector<std::string> siteFolders;

    /// The newest version of the game.
    std::string version;
    std::string gameId;
    /// Shared with the games that sign matching-prize claims. When empty, one is made and kept in the data folder.
    std::string signingKey;
    /// The user name of the first member of a new database.
    std::string founder = "gallant";

    /// Passwords hashed at once, each with some 19 MiB. A login or a registration that would wait longer than the
    /// patience for its turn, by the time that hashes have taken of late, is refused at once; so is one beyond those
    /// waiting, which bounds the memory that waiting requests hold before any hash has been timed.
    size_t hashingThreads = 4;
    std::chrono::milliseconds hashingPatience{8000};
    size_t hashesWaiting = 1000;

    /// For tests: hashes passwords cheaply and does not wait for the disk.
    bool throwaway = false;
    /// Seconds since the epoch.
    std::function<std::int64_t()> now;
};

} // namespace vuzido::server
