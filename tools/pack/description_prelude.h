// The vocabulary of descriptions.
#pragma once

#include <string_view>

namespace kage::pack {

// Its argument is the table of library sources, by path.
inline constexpr std::string_view kDescriptionPrelude = R"lua(
local sources = ...
dofile, loadfile = nil, nil
math.randomseed(1)

-- Keys in order, since the order of `next` changes from run to run.
function pairs(t)
    local keys = {}
    for key in next, t do keys[#keys + 1] = key end
    table.sort(keys, function(a, b)
        if type(a) ~= type(b) then return type(a) < type(b) end
        return (type(a) == "number" or type(a) == "string") and a < b
    end)
    local at = 0
    return function()
        at = at + 1
        if keys[at] ~= nil then return keys[at], t[keys[at]] end
    end
end

local modules = {}
function require(name)
    if modules[name] == nil then
        local path = "lib/" .. name:gsub("%.", "/") .. ".lua"
        if not sources[path] then error("there is no " .. path, 2) end
        modules[name] = assert(load(sources[path], "@" .. path, "t"))() or true
    end
    return modules[name]
end

local ObjectMark = {}

local function place(object, items)
    for key, item in pairs(items) do
        if type(key) == "string" then
            object[key] = item
        elseif getmetatable(item) == ObjectMark then
            table.insert(object.children, item)
        elseif type(item) == "table" and item.class then
            table.insert(object.components, item)
        elseif type(item) == "table" then
            place(object, item)
        elseif item then
            error("an object holds only components, objects and lists of them, not " .. tostring(item), 3)
        end
    end
    return object
end

-- Object "Name" { ... }, or Object { ... } where the name comes from elsewhere.
function Object(nameOrItems)
    local function make(name, items)
        return place(setmetatable({ name = name, components = {}, children = {} }, ObjectMark), items)
    end
    if type(nameOrItems) == "table" then return make(nil, nameOrItems) end
    return function(items) return make(nameOrItems, items) end
end
Scene = Object

-- Any other capitalised name is a class: Image { color = "#fff" }.
setmetatable(_G, { __index = function(_, name)
    if not name:match("^%u") then error("'" .. name .. "' is not defined", 2) end
    return function(members)
        local instance = { class = name }
        for key, value in next, members or {} do instance[key] = value end
        return instance
    end
end })
)lua";

}  // namespace kage::pack
