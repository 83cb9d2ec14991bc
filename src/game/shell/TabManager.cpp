/*
 * Gathers the fields, button and callback of one form in a runtime service, then steers the focus
 * from key releases. Fields are added in the order Tab should visit them, before start() hooks up
 * the keyboard and focuses the first. clear() drops the service, and the next add() begins with an
 * empty form.
 */
#include "game/shell/TabManager.h"

#include "game/shell/Popup.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::TabManager {

namespace {

struct Form final : Owner {
    std::vector<Ref<DisplayObject>> fields;
    std::size_t position = 0;
    Ref<DisplayObject> button;
    Callback onEnter;

    // Wraps round at the end: with two fields, focus(2) goes back to field 0. The check for an
    // empty list also keeps the modulo from dividing by zero.
    void focus(std::size_t index) {
        if (!fields.empty()) {
            position = index % fields.size();
            Stage::getInstance().setFocus(fields[position].get());
        }
    }

    void onKeyUp(int keyCode) {
        if (Popup::getInstance().shown()) {
            return;
        }
        // `onEnter` is tested before `button` because addValidator() sets the two together: a form
        // without a validator has no button to ask.
        if (keyCode == Key::TAB) {
            focus(position + 1);
        } else if (keyCode == Key::ENTER && onEnter && button->onStage()) {
            Stage::getInstance().setFocus(nullptr);
            onEnter();
        }
    }
};

Form& form() {
    return Runtime::service<Form>();
}

} // namespace

void add(Ref<DisplayObject> field) {
    form().fields.push_back(std::move(field));
}

void addValidator(Ref<DisplayObject> button, Callback callback) {
    form().button = std::move(button);
    form().onEnter = std::move(callback);
}

void start(const Owner& target) {
    // Drops the listener of an earlier start(), so that one key press is not handled twice.
    form().release();
    const auto follow = guarded(target, [](int keyCode) { form().onKeyUp(keyCode); });
    Stage::getInstance().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, form(),
                                                         [follow](const KeyboardEvent& key) { follow(key.keyCode); });
    form().focus(0);
}

void clear() {
    Runtime::dropService<Form>();
}

} // namespace vuzido::TabManager
