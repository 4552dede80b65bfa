-- The combat screen, which the compiled JoyStickPanel drives: over a pad whose drags turn the camera, the move stick in
-- the lower left, and in the lower right the attack, four skills, the roll with its charges, jump, the two partner
-- skills, the medicine, the anger gauge, the trick switch, the get-up and camera buttons, and above them the bar of
-- the player's own buffs. The objects stand at the paths that the panel looks for; what a fight does not need yet is
-- hidden until the panel shows it. Each button that a keyboard reaches names its key as its axis's key (J attacks,
-- K, L, U and I cast the four skills, O rolls, the space bar jumps, E takes up or lets go); the panel itself knows no
-- key. The pad takes every touch that nothing above it takes, so buttons of the other main panels belong above this
-- one.
local DISC = "Textures/Disc.png"
local CREAM, DIM = "#fff8ea", "#fff8eab0"
-- A button that has no skill on it yet.
local EMPTY = "#34403a"

local function rect(position, size, anchor)
    anchor = anchor or { 0.5, 0.5 }
    return RectTransform { anchorMin = anchor, anchorMax = anchor, anchoredPosition = position or { 0, 0 },
                           sizeDelta = size or { 0, 0 } }
end

local function stretched() return RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } end

-- An image that pointers pass through.
local function picture(color, extra)
    local image = { sprite = DISC, color = color, hitTarget = false }
    for key, value in pairs(extra or {}) do image[key] = value end
    return Image(image)
end

local function label(name, text, position, size, fontSize, color)
    return Object(name) {
        rect(position, size),
        TextLabel { text = text, fontSize = fontSize, color = color or CREAM, alignment = "Center" },
    }
end

-- A key's letter on a small cap at a button's lower right rim, clear of the icon.
local function keyHint(key, size)
    if not key then return false end
    local width = math.max(22, 9 * #key + 12)
    return Object "KeyHint" {
        rect({ size * 0.36, -size * 0.36 }, { width, 20 }), picture("#1b2620e0"),
        label("Text", key, { 0, 0 }, { width, 20 }, 14),
    }
end

-- A touch button on a disc; its sprites are the icon once the panel has loaded one. `key` is its axis's key, or
-- none.
local function button(name, size, key, hint, color)
    return Object(name) {
        rect({ 0, 0 }, { size, size }),
        Image { sprite = DISC, color = color or "#ffffff" },
        TouchButton {
            axis = { name = name, keyAxis = key or "" }, normalSprite = DISC, normalColor = color or "#ffffff",
            pressedSprite = DISC, pressedColor = "#a8a8a8",
        },
        keyHint(hint, size),
    }
end

-- The cooldown area of a slot: the cooling widgets that the panel puts there let pointers through to the button.
local function cooldownArea(size)
    return Object "CD" { rect({ 0, 0 }, { size, size }), CanvasGroup { blocksHits = false } }
end

-- A slot's root, "SkillN", with its button at "maskN/imgSkillN" and the overlays that the slot model shows: the empty
-- slot, the lock, the ban, the cooldown area and the anchor of the flash at a cooldown's end.
local function slot(number, position, size, key, more, active, color)
    local n = tostring(number)
    return Object("Skill" .. n) {
        active = active,
        rect(position, { size, size }, { 1, 0 }),
        Object("blankSkill" .. n) { active = false, rect({ 0, 0 }, { size, size }), picture("#15201ac0") },
        Object("mask" .. n) { rect({ 0, 0 }, { size, size }), button("imgSkill" .. n, size, key, key, color) },
        cooldownArea(size),
        Object "Ban" { active = false, rect({ 0, 0 }, { size, size }), picture("#20202098") },
        Object "Lock" { active = false, rect({ 0, 0 }, { size * 0.5, size * 0.5 }), picture("#6b6157e0") },
        Object "UI_cooldown" { active = false, rect({ 0, 0 }, { size, size }) },
        more or {},
    }
end

-- The extras of the four main slots: the follow-up highlight, the small fight's use count, and for the first three
-- the buff anchor and the energy marks.
local function mainExtras(number, size)
    return {
        Object "High" { active = false, rect({ 0, 0 }, { size + 14, size + 14 }), picture("#ffd27a90") },
        Object "Main_BtnSkill2" {
            active = false, rect({ size * 0.36, size * 0.36 }, { 30, 24 }), picture("#1b2620e0"),
            label("Text", "", { 0, 0 }, { 30, 24 }, 16),
        },
        number <= 3 and Object "buff" { rect({ 0, 0 }, { size, size }) } or false,
        number <= 3 and Object "energy" {
            active = false, rect({ 0, size * 0.55 }, { size, 12 }),
            Object "1" { rect({ -16, 0 }, { 10, 10 }), picture("#f2c14e") },
            Object "2" { rect({ 0, 0 }, { 10, 10 }), picture("#f2c14e") },
            Object "3" { rect({ 16, 0 }, { 10, 10 }), picture("#f2c14e") },
        } or false,
        number == 4 and Object "Big" { active = false, rect({ 0, 0 }, { size + 20, size + 20 }), picture("#f2c14e60") }
            or false,
    }
end

-- The plus of an empty partner slot.
local function partnerPlus()
    return Object "jiahao" {
        rect({ 0, 0 }, { 62, 62 }), Image { sprite = DISC, color = "#00000000" },
        label("Text", "+", { 0, 2 }, { 62, 62 }, 34, "#f2c14e"),
    }
end

-- A medicine button: its press area, the plus that asks for a medicine to be chosen, and the count.
local function medicine(number, position)
    local n = tostring(number)
    return Object("Skill" .. n) {
        rect(position, { 60, 60 }, { 1, 0 }),
        Object("blankSkill" .. n) { active = false, rect({ 0, 0 }, { 60, 60 }), picture("#15201ac0") },
        Object("mask" .. n) { rect({ 0, 0 }, { 60, 60 }), button("imgSkill" .. n, 60, nil, nil, "#3f4a44") },
        cooldownArea(60),
        Object "Ban" { active = false, rect({ 0, 0 }, { 60, 60 }), picture("#20202098") },
        Object "Lock" { active = false, rect({ 0, 0 }, { 30, 30 }), picture("#6b6157e0") },
        Object "UI_cooldown" { active = false, rect({ 0, 0 }, { 60, 60 }) },
        Object "Press" { rect({ 0, 0 }, { 60, 60 }), Image { color = "#00000000" } },
        -- An image, which the panel shows and hides; pointers pass through it and its sign to the press area.
        Object "Add" {
            rect({ 0, 0 }, { 60, 60 }), picture("#00000000"),
            Object "Text" {
                rect({ 0, 2 }, { 60, 60 }),
                TextLabel {
                    text = "+", fontSize = 34, color = number == 9 and "#e06a5a" or "#6aa8e0", alignment = "Center",
                    hitTarget = false,
                },
            },
        },
        Object "CountDi" {
            active = false, rect({ 0, -36 }, { 44, 20 }), picture("#1b2620e0"),
            label("Count", "", { 0, 0 }, { 44, 20 }, 15),
        },
    }
end

-- A buff of the player's own bar: its icon in a gold frame ringed dark, which shows it as a slot of the screen's
-- rather than a thing of the world's behind it by day and by night, the sweep of its time and its stack count.
local function buffItem(index)
    return Object("BuffItem" .. index) {
        active = false,
        rect({ -index * 42, 0 }, { 34, 34 }, { 1, 0.5 }),
        Object "Frame" {
            rect({ 0, 0 }, { 40, 40 }), Image { color = "#14100c", hitTarget = false },
            Object "Rim" { rect({ 0, 0 }, { 37, 37 }), Image { color = "#e8b04a", hitTarget = false } },
        },
        Object "_Icon" { rect({ 0, 0 }, { 34, 34 }), Image { color = "#ffffff" }, GUIImageLoader {} },
        Object "_CD" {
            rect({ 0, 0 }, { 34, 34 }),
            Image { color = "#00000080", type = "Filled", fillMethod = "Radial", fillAmount = 0, hitTarget = false },
            GUITweenFill {},
        },
        label("_Layer", "", { 10, -10 }, { 20, 16 }, 13),
    }
end

-- A tip of a pressed buff.
local function buffTip(position)
    return Object "BuffDescBg" {
        active = false, rect(position, { 300, 110 }),
        Object "Bg" { rect({ 0, 0 }, { 300, 110 }), Image { color = "#1b2620e8", hitTarget = false } },
        Object "_Bg" { rect({ 0, 36 }, { 200, 37 }), Image { color = "#2f4a3ce8", hitTarget = false } },
        label("BuffName", "", { 0, 36 }, { 260, 24 }, 18, "#f2c14e"),
        label("BuffDesc", "", { 0, 0 }, { 250, 20 }, 15),
        label("BuffTime", "", { 0, -32 }, { 250, 20 }, 14, DIM),
    }
end

-- The digits of a cooldown's seconds: the bold face of the screen's labels at their own size, cream in a dark rim.
local function digits() return require("cooldown_digits").sprites("Textures/HUD/CooldownDigits.png") end

-- The template of a slot's cooling widget: the sweep of what is left, over the slot's button (the second image for
-- the artifact's larger one), and the seconds left.
local cooldown = Object "CD" {
    active = false,
    rect({ 0, 0 }, { 84, 84 }),
    Object "CDImage1" {
        rect({ 0, 0 }, { 84, 84 }),
        picture("#000000a0", { type = "Filled", fillMethod = "Radial", fillOrigin = "Top", fillAmount = 1 }),
    },
    Object "CDImage2" {
        active = false, rect({ 0, 0 }, { 100, 100 }),
        picture("#000000a0", { type = "Filled", fillMethod = "Radial", fillOrigin = "Top", fillAmount = 1 }),
    },
    Object "CDNum" {
        -- The digits run to the right from this rectangle's left, and the display sizes it to them, so that they stand
        -- in the middle.
        RectTransform { anchoredPosition = { 0, 0 }, sizeDelta = { 0, 0 } },
        CustomImageNumber { numbers = digits() },
    },
}

local cluster = Object "RB" {
    rect({ 0, 0 }, { 0, 0 }, { 1, 0 }),
    Object "RB" {
        stretched(),
        CanvasGroup {},
        -- The player's own buffs, right to left from above the skills.
        Object "Buff" { rect({ -120, 520 }, { 0, 34 }, { 1, 0 }), { buffItem(0), buffItem(1), buffItem(2),
            buffItem(3), buffItem(4), buffItem(5), buffItem(6), buffItem(7), buffItem(8), buffItem(9), buffItem(10),
            buffItem(11) } },
        buffTip({ -300, 600 }),
        Object "_AttackFram" { rect({ -170, 150 }, { 158, 158 }, { 1, 0 }), picture("#2a1a16c0") },
        Object "Attack" {
            rect({ -170, 150 }, { 140, 140 }, { 1, 0 }),
            Image { sprite = DISC, color = "#ffffff" },
            TouchButton {
                axis = { name = "Attack", keyAxis = "J" }, normalSprite = DISC, normalColor = "#ffffff",
                pressedSprite = DISC, pressedColor = "#a8a8a8",
            },
            keyHint("J", 140),
        },
        -- Where a carried object is thrown from, in the attack's place.
        Object "ThrowBtn" {
            active = false, rect({ -170, 150 }, { 140, 140 }, { 1, 0 }),
            Image { sprite = DISC, color = "#c98a2e" },
            TouchButton { axis = { name = "Throw", keyAxis = "J" }, normalSprite = DISC, normalColor = "#c98a2e",
                          pressedSprite = DISC, pressedColor = "#a8a8a8" },
        },
        -- The anger gauge, between the attack and the skills; its icon at its left end.
        Object "_AngerBg" {
            rect({ -170, 236 }, { 110, 10 }, { 1, 0 }), Image { color = "#1b2620d0", hitTarget = false },
            Object "imgSkill11" { rect({ -64, 0 }, { 20, 20 }), picture("#f2c14e"), GUIImageLoader {} },
        },
        Object "AngerMask" {
            rect({ -170, 236 }, { 106, 6 }, { 1, 0 }),
            Image { color = "#e0523a", type = "Filled", fillMethod = "Horizontal", fillAmount = 0, hitTarget = false },
        },
        slot(1, { -340, 95 }, 90, "K", mainExtras(1, 90)),
        slot(2, { -330, 235 }, 90, "L", mainExtras(2, 90)),
        slot(3, { -230, 330 }, 90, "U", mainExtras(3, 90)),
        slot(4, { -105, 345 }, 90, "I", mainExtras(4, 90)),
        -- The stunt shows in a small fight only.
        slot(5, { -351, 58 }, 78, nil, {}, false),
        -- The roll, its charges' refill and their count.
        slot(6, { -55, 85 }, 78, "O", {
            Object "Skill56CD" {
                active = false, rect({ 0, 0 }, { 78, 78 }),
                picture("#f2c14e60", { type = "Filled", fillMethod = "Radial", fillOrigin = "Top", fillAmount = 0 }),
            },
        }),
        Object "Skill56Num" {
            rect({ -20, 122 }, { 30, 24 }, { 1, 0 }), picture("#1b2620e0"),
            label("Text", "3", { 0, 0 }, { 30, 24 }, 16),
        },
        -- The partners' skills, each with the plus that asks for a partner: an image that takes the tap itself.
        slot(7, { -455, 90 }, 62, nil, { partnerPlus() }, nil, EMPTY),
        slot(8, { -445, 215 }, 62, nil, { partnerPlus() }, nil, EMPTY),
        -- The anger skill shows once its gauge is full; the artifact's beside the get-up button.
        slot(11, { -170, 262 }, 64, nil, {}, false),
        slot(12, { -115, 455 }, 70, nil, {}, nil, EMPTY),
        -- The squad's skill and the special skill, which takes the attack's place.
        slot(13, { -455, 330 }, 70, nil, {}, false),
        slot(14, { -170, 150 }, 120, nil, {}, false),
        Object "Jump" {
            rect({ -50, 215 }, { 78, 78 }, { 1, 0 }),
            Object "mask3" {
                rect({ 0, 0 }, { 78, 78 }),
                Object "imgSkill3" {
                    rect({ 0, 0 }, { 78, 78 }),
                    Image { sprite = DISC, color = "#c0552fe0" },
                    GUIPlaySound { audioClip = "Sound/ui/Jump.wav", volume = 0.8 },
                    label("Text", "Jump", { 0, 6 }, { 78, 24 }, 18),
                    label("KeyHint", "Space", { 0, -25 }, { 78, 18 }, 14, DIM),
                },
            },
            -- The space bar, standing in for a finger on the button; it has no picture, so no finger presses it.
            Object "Key" { rect({ 0, 0 }, { 78, 78 }), TouchButton { axis = { name = "JumpKey", keyAxis = "Space" } } },
        },
        Object "TakeOff" {
            active = false, rect({ -300, 40 }, { 64, 64 }, { 1, 0 }),
            Object "mask" { rect({ 0, 0 }, { 64, 64 }), button("imgSkill", 64, nil, nil, "#6a7d72") },
        },
        Object "SkillResum" {
            rect({ -40, 440 }, { 60, 60 }, { 1, 0 }), Image { sprite = DISC, color = "#2f5a8ad0" },
            -- Dimmed by the script while nothing holds the player, whom it then has nothing to free from.
            CanvasGroup {},
            label("Text", "Get up", { 0, 0 }, { 60, 24 }, 14),
        },
        Object "Trick_di" { rect({ -455, 330 }, { 64, 64 }, { 1, 0 }), picture("#1b2620c0") },
        Object "Trick" {
            rect({ -455, 330 }, { 52, 52 }, { 1, 0 }), Image { sprite = DISC, color = "#5a7a4ad0" },
            GUISpriteName {}, label("Text", "Style", { 0, 0 }, { 52, 20 }, 13),
        },
        Object "BtnResetCamera" {
            rect({ -250, 32 }, { 44, 44 }, { 1, 0 }), Image { sprite = DISC, color = "#33485ed0" },
            label("Text", "Cam", { 0, 0 }, { 44, 18 }, 12),
        },
        -- The drag-to-aim panel, which belongs to the scripts: it stays shown and empty. The sample's skills aim
        -- where the player faces and cast at their first press, all but the fourth, the quake, which aims with the
        -- stick below.
        Object "SkillJoyStick" { rect({ -230, 230 }, { 220, 220 }, { 1, 0 }) },
        -- The aim stick, which the press of an aimed skill shows under the finger. Its own area is empty, so that it
        -- never comes up by itself under a touch meant for the buttons around it.
        Object "SkillStickRange" {
            rect({ -230, 230 }, { 184, 184 }, { 1, 0 }), picture("#ffffff30"),
            TouchJoystick {
                thumb = "Thumb", joystickType = "Dynamic", joystickArea = "UserDefined", userArea = "Area",
                axisX = { name = "HorizontalSkill", keyAxis = "" }, axisY = { name = "VerticalSkill", keyAxis = "" },
                enableKeySimulation = false,
            },
            Object "Thumb" { rect({ 0, 0 }, { 70, 70 }), picture("#f2c14ec0") },
            Object "Area" { rect({ 0, 0 }, { 0, 0 }) },
        },
    },
    -- The medicine, and the button that chooses it for automatic use.
    Object "RB2" {
        stretched(),
        medicine(9, { -565, 70 }),
        medicine(10, { -565, 160 }),
        -- It opens the choice of automatic medicine, so it names the medicine: auto-battle's own button is the mini
        -- map's alone.
        Object "AutoBtn" {
            rect({ -565, 232 }, { 44, 44 }, { 1, 0 }), Image { sprite = DISC, color = "#33485ed0" },
            label("Text", "Auto", { 0, 7 }, { 44, 16 }, 11),
            label("Kind", "Heal", { 0, -7 }, { 44, 16 }, 11),
        },
    },
    -- Where an aimed skill is called off: dragged there, it is not cast.
    Object "StickCancel" {
        active = false, rect({ -230, 520 }, { 90, 90 }, { 1, 0 }), Image { sprite = DISC, color = "#a8332ac0" },
        TouchButton {
            axis = { name = "StickCancel", keyAxis = "" }, normalSprite = DISC, normalColor = "#a8332ac0",
            pressedSprite = DISC, pressedColor = "#d8503ae0",
        },
        label("Text", "Cancel", { 0, 0 }, { 90, 20 }, 14),
    },
    cooldown,
    -- The cooling widgets that wait for a slot.
    Object "CDCache" { active = false, rect({ 0, 0 }, { 0, 0 }) },
}

return Object {
    stretched(),
    -- The whole combat screen steps aside while the screen is cleared, as for a talk.
    CanvasGroup {},
    PanelHideTween {},
    Object "FreeLookTouchPad" {
        stretched(),
        -- Clear, as the other touch areas are: an image takes presses whatever its colour, and one clear at every
        -- corner is not drawn.
        Image { color = "#00000000" },
        -- A move of 40 units turns the camera by the 10 degrees of PointRotateAdd in tables/cameraparam.xml: a quarter
        -- of a degree a unit, as long as no single move is longer.
        TouchPad { fullDrag = 40 },
    },
    -- The red of a hit, over the world and under every panel, this one's buttons included: panels sort from 4000 up.
    -- Every hit flashes the first, a faint tint of the whole picture that is gone within a third of a second; a hit that
    -- leaves the player near death flashes the second instead, a deep red along the screen's edges that holds for a
    -- moment and then fades, so the player and what he fights stay clear. Neither stays once the blows stop.
    Object "Blood" {
        active = false, stretched(), Canvas { overrideSorting = true, sortingOrder = 3999 },
        Image { color = "#c0202000", hitTarget = false },
        GUITweenColor { from = "#c0202030", to = "#c0202000", duration = 0.3, autoPlay = false },
    },
    Object "BloodDead" {
        active = false, stretched(), Canvas { overrideSorting = true, sortingOrder = 3999 },
        Image { sprite = "Textures/ScreenEdge.png", color = "#b0101000", hitTarget = false },
        GUITweenColor { from = "#b01010d0", to = "#b0101000", duration = 1.6, easeType = "InQuad", autoPlay = false },
    },
    -- The stick's touch area in the lower left, and the stick, whose axes the player's control reads.
    Object "TouchJoystickPos" { rect({ 122, 200 }, { 240, 380 }, { 0, 0 }), Image { color = "#00000000" } },
    Object "Joystick" {
        rect({ 150, 150 }, { 200, 200 }, { 0, 0 }),
        -- Dark, so that it stands out of the snow as well as out of the grass.
        Image { sprite = DISC, color = "#26384b70" },
        TouchJoystick {
            thumb = "Thumb", joystickArea = "UserDefined", userArea = "../TouchJoystickPos",
            axisX = { name = "HorizontalJoystick", keyAxis = "Horizontal" },
            axisY = { name = "VerticalJoystick", keyAxis = "Vertical" },
        },
        -- Under the arrow and the Run label, which a stick pushed all the way puts beneath it.
        Object "Thumb" {
            rect({ 0, 0 }, { 84, 84 }),
            Image { sprite = DISC, color = "#f2c14ec0", hitTarget = false },
        },
        Object "Direct" {
            rect({ 0, 0 }, { 200, 200 }),
            Object "Arrow" { rect({ 0, 112 }, { 24, 24 }), picture("#f2c14ec0") },
            -- Inside the run disc, which turns with the stick: pushed to the left, the stick is 150 from the screen's
            -- edge, and a label at the disc's centre would be cut in half by it. Pushed all the way, the thumb stands
            -- over the label, which is drawn after it so that it reads on the thumb.
            Object "jipao" { rect({ 0, 118 }, { 120, 30 }), label("Text", "Run", { 0, 0 }, { 120, 30 }, 18) },
            Object "FastRunTrigger" { rect({ 0, 150 }, { 80, 80 }), Image { sprite = DISC, color = "#f2c14e50" } },
        },
    },
    cluster,
    -- The experience bar along the bottom edge, as wide as the panel fills it, and its label above its middle.
    Object "CB" {
        rect({ 0, 0 }, { 0, 0 }, { 0.5, 0 }),
        Object "Panel" {
            rect({ 0, 5 }, { 1334, 10 }),
            Object "Bg" {
                rect({ 0, 0 }, { 1334, 6 }), Image { color = "#1b2620b0", hitTarget = false },
                Object "Progress" {
                    RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 },
                                    anchoredPosition = { 0, 0 }, sizeDelta = { 0, 6 } },
                    Image { color = "#f2c14e", hitTarget = false },
                },
                Object "Exp" {
                    rect({ 0, 17 }, { 0, 0 }),
                    -- As wide as the label, once the panel has written it.
                    Object "Di" { rect({ 0, 0 }, { 0, 20 }), Image { color = "#1b2620b0", hitTarget = false } },
                    label("Text", "", { 0, 0 }, { 140, 20 }, 13),
                },
            },
        },
    },
    -- E, standing in for a finger: it takes up the event NPC that the client offers, or lets go.
    Object "UseKey" { rect({ 0, 0 }, { 0, 0 }), TouchButton { axis = { name = "UseKey", keyAxis = "E" } } },
    -- H, the same: it lifts the nearest player, takes another's lift, or lets go.
    Object "LiftKey" { rect({ 0, 0 }, { 0, 0 }), TouchButton { axis = { name = "LiftKey", keyAxis = "H" } } },
}
