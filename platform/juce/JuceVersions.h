#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** All that differs, for us, between JUCE 8 and JUCE 7.0.5, which is the one that builds with MinGW. */
namespace TVL::JuceVersions
{

#if JUCE_MAJOR_VERSION >= 8

inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::FontOptions (typeface).withHeight (height);
}

inline float getStringWidth (const juce::Font& font, const juce::String& text)
{
    return juce::GlyphArrangement::getStringWidth (font, text);
}

/** A native message box with no icon and an OK button. It closes when this object goes. */
class InformationBox
{
public:
    void show (const juce::String& title, const juce::String& message, juce::Component& owner)
    {
        box = juce::NativeMessageBox::showScopedAsync (
            juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::NoIcon, title, message, {}, &owner),
            nullptr);
    }

private:
    juce::ScopedMessageBox box;
};

#else

inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::Font (typeface).withHeight (height);
}

inline float getStringWidth (const juce::Font& font, const juce::String& text)
{
    return font.getStringWidthFloat (text);
}

/** A native message box with no icon and an OK button. It cannot be closed from here, but holds its owner weakly. */
class InformationBox
{
public:
    void show (const juce::String& title, const juce::String& message, juce::Component& owner)
    {
#if JUCE_WINDOWS
        // The box runs the host's messages from inside this library. Were the host to unload the library meanwhile,
        // the box would return into freed memory, so from now on the library stays loaded.
        [[maybe_unused]] static const auto* const thisLibrary = new juce::DynamicLibrary (
            juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName());
#endif

        juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, &owner);
    }
};

#endif

} // namespace TVL::JuceVersions
