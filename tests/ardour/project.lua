-- Usage: project.lua create|reopen FOLDER
-- Builds a project with a signal generator on the master bus, saved without the plug-in as "dry" and with it as "wet";
-- or opens "wet" again. Either way it prints what Ardour knows about the plug-in.

local action, folder = arg[1], arg[2]

-- Smash, with Link off. Ardour counts parameters as the plug-in does.
local settings = { [3] = 0, [4] = 1, [5] = 1, [6] = 0, [7] = 0.111329, [8] = 0.285221 }

AudioEngine:set_backend ("None (Dummy)", "", "")

local function add (name, kind, position)
    local plugin = ARDOUR.LuaAPI.new_plugin (Session, name, kind, "")
    assert (not plugin:isnil (), name .. " was not found")
    assert (Session:master_out ():add_processor_by_index (plugin, position, nil, true) == 0)
    return plugin:to_insert ()
end

local function save (snapshot)
    assert (Session:save_state (snapshot, false, false, false, false, false) == 0)
end

if action == "create" then
    assert (create_session (folder, "test", 48000))
    add ("KV3 test signal", ARDOUR.PluginType.Lua, 0)
    save ("dry")

    local insert = add ("Fennrow KV-3", ARDOUR.PluginType.LXVST, 1)

    for index, value in pairs (settings) do
        assert (ARDOUR.LuaAPI.set_plugin_insert_param (insert, index, value))
    end

    sleep (0.5)
    save ("wet")
else
    assert (load_session (folder, "wet"))
    sleep (0.5)
end

local insert = Session:master_out ():nth_plugin (1):to_insert ()
local report = string.format ("%s by %s, latency %d:", insert:name (), insert:plugin (0):maker (), insert:signal_latency ())

for index = 1, 8 do
    report = report .. string.format (" %.6g", (ARDOUR.LuaAPI.get_plugin_insert_param (insert, index)))
end

print (report)
insert = nil
close_session ()
