/*
 * Sets single lines of text and blends them onto a canvas, centred on a point. `layOut` has
 * HarfBuzz turn the text into glyph numbers and positions in design pixels; `textWidth` returns
 * just the width, while `drawText` has FreeType render the glyphs one by one. The typefaces are
 * opened at first use and then shared, so `drawText` sets the size and pen position again before
 * it loads a glyph.
 */
#include "Lettering.h"

#include <freetype/freetype.h>
#include <hb-ft.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace TVL::Artwork
{
namespace
{
    void check (FT_Error error, const std::string& action)
    {
        if (error != 0)
            throw std::runtime_error ("FreeType cannot " + action);
    }

    class Typeface
    {
    public:
        explicit Typeface (const std::string& path)
        {
            FT_Library opened = nullptr;
            check (FT_Init_FreeType (&opened), "start");
            // Handed over before the font is opened, so that the library is freed if opening
            // throws.
            library.reset (opened);
            check (FT_New_Face (opened, path.c_str(), 0, &face), "open " + path);
        }

        FT_Face face = nullptr; ///< freed with the library

    private:
        std::unique_ptr<FT_LibraryRec_, decltype (&FT_Done_FreeType)> library { nullptr, FT_Done_FreeType };
    };

    FT_Face faceFor (const TextStyle& style)
    {
        static const Typeface regular (ORVANE_FONT_DIR "/font_regular.otf"), bold (ORVANE_FONT_DIR "/font_bold.otf");
        return (style.bold ? bold : regular).face;
    }

    struct Glyph
    {
        unsigned index;
        double x;
    };

    struct Line
    {
        std::vector<Glyph> glyphs;
        double width = 0.0;
    };

    /** HarfBuzz is here for the kerning, which these fonts keep in a table that FreeType does not read. */
    Line layOut (const std::string& text, const TextStyle& style)
    {
        const std::unique_ptr<hb_face_t, decltype (&hb_face_destroy)> face (
            hb_ft_face_create_referenced (faceFor (style)), hb_face_destroy);
        const std::unique_ptr<hb_font_t, decltype (&hb_font_destroy)> font (hb_font_create (face.get()),
                                                                            hb_font_destroy);
        const std::unique_ptr<hb_buffer_t, decltype (&hb_buffer_destroy)> buffer (hb_buffer_create(),
                                                                                  hb_buffer_destroy);

        hb_buffer_add_utf8 (buffer.get(), text.c_str(), -1, 0, -1);
        hb_buffer_guess_segment_properties (buffer.get());
        hb_shape (font.get(), buffer.get(), nullptr, 0);

        const auto* infos = hb_buffer_get_glyph_infos (buffer.get(), nullptr);
        const auto* positions = hb_buffer_get_glyph_positions (buffer.get(), nullptr);
        Line line;

        for (unsigned i = 0; i < hb_buffer_get_length (buffer.get()); ++i)
        {
            // Tracking goes between glyphs only, as a loose gap at the end would push centred text
            // to the left. Three glyphs at size 10 with a tracking of 0.1 gain 2, not 3.
            line.width += i > 0 ? style.tracking * style.size : 0.0;
            // After shaping, `codepoint` holds the glyph's number in the font, not a character.
            line.glyphs.push_back ({ infos[i].codepoint, line.width });
            // The font keeps HarfBuzz's default scale, so advances are in font units: 600 of 1000
            // to the em, at size 10, is 6 design pixels.
            line.width += positions[i].x_advance * style.size / hb_face_get_upem (face.get());
        }

        return line;
    }

    /** FreeType counts in 64ths of a pixel. */
    FT_Pos toFixed (double pixels)
    {
        return std::lround (pixels * 64.0);
    }
} // namespace

double textWidth (const std::string& text, const TextStyle& style)
{
    return layOut (text, style).width;
}

void drawText (Canvas& canvas, const std::string& text, Point centre, const TextStyle& style, Colour colour)
{
    const auto line = layOut (text, style);
    // Half a capital's height below the centre, as y points down, and rounded once so that all
    // glyphs stand on the same row of pixels.
    const auto baseline = static_cast<int> (std::lround ((centre.y + style.size * capHeight / 2.0) * canvas.scale));

    auto* face = faceFor (style);
    // At 72 dots per inch a point is one pixel, so the size can be given in pixels.
    check (FT_Set_Char_Size (face, 0, toFixed (style.size * canvas.scale), 72, 72), "size " + text);

    for (const auto& glyph : line.glyphs)
    {
        // The pen keeps x to a 64th of a pixel; whole pixels would make the spacing uneven.
        FT_Vector pen { toFixed ((centre.x - line.width / 2.0 + glyph.x) * canvas.scale), 0 };
        FT_Set_Transform (face, nullptr, &pen);
        check (FT_Load_Glyph (face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "draw " + text);

        // The next load overwrites this slot, so the bitmap has to be blended within the same turn
        // of the loop.
        const auto& slot = *face->glyph;

        for (int y = 0; y < static_cast<int> (slot.bitmap.rows); ++y)
            for (int x = 0; x < static_cast<int> (slot.bitmap.width); ++x)
                canvas.blend (slot.bitmap_left + x, baseline - slot.bitmap_top + y,
                              colour.faded (slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.0));
    }
}

std::string inCapitals (std::string text)
{
    // `std::toupper` is undefined for negative values other than EOF, which a plain char may hold,
    // hence the unsigned parameter.
    std::ranges::transform (text, text.begin(), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
    return text;
}

} // namespace TVL::Artwork
