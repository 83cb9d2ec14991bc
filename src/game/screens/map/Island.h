/// One world on the map: its picture, its title and its progress, or what it takes to unlock it.
/// Its origin is the corner of its touch area. By itself it is a plain island, whose world has a single scene.
#pragma once

#include "game/data/MapSceneVO.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Island : public Sprite {
public:
    /// A barren island stands for a world without levels.
    enum class Type { Standard, Barren };

    /// The scene's id must be one of `Config::WORLDS_NAME`.
    explicit Island(const MapSceneVO& vo, double zoomFactor = 2.5, Type type = Type::Standard);

    /// The opened look, and the overview's.
    virtual void zoomIn();
    virtual void zoomOut();
    /// These two fade.
    void show();
    void hide();
    void lock();

    const std::string& key() const { return _vo.id; }
    const std::string& title() const { return _vo.title; }
    /// The world's index.
    int id() const { return _id; }
    bool isLocked() const { return _locked; }
    const Quad& activeArea() const { return *_activeArea; }
    /// The middle of the touch area, on the screen.
    Point getGlobalPosition() const;

    /// How far the camera closes in on it.
    double zoom;

protected:
    struct Look {
        std::string picture;
        double scale = 1;
        std::string glow;
        /// Without one, the glow is stretched round the touch area.
        std::optional<Point> glowOffset;
    };

    Island(const MapSceneVO& vo, double zoomFactor, const Look& look);

    const Image& picture() const { return *_upState; }

private:
    static Look lookOf(const MapSceneVO& vo, Type type);
    void addPictures(const Look& look);
    void addBadge();

    MapSceneVO _vo;
    int _id;
    Ref<Sprite> _content;
    Ref<Image> _upState;
    Ref<Image> _hoverState;
    Ref<Quad> _activeArea;
    Ref<Sprite> _labels;
    Ref<Sprite> _badge;
    bool _locked = false;
};

} // namespace vuzido
