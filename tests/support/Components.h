/*
 * Drives JUCE components from a test that has no message loop of its own, and compares what they
 * draw with pictures. The test thread runs pending messages itself: eventually() pumps them
 * between checks of a condition, and runMessages() builds on that to let posted work finish. The
 * image checks go through render(), whose double-size result is held against one cell of a
 * picture.
 */
#pragma once

#include "ProductImage.h"
#include "Sandbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

// JUCE offers a plug-in no way to run its messages. This is what its own client calls.
#if JUCE_MAJOR_VERSION >= 8
#define TVL_MESSAGE_NAMESPACE juce::detail
#else
#define TVL_MESSAGE_NAMESPACE juce
#endif

namespace TVL_MESSAGE_NAMESPACE
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace TVL::Test
{

inline void runOneMessage()
{
    if (! TVL_MESSAGE_NAMESPACE::dispatchNextMessageOnSystemQueue (true))
        juce::Thread::sleep (1);
}

inline bool eventually (const std::function<bool()>& condition)
{
    return waitUntil (condition, runOneMessage);
}

/** Runs the messages that are waiting, and a few generations of those that they post. */
inline void runMessages()
{
    // A marker posted behind the waiting messages shows when those have run. What they post lands
    // behind that marker, so it takes the next pass to reach it.
    for (int generation = 0; generation < 4; ++generation)
    {
        // Shared with the callback, which may still be queued if the wait runs out of time.
        const auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });
        eventually ([&] { return *reached; });
    }
}

inline juce::MouseEvent mouseEventOn (juce::Component& component, int buttons = juce::ModifierKeys::leftButtonModifier)
{
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto centre = component.getLocalBounds().getCentre().toFloat();

    return { mouse, centre, buttons, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, {}, centre, {}, 1, false };
}

/** Counts the repaints that a component and its children ask for. */
class RepaintCounter
{
public:
    explicit RepaintCounter (juce::Component& component)
    {
        // JUCE doesn't pass on the repaints of a hidden component.
        component.setVisible (true);
        // The component takes ownership of the probe. The shared count lets either of the two go
        // first.
        component.setCachedComponentImage (new Probe (count));
        take();
    }

    int take() { return std::exchange (*count, 0); }

private:
    struct Probe : juce::CachedComponentImage
    {
        explicit Probe (std::shared_ptr<int> counter) : count (std::move (counter)) {}

        bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
        // True lets the repaint go on to the parent as usual. The count is at least 1 here, as it
        // starts from 0 and take() puts it back to 0.
        bool invalidateAll() override { return ++*count > 0; }
        void paint (juce::Graphics&) override {}
        void releaseResources() override {}

        std::shared_ptr<int> count;
    };

    std::shared_ptr<int> count = std::make_shared<int>();
};

/** At twice the design size, where the pictures are drawn pixel for pixel. */
inline juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, 2 * component.getWidth(), 2 * component.getHeight(), true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);

    g.addTransform (juce::AffineTransform::scale (2.0f));
    component.paintEntireComponent (g, true);
    return image;
}

// Compares the premultiplied green of the pixels, which may differ by up to 2 of 255.
inline bool looksTheSame (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (std::abs (first.getPixelColour (x, y).getPixelARGB().getGreen()
                          - second.getPixelColour (x, y).getPixelARGB().getGreen())
                > 2)
                return false;

    return true;
}

/** Whether a component shows exactly this cell of a picture. */
inline bool shows (juce::Component& component, const juce::Image& picture, int row = 0, int column = 0)
{
    const auto image = render (component);
    // The component's own size sets the cell's: at 40 x 30, cells are 80 x 60 pixels, and row 2,
    // column 1 starts at (80, 120).
    const auto cell = image.getBounds().withPosition (column * image.getWidth(), row * image.getHeight());

    return looksTheSame (image, picture.getClippedImage (cell));
}

inline bool shows (juce::Component& component, const char* imageName, int row = 0, int column = 0)
{
    return shows (component, loadProductImage (imageName), row, column);
}

inline bool drawsNothing (juce::Component& component)
{
    return shows (component,
                  juce::Image (juce::Image::ARGB, 2 * component.getWidth(), 2 * component.getHeight(), true));
}

} // namespace TVL::Test
