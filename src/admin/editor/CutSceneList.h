/// The card with a level's cut scenes, one editor under the other, or "Create CutScene" when it has none.
#pragma once

#include "admin/editor/CutSceneEditor.h"
#include "platform/display/controls/ScrollContainer.h"

namespace vuzido::admin {

class CutSceneList final : public Sprite {
public:
    explicit CutSceneList(const Rect& frame);

    void setupCutScenes(const std::vector<CutSceneVO>& cutScenes);
    /// Hides "Create CutScene", until the next level is set up.
    void clear() { _offer->visible = false; }

    /// As the editors have them now.
    std::vector<CutSceneVO> cutScenes() const;

private:
    void addOffer(Sprite& card);
    void addEditor(const std::vector<SpeechVO>* speech);
    void stack();

    Ref<Sprite> _offer;
    Ref<ScrollContainer> _window;
    std::vector<Ref<CutSceneEditor>> _editors;
};

} // namespace vuzido::admin
