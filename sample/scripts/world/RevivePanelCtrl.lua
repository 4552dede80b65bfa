-- RevivePanel draws only what its template holds.
function start() end
