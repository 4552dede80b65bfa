-- Runs inside the application before the script bundle is open: it may define globals but require nothing.
-- The host calls these by name; the bundle's CommonCustomProvider fills them in.
function main() end
function init_managers() end
function uninit_managers() end
function register_callback() end
function unregister_callback() end
function GetAutoMoveFlag() return false end
function replaceLuaFile(name, source) end
