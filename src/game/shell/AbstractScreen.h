/// What pages and popups share. A manager makes one for each opening, shows it, hides it and drops it.
#pragma once

#include "platform/display/Sprite.h"

#include <any>

namespace vuzido {

/// What a screen is opened with: nothing, or one of the records of OpenParams.h.
class ScreenParams final {
public:
    ScreenParams() = default;
    template <class Record>
    requires std::is_aggregate_v<Record> ScreenParams(Record record) : _record(std::move(record)) {}

    /// Null when the screen was opened without such a record.
    template <class Record>
    const Record* find() const {
        return std::any_cast<Record>(&_record);
    }

    /// The record's defaults when the screen was opened without it.
    template <class Record>
    Record get() const {
        return find<Record>() ? *find<Record>() : Record{};
    }

private:
    std::any _record;
};

class AbstractScreen : public Sprite {
public:
    static constexpr std::string_view END_SHOW = "endShow";
    static constexpr std::string_view END_HIDE = "endHide";

    bool displayed() const { return _displayed; }
    bool ready() const { return _ready; }
    /// Those given to the manager's open(); set before the screen builds itself.
    const ScreenParams& params() const { return _params; }

    /// A manager calls it once on the screen that it has made: adds any `content`, then runs resolveUI().
    void assemble();
    virtual void hide();
    /// Removes and forgets `content`.
    virtual void destroy();

protected:
    /// For set-up that belongs between the constructor and show().
    virtual void resolveUI() {}
    /// For a screen that prepares itself on demand; the managers never call it.
    virtual void _init() { _initialized = true; }

    void beginShow(const ScreenParams& params);
    virtual void endShow();
    virtual void endHide();

    Ref<Sprite> content;
    bool _initialized = false;

private:
    ScreenParams _params;
    bool _displayed = false;
    bool _ready = false;
};

} // namespace vuzido
