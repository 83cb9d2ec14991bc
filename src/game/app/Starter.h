/// The root screen. It holds the layers, and runs the start-up, each step from the completion of the one before:
/// documents, version, device facts, sounds, atlases, the first page, and then the player's connection.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Json.h"

namespace vuzido {

class Starter final : public Sprite {
public:
    /// `onStage` runs before the start-up begins.
    explicit Starter(Callback onStage);

private:
    void start();
    void buildLayers();
    void buildMessageBox();
    void loadDocument(const std::string& path, std::function<bool(std::string_view)> read, Callback next);
    void expectAnswer(std::function<void(const Json&)> onAnswer);

    void loadLevels();
    void loadProperties();
    void checkVersion();
    void loadResources();
    void onReady();
    void openFirstScreen();
    static void startQuickPlay();

    void lookForReferrer();
    void connect();
    void sendDeviceFacts();

    bool _needsUpdate = false;
    /// The loader that start-up shows, and closes once it is ready.
    std::weak_ptr<DisplayObject> _loader;
};

} // namespace vuzido
