/*
 * Gives each editor test a live processor with a visible editor on it, and a settings folder that
 * is deleted before and after the test. Controls and parameters are both looked up by ID, so a
 * test can act on one side and check the other. Calling reopen closes the window and opens a new
 * one, while the processor and the settings file live on.
 */
#pragma once

#include "Components.h"
#include "OrvaneEditor.h"

#include <gmock/gmock.h>

namespace TVL::Test
{

/** The editor with its insides on show. */
struct OpenEditor : OrvaneEditor
{
    using OrvaneEditor::OrvaneEditor;

    using BaseEditor::about;
    using BaseEditor::aboutArea;
    using BaseEditor::background;
    using BaseEditor::bannerButton;
    using BaseEditor::choiceSliders;
    using BaseEditor::indicators;
    using BaseEditor::menu;
    using BaseEditor::presetManager;
    using BaseEditor::settingsButton;
    using BaseEditor::sliders;
};

struct EditorFixture : testing::Test
{
    // Under Wine the settings lie outside the sandbox, in the project's own prefix.
    EditorFixture()
    {
        // The folder must go before the editor is made, so that every test starts from the default
        // settings.
        settingsFile.getParentDirectory().deleteRecursively();
        reopen();
    }

    ~EditorFixture() override { settingsFile.getParentDirectory().deleteRecursively(); }

    void reopen()
    {
        // Resetting first makes sure that the old editor is gone before the new one is built. A
        // plain assignment would build the second while the first still lives.
        editor.reset();
        editor = std::make_unique<OpenEditor> (processor);
        editor->setVisible (true);
    }

    template <typename Control = juce::Component>
    Control& control (const char* id) const
    {
        return dynamic_cast<Control&> (*editor->findChildWithID (id));
    }

    juce::RangedAudioParameter& parameter (const char* id) const { return *processor.valueTreeState.getParameter (id); }

    // Members are destroyed in reverse order, so JUCE shuts down only after the editor and then
    // the processor are gone.
    juce::ScopedJuceInitialiser_GUI framework;

    const juce::File settingsFile = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                        .getChildFile ("Tarvelle/settings.json");

    OrvaneProcessor processor;
    std::unique_ptr<OpenEditor> editor;
};

} // namespace TVL::Test
