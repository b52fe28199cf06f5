/*
 * Builds the scales printed around knobs and draws them. The builders return a list of marks,
 * whose positions are fractions of the knob's travel and whose labels may be empty; drawScale
 * turns positions into angles with knobAngle. The order of the marks does not matter to it.
 */
#include "Scales.h"

#include "Knobs.h"
#include "Lettering.h"

#include <sstream>

namespace TVL::Artwork
{
namespace
{
    constexpr TextStyle labelStyle { 11.5 };
    constexpr TextStyle captionStyle { 11.5, 0.09 };

    constexpr double trackRadius = knobRadius + 3.5;
    // A labelled mark reaches 4.2 beyond the track, so this leaves 2.6 between the mark and its
    // label.
    constexpr double labelRadius = trackRadius + 6.8; ///< to a label's nearest edge
    constexpr double captionDrop = 50.0;

    // The stream leaves out trailing zeros: 2.5 gives "2.5", where std::to_string would give
    // "2.500000".
    std::string numberText (double number)
    {
        return (std::ostringstream() << number).str();
    }

    // Makes steps + 1 marks, both ends included. The last one is labelled only if steps is a
    // multiple of stepsPerLabel.
    Scale evenScale (int steps, int stepsPerLabel, const std::function<std::string (double position)>& labelAt)
    {
        Scale scale;

        for (int step = 0; step <= steps; ++step)
        {
            const auto position = static_cast<double> (step) / steps;
            scale.push_back ({ position, step % stepsPerLabel == 0 ? labelAt (position) : "" });
        }

        return scale;
    }

    /** Moves a label out along its mark until it clears the ring of marks, however wide it is. */
    Point labelOffset (const std::string& label, double position)
    {
        // At the ends, copysign below moves the label outwards: 4.5 to the left at position 0 and
        // to the right at 1.
        const auto angle = knobAngle (position);

        // The two at the ends share a baseline instead.
        if (position <= 0.0 || position >= 1.0)
            return polar (angle, labelRadius) + Point { std::copysign (4.5, position - 0.5), 5.5 };

        Shape box { {}, { textWidth (label, labelStyle) / 2.0, labelStyle.size * capHeight / 2.0 }, 2.0 };

        // The box starts on the knob's centre and moves in steps of 0.1, so a wide label at the
        // side ends up further out than the same label at the top.
        while (box.distance ({}) < labelRadius)
            box = box.moved (polar (angle, 0.1));

        return box.centre;
    }
} // namespace

Scale gainScale (GainRange range)
{
    constexpr double decibelsPerMark = 3.0;
    // A limit of 12 dB gives 8 steps and five labels, 18 gives 12 steps and seven, and 24 gives 16
    // steps with a label at every fourth, again five.
    const auto steps = static_cast<int> (2.0 * range.limit / decibelsPerMark);

    const auto labelAt = [range] (double position)
    {
        // Rounding comes before the choice of sign, so a tiny error around zero still prints a
        // plain "0".
        const auto decibels = std::lround (range.toDecibels (position));
        return std::string (decibels < 0 ? "\u2212" : decibels > 0 ? "+" : "") + std::to_string (std::abs (decibels));
    };

    // There is room for seven numbers at the most.
    return evenScale (steps, steps > 12 ? 4 : 2, labelAt);
}

Scale percentScale()
{
    return evenScale (20, 5, [] (double position) { return numberText (100.0 * position); });
}

Scale modeScale()
{
    return { { 0.0, "MID" }, { 0.5, "STEREO" }, { 1.0, "SIDE" } };
}

Scale frequencyScale (FrequencyRange range, const std::vector<double>& numbered)
{
    Scale scale { { 0.0, frequencyText (range.minimum) }, { 1.0, frequencyText (range.maximum) } };

    // Numbered marks go in before the plain lines, so that they win when the two are close.
    for (const auto hertz : numbered)
        scale.push_back ({ range.toValue (hertz), frequencyText (hertz) });

    // The lines of logarithmic paper, except where they would crowd another mark.
    for (const auto decade : { 10.0, 100.0, 1000.0, 10000.0 })
    {
        for (const auto multiple : { 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0 })
        {
            const auto position = range.toValue (decade * multiple);
            const auto isClose = [position] (const Mark& mark) { return std::abs (mark.position - position) < 0.03; };

            // Plain lines added earlier count as well. With a mark at 0.50, a line at 0.52 is
            // dropped and one at 0.54 is kept.
            if (position > 0.0 && position < 1.0 && std::ranges::none_of (scale, isClose))
                scale.push_back ({ position, "" });
        }
    }

    return scale;
}

std::string frequencyText (double hertz)
{
    return hertz < 1000.0 ? numberText (hertz) : numberText (hertz / 1000.0) + "k";
}

void drawScale (Canvas& canvas, Point centre, const Scale& scale, const std::string& caption, Colour accent)
{
    // The track comes first so that the marks lie over it.
    canvas.stroke (trace ([=] (double t) { return centre + polar (knobAngle (t), trackRadius); }), 1.3, accent);

    for (const auto& [position, label] : scale)
    {
        const auto angle = knobAngle (position);
        const auto [length, thickness] = label.empty() ? std::pair { 2.6, 1.2 } : std::pair { 4.2, 1.7 };

        canvas.stroke ({ centre + polar (angle, trackRadius), centre + polar (angle, trackRadius + length) }, thickness,
                       label.empty() ? accent : ivory);

        if (! label.empty())
            drawText (canvas, label, centre + labelOffset (label, position), labelStyle, pewter);
    }

    drawText (canvas, caption, centre + Point { 0.0, captionDrop }, captionStyle, ivory);
}

} // namespace TVL::Artwork
