/*
 * Draws knobs in styles that share one geometry and differ in materials, flutes and pointer
 * colours. `drawKnob` looks up the design, turns the position into an angle and gives the rings to
 * `drawTurnedPart`, then strokes the pointer on top at the same angle. `knobFrame` does this in
 * the middle of a clear canvas of its own.
 */
#include "Knobs.h"

#include "Hardware.h"
#include "PanelLayout.h"

namespace TVL::Artwork
{
namespace
{
    struct KnobDesign
    {
        Material grip;
        int flutes;
        Material collar, cap;
        Colour capPointer, gripPointer;
    };

    constexpr Material spunBlue { rgb (0x2c72b4), 0.6, 0.3, Finish::spun };
    constexpr Material spunSilver { rgb (0xc2c6cb), 0.6, 0.3, Finish::spun };
    constexpr Material steel { rgb (0x555a61), 0.85, 0.45 };
    constexpr Material dullBlack { rgb (0x202428), 0.0, 0.08 };
    constexpr Material dullGrey { rgb (0x3d444b), 0.0, 0.05 };
    constexpr Material plainSilver { pewter, 0.0, 0.0 };
    constexpr Colour engraving = rgb (0x101215);

    /** In the order of KnobStyle. */
    constexpr KnobDesign designs[] {
        { bakelite, 14, chrome, spunBlue, white, white },
        { dullBlack, 14, dullGrey, dullGrey, rgb (0x737b83), rgb (0x737b83) },
        { steel, 24, chrome, spunSilver, engraving, white },
        { plainSilver, 0, chrome, plainSilver, engraving, engraving },
    };
} // namespace

double knobAngle (double position)
{
    return std::lerp (PanelLayout::knobStartAngle, PanelLayout::knobEndAngle, position);
}

void drawKnob (Canvas& canvas, Point centre, KnobStyle style, double position)
{
    constexpr double gripRadius = 23.5, capRadius = 17.8;

    // The enumerator's value is the row number, so a style added without a row in the same place
    // would pick another design or read past the table.
    const auto& design = designs[static_cast<int> (style)];
    const auto angle = knobAngle (position);

    const Ring rings[] {
        { knobRadius, 0.9, 0.4, bakelite, 4.5 },
        { knobRadius - 1.3, 0.0, 0.0, bakelite },
        { gripRadius, 0.8, 0.5, design.grip, 3.5, design.flutes },
        { capRadius + 1.6, 0.75, 0.4, design.collar },
        { capRadius, 0.0, 0.0, design.cap },
    };

    drawTurnedPart (canvas, centre, rings, angle);

    const auto line = [&] (double from, double to, double thickness, Colour colour) {
        canvas.stroke ({ centre + polar (angle, from), centre + polar (angle, to) }, thickness, colour);
    };

    // At 4.6 against 2.8 this leaves a dark border of 0.9 on either side of the grip pointer.
    // Strokes have round ends, so it reaches 24.6 + 2.3 = 26.9, just inside the body's radius of
    // 27.
    line (capRadius + 2.0, knobRadius - 2.4, 4.6, black.faded (0.6));
    line (capRadius + 1.0, knobRadius - 1.8, 2.8, design.gripPointer);
    // Comes last so that its round tip, which reaches 19.3, covers the start of the grip pointer.
    line (4.5, capRadius, 3.0, design.capPointer);
}

Canvas knobFrame (KnobStyle style, double position)
{
    Canvas canvas ({ PanelLayout::knobSize, PanelLayout::knobSize }, transparent);
    drawKnob (canvas, canvas.bounds().centre, style, position);
    return canvas;
}

} // namespace TVL::Artwork
