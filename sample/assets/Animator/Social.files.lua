-- The social controllers of the four jobs, each in the folder that the client names for its job: the leap to a jump
-- point and the hang in a tree, which tables/social_animator.xml points the client at by clip.
local motion = require "ninja_motion"

local files = {}
for _, folder in ipairs { "10020002", "10010001", "10020001", "10010002" } do
    files[folder .. "/Social.controller"] = motion.socialController("Social" .. folder)
end
return files
