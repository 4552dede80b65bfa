-- The ribbon alone, for slow devices and other units.
return (require "effects").trail("Trail", 0)
