#pragma once

namespace velnora {

// The offsets, in twips, by which a main window places the next results window: each
// results window shown moves them 300 right and down, each one closed moves them back.
// They never go below 0, so results windows stay on the screen however the opening
// and closing of windows interleave.
class CascadeOffsets
{
public:
    static constexpr int step = 300;

    int left() const { return m_left; }
    int top() const { return m_top; }

    void increase();
    void decrease();
    void reset();

private:
    int m_left = 0;
    int m_top = 0;
};

} // namespace velnora
