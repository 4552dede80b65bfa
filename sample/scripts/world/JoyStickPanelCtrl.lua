-- JoyStickPanel draws only what its template holds for now.
function start() end
