/// The main sprite of a tool. Once on the stage it sizes the stage, draws the title bar and calls `start`.
/// Tab moves the focus through the tool's text inputs.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido::admin {

class Tool : public Sprite {
protected:
    Tool(std::string title, Point size);

    virtual void start() = 0;

private:
    void addTitleBar(std::string_view title, double width);
    void moveFocus(bool backwards);
};

} // namespace vuzido::admin
