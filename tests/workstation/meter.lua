-- A processor for Ardour that measures the level of a sine on each channel. On a new request number it lets a second
-- pass, twenty time constants of Orvane's glide, measures for a tenth of a second, and answers with that number.
ardour { type = "dsp", name = "Test Meter" }

local wait, window
local request, elapsed, energy

function dsp_ioconfig()
    return { { audio_in = -1, audio_out = -1 } }
end

function dsp_params()
    return {
        { type = "input", name = "Request", min = 0, max = 1000, default = 0 },
        { type = "output", name = "First channel, dBFS", min = -200, max = 200 },
        { type = "output", name = "Second channel, dBFS", min = -200, max = 200 },
        { type = "output", name = "Answer", min = 0, max = 1000 },
    }
end

function dsp_init(rate)
    wait, window = rate, rate / 10
end

function dsp_run(inputs, _, length)
    local ports = CtrlPorts:array()

    if ports[1] ~= request then
        request, elapsed, energy = ports[1], 0, { 0, 0 }
    end

    for channel = 1, #inputs do
        local samples = inputs[channel]:array()

        for n = math.max(1, wait - elapsed + 1), math.min(length, wait + window - elapsed) do
            energy[channel] = energy[channel] + samples[n] ^ 2
        end

        ports[1 + channel] = 10 * math.log(2 * energy[channel] / window, 10)
    end

    elapsed = elapsed + length
    ports[4] = elapsed >= wait + window and request or 0
end
