#pragma once

#include <memory>

namespace TVL::Host
{

/** A top-level window of X11 or of Windows, hidden until it is given a size. */
class NativeWindow
{
public:
    /** Throws std::runtime_error if there is no display. */
    explicit NativeWindow (const char* title);
    ~NativeWindow();

    /** As effEditOpen wants it. */
    void* getHandle() const;

    void show (int width, int height);

    /** Handles the events that are waiting. False once the user has asked to close the window. */
    bool handleEvents();

private:
    struct State;
    const std::unique_ptr<State> state;
};

} // namespace TVL::Host
