ardour { ["type"] = "dsp", name = "KV3 test signal", license = "", author = "", description = "" }

-- Two sawtooths that follow the transport, so that a render is the same each time.

function dsp_ioconfig ()
    return { { audio_in = 2, audio_out = 2 } }
end

function dsp_run (inputs, outputs, size)
    local left, right = outputs[1]:array (), outputs[2]:array ()
    local start = Session:transport_sample () - 48000 -- a second of silence lets the controls settle

    for i = 1, size do
        local n = start + i - 1
        left[i] = n >= 0 and 0.9 * ((n % 100) / 50 - 1) or 0
        right[i] = n >= 0 and 0.25 * ((n % 37) / 18 - 1) or 0
    end
end
