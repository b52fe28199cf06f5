/*
 * Saves and restores the processor's state as a chunk: a header of eight bytes, whose second half
 * is a little-endian length, followed by XML. Handwritten chunks check what is accepted, what is
 * kept for the next save and what is refused as a whole; randomly damaged ones check that no
 * outcome is out of range or impossible to save again. The tests work through save(), restore()
 * and values(), and often apply preset 0 before a restore, so that one which does nothing can't
 * pass.
 */
#include "HostParameters.h"
#include "OrvaneProcessor.h"

#include <gmock/gmock.h>

#include <random>

namespace TVL::Test
{
namespace
{
    using testing::HasSubstr;

    /** Starts with every parameter away from its default. */
    struct StateChunk : testing::Test
    {
        // With no parameter at its default, a default found after a restore must have come from
        // the chunk, and an untouched parameter can be told from a reset one.
        StateChunk()
        {
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (unusualValue (parameter->getParameterIndex()));
        }

        std::string save()
        {
            // The block starts out filled, so the test notices if saving appends to old content
            // instead of replacing it.
            juce::MemoryBlock chunk ("old content", 11);
            processor.getStateInformation (chunk);
            return { chunk.begin(), chunk.end() };
        }

        void restore (const std::string& chunk)
        {
            // A block of exactly that size, so that a sanitizer sees any read past its end.
            const std::vector<char> bytes (chunk.begin(), chunk.end());
            processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));
        }

        // These are values in the parameters' own units, such as 4 for a listen band, not
        // positions between 0 and 1.
        std::map<std::string, float> values() const
        {
            std::map<std::string, float> result;

            for (const auto& parameter : hostParameters)
                result[parameter.name] = *processor.valueTreeState.getRawParameterValue (parameter.name);

            return result;
        }

        juce::ScopedJuceInitialiser_GUI framework;
        OrvaneProcessor processor;
    };

    const std::string mixRecord = R"(<PARAM id="Mix" value="0.125"/>)";
    const std::string mixChunk = chunkOf ("<OK>" + mixRecord + "</OK>");

    // The explicit count of 4 lets the length contain zero bytes, at which a plain C string would
    // end.
    std::string withLength (std::string chunk, const char* littleEndian)
    {
        return chunk.replace (4, 4, littleEndian, 4);
    }
} // namespace

TEST_F (StateChunk, SetsWhatItNamesAndNothingElse)
{
    struct Case
    {
        std::string chunk;
        const char* id;
        float expected;
    };

    const auto record = [] (const std::string& attributes) { return chunkOf ("<OK><PARAM " + attributes + "/></OK>"); };

    std::string manyAttributes;

    for (int i = 0; i < 300; ++i)
        manyAttributes += " a" + std::to_string (i) + "=''";

    // A missing value, or one that is no finite number, gives the default, while a finite one out
    // of range is limited: 17 becomes 5 and -1e300 becomes 0. Of two records for one parameter the
    // later wins. A length beyond the data is tolerated, and so is a missing last byte. Inside the
    // root, 255 open elements are still read, even around an empty one.
    const std::vector<Case> cases {
        { record (R"(id="Listen Band" value="4")"), "Listen Band", 4.0f },
        { record (R"(id="Listen Band" value="17")"), "Listen Band", 5.0f },
        { record (R"(value="-1e300" id="Mix")"), "Mix", 0.0f },
        { record (R"(id="VUMode")"), "VUMode", 1.0f },
        { record (R"(id="Mode" value="nan")"), "Mode", 0.5f },
        { record (R"(id="Mode" value="-inf")"), "Mode", 0.5f },
        { record (R"(id="Mode" value="1e99999999999")"), "Mode", 0.5f },
        { record (R"(id="Mode" value=" +.25 or so")"), "Mode", 0.25f },
        { record (R"(id="Mix" value="0.125" base64:big="-9.AAAA")"), "Mix", 0.125f },
        { chunkOf (R"(<OK><PARAM id="Mix" value="0.9"/>)" + mixRecord + "</OK>"), "Mix", 0.125f },
        { chunkOf ("<OK>text<!-- comment -->" + repeated ("<PARAM id=\"mix's \xc3\xa9\"/>", 2000) + mixRecord
                   + "</OK>"),
          "Mix", 0.125f },
        { chunkOf (
              "<?xml version='1.0'?>\r\n<!-- <a> -->\n<OK >\n\t<PARAM\n id = 'Mix' value='0.125' ></PARAM >\n</OK>\n"
              "<!-- & -->\n"),
          "Mix", 0.125f },
        { record (R"(id="&#77;&#x69;x" value="0.125" _a-1.b='"&lt;&gt;>&amp;&quot;&apos;&#10;&#x10FFFF;')"), "Mix",
          0.125f },
        { chunkOf ("<OK>&lt;\xe2\x82\xac\xf0\x9f\x8e\xb8<![CDATA[<a>&]]><?a <b>?> " + mixRecord + "</OK>"), "Mix",
          0.125f },
        { chunkOf ("<OK>" + repeated ("<a><b/></a>", 255) + mixRecord + "</OK>"), "Mix", 0.125f },
        { chunkOf ("<OK>" + repeated ("<a>", 255) + "<b/>" + repeated ("</a>", 255) + mixRecord + "</OK>"), "Mix",
          0.125f },
        { record (R"(id="Mix")" + manyAttributes), "Mix", 1.0f },
        { chunkOf ("<ok>" + mixRecord + "</ok>"), "Mix", 0.125f },
        { withLength (mixChunk, "\xff\xff\xff\x7f"), "Mix", 0.125f },
        { mixChunk.substr (0, mixChunk.size() - 1), "Mix", 0.125f },
    };

    const auto start = save();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.chunk.substr (8, 80));
        // Undoes the previous case, so that each one starts from the same unusual values.
        restore (start);

        auto expected = values();
        expected[c.id] = c.expected;

        restore (c.chunk);
        EXPECT_EQ (values(), expected);

        // The next save has to carry all of it, and so has one after a change by the user.
        for (const auto mix : { expected["Mix"], 0.375f })
        {
            // The first pass finds Mix as expected and touches nothing. The second moves it to
            // 0.375 as a user would, and the exchange keeps the expectation in step.
            if (std::exchange (expected["Mix"], mix) != mix)
                processor.valueTreeState.getParameter ("Mix")->setValueNotifyingHost (mix);

            const auto saved = save();
            processor.applyPreset (0);
            restore (saved);
            EXPECT_EQ (values(), expected);
        }
    }
}

TEST_F (StateChunk, KeepsForeignRecordsAndTheOrderOfTheChunk)
{
    // Neither the unknown parameter, even with a value that is no number, nor the unknown element
    // may be dropped or altered.
    const std::string foreign = R"(<PARAM id="Tilt" value="nan"/><NOTE by="A &amp; B"><LINE/></NOTE>)";

    restore (chunkOf (R"(<OK><PARAM value="7" id="Power"/><PARAM id="VUMode"/>)" + foreign + "</OK>"));

    // Known records are corrected where they stand: 7 is limited to 1.0 with the attributes still
    // in their order, and the missing value is added behind the id. Parameters that the chunk left
    // out follow after the foreign records.
    EXPECT_THAT (save(), HasSubstr (R"(<OK><PARAM value="1.0" id="Power"/><PARAM id="VUMode" value="1.0"/>)" + foreign
                                    + R"(<PARAM id="AutoListen On" value="1.0"/><PARAM id="High Filter Freq")"));
}

TEST_F (StateChunk, OneThatCannotBeReadChangesNothing)
{
    // Nothing is closed here, so 200000 levels stay open. A parser that recursed without a limit
    // would exhaust the stack.
    const auto nested = [] (const std::string& level)
    { return chunkOf ("<OK>" + mixRecord + repeated (level, 200000)); };

    const auto withContent = [] (const std::string& content)
    { return chunkOf ("<OK>" + mixRecord + content + "</OK>"); };

    // All but the first two contain a good Mix record, which exposes a reader that applies values
    // before it meets the error. The length 16 cuts the text off after <OK><PARAM id="M. The bytes
    // c1 81 are an overlong form of "A", and 4294967361 is 2^32 + 65, which would wrap round to
    // "A" in 32 bits. With 256 open elements inside the root, the nesting is one level too deep.
    // The last group hides opening tags behind quoted or commented text that resembles a closing.
    const std::vector<std::string> chunks {
        "",
        mixChunk.substr (0, 8),
        std::string (mixChunk).replace (0, 1, 1, 'W'),
        withLength (mixChunk, "\0\0\0\0"),
        withLength (mixChunk, "\xff\xff\xff\xff"),
        withLength (mixChunk, "\x10\0\0\0"),
        chunkOf ("<OKAY>" + mixRecord + "</OKAY>"),
        chunkOf ("<OK>" + mixRecord),
        chunkOf ("<OK>" + mixRecord + "\xf0"),
        chunkOf (R"(<!DOCTYPE OK [ <!ENTITY a "&a;&a;"> ]><OK>&a;)" + mixRecord + "</OK>"),

        // Not UTF-8, or no character of XML.
        withContent ("<a b=\"" + repeated ("\xc1\x81", 3000) + "\"/>"),
        withContent ("\xe0\x9f\xbf"),
        withContent ("\xf0\x8f\xbf\xbd"),
        withContent ("\xed\xa0\x80"),
        withContent ("\xf4\x90\x80\x80"),
        withContent ("\xe2\x82"),
        withContent ("\xa9"),
        withContent ("\x01"),

        // References.
        chunkOf ("<OK>" + mixRecord + "&#x"),
        withContent ("&<a>&#x;"),
        withContent ("&unknown;"),
        withContent ("<a b='&#0;'/>"),
        withContent ("<a b='&#xD800;'/>"),
        withContent ("<a b='&#4294967361;'/>"),
        withContent ("<a b='&#x000000041;'/>"),

        // Markup.
        withContent ("<?a?>b"),
        withContent ("<?a?> <!-- -->&amp;"),
        withContent ("<a></b>"),
        withContent ("<a b='<'/>"),
        withContent ("<a b=''c=''/>"),
        withContent ("<a b='' b=''/>"),
        withContent ("</OK><OK>"),
        withContent (repeated ("<a>", 256) + repeated ("</a>", 256)),
        withContent (repeated ("<a>", 200000) + repeated ("</a>", 200000)),

        // As deep, but made to look flat.
        nested (R"(<a b="/>">)"),
        nested (R"(<a b='/>'>)"),
        nested (R"(<a b="&"/>;">)"),
        nested ("<a><!-- </a> -->"),
    };

    const auto before = save();

    for (const auto& chunk : chunks)
    {
        restore (chunk);
        // Comparing whole chunks also covers the order of records, which values() would not show.
        EXPECT_EQ (save(), before) << chunk.substr (0, 80);
    }
}

TEST_F (StateChunk, RandomDamageNeverLeavesAValueOutOfRangeOrAStateThatCannotBeRecalled)
{
    // The last entry is a string of one zero byte; written as a literal in quotes, it would be
    // empty.
    const std::vector<std::string> splinters {
        "<",    ">",         "/>", "</",  "\"",   "'", "&",        "&#0;", "&#x",      "&#999999999;", "&<a>;",
        "<!--", "<![CDATA[", "<?", "nan", "e999", "-", " base64:", "\xe2", "\xc3\xa9", "<PARAM>",      { '\0' }
    };
    const auto intact = save();
    std::minstd_rand random;
    int accepted = 0;

    for (int attempt = 0; attempt < 4000; ++attempt)
    {
        // Sets the length to 65535, so that text pushed back by insertions isn't cut off by the
        // old length.
        auto chunk = withLength (intact, "\xff\xff\0\0");

        // An earlier wound may have emptied the chunk, and the remainder by a size of zero is
        // undefined.
        for (auto wounds = 1 + random() % 4; wounds > 0 && ! chunk.empty(); --wounds)
        {
            const auto at = random() % chunk.size();

            // Five of the eight outcomes insert a splinter, which leaves more of the XML intact
            // than cutting does.
            switch (random() % 8)
            {
                case 0: chunk.resize (at); break;
                case 1: chunk.erase (at, random() % 60); break;
                case 2: chunk[at] = static_cast<char> (random()); break;
                default: chunk.insert (at, splinters[random() % splinters.size()]); break;
            }
        }

        processor.applyPreset (0);
        const auto defaults = values();
        restore (chunk);

        const auto restored = values();
        // Counts the chunks that still changed something, as a refused one leaves the defaults in
        // place.
        accepted += restored != defaults ? 1 : 0;

        // A value that is not a number fails both comparisons, so it is caught here too.
        for (const auto& parameter : hostParameters)
            ASSERT_THAT (restored.at (parameter.name),
                         testing::AllOf (testing::Ge (0.0f), testing::Le (parameter.lastChoice)))
                << chunk;

        const auto saved = save();
        processor.applyPreset (0);
        restore (saved);
        ASSERT_EQ (values(), restored) << chunk;
    }

    // At least one chunk in twenty has to get through, or the checks above would mostly have
    // looked at defaults.
    EXPECT_GT (accepted, 200) << "the damage is too heavy to reach the parser's depths";
}

} // namespace TVL::Test
