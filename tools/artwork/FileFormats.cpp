/*
 * Encodes canvases as PNG and packs such PNGs into Windows and Apple icon files, all in memory.
 * `PngWriter` writes the header and the first frame when constructed, takes further frames through
 * `add` from the top down, and closes the stream in `finish`. The header fixes the height in
 * advance, so the frames added have to match the count given to the constructor.
 */
#include "FileFormats.h"

#include <png.h>

namespace TVL::Artwork
{
namespace
{
    /** Writes to memory, so only a lack of it can fail; libpng then prints the reason and aborts. */
    class PngWriter
    {
    public:
        PngWriter (const Canvas& firstFrame, int frameCount, int levelStep) : step (levelStep)
        {
            const auto append = [] (png_structp writer, png_bytep data, size_t size)
            { static_cast<Bytes*> (png_get_io_ptr (writer))->append (data, data + size); };

            png_set_write_fn (png, &bytes, append, [] (png_structp) {});
            png_set_IHDR (png, info, firstFrame.width, firstFrame.height * frameCount, 8,
                          firstFrame.isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                          PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

            // Unfiltered rows are the quickest to decode, and for these pictures they also pack as well as any.
            png_set_filter (png, 0, PNG_FILTER_NONE);
            png_set_compression_level (png, 9);
            png_write_info (png, info);
            add (firstFrame);
        }

        // libpng keeps the address of `bytes`, and the destructor frees `png` and `info`, so a
        // copy would write into the wrong string and free twice.
        PngWriter (const PngWriter&) = delete;
        PngWriter& operator= (const PngWriter&) = delete;
        ~PngWriter() { png_destroy_write_struct (&png, &info); }

        void add (const Canvas& frame)
        {
            for (int y = 0; y < frame.height; ++y)
            {
                std::vector<png_byte> row;

                for (int x = 0; x < frame.width; ++x)
                {
                    const auto colour = frame.pixel (x, y);
                    row.insert (row.end(), { toByte (colour.red), toByte (colour.green), toByte (colour.blue) });

                    if (! frame.isOpaque)
                        row.push_back (toByte (colour.alpha));
                }

                png_write_row (png, row.data());
            }
        }

        Bytes finish()
        {
            png_write_end (png, info);
            return bytes;
        }

    private:
        png_byte toByte (double value) const
        {
            // Clamping comes first because highlights may exceed 1. With a step of 5, a value of
            // 0.5 becomes 127.5 / 5 = 25.5, rounds to 26 and is stored as 130. Full white stays
            // 255 because 5 divides it.
            return static_cast<png_byte> (step * std::lround (std::clamp (value, 0.0, 1.0) * 255.0 / step));
        }

        const int step;
        Bytes bytes;
        png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct (png);
    };

    Bytes littleEndian (size_t value, int byteCount)
    {
        Bytes bytes;

        for (int i = 0; i < byteCount; ++i)
            bytes += static_cast<char> (value >> (8 * i));

        return bytes;
    }

    /** A type, a big-endian length that counts this header too, and the content. */
    Bytes appleChunk (const char* type, const Bytes& content)
    {
        // The 8 is four bytes of type and four of length, so `type` has to be four characters
        // long.
        auto length = littleEndian (content.size() + 8, 4);
        std::ranges::reverse (length);
        return type + length + content;
    }
} // namespace

Bytes encodePng (const Canvas& picture)
{
    return PngWriter (picture, 1, 1).finish();
}

Bytes encodeFilmstrip (int frameCount, int levelStep, const std::function<Canvas (double)>& drawFrame)
{
    PngWriter writer (drawFrame (0.0), frameCount, levelStep);

    // The constructor has already written frame 0. A strip of five adds 0.25, 0.5, 0.75 and 1; a
    // strip of one skips the loop, and with it a division by zero.
    for (int frame = 1; frame < frameCount; ++frame)
        writer.add (drawFrame (frame / (frameCount - 1.0)));

    return writer.finish();
}

Bytes encodeWindowsIcon (IconPainter drawIcon, const std::vector<int>& sizes)
{
    constexpr size_t headerSize = 6, entrySize = 16, iconType = 1, planes = 1, bitsPerPixel = 32;

    auto directory = littleEndian (0, 2) + littleEndian (iconType, 2) + littleEndian (sizes.size(), 2);
    Bytes images;

    for (const auto size : sizes)
    {
        const auto image = encodePng (drawIcon (size));
        const auto side = littleEndian (size, 1); // 256 wraps to 0, as the format wants
        // Counted from the start of the file, and taken before this image is appended. With three
        // sizes the first image starts at 6 + 16 * 3 = 54.
        const auto offset = headerSize + entrySize * sizes.size() + images.size();

        directory += side + side + littleEndian (0, 2) + littleEndian (planes, 2) + littleEndian (bitsPerPixel, 2)
                     + littleEndian (image.size(), 4) + littleEndian (offset, 4);
        images += image;
    }

    return directory + images;
}

Bytes encodeAppleIcon (IconPainter drawIcon)
{
    Bytes images;

    for (const auto& [type, size] : { std::pair { "ic07", 128 }, { "ic08", 256 }, { "ic09", 512 } })
        images += appleChunk (type, encodePng (drawIcon (size)));

    return appleChunk ("icns", images);
}

} // namespace TVL::Artwork
