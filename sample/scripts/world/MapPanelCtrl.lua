-- The scene's whole map, which a tap on the mini map opens where the scene's row lets it. The picture, its offset and
-- its scale are the mini map's own (the map row of the scene's mini map name), so a mark and the player stand where
-- they stand on the mini map; the marks are the scene row's, named as there. The moving marks are the map data
-- provider's, as on the mini map: team mates with their names, the team's leader in his ring, and the quest NPCs that
-- wait for the player; they come, move and go with the provider's events while the map is open. The circle of a bell
-- event shows for as long as the mini map shows it. The player's dot follows him in every frame while the map is
-- open. Each dot reads: one whose spot lies on another dot or on a place's mark shows just beside it, and a place's
-- name that a dot would lie on steps under its mark or past the dot. A tap on a mark, its dot or its name, closes the
-- map and walks the player there.
local PANEL, FOLDER = "MapPanel", "MiniMap/"
-- The mini map's picture is 1024 by 576 of its units, each a view size of metres.
local PICTURE_X = 1024
-- The go-to request that a tap on a place asks for, and the metres within which the player already stands at a mark,
-- as the mini map's own walk to a mark has them.
local GO_TO, WALK_FARTHER = 5, 1.5
-- Units on either side of a name that take its tap, past the width of its words.
local NAME_MARGIN = 6
-- Units kept clear between a moving mark's name and another name beside it on its line, a word's room, so that two
-- names side by side read as two; and between its dot and its name where the name stands beside the dot.
local NAME_GAP, BESIDE_GAP = 16, 6
-- Units from a moving mark's dot to the middle of its name under or over it, as the template has it under.
local NAME_OFF = 24
-- Units that the player's dot moves before the moving marks' names are laid again round it.
local PIN_MOVED = 1

local geometry
local perMetre = 0
-- The places' marks as the map shows them, in the frame's units: each one's dot, and its name with where the template
-- puts it over the dot, which steps under the dot where a moving mark or the player's dot would lie on its words.
local places = {}

local function boxAt(x, y, width, height, gap)
    return { x - width / 2, y - height / 2, x + width / 2, y + height / 2, gap or 0 }
end

local function overlaps(a, b)
    local gap = math.max(a[5], b[5])
    return a[1] - gap < b[3] and b[1] - gap < a[3] and a[2] < b[4] and b[2] < a[4]
end

local function place(object, x, z)
    object.Transform:SetLocalPosition(Vector3(x * perMetre, z * perMetre, 0))
end

-- A follower's walk of his own ends his follow first, as a quest's tap does, so that the follow neither stops the walk
-- nor walks him back to his leader.
local function walkTo(data)
    GUIManager.Instance():DestroyView(PANEL)
    local role = UnitObjectManager.Instance().mRoleObject
    if not role or not role.Transform or not geometry then return end
    -- Before a house's door or at the foot of the shrine's steps, where a mark names such a spot, as the mini map's
    -- own walk to a mark ends.
    local at, here = data:WalkEnd(geometry.MapOffsetX, geometry.MapOffsetY), role.Position
    if math.sqrt((at.x - here.x) ^ 2 + (at.z - here.z) ^ 2) <= WALK_FARTHER then return end
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.ClickTaskCancelFollow, nil)
    FindPathManager.Instance():FindPathByLua(GO_TO, 0, at, 0, nil, nil, "", false, ObjID(), true)
end

local function showMarks(row)
    local template = self:GetChildGameObject("Window/Frame/Marks/Mark")
    if not row or not template then return end
    for index = 1, #row.NpcList do
        local data = row.NpcList[index]
        local mark = SceneObject.Instantiate(template, template.Transform.Parent)
        mark.Name = "Mark" .. index
        mark:SetActive(true)
        -- A mark of the kind that stands at its target stands there, as on the mini map.
        local at = data:MapPlace(geometry and geometry.MapOffsetX or 0, geometry and geometry.MapOffsetY or 0)
        place(mark, at.x, at.y)
        local name = mark.Transform:Find("Name").Object:GetComponent(TextLabel)
        name.Text = data.ShowName == "1" and TextData.GetText(data.NpcName) or ""
        -- The name takes taps only where its words read, so that one name's box does not take a tap on its
        -- neighbour's words.
        local box = name.Rectangle
        box.SizeDelta = Vector2(name.Text == "" and 0 or name.PreferredWidth + 2 * NAME_MARGIN, box.SizeDelta.y)
        local x, y = at.x * perMetre, at.y * perMetre
        local dot = mark:GetComponent(RectTransform).SizeDelta
        local own = boxAt(x, y, dot.x, dot.y)
        own.place = true
        places[#places + 1] = {
            x = x, y = y, dot = own,
            name = name.Text ~= "" and box or nil, home = box.AnchoredPosition,
            width = name.PreferredWidth, height = box.SizeDelta.y,
        }
        GUIEventListener.Get(mark).onClick = function() walkTo(data) end
    end
end

-- The moving marks by their ids, where each stands in the frame's units, and the icons of their kinds (the atlas Textures/MapMarks, the mini map's own); a
-- kind that names none shows the template's.
local moving, spots, kinds = {}, {}, {}
local TEAM, GROUP_PK, QUEST_MAIN, QUEST_OTHER = 1, 2, 14, 15
local KIND_ICONS = { [QUEST_MAIN] = "Map_Mission02", [QUEST_OTHER] = "Map_Mission03" }

local function iconOf(record)
    if record.type == TEAM or record.type == GROUP_PK then
        local role = UnitObjectManager.Instance().mRoleObject
        local leader = role and role.DataObject and role.DataObject:QueryPropInt64("LeaderID")
        return record.guid == leader and "Map_00017" or "Map_NPC"
    end
    return KIND_ICONS[record.type]
end

-- Where the player's dot stands in the frame's units, as the names were last laid round it.
local pinAt

local function clearOf(box, boxes)
    for index = 1, #boxes do
        if overlaps(box, boxes[index]) then return false end
    end
    return true
end

-- A name's words alone, without the room it keeps from another name on its line, which a dot may take.
local function bare(name) return { name[1], name[2], name[3], name[4], 0 } end

local function insideOf(box, inside)
    return box[1] >= inside[1] and box[2] >= inside[2] and box[3] <= inside[3] and box[4] <= inside[4]
end

-- Where a moving mark's dot shows: at its spot, or, where that lies on the player's dot, a place's mark or a dot shown
-- before it, just beside that one, on the side its spot lies (the nearest way round first), so that both read, off the
-- places' names, `names`, where a side allows; at its spot where no side is clear. A dot right on a place's mark
-- steps under it, its name standing over the mark.
local function besideOthers(at, size, shown, names, inside)
    local box = boxAt(at.x, at.y, size.x, size.y)
    local under
    for _, other in ipairs(shown) do
        if overlaps(box, other) then
            under = other
            break
        end
    end
    if not under then return at end
    local cx, cy = (under[1] + under[3]) / 2, (under[2] + under[4]) / 2
    local dx, dy = at.x - cx, at.y - cy
    local heading = (dx * dx + dy * dy > 0.01) and math.atan(dy, dx) or (under.place and -1 or 1) * math.pi / 2
    -- Far enough along each way round that the two boxes part, across or up, by a couple of units.
    local apartX, apartY = (under[3] - under[1] + size.x) / 2 + 2, (under[4] - under[2] + size.y) / 2 + 2
    -- The side its spot lies on comes first, on a name if it must (the name steps off the dot), so that the dot never
    -- shows across from where its unit stands while that side is open; the far sides only where the near ones are not.
    for _, turns in ipairs({ { 0, 2 }, { 3, 7 } }) do
        for _, offNames in ipairs({ true, false }) do
            for turn = turns[1], turns[2] do
                local angle = heading + (turn % 2 == 0 and 1 or -1) * math.ceil(turn / 2) * math.pi / 4
                local cos, sin = math.cos(angle), math.sin(angle)
                local reach = math.min(apartX / math.max(math.abs(cos), 1e-6), apartY / math.max(math.abs(sin), 1e-6))
                local spot = { x = cx + reach * cos, y = cy + reach * sin }
                local moved = boxAt(spot.x, spot.y, size.x, size.y)
                if insideOf(moved, inside) and clearOf(moved, shown) and (not offNames or clearOf(moved, names)) then
                    return spot
                end
            end
        end
    end
    return at
end

-- Where a moving mark's name may stand from its dot, in the order tried: under it, over it, beside it on the right or
-- the left, then beside it half a line lower or higher, where a place's mark or name by the dot takes the line itself.
local function nameSpots(aside)
    local half = NAME_OFF / 2
    return { { 0, -NAME_OFF }, { 0, NAME_OFF }, { aside, 0 }, { -aside, 0 }, { aside, -half }, { aside, half },
        { -aside, -half }, { -aside, half } }
end

-- Lays out what the map shows over its picture, so that each thing reads: the moving marks' dots clear of the
-- player's dot, of the places' marks, which they lie under, and of one another (the quest NPCs' first, where they
-- stand, then the team's), the places' names clear of those dots (over their marks, else under them or just over or
-- under a dot that would lie on their words, whichever is nearest), and each moving mark's name where it reads clear
-- of the places' names and dots, of every dot, of the names laid before it and of the frame's edges (`nameSpots`).
-- Where none of those is clear the name hides and the dot shows alone. The marks go in the order of their ids, so
-- that each keeps its spot while the others stay.
local function layNames()
    local frame = self:GetChildGameObject("Window/Frame")
    if not frame then return end
    local size = frame:GetComponent(RectTransform).SizeDelta
    local inside = { -size.x / 2, -size.y / 2, size.x / 2, size.y / 2 }
    local guids = {}
    for guid, mark in pairs(moving) do
        if not isnull(mark) then guids[#guids + 1] = guid end
    end
    local function quest(guid) return kinds[guid] == QUEST_MAIN or kinds[guid] == QUEST_OTHER end
    table.sort(guids, function(a, b)
        if quest(a) ~= quest(b) then return quest(a) end
        return a < b
    end)
    local dots = {}
    -- The dot turns with the player, so it takes the square that holds it and the notch of his facing at any turn.
    local pin = self:GetChildGameObject("Window/Frame/Role")
    if pin then
        local at, dot = pin.Transform.LocalPosition, pin:GetComponent(RectTransform).SizeDelta
        local reach = math.sqrt(dot.x * dot.x + dot.y * dot.y) / 2
        local notch = pin.Transform:Find("NoseRim")
        if notch then
            local rim = notch.Object:GetComponent(RectTransform)
            reach = math.max(reach, rim.AnchoredPosition.y + rim.SizeDelta.y / 2)
        end
        pinAt = { x = at.x, y = at.y }
        dots[#dots + 1] = boxAt(at.x, at.y, 2 * reach, 2 * reach)
    end
    local homes, words = {}, {}
    for index, mark in ipairs(places) do
        if mark.name then
            homes[index] = boxAt(mark.x + mark.home.x, mark.y + mark.home.y, mark.width, mark.height, NAME_GAP)
            words[#words + 1] = homes[index]
        end
    end
    -- What a moving mark's dot keeps off: the player's dot, then the places' marks, then the dots laid before it.
    local kept = { dots[1] }
    for _, mark in ipairs(places) do kept[#kept + 1] = mark.dot end
    local shownAt, ownDots = {}, {}
    for _, guid in ipairs(guids) do
        local mark = moving[guid]
        local dot = mark:GetComponent(RectTransform).SizeDelta
        local at = besideOthers(spots[guid], dot, kept, words, inside)
        mark.Transform:SetLocalPosition(Vector3(at.x, at.y, 0))
        shownAt[guid] = at
        dots[#dots + 1] = boxAt(at.x, at.y, dot.x, dot.y)
        ownDots[guid] = dots[#dots]
        kept[#kept + 1] = dots[#dots]
    end
    local laid = {}
    for index, mark in ipairs(places) do
        if mark.name then
            local box, at = homes[index], mark.home
            if not clearOf(bare(box), dots) then
                local others = {}
                for other, name in pairs(homes) do
                    if other ~= index then others[#others + 1] = name end
                end
                for other, place in ipairs(places) do
                    if other ~= index then others[#others + 1] = place.dot end
                end
                -- Under its mark, as far from it as it stands over it, or just over or under a dot on its words,
                -- whichever lies nearest its home.
                local heights = { -mark.home.y }
                for _, dot in ipairs(dots) do
                    if overlaps(bare(box), dot) then
                        heights[#heights + 1] = dot[4] + mark.height / 2 - mark.y
                        heights[#heights + 1] = dot[2] - mark.height / 2 - mark.y
                    end
                end
                table.sort(heights, function(a, b) return math.abs(a - mark.home.y) < math.abs(b - mark.home.y) end)
                for _, height in ipairs(heights) do
                    local moved = boxAt(mark.x + mark.home.x, mark.y + height, mark.width, mark.height, NAME_GAP)
                    if insideOf(moved, inside) and clearOf(bare(moved), dots) and clearOf(moved, laid) and
                        clearOf(moved, others) and not overlaps(bare(moved), mark.dot) then
                        box, at = moved, Vector2(mark.home.x, height)
                        homes[index] = moved
                        break
                    end
                end
            end
            mark.name.AnchoredPosition = at
            laid[#laid + 1] = box
        end
    end
    local taken = {}
    for _, box in ipairs(dots) do taken[#taken + 1] = box end
    for _, box in ipairs(laid) do taken[#taken + 1] = box end
    for _, mark in ipairs(places) do taken[#taken + 1] = mark.dot end
    for _, guid in ipairs(guids) do
        local mark = moving[guid]
        local at, dot = shownAt[guid], mark:GetComponent(RectTransform).SizeDelta
        local object = mark.Transform:Find("Name").Object
        local name = object:GetComponent(TextLabel)
        local rectangle = name.Rectangle
        local width, height = name.PreferredWidth, rectangle.SizeDelta.y
        local aside = dot.x / 2 + BESIDE_GAP + width / 2
        local chosen
        if name.Text ~= "" then
            for _, spot in ipairs(nameSpots(aside)) do
                local box = boxAt(at.x + spot[1], at.y + spot[2], width, height)
                local clear = insideOf(box, inside)
                for index = 1, #taken do
                    if not clear then break end
                    clear = taken[index] == ownDots[guid] or not overlaps(box, taken[index])
                end
                if clear then
                    chosen = spot
                    box[5] = NAME_GAP
                    taken[#taken + 1] = box
                    break
                end
            end
        end
        if chosen then rectangle.AnchoredPosition = Vector2(chosen[1], chosen[2]) end
        if object.ActiveSelf ~= (chosen ~= nil) then object:SetActive(chosen ~= nil) end
    end
end

local function dropMark(guid)
    local mark = moving[guid]
    moving[guid], spots[guid], kinds[guid] = nil, nil, nil
    if mark and not isnull(mark) then SceneObject.Destroy(mark) end
    layNames()
end

-- Places the mark of a position record, made the first time its id comes, where the record says.
local function placeMark(record)
    if type(record) ~= "userdata" or not geometry then return end
    local guid = record.guid
    local mark = moving[guid]
    if not mark or isnull(mark) then
        local template = self:GetChildGameObject("Window/Frame/Moving/Marker")
        if not template then return end
        mark = SceneObject.Instantiate(template, template.Transform.Parent)
        mark.Name = "Marker" .. tostring(guid)
        mark:SetActive(true)
        local icon = iconOf(record)
        if icon then mark:GetComponent(GUISpriteName):SetSpriteName(icon) end
        -- A quest NPC's mark lies under the players' marks, where the scene's entry lays it (its quest marks come
        -- first, the team later), also when a quest's change marks an NPC anew: a team mate beside the NPC stays in
        -- sight. The template is the layer's first child.
        if record.type == QUEST_MAIN or record.type == QUEST_OTHER then mark.Transform:SetSiblingIndex(1) end
        mark.Transform:Find("Name").Object:GetComponent(TextLabel).Text = record.name or ""
        moving[guid] = mark
    end
    local x, z = record.posx - geometry.MapOffsetX, record.posz - geometry.MapOffsetY
    place(mark, x, z)
    spots[guid] = { x = x * perMetre, y = z * perMetre }
    kinds[guid] = record.type
    layNames()
end

local function onCancelled(guid) dropMark(guid) end

local function onKindCancelled(cancelled)
    if type(cancelled) ~= "userdata" or not cancelled.data then return end
    for _, guid in ipairs(cancelled.data) do dropMark(guid) end
end

local LISTENERS = {
    [ClientEventDefine.SYNC_SUBMSG_SYNC_POS] = placeMark,
    [ClientEventDefine.SYNC_SUBMSG_SYNC_DRINK_POS] = placeMark,
    [ClientEventDefine.SYNC_SUBMSG_CANCLE_SYNC] = onCancelled,
    [ClientEventDefine.SYNC_SUBMSG_CANCLE_TYPE_SYNC] = onKindCancelled,
}

local function showMoving()
    for _, record in pairs(MapDataProvider.GetSyncPosData()) do
        if record then placeMark(record) end
    end
    local events = ClientEventManager.Instance()
    for id, handler in pairs(LISTENERS) do events:AddEventListener(id, handler) end
end

-- The bell event that the mini map shows, which it hands over as the panel's data for as long as it shows it: its
-- circle stands where the mini map's does, as wide as its reach.
local function showBell()
    local circle = self:GetChildGameObject("Window/Frame/Bell")
    if not circle then return end
    local bell = IView.GetUIData(PANEL)
    local shown = bell ~= nil and geometry ~= nil
    if circle.ActiveSelf ~= shown then circle:SetActive(shown) end
    if not shown then return end
    place(circle, bell.pos.x - geometry.MapOffsetX, bell.pos.z - geometry.MapOffsetY)
    local across = 2 * bell.Range * perMetre
    circle:GetComponent(RectTransform).SizeDelta = Vector2(across, across)
end

local function showPlayer()
    local role = UnitObjectManager.Instance().mRoleObject
    local dot = self:GetChildGameObject("Window/Frame/Role")
    if not role or not dot or not geometry then return end
    local at = role.Position
    place(dot, at.x - geometry.MapOffsetX, at.z - geometry.MapOffsetY)
    dot.Transform:SetLocalEulerAngles(Vector3(0, 0, -role.Rotation.EulerAngles.y))
    local now = dot.Transform.LocalPosition
    if not pinAt or math.abs(now.x - pinAt.x) > PIN_MOVED or math.abs(now.y - pinAt.y) > PIN_MOVED then layNames() end
end

function start()
    local scene = GameSceneManager.Instance()
    geometry = MapData.GetMapDataById(scene.MiniMap)
    local row = MapData.GetSceneNpcData(tostring(scene.SceneId))
    if row then self:GetChildText("Window/Title").Text = TextData.GetCharacterText(row.SceneName) end
    if geometry and geometry.MapViewSize > 0 then
        local frame = self:GetChildGameObject("Window/Frame"):GetComponent(RectTransform)
        perMetre = frame.SizeDelta.x / (PICTURE_X * geometry.MapViewSize)
        self:GetChildGameObject("Window/Frame/Map"):GetComponent(GUIImageLoader):SetImagePath(FOLDER .. scene.MiniMap)
    end
    showMarks(row)
    showBell()
    showMoving()
    showPlayer()
    GUIEventListener.Get(self:GetChildGameObject("Window/Close")).onClick = function()
        GUIManager.Instance():DestroyView(PANEL)
    end
end

-- The view runs a panel's frame hook only once the panel has a show hook.
function onshow()
    showPlayer()
    showBell()
end

function update()
    showPlayer()
    showBell()
end

function ondestroy()
    local events = ClientEventManager.Instance()
    for id, handler in pairs(LISTENERS) do events:RemoveEventListener(id, handler) end
    moving, spots, kinds, places, pinAt = {}, {}, {}, {}, nil
end
