-- The scene's whole map, which a tap on the mini map opens where the scene's row lets it. The picture, its offset and
-- its scale are the mini map's own (the map row of the scene's mini map name), so a mark and the player stand where
-- they stand on the mini map; the marks are the scene row's, named as there. The player's dot follows him in every
-- frame while the map is open.
local PANEL, FOLDER = "MapPanel", "MiniMap/"
-- The mini map's picture is 1024 by 576 of its units, each a view size of metres.
local PICTURE_X = 1024

local geometry
local perMetre = 0

local function place(object, x, z)
    object.Transform:SetLocalPosition(Vector3(x * perMetre, z * perMetre, 0))
end

local function showMarks(row)
    local template = self:GetChildGameObject("Window/Frame/Marks/Mark")
    if not row or not template then return end
    for index = 1, #row.NpcList do
        local data = row.NpcList[index]
        local mark = SceneObject.Instantiate(template, template.Transform.Parent)
        mark.Name = "Mark" .. index
        mark:SetActive(true)
        place(mark, data.PosX, data.PosZ)
        local name = mark.Transform:Find("Name").Object:GetComponent(TextLabel)
        name.Text = data.ShowName == "1" and TextData.GetText(data.NpcName) or ""
    end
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
    showPlayer()
    GUIEventListener.Get(self:GetChildGameObject("Window/Close")).onClick = function()
        GUIManager.Instance():DestroyView(PANEL)
    end
end

function update() showPlayer() end
