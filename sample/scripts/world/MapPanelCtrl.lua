-- The scene's whole map, which a tap on the mini map opens where the scene's row lets it. The picture, its offset and
-- its scale are the mini map's own (the map row of the scene's mini map name), so a mark and the player stand where
-- they stand on the mini map; the marks are the scene row's, named as there. The moving marks are the map data
-- provider's, as on the mini map: team mates with their names, the team's leader in his ring, and the quest NPCs that
-- wait for the player; they come, move and go with the provider's events while the map is open. The circle of a bell
-- event shows for as long as the mini map shows it. The player's dot follows him in every frame while the map is
-- open. A tap on a mark, its dot or its name, closes the map and walks the player there.
local PANEL, FOLDER = "MapPanel", "MiniMap/"
-- The mini map's picture is 1024 by 576 of its units, each a view size of metres.
local PICTURE_X = 1024
-- The go-to request that a tap on a place asks for, and the metres within which the player already stands at a mark,
-- as the mini map's own walk to a mark has them.
local GO_TO, WALK_FARTHER = 5, 1.5
-- Units on either side of a name that take its tap, past the width of its words.
local NAME_MARGIN = 6

local geometry
local perMetre = 0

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
        GUIEventListener.Get(mark).onClick = function() walkTo(data) end
    end
end

-- The moving marks by their ids, and the icons of their kinds (the atlas Textures/MapMarks, the mini map's own); a
-- kind that names none shows the template's.
local moving = {}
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

local function dropMark(guid)
    local mark = moving[guid]
    moving[guid] = nil
    if mark and not isnull(mark) then SceneObject.Destroy(mark) end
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
        mark.Transform:Find("Name").Object:GetComponent(TextLabel).Text = record.name or ""
        moving[guid] = mark
    end
    place(mark, record.posx - geometry.MapOffsetX, record.posz - geometry.MapOffsetY)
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
    moving = {}
end
