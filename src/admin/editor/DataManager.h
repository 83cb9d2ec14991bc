/// The client of the file script: a text buffer that is posted whole under a file name, one send at a time.
///
///     files.add(document);
///     files.send("../xml/levels.xml", false, loaded);   // ends in COMPLETE, CHANGED or FAILED
#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace vuzido::admin {

class DataManager final : public EventDispatcher {
public:
    static constexpr std::string_view COMPLETE = "onComplete";
    /// No answer came, or the script refused the file.
    static constexpr std::string_view FAILED = "onFailed";
    /// The script refused the file because the one that it would replace is no longer the one named as loaded.
    static constexpr std::string_view CHANGED = "onChanged";

    static DataManager& getInstance();

    void init(std::string phpUrl) { _phpUrl = std::move(phpUrl); }
    void add(std::string_view text, bool lineFeed = true);
    /// While another send is under way it does nothing, and the buffer stays for the next one. `loaded` names the
    /// document that the buffer was made from, by its `fingerprintText`; the script then replaces only that one.
    void send(const std::string& filename, bool reset = false, const std::string& loaded = "");

    bool blocked() const { return _blocked; }

private:
    std::string _phpUrl;
    std::string _buffer;
    bool _blocked = false;
};

} // namespace vuzido::admin
