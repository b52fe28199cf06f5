/*
 * Cleans up each incoming level, stores it, and tells the label and the subclass only if it moved.
 */
#include "Meter.h"

namespace TVL
{
namespace
{
    /** Spelled out, because juce::approximatelyEqual() means different things in JUCE 7 and 8. */
    bool nearlyEqual (double a, double b)
    {
        using Limits = std::numeric_limits<double>;
        // Needs no absolute values in max(), since both levels are already within 0..1.
        return std::abs (a - b) <= std::max (Limits::min(), Limits::epsilon() * std::max (a, b));
    }
} // namespace

Meter::Meter (juce::Rectangle<int> bounds)
{
    setBounds (bounds);
}

void Meter::setLevel (double newLevel)
{
    // NaN is caught first because std::clamp() would let it through.
    newLevel = std::isnan (newLevel) ? 0.0 : std::clamp (newLevel, 0.0, 1.0);

    if (nearlyEqual (newLevel, level))
        return;

    level = newLevel;

    if (valueLabel != nullptr)
        valueLabel->setText (levelToText ? levelToText (level) : juce::String (level), juce::dontSendNotification);

    levelChanged();
}

} // namespace TVL
