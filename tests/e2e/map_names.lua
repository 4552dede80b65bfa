-- The mini map from the village's paths, east and west of the square, south by the shrine and out in the meadow: the
-- name of every place mark that shows in its window shows whole there, none cut at the window's edge nor lying under
-- the band of the place's name across its top, nor under its own mark, nor over another name, nor under the player's
-- dot or a unit's marker; and each name shown stands at its own mark, over the part of it that shows, none shown whose
-- mark lies out of the window. With MAP_PICTURES set, a picture at each spot goes there.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local MASK = "MiniMapPanel/content/RT/MiniMap/Mask"
-- The label's rectangle, which its text is centred in: the template's width.
local LABEL_WIDTH = 140
-- How far a name may seem to reach past an edge that it lies flush with, in pixels.
local NEAR = 0.5
-- On the shrine's steps the names of the tea house and the store come under the band at the top; north of the
-- shrine its own name comes to the window's foot. From the meadow the tea house's mark lies just beyond the window's
-- left edge, its name reaching in where the store's reads, at the foot too from the meadow's north; west of the square
-- the meadow's name comes to the right edge beside the store's.
local SPOTS = { { 13, 4 }, { 9, 5 }, { -10, 5 }, { 0, -14 }, { 0, -16 }, { 0, -8 }, { 26, -8 }, { 24, -16 },
    { 23.5, 7.5 }, { -8, 6.5 }, { 24, 3 }, { -6, -5 } }

steps.IntoTheVillage("Nao")
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local function screenBox(rect)
    return steps.ScreenBox(rect, ui)
end

-- The names of the shown marks that the window's edge or the band cuts: neither wholly inside what the window shows
-- clear of the band nor wholly outside the window.
local function cutNames()
    local window = screenBox(Run.Find(MASK, steps.AWHILE):GetComponent("RectTransform"))
    local band = screenBox(Run.Find(MASK .. "/NameBar", steps.AWHILE):GetComponent("RectTransform"))
    local clear = { window[1], window[2], window[3], math.min(window[4], band[2]) }
    local marks = SceneObject.Find(MASK .. "/Bg/Map/NpcContent").Transform
    local cut, shown, whole = {}, 0, {}
    for index = 0, marks.ChildCount - 1 do
        local mark = marks:GetChild(index)
        for variant = 0, 1 do
            local label = mark.Object.Name:match("^%d+$") and mark:Find(variant .. "/Label")
            if label and label.Object.ActiveInHierarchy then
                local text = label.Object:GetComponent("TextLabel")
                local box = screenBox(label.Object:GetComponent("RectTransform"))
                local middle, half = (box[1] + box[3]) / 2, text.PreferredWidth * (box[3] - box[1]) / LABEL_WIDTH / 2
                local left, right = middle - half, middle + half
                -- A name slid in to lie flush with an edge is whole, whatever the last digits of the sums.
                local inside = left >= clear[1] - NEAR and right <= clear[3] + NEAR and box[2] >= clear[2] - NEAR
                    and box[4] <= clear[4] + NEAR
                local outside = right < window[1] or left > window[3] or box[4] < window[2] or box[2] > window[4]
                if inside then
                    shown = shown + 1
                    whole[#whole + 1] = { text = text.Text, box = { left, box[2], right, box[4] } }
                end
                if not inside and not outside then cut[#cut + 1] = text.Text end
                -- Nor slid up or down over its own mark, whose picture would lie over its words: at home it
                -- touches the mark's edge at most.
                local icon = screenBox(mark:Find(tostring(variant)).Object:GetComponent("RectTransform"))
                local over = math.min(box[4], icon[4]) - math.max(box[2], icon[2])
                if not outside and left < icon[3] and icon[1] < right and over > (box[4] - box[2]) / 3 then
                    cut[#cut + 1] = text.Text .. " under its own mark"
                end
                -- At its own mark: the mark shows, and the name spans some of the part of it that shows.
                local from, to = math.max(left, icon[1], clear[1]), math.min(right, icon[3], clear[3])
                local seen = icon[1] < clear[3] and icon[3] > clear[1] and icon[2] < clear[4] and icon[4] > clear[2]
                if not outside and (not seen or to - from <= NEAR) then
                    cut[#cut + 1] = text.Text .. " away from its own mark"
                end
            end
        end
    end
    -- The player's dot with the notch of his facing, and the markers of units, lie over the names' words or among
    -- them, and break them.
    local covers = {}
    local pin = SceneObject.Find(MASK .. "/Role")
    if pin and pin.ActiveInHierarchy then
        covers[#covers + 1] = { name = "the player's dot", box = screenBox(pin:GetComponent("RectTransform")) }
        local nose = pin.Transform:Find("Nose")
        if nose and nose.Object.ActiveInHierarchy then
            covers[#covers + 1] = { name = "his notch", box = screenBox(nose.Object:GetComponent("RectTransform")) }
        end
    end
    for index = 0, marks.ChildCount - 1 do
        local marker = marks:GetChild(index)
        local icon = not marker.Object.Name:match("^%d+$") and marker:Find("Icon")
        if marker.Object.ActiveInHierarchy and icon and icon.Object.ActiveInHierarchy then
            covers[#covers + 1] = { name = "the marker " .. marker.Object.Name,
                box = screenBox(icon.Object:GetComponent("RectTransform")) }
        end
    end
    for _, name in ipairs(whole) do
        for _, cover in ipairs(covers) do
            local a, b = name.box, cover.box
            if a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5 and a[2] < b[4] - 0.5 and b[2] < a[4] - 0.5 then
                cut[#cut + 1] = name.text .. " under " .. cover.name
            end
        end
    end
    -- Two whole names that read over each other read as neither.
    for i = 1, #whole do
        for j = i + 1, #whole do
            local a, b = whole[i].box, whole[j].box
            if a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5 and a[2] < b[4] - 0.5 and b[2] < a[4] - 0.5 then
                cut[#cut + 1] = whole[i].text .. " over " .. whole[j].text
            end
        end
    end
    return cut, shown
end

local role = UnitObjectManager.Instance().mRoleObject
for _, spot in ipairs(SPOTS) do
    steps.WalkTo(spot[1], spot[2], ("the path at (%g, %g)"):format(spot[1], spot[2]))
    -- The map scrolls every tenth of a second of the game's time, sampled on every fifth frame.
    Run.WaitFrames(15)
    local cut, shown = cutNames()
    local pictures = os.getenv("MAP_PICTURES")
    if pictures then Run.Screenshot(("%s/at_%g_%g.png"):format(pictures, spot[1], spot[2])) end
    local at = role.Position
    if #cut > 0 then
        local what = "at its edge, or lays it under its mark, away from it, over another or under a dot"
        error(("at (%.1f, %.1f) the mini map cuts %s %s"):format(at.x, at.z, table.concat(cut, ", "), what))
    end
    if shown < 2 then error(("at (%.1f, %.1f) the mini map shows %d names"):format(at.x, at.z, shown)) end
    print(("at (%.1f, %.1f) the mini map shows %d names whole"):format(at.x, at.z, shown))
end
Run.Quit(0)
