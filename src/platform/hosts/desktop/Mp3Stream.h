/// Decodes an MP3 bit by bit, as stereo at the mixer's rate. The encoder's padding is left out at both ends, so that
/// a loop has no gap.
#pragma once

#include "platform/runtime/Handle.h"

#include <mpg123.h>
#include <span>
#include <string>

namespace vuzido {

class Mp3Stream final {
public:
    static constexpr int RATE = 44'100;
    static constexpr int CHANNELS = 2;

    /// A file that is no MP3 gives a stream without samples.
    explicit Mp3Stream(std::string file);
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    /// Fills `samples`, left and right in turn, and returns how many it wrote: fewer only at the end.
    std::size_t read(std::span<float> samples);

    void seek(double milliseconds);
    double positionMs() const;

private:
    std::string _file;
    Handle<FILE, fclose> _reader;
    Handle<mpg123_handle, mpg123_delete> _decoder;
};

} // namespace vuzido
