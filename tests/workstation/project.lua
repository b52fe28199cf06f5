-- What ardour-test does inside Ardour. Arguments: the stage, and the project's folder.
local stage, folder = arg[1], arg[2]

io.stdout:setvbuf("line") -- so that the log shows how far a crashed run got

local api = ARDOUR.LuaAPI
local trackNames = { "mono", "stereo" } -- by number of channels
local toneLevels = { -20, -26 }         -- dBFS, by channel
local midGain, midFreq = 13, 14         -- the Low Medium band's parameters
local meterRequest, meterAnswer = 0, 3  -- the ports between them hold the levels

-- In host order. None is a default, and no two continuous ones are the same.
local settings = {
    0, 1, 0, 0.6,           -- power, auto listen, VU mode, listen band
    0.41, 0.57, 0.33, 0.83, -- input gain, output gain, mode, mix
    0, 0.61, 0.12, 0.23,    -- for each band: on, gain, frequency, saturation
    0, 0.72, 0.27, 0.34,
    0, 0.19, 0.38, 0.45,
    0, 0.94, 0.66, 0.56,
    0, 0.08, 0.79, 0.67,
}

local function passed(track, text)
    print(("ok  %s track: %s"):format(track.name, text))
end

local function expect(track, what, actual, expected, tolerance)
    assert(math.abs(actual - expected) <= (tolerance or 0),
           ("%s track: %s is %s, not %s"):format(track.name, what, actual, expected))
end

local function get(processor, index)
    local value, found = api.get_processor_param(processor, index)
    assert(found, "no parameter " .. index)
    return value
end

local function set(tracks, index, value)
    for _, track in ipairs(tracks) do
        assert(api.set_processor_param(track.orvane, index, value), "cannot set parameter " .. index)
    end
end

local function enable(tracks, enabled)
    for _, track in ipairs(tracks) do
        track.orvane:enable(enabled)
        assert(track.orvane:active(), "Ardour finds no bypass in the plug-in, and has switched it off instead")
    end
end

local function findTracks()
    local tracks = {}

    for channels, name in ipairs(trackNames) do
        local route = Session:route_by_name(name)
        tracks[channels] = { name = name, orvane = route:nth_plugin(1):to_insert(), meter = route:nth_plugin(2) }
    end

    return tracks
end

-- Runs audio until the meters have a new reading. They count samples, not time, so a busy machine does no harm.
local function measure(tracks)
    local request = get(tracks[1].meter, meterRequest) + 1

    for _, track in ipairs(tracks) do
        api.set_processor_param(track.meter, meterRequest, request)
    end

    for _, track in ipairs(tracks) do
        repeat api.usleep(10000) until get(track.meter, meterAnswer) == request
    end
end

local function checkGain(tracks, situation, decibels)
    measure(tracks)

    for channels, track in ipairs(tracks) do
        for channel = 1, channels do
            local gain = get(track.meter, channel) - toneLevels[channel]
            expect(track, ("%s, the gain of channel %d"):format(situation, channel), gain, decibels, 0.01)
        end

        passed(track, ("%s, 500 Hz comes out at %+d dB"):format(situation, decibels))
    end
end

local stages = {}

function stages.create()
    assert(create_session(folder, "project", 48000), "cannot create the project")

    for channels, name in ipairs(trackNames) do
        local route = Session:new_audio_track(channels, channels, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                              ARDOUR.TrackMode.Normal, false):front()
        route:set_strict_io(true) -- or the plug-in's two outputs would make the mono track a stereo one

        for position, processor in ipairs { api.new_luaproc(Session, "Test Tone"),
                                            api.new_plugin(Session, "Orvane", ARDOUR.PluginType.LXVST, ""),
                                            api.new_luaproc(Session, "Test Meter") } do
            assert(not processor:isnil() and route:add_processor_by_index(processor, position - 1, nil, true) == 0,
                   ("%s track: cannot insert processor %d"):format(name, position))
        end
    end

    local tracks = findTracks()

    for channels, track in ipairs(tracks) do
        expect(track, "the number of channels", track.orvane:output_streams():n_audio(), channels)
        expect(track, "the number of parameters", track.orvane:plugin(0):parameter_count(), #settings)
        expect(track, "the latency", track.orvane:signal_latency(), 32)
        passed(track, "inserted, with 28 parameters and a latency of 32")
    end

    for i, value in ipairs(settings) do
        assert(math.abs(get(tracks[1].orvane, i - 1) - value) > 0.01, "setting " .. i .. " is a default")
    end

    checkGain(tracks, "flat", 0)

    set(tracks, midFreq, 0.5)
    set(tracks, midGain, 0.5 + 12 / 36)
    checkGain(tracks, "boosted", 12)

    enable(tracks, false)
    checkGain(tracks, "bypassed", 0)

    enable(tracks, true)
    checkGain(tracks, "enabled again", 12)

    for i, value in ipairs(settings) do
        set(tracks, i - 1, value)
    end

    measure(tracks)
    assert(Session:save_state("", false, false, false, false, false) == 0, "cannot save the project")
end

local function checkReopened(situation)
    assert(load_session(folder, "project"), "cannot open the project")

    local tracks = findTracks()
    measure(tracks)

    for _, track in ipairs(tracks) do
        for i, value in ipairs(settings) do
            expect(track, "parameter " .. i - 1, get(track.orvane, i - 1), value, 1e-6)
        end

        passed(track, situation .. ", all 28 parameters have their values")
    end
end

function stages.reopen() checkReopened("reopened") end
function stages.reopenFromChunk() checkReopened("reopened from the state chunk alone") end

assert(AudioEngine:set_backend("None (Dummy)", "", ""), "no dummy backend")
stages[stage]()
close_session()
print("stage complete")
