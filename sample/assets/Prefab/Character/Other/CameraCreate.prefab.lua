-- A place for the camera of the role screen; the stage's own camera looks from there.
return Object {}
