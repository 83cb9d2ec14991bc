/*
 * Builds labelled inputs on a card and runs the round trip of a request. addField() collects the
 * inputs, addSubmit() hands them to TabManager, and a subclass's submit() calls await() or
 * awaitSession() before it sends. TabManager and the wait box are shared by the whole game, so
 * destroy() has to release both.
 */
#include "game/screens/account/FormPopup.h"

#include "game/data/Colors.h"
#include "game/network/Server.h"
#include "game/shell/Popup.h"
#include "game/shell/TabManager.h"
#include "game/shell/TextUtils.h"

namespace vuzido {
namespace {

constexpr char PLEASE_WAIT[] = "Please wait...";
constexpr double LABEL_HEIGHT = 44, LABEL_SIZE = 31, LABEL_INDENT = 8;
constexpr double INPUT_SIZE = 25, INPUT_PADDING = 16;

} // namespace

void FormPopup::destroy() {
    TabManager::clear();
    // Nobody would be left to take the locked box away.
    Popup::getInstance().withdraw(PLEASE_WAIT);
    AccountPopup::destroy();
}

Ref<TextInput> FormPopup::addField(Card& card, const Field& field) {
    const Rect& area = field.area;
    // For an area of {45, 184, 480, 56} the label gets {53, 140, 464, 44}: it ends where the input
    // begins and is indented by 8 on both sides.
    const Rect above{area.x + LABEL_INDENT, area.y - LABEL_HEIGHT, area.width - 2 * LABEL_INDENT, LABEL_HEIGHT};
    card.text(above, field.label, LABEL_SIZE, Colors::DARK_BLUE)->restyle().hAlign = field.labelAlign;

    Image& well = *card.picture("form/Opt-in_Box", {});
    well.setSize(area.width, area.height);
    well.setPosition(area.topLeft());

    const auto input = card.add<TextInput>(area.width, area.height, TextUtils::format(INPUT_SIZE, BLACK),
                                           TextInputOptions{.masked = field.masked, .padding = INPUT_PADDING});
    input->name = field.name;
    input->setPosition(area.topLeft());
    return _inputs.emplace_back(input);
}

void FormPopup::addSubmit(Card& card, std::string_view texture, Point center) {
    const auto button = card.button(texture, center, [this] { submit(); });
    if (Application::onPhone()) {
        return;
    }
    // Tab order is the order of the addField() calls. A field added after this loop would be left
    // out of it.
    for (const auto& input : _inputs) {
        TabManager::add(input);
    }
    TabManager::addValidator(button, [this] { submit(); });
    TabManager::start(*this);
}

void FormPopup::await(std::function<void(const Json&)> onAnswer) {
    Popup::getInstance().show(PLEASE_WAIT, true);
    Server::getInstance().expectAnswer(*this, std::move(onAnswer), Popup::showNoConnection);
}

void FormPopup::awaitSession(std::function<void(const std::string&)> onSession,
                             std::function<void(const std::string&)> onRefusal) {
    await([onSession = std::move(onSession), onRefusal = std::move(onRefusal)](const Json& answer) {
        // A refusal wins if the answer holds both keys. An answer with neither is treated like a
        // lost connection, so the player still hears something once the wait ends.
        if (answer["error"].truthy()) {
            onRefusal(answer["error"].text());
        } else if (answer["sid"].truthy()) {
            onSession(answer["sid"].text());
        } else {
            Popup::showNoConnection();
        }
    });
}

void FormPopup::tell(const std::string& message) {
    Popup::getInstance().show(message);
}

} // namespace vuzido
