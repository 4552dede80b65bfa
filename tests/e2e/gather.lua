-- The leader calls its team to gather: gather_*.lua give the names and the parts. The leader forms a team, which the
-- other joins, and walks off up the path; then it taps Gather on its team page. The other's screen asks whether to go
-- to the leader, and the other taps Go: it follows the leader, and its tracker walks it there until it stands near,
-- which both see. A member that stays (gather_stay_*.lua) answers with Escape instead: the box goes, Escape asks
-- nothing about leaving the game, and the member stays where it is. A member that sits on the square's bench when the
-- call comes (gather_seated_*.lua) stands up for both screens before it walks, and gives its seat back. GATHER_PICTURES,
-- when set, names a folder for the box and the end.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Metres: how far the leader walks at the least, and how near the member comes; the tracker stops it within two
-- metres of a point beside the leader.
local WALK, NEAR = 4, 3.5
local AWAY = Vector3(0, 0, 7)
local GATHER = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/Tab_BtnList/ImgBtn_Array"
local BOX, GO = "JoinGroupMessagePanel", "JoinGroupMessagePanel/Window/OK"
-- What the leader tells once it has called, and once it has seen the member near.
local CALLED, SEEN_NEAR = "called", "near"
-- What a member that stays tells once it has answered.
local STAYED = "stayed"
-- What a seated member tells once it sits, and the bench, the seat it walks to and the messages that seat it.
local SEATED = "seated"
local BENCH, SEAT = 20102, { x = -2, z = 1.4 }
local EVENT_NPC, USE = 467, 1
local pictures = os.getenv("GATHER_PICTURES")

local function shot(name)
    if pictures then Run.Screenshot(pictures .. "/" .. name .. ".png") end
end

local function sitting(unit) return unit.mSitDownState or unit.AnimatorComponent.isSitDown end

return function(name, other, leads, stays, seated)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    local function otherUnit() return steps.Player(other) end

    local otherObject = steps.WaitForShownPlayer(other)
    local otherGuid = otherObject:QueryPropInt64("RGuid")
    -- Nil while this client has no unit of the other: the member's nearness is never measured from this player.
    local function leader() if leads then return role end return otherUnit() end
    local function member() if leads then return otherUnit() end return role end
    local _, arrived = steps.WalkAfter(leader, member, WALK, NEAR)

    if leads then
        steps.FormTeamOfTwo()
        if seated then
            steps.WaitToBeTold(other, SEATED, "the member to sit", 2 * steps.AWHILE)
            Run.WaitUntil(function() return otherUnit() and sitting(otherUnit()) end, steps.AWHILE, "the member seated")
            _, arrived = steps.WalkAfter(leader, member, WALK, NEAR)
        end
        FindPathManager.Instance():FindPathByLua(5, 0, AWAY, 0, nil, nil, "", false, ObjID(), true)
        steps.Approach(function() return steps.Flat(role.Transform.Position, AWAY) end,
            function() return not role.IsFindingPath end, "a walk off")
        -- The team page's Gather button, as a leader taps it.
        steps.OnTheTeamPage(GATHER, steps.AWHILE, "the Gather button")
        Run.Click(GATHER)
        steps.Tell(other, CALLED)
        if stays then
            steps.WaitToBeTold(other, STAYED, "the member to stay", 2 * steps.AWHILE)
            Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
            Run.Quit(0)
        end
        Run.WaitUntil(arrived, 2 * steps.AWHILE, "the member to come near")
        print("the member has come near")
        shot("gather-leader")
        if seated and sitting(otherUnit()) then error("the member came near still seated") end
        if seated and steps.ShownUnit(BENCH, "the bench"):GetSitDownNum() ~= 0 then error("the seat is still taken") end
        steps.Tell(other, SEEN_NEAR)
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    else
        steps.JoinTeamOf(other, otherGuid)
        if seated then
            steps.WalkTo(SEAT.x, SEAT.z, "the walk to the bench")
            GameCommand.SendCustom(EVENT_NPC, { USE, steps.ShownUnit(BENCH, "the bench").Ident })
            Run.WaitUntil(function() return role.mSitDownState and role.AnimatorComponent.isSitIdle end, steps.AWHILE,
                          "a seat")
            _, arrived = steps.WalkAfter(leader, member, WALK, NEAR)
            steps.Tell(other, SEATED)
        end
        steps.WaitToBeTold(other, CALLED, "the leader to call", 2 * steps.AWHILE)
        Run.WaitUntil(function()
            local box = SceneObject.Find(BOX)
            return box ~= nil and box.ActiveInHierarchy and #TeamDataProvider.GetArrayRequest() == 1
        end, steps.AWHILE, "the box of the call")
        local call = TeamDataProvider.GetArrayRequest()[1]
        if call.fname ~= other then error("a call of " .. tostring(call.fname)) end
        print("called by the leader")
        -- The question names the leader among its words, a sentence a line, each of which fits the box unwrapped: no
        -- line is the name alone, nor a word that a wrap left over.
        local info = SceneObject.Find(BOX .. "/Window/Info"):GetComponent("TextLabel")
        if not info.Text:find(other, 1, true) then error("the box does not name the leader: " .. info.Text) end
        for line in (info.Text .. "\n"):gmatch("(.-)\n") do
            if line == other then error("the leader's name stands alone on a line: " .. info.Text) end
        end
        if info.PreferredWidth > info.Rectangle.SizeDelta.x then error("the question wraps: " .. info.Text) end
        shot("gather-box")
        if stays then
            Run.Press(Key.Escape, 1)
            Run.WaitUntil(function() return not SceneObject.Find(BOX) and #TeamDataProvider.GetArrayRequest() == 0 end,
                          steps.AWHILE, "Escape to answer the call")
            Run.WaitFrames(3)
            if GUIManager.Instance():HasView("MessageBoxPanel") then error("Escape over the call asked to leave") end
            if role.DataObject:QueryPropInt64("TeamFollowRGUID") == otherGuid then error("it follows the leader") end
            print("Escape answers the call: the member stays")
            shot("gather-stayed")
            steps.Tell(other, STAYED)
            Run.Quit(0)
        end
        Run.Click(GO)
        Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == otherGuid end,
                      steps.AWHILE, "to follow the leader")
        Run.WaitUntil(function() return #TeamDataProvider.GetArrayRequest() == 0 end, steps.AWHILE,
                      "the call to be answered")
        Run.WaitUntil(function() return arrived() and not role.IsFindingPath end, 2 * steps.AWHILE,
                      "to come near the leader")
        print("near the leader")
        shot("gather-member")
        if seated and sitting(role) then error("came near the leader still seated") end
        steps.WaitToBeTold(other, SEEN_NEAR, "the leader to see it near")
    end
    Run.Quit(0)
end
