-- What plays in place of a skill effect once the scene's budget of live effects is spent: nothing to draw.
return Object {}
