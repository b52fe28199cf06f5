/*
 * Renders a set of interface pictures and icons and writes them as PNG, ICO and ICNS files below
 * the one folder named on the command line. Control runs from main, which checks the argument and
 * turns exceptions into exit codes, to writeResources, which encodes its whole table in memory and
 * then passes it entry by entry to writeFile. The drawing is left to the functions named in that
 * table; film strips get theirs as a callback that draws one frame.
 */
#include "About.h"
#include "Branding.h"
#include "FileFormats.h"
#include "Knobs.h"
#include "Leds.h"
#include "Meter.h"
#include "Panel.h"
#include "PanelLayout.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace TVL::Artwork
{
namespace
{
    Bytes knobStrip (KnobStyle style)
    {
        constexpr int levelStep = 5;
        return encodeFilmstrip (PanelLayout::knobFrames, levelStep,
                                [style] (double position) { return knobFrame (style, position); });
    }

    // The dial is drawn once and kept in the callback. meterFrame takes it by value, so the needle
    // of one frame does not show up in the next.
    Bytes meterStrip()
    {
        constexpr int frames = 101, levelStep = 3;
        return encodeFilmstrip (frames, levelStep,
                                [dial = meterDial()] (double level) { return meterFrame (dial, level); });
    }

    void writeFile (const std::filesystem::path& path, const Bytes& bytes)
    {
        std::filesystem::create_directories (path.parent_path());

        std::ofstream file (path, std::ios::binary);
        file << bytes;
        // Closing flushes what is still buffered, so the check below catches a disk that filled up
        // as well as a file that would not open.
        file.close();

        if (! file)
            throw std::runtime_error ("cannot write " + path.string());

        std::cout << path.string() << ": " << bytes.size() << " bytes\n";
    }

    void writeResources (const std::filesystem::path& folder)
    {
        const std::vector iconSizes { 16, 24, 32, 48, 64, 96, 128, 256 };

        // This initialiser runs every encoder before the loop starts, so an exception while
        // drawing leaves the folder untouched.
        const std::pair<const char*, Bytes> files[] {
            { "shared/TVFolderIcon.ico", encodeWindowsIcon (folderIcon, iconSizes) },
            { "shared/TVIcon.ico", encodeWindowsIcon (makerIcon, iconSizes) },
            { "shared/banner.png", encodeFilmstrip (2, 1, bannerFrame) },
            { "shared/settings.png", encodeFilmstrip (2, 1, settingsFrame) },
            { "product/About.png", encodePng (aboutPicture()) },
            { "product/TVIcon.icns", encodeAppleIcon (productIcon) },
            { "product/TVIcon.ico", encodeWindowsIcon (productIcon, { 256 }) },
            { "product/Background.png", encodePng (panelPicture (true)) },
            { "product/BackgroundOff.png", encodePng (panelPicture (false)) },
            { "product/KnobBlue.png", knobStrip (KnobStyle::blue) },
            { "product/KnobBlueDisabled.png", knobStrip (KnobStyle::disabled) },
            { "product/KnobSilverA.png", knobStrip (KnobStyle::silver) },
            { "product/KnobSilverB.png", knobStrip (KnobStyle::plainSilver) },
            { "product/Led.png", encodePng (ledSheet (PanelLayout::ledSize, rgb (0xffa022), 2)) },
            { "product/MeterLed.png", encodePng (ledSheet (PanelLayout::meterInLed.width, rgb (0x4ce06a), 2)) },
            { "product/PowerLed.png", encodePng (ledSheet (PanelLayout::ledSize, rgb (0xff3a26), 1)) },
            { "product/VUMeter.png", meterStrip() },
        };

        // The first failed write ends the loop by its exception; files written before it stay.
        for (const auto& [name, bytes] : files)
            writeFile (folder / name, bytes);
    }
} // namespace
} // namespace TVL::Artwork

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: orvane_artwork OUTPUT_FOLDER\n";
        return 2;
    }

    try
    {
        TVL::Artwork::writeResources (argv[1]);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "orvane_artwork: " << error.what() << '\n';
        return 1;
    }
}
