-- A processor for Ardour: 500 Hz at -20 dBFS on the first channel, and 6 dB less on the second.
ardour { type = "dsp", name = "Test Tone" }

local step
local phase = 0

function dsp_ioconfig()
    return { { audio_in = -1, audio_out = -1 } }
end

function dsp_init(rate)
    step = 2 * math.pi * 500 / rate
end

function dsp_run(_, outputs, length)
    for channel = 1, #outputs do
        local samples, amplitude = outputs[channel]:array(), 10 ^ ((-14 - 6 * channel) / 20)

        for n = 1, length do
            samples[n] = amplitude * math.sin(phase + n * step)
        end
    end

    phase = phase + length * step
end
