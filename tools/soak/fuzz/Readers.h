/// Everything that reads bytes from outside the program, each with what the game then does with them.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vuzido::soak {

struct Reader {
    const char* name;
    /// Sound inputs to start from.
    std::vector<std::string> (*samples)();
    /// Must return, whatever the input.
    void (*read)(const std::string& input);
};

std::span<const Reader> allReaders();

/// The server's side: a connection's bytes through the transport's parser and on to the backend.
std::vector<std::string> requestSamples();
void readRequests(const std::string& input);

} // namespace vuzido::soak
