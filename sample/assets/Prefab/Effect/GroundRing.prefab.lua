-- Rings that widen over the ground at a unit's feet, with motes rising from them; the same at every quality.
return (require "effects").ring("GroundRing", 3)
