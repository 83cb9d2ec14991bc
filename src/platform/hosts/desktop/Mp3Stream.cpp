/*
 * Turns MP3 bytes held in memory into float samples through mpg123, which reads them by way of a
 * stdio stream over the string. That string must stay in place as long as the stream does.
 */
#include "platform/hosts/desktop/Mp3Stream.h"

#include <algorithm>

namespace vuzido {

namespace {

ssize_t readBytes(void* reader, void* bytes, std::size_t count) {
    return static_cast<ssize_t>(std::fread(bytes, 1, count, static_cast<FILE*>(reader)));
}

off_t seekBytes(void* reader, off_t offset, int whence) {
    // fseeko() gives only 0 or -1, while mpg123 expects the new offset, as from lseek().
    return fseeko(static_cast<FILE*>(reader), offset, whence) == 0 ? ftello(static_cast<FILE*>(reader)) : -1;
}

} // namespace

Mp3Stream::Mp3Stream(std::string file)
    : _file(std::move(file)), _reader(fmemopen(_file.data(), _file.size(), "rb")),
      _decoder(mpg123_new(nullptr, nullptr)) {
    mpg123_param(_decoder.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_param(_decoder.get(), MPG123_FORCE_RATE, RATE, 0);
    mpg123_format_none(_decoder.get());
    mpg123_format(_decoder.get(), RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(_decoder.get(), readBytes, seekBytes, nullptr);
    if (_reader) {
        mpg123_open_handle(_decoder.get(), _reader.get());
    }
}

std::size_t Mp3Stream::read(std::span<float> samples) {
    std::size_t filled = 0;
    // MPG123_NEW_FORMAT announces the output format and is no end, so reading goes on.
    for (int result = MPG123_OK; filled < samples.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT);) {
        const auto rest = samples.subspan(filled);
        std::size_t bytes = 0;
        result = mpg123_read(_decoder.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(float);
    }
    return filled;
}

void Mp3Stream::seek(double milliseconds) {
    // Counted in sample pairs, so CHANNELS plays no part: 500 ms is 500 * 44100 / 1000 = 22050.
    mpg123_seek(_decoder.get(), static_cast<off_t>(milliseconds * RATE / 1000), SEEK_SET);
}

double Mp3Stream::positionMs() const {
    return static_cast<double>(std::max<off_t>(0, mpg123_tell(_decoder.get()))) * 1000 / RATE;
}

} // namespace vuzido
