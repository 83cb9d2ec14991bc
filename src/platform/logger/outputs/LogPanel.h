/// The on-screen log: a header to drag it by and to fold it with a double click, over a scrolling list of rows.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"
#include "platform/logger/LogOutput.h"

namespace vuzido {

class LogPanel final : public Sprite {
public:
    LogPanel();

    /// `className` may be empty.
    void addRow(LogLevel level, std::string_view text, std::string_view className);
    void setTitle(std::string_view title) { _title->setText(title); }

    bool opened() const { return _body->visible; }
    void setOpened(bool opened) { _body->visible = opened; }

    const Sprite& rows() const { return *_rows; }
    double thumbTop() const { return _thumb->y; }

private:
    void buildHeader();
    void buildBody();
    void followHeader(const Touch& touch);
    void followThumb(const Touch& touch);
    void moveThumb(double top);

    Ref<TextField> _title;
    Ref<Sprite> _body;
    Ref<Sprite> _rows;
    Ref<Quad> _thumb;
    double _rowsHeight = 0;
    Point _grip;
    bool _draggingThumb = false;
    std::optional<double> _lastPressMs;
};

} // namespace vuzido
