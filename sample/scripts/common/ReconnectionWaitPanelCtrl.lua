-- The wait panel is closed by the session once the connection is back.
function start() end
