/// A copy of this process that runs one function. It never outlives the object, nor this process.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace vuzido::soak {

class Process final {
public:
    /// The function's result is the exit code; an exception is printed, and gives 1. The caller must have no threads.
    explicit Process(const std::function<int()>& work);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { kill(); }

    /// For poll(): readable when there is something to `read`.
    int descriptor() const { return _pipe; }
    /// Waits for more of what the process prints on either output. False once it has ended.
    bool read();
    /// Waits for the first line, and gives it. Throws when the process ends without one.
    std::string firstLine();
    const std::string& output() const { return _output; }

    /// Waits for the end. Empty after a success; otherwise how it ended.
    std::string wait();
    /// Ends it without warning, as a power cut would.
    void kill();

private:
    pid_t _id = 0;
    int _pipe = -1;
    std::string _output;
};

} // namespace vuzido::soak
