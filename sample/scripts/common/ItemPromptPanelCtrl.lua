-- ItemPromptPanel has nothing to do yet beyond being shown; the hooks stay empty.
function start() end
