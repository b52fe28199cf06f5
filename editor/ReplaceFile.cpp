#include "ReplaceFile.h"

namespace TVL
{

void replaceFile (const juce::File& file, const juce::String& text)
{
    // Only an empty folder gives way.
    if (file.isDirectory() && ! file.deleteFile())
        return;

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    const auto size = text.getNumBytesAsUTF8();

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), size))
            return;

        stream.flush();

        if (stream.getStatus().failed())
            return;
    }

    // The stream takes a short write, as on a full disk, for a success.
    if (temporary.getFile().getSize() == static_cast<juce::int64> (size))
        temporary.overwriteTargetFileWithTemporary();
}

} // namespace TVL
