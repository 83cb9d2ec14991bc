/*
 * Shows one editor for each cut scene of a level in a scrolling card, and collects their lines
 * again on request. `setupCutScenes` rebuilds the editors from the data, while the offer's button
 * creates a full set of empty ones. Both go through `addEditor`, and `stack` sets the vertical
 * positions whenever an editor is added or grows.
 */
#include "admin/editor/CutSceneList.h"

#include "admin/widgets/EditorUtils.h"
#include "admin/widgets/SpriteUtils.h"
#include "game/data/Config.h"

namespace vuzido::admin {

namespace {

constexpr double BAR_ROOM = 14;
constexpr double EDITOR_GAP = 8;
constexpr double OFFER_WIDTH = 140;
constexpr double HINT_HEIGHT = 48;

} // namespace

CutSceneList::CutSceneList(const Rect& frame) {
    const auto card = Theme::addCard(*this, frame);
    Theme::addHeading(*card, "Cut scenes");
    _window = card->add<ScrollContainer>(frame.width - Theme::MARGIN - 4,
                                         frame.height - Theme::HEADING_HEIGHT - Theme::MARGIN, Theme::SCROLL_BAR);
    _window->setPosition(Theme::MARGIN, Theme::HEADING_HEIGHT);
    addOffer(*card);
}

void CutSceneList::setupCutScenes(const std::vector<CutSceneVO>& cutScenes) {
    _editors.clear();
    SpriteUtils::clear(_window->content());
    for (const CutSceneVO& cutScene : cutScenes)
        addEditor(&cutScene.speech);
    _offer->visible = cutScenes.empty();
    _window->scrollTo(0);
}

// One entry comes back for each editor, even one without lines, so that positions keep matching
// character ids.
std::vector<CutSceneVO> CutSceneList::cutScenes() const {
    std::vector<CutSceneVO> all;
    for (const auto& editor : _editors)
        all.push_back({.speech = editor->lines()});
    return all;
}

void CutSceneList::addOffer(Sprite& card) {
    const Rect area = card.localBounds();
    _offer = card.add<Sprite>();
    Theme::addLabel(*_offer, {0, area.center().y - HINT_HEIGHT, area.width, HINT_HEIGHT},
                    "Nobody speaks before this level.", Theme::format(Theme::FONT_SIZE, Theme::MUTED, HAlign::Center));
    const auto create = _offer->addChild(EditorUtils::createButton("Create CutScene", OFFER_WIDTH));
    create->setPosition(area.center() - Point{OFFER_WIDTH / 2, 0});
    SpriteUtils::onClick(*create, *this, [this] {
        // The loop fills up to one editor for each character; each starts with an empty line
        // spoken by the character whose place it takes.
        while (_editors.size() < Config::CHARACTERS.size())
            addEditor(nullptr);
        clear();
    });
}

/// An editor's place in the list is its character's id.
void CutSceneList::addEditor(const std::vector<SpeechVO>* speech) {
    // The size is read before the push, so the first editor gets id 0, the next 1.
    const auto editor = _window->content().add<CutSceneEditor>(_window->clipRect->width - BAR_ROOM,
                                                               static_cast<int>(_editors.size()), speech);
    // A line added in one editor pushes down all those below it.
    editor->addEventListener(CutSceneEditor::ADD, *this, [this] { stack(); });
    _editors.push_back(editor);
    stack();
}

// Editors with one and three lines start at 0 and 33, and a third one at 33 + 75 + 8 = 116.
void CutSceneList::stack() {
    double top = 0;
    for (const auto& editor : _editors) {
        editor->y = top;
        // An editor without lines still shows its "+".
        top += std::max(editor->nbLines(), 1) * CutSceneEditor::LINE_HEIGHT + EDITOR_GAP;
    }
}

} // namespace vuzido::admin
